#!/usr/bin/env bash
# The real panel in a virtual X server, on the simulated camera: it starts
# frameless at 321x456, the logo shows and hides the bottom row, a held T key
# zooms until it is let go, and the close button ends the program with
# status 0.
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

# One ZOOM_CONTINUOUS start while the key is down and one stop when it is let go.
e2e_focus "$wid"
e2e_camera_mark
e2e_hold_key t 0.8
e2e_wait_camera 'S_CTRL zoom_continuous 0 '
e2e_expect_requests ' S_CTRL ' \
    'video0 S_CTRL zoom_continuous 1 -> ok' \
    'video0 S_CTRL zoom_continuous 0 -> ok'
e2e_expect_count "$OUT_DIR/panel.stderr" $'ZoomTele Start!!!\r\n' 1
e2e_expect_count "$OUT_DIR/panel.stderr" $'Zoom Stop!!!\r\n' 1
e2e_expect_count "$OUT_DIR/panel.stderr" ' button released ---> "Tele"' 1
holds=$(e2e_count "$OUT_DIR/panel.stderr" ' holding ---> "Tele"')
((holds >= 3)) || e2e_fail "only $holds hold ticks in 0.8 s"
e2e_expect_nodes_closed

# The close button, at the top right of the window.
e2e_click "$wid" 280 22
e2e_wait_exit 10
[ "$PANEL_STATUS" = 0 ] || e2e_fail "panel exited with status $PANEL_STATUS"
e2e_pass
