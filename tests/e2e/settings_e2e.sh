#!/usr/bin/env bash
# The image settings dialog in the real program, on the simulated camera:
# with the bottom row shown, Settings opens a frameless 406x400 "Properties"
# dialog over the panel, having read the camera's eight values and written
# none; a wheel step on a slider writes that one value; the close button ends
# the dialog, the panel carries on and closes with status 0.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_panel

e2e_wait_window --pid "$PANEL_PID"
panel=$E2E_WINDOW
e2e_expect_size "$panel" 321x456

# The logo shows the bottom row; Settings is its last button, on the right.
e2e_click "$panel" 160 380
e2e_expect_size "$panel" 321x522
sleep 0.3
e2e_screenshot "$panel" panel-full
e2e_camera_mark
e2e_click "$panel" 280 485

e2e_wait_window --all --pid "$PANEL_PID" --name '^Properties$'
dialog=$E2E_WINDOW
e2e_log "dialog window $dialog"
e2e_expect_size "$dialog" 406x400
e2e_expect_frameless "$dialog"
sleep 0.5
e2e_screenshot "$dialog" settings

# The dark background fills the dialog; the trace shows the opening ran,
# and nothing was written to the camera while it was being filled.
pixel=$(convert "$OUT_DIR/settings.png" -format '%[fx:int(255*max(r,max(g,b)))]' \
    -crop 1x1+200+392 +repage info:)
((pixel < 60)) || e2e_fail "the dialog's background is not dark at 200,392 ($pixel)"
e2e_expect_count "$OUT_DIR/panel.stderr" 'autowhitebalancechecked( 2 )' 1
e2e_expect_count "$OUT_DIR/panel.stderr" $'GetZoomStep!!!\r\n' 1
for write in SetBrightness SetContrast SetSaturation SetSharpness SetGamma SetWhiteBalance \
    SetPowerline; do
    (($(e2e_count "$OUT_DIR/panel.stderr" "$write!!!") == 0)) || e2e_fail "opening wrote $write"
done

# The camera saw the eight reads, in the dialog's order, and no write.
e2e_expect_requests ' (G_CTRL|S_CTRL|GET_CUR|SET_CUR) ' \
    'video0 G_CTRL brightness -> ok 11' \
    'video0 G_CTRL contrast -> ok 6' \
    'video0 G_CTRL saturation -> ok 10' \
    'video0 G_CTRL sharpness -> ok 4' \
    'video0 G_CTRL gamma -> ok 2' \
    'video0 G_CTRL white_balance_temperature -> ok 4600' \
    'video0 G_CTRL power_line_frequency -> ok 2' \
    'video0 XU unit 3 selector 19 GET_CUR -> ok 05 00 00 00'
# The values read are the ones the dialog shows.
for trace in 'brightness_changed( 11 )' 'contrast_changed( 6 )' 'saturation_changed( 10 )' \
    'frequency_changed( 2 )'; do
    e2e_expect_count "$OUT_DIR/panel.stderr" "$trace" 1
done
e2e_expect_nodes_closed

# One wheel step on the brightness slider moves it by one step of three and
# sends that one value.
e2e_camera_mark
xdotool mousemove --window "$dialog" 190 77 click 4
e2e_wait_camera ' S_CTRL brightness '
sleep 0.5
e2e_expect_requests ' (S_CTRL|SET_CUR) ' 'video0 S_CTRL brightness 14 -> ok'
e2e_expect_count "$OUT_DIR/panel.stderr" 'brightness_changed( 14 )' 1
e2e_expect_nodes_closed

# The close button sits at the right end of the 34-pixel title bar.
e2e_click "$dialog" 387 17
e2e_window_gone "$dialog"
kill -0 "$PANEL_PID" 2>/dev/null || e2e_fail "the panel ended with the dialog"

# The panel takes input again: the logo hides the bottom row.
e2e_click "$panel" 160 380
e2e_expect_size "$panel" 321x456

e2e_click "$panel" 280 22
e2e_wait_exit 10
[ "$PANEL_STATUS" = 0 ] || e2e_fail "panel exited with status $PANEL_STATUS"
e2e_pass
