#!/usr/bin/env bash
# Closing the real panel with the mouse while an arrow is held, on the
# simulated camera, with the X server repeating the key fast: repeats that the
# server queued before the close must not start the pan again behind the
# stop, which the ending program would never send. Every run writes exactly
# the start and the stop, and the panel ends with status 0. Whether a repeat
# lands between the close and the end is a matter of the machine's pace, so
# the panel is started and closed again and again: at a fast desktop's pace,
# 150 ms before the first repeat and then 100 a second, and at the fastest the
# server repeats, every millisecond, where a repeat lands there nearly always.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"

# interval-ms runs
paces='
10 10
1  10
'
while read -r interval runs; do
    [ -n "$interval" ] || continue
    SANDBOX_XVFB_ARGS=(-ardelay 150 -arinterval "$interval")
    e2e_start_xvfb
    for ((run = 1; run <= runs; run++)); do
        e2e_start_panel
        e2e_wait_window --pid "$PANEL_PID"
        panel=$E2E_WINDOW
        e2e_focus "$panel"
        # The pointer waits on the close button, at the top right of the window.
        xdotool mousemove --window "$panel" 280 22 || e2e_fail "cannot move the pointer to 280,22"
        e2e_listen_keys "$panel" "$interval-ms-run$run"
        e2e_camera_mark
        xdotool keydown Left
        e2e_wait_camera 'S_CTRL pan_speed -1 '
        e2e_wait_presses "$E2E_LISTENER_LOG" Left 10
        e2e_stop_listening
        xdotool click 1
        e2e_wait_exit 10
        xdotool keyup Left
        e2e_log "repeats every $interval ms, run $run:" \
            "$(e2e_camera_since | grep -c -E ' (S_CTRL|SET_CUR) ') writes"
        [ "$PANEL_STATUS" = 0 ] || e2e_fail "panel exited with status $PANEL_STATUS"
        e2e_expect_writes 'video0 S_CTRL pan_speed -1 -> ok' 'video0 S_CTRL pan_speed 0 -> ok'
    done
    sandbox_stop_xvfb
done <<<"$paces"
e2e_pass
