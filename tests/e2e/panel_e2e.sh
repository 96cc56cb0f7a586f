#!/usr/bin/env bash
# The real panel in a virtual X server, on the simulated camera: it starts
# frameless at 321x456, the logo shows and hides the bottom row, a held T key
# zooms and a held Up arrow tilts until the key is let go, with one start and
# one stop however often the X server repeats the key, and the close button
# ends the program with status 0.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_panel

e2e_wait_window --pid "$PANEL_PID"
wid=$E2E_WINDOW
e2e_log "panel window $wid"
e2e_expect_size "$wid" 321x456
e2e_expect_frameless "$wid"
sleep 0.5
e2e_screenshot "$wid" panel
# The pad shows through the arrow and camera buttons around their images.
e2e_expect_not_black panel 140,72 105,90 150,100

# The logo sits in the middle of its row, below the zoom and preset grid.
e2e_click "$wid" 160 380
e2e_expect_size "$wid" 321x522
sleep 0.3
e2e_screenshot "$wid" panel-full
e2e_click "$wid" 160 380
e2e_expect_size "$wid" 321x456

# e2e_hold_repeating_key KEYSYM: holds the key well past the server's repeat
# delay (660 ms, then 25 repeats a second), but under the 2000 ms of a long
# click. xev listens on the panel's window alongside, to show that the server
# did repeat the key: without repeats the check below would prove nothing.
e2e_hold_repeating_key()
{
    local presses xev_pid i
    e2e_camera_mark
    xev -id "$wid" -event keyboard >"$OUT_DIR/xev-$1.log" 2>&1 &
    xev_pid=$!
    # Shift, which the panel ignores, until xev shows that it listens.
    for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
        xdotool key Shift_L
        grep -q -F 'Shift_L' "$OUT_DIR/xev-$1.log" && break
        sleep 0.1
    done
    e2e_hold_key "$1" 1.4
    kill "$xev_pid" 2>/dev/null
    wait "$xev_pid" 2>/dev/null
    presses=$(awk -v key="$1" '/^KeyPress event/ { press = 1; next }
        press && /keysym/ { if (index($0, ", " key ")")) n++; press = 0 }
        END { print n + 0 }' "$OUT_DIR/xev-$1.log")
    e2e_log "the X server sent $presses presses of $1"
    ((presses >= 3)) || e2e_fail "the X server did not repeat the held $1 ($presses presses)"
}

# T: one ZOOM_CONTINUOUS start toward tele, one stop, and nothing else moved.
e2e_focus "$wid"
e2e_hold_repeating_key t
e2e_wait_camera 'S_CTRL zoom_continuous 0 '
# A repeat that restarts the zoom would come before the release's stop; give a
# slow machine time to deliver any still queued.
sleep 0.5
e2e_expect_requests ' S_CTRL ' \
    'video0 S_CTRL zoom_continuous 1 -> ok' \
    'video0 S_CTRL zoom_continuous 0 -> ok'
e2e_expect_count "$OUT_DIR/panel.stderr" $'ZoomTele Start!!!\r\n' 1
e2e_expect_count "$OUT_DIR/panel.stderr" $'Zoom Stop!!!\r\n' 1
e2e_expect_count "$OUT_DIR/panel.stderr" ' button released ---> "Tele"' 1
holds=$(e2e_count "$OUT_DIR/panel.stderr" ' holding ---> "Tele"')
((holds >= 5)) || e2e_fail "only $holds hold ticks in 1.4 s"
e2e_expect_nodes_closed

# Up: one TILT_SPEED start upward, one stop.
e2e_hold_repeating_key Up
e2e_wait_camera 'S_CTRL tilt_speed 0 '
sleep 0.5
e2e_expect_requests ' S_CTRL ' \
    'video0 S_CTRL tilt_speed 1 -> ok' \
    'video0 S_CTRL tilt_speed 0 -> ok'
e2e_expect_nodes_closed

# The close button, at the top right of the window.
e2e_click "$wid" 280 22
e2e_wait_exit 10
[ "$PANEL_STATUS" = 0 ] || e2e_fail "panel exited with status $PANEL_STATUS"
e2e_pass
