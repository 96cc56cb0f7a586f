#!/usr/bin/env bash
# A key held in the real panel while the keyboard focus goes elsewhere, on the
# simulated camera, with the X server repeating the key: the motion stops when
# the panel loses the focus, although the key comes up in another window; and
# the key is not left down for the panel, so the next tap pans and stops again.
# Once with another X client taking the focus, once with the panel's own
# Settings dialog opened by the mouse.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_panel

e2e_wait_window --pid "$PANEL_PID"
panel=$E2E_WINDOW
e2e_expect_size "$panel" 321x456

# e2e_expect_pan_start_stop TIMES: after the mark, the camera got exactly that
# many starts of the pan to the left, each followed by its stop.
e2e_expect_pan_start_stop()
{
    local expected=() i
    for ((i = 0; i < $1; i++)); do
        expected+=('video0 S_CTRL pan_speed -1 -> ok' 'video0 S_CTRL pan_speed 0 -> ok')
    done
    # A repeat that restarted the pan would come after the stop; give a slow
    # machine time to deliver any still queued.
    sleep 0.5
    e2e_expect_requests ' S_CTRL pan_speed ' "${expected[@]}"
}

# Left is held past the server's repeat delay, then the focus leaves: the stop
# must come while the key is still down.
e2e_hold_left_while()
{
    e2e_camera_mark
    xdotool keydown Left
    e2e_wait_camera 'S_CTRL pan_speed -1 '
    sleep 0.8
    "$@"
    e2e_wait_camera 'S_CTRL pan_speed 0 '
    xdotool keyup Left
}

# Another client's window: xev's, which takes the focus when given it.
xev -name other-client >"$OUT_DIR/xev.log" 2>&1 &
xev_pid=$!
e2e_wait_window --name '^other-client$'
other=$E2E_WINDOW

e2e_focus "$panel"
e2e_hold_left_while xdotool windowfocus --sync "$other"
e2e_expect_pan_start_stop 1
# The server did send the release, to the window that had the focus.
grep -q -F 'KeyRelease event' "$OUT_DIR/xev.log" || e2e_fail "xev never saw the key come up"
kill "$xev_pid" 2>/dev/null
wait "$xev_pid" 2>/dev/null

# Back in the panel, Left is not held any more: a tap pans and stops.
e2e_focus "$panel"
e2e_camera_mark
e2e_hold_key Left 0.3
e2e_wait_camera 'S_CTRL pan_speed 0 '
e2e_expect_pan_start_stop 1
e2e_expect_count "$OUT_DIR/panel.stderr" $'MoveLeft Start!!!\r\n' 2
e2e_expect_count "$OUT_DIR/panel.stderr" $'MoveLeft Stop!!!\r\n' 2

# The Settings dialog, opened with the mouse from the bottom row while Left is
# held, takes the focus.
e2e_click "$panel" 160 380
e2e_expect_size "$panel" 321x522
e2e_focus "$panel"
e2e_hold_left_while e2e_click "$panel" 280 485
e2e_wait_window --all --pid "$PANEL_PID" --name '^Properties$'
dialog=$E2E_WINDOW
e2e_expect_pan_start_stop 1
e2e_click "$dialog" 387 17
e2e_window_gone "$dialog"

e2e_focus "$panel"
e2e_camera_mark
e2e_hold_key Left 0.3
e2e_wait_camera 'S_CTRL pan_speed 0 '
e2e_expect_pan_start_stop 1
e2e_expect_nodes_closed

e2e_click "$panel" 280 22
e2e_wait_exit 10
[ "$PANEL_STATUS" = 0 ] || e2e_fail "panel exited with status $PANEL_STATUS"
e2e_pass
