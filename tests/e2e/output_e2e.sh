#!/usr/bin/env bash
# The camera's failure messages reach standard output as they happen, though
# it is a file: a preset, which travels through the roll control that V4L2
# does not have, and the privacy button, whose privacy request the camera
# takes before the privacy code fails, each put "Set Extension Property
# failed !" into the file while the panel still runs; a signal that ends the
# panel finds nothing held back.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_panel

e2e_wait_window --pid "$PANEL_PID"
wid=$E2E_WINDOW
e2e_expect_size "$wid" 321x456
failed=$'Set Extension Property failed !\n'

# Key 1 recalls preset 1: one failed request, one line.
e2e_focus "$wid"
xdotool key 1
e2e_expect_count "$OUT_DIR/panel.stdout" "$failed" 1
kill -0 "$PANEL_PID" 2>/dev/null || e2e_fail "the panel ended before its output was read"
e2e_expect_count "$OUT_DIR/panel.stderr" $'RecallPreset!!!\r\n' 1

# The privacy button: privacy is set through the extension unit, then the
# privacy code through the roll control fails.
e2e_camera_mark
e2e_click "$wid" 160 108
e2e_wait_camera 'XU unit 3 selector 22 SET_CUR 01 00 00 00 -> ok'
e2e_expect_count "$OUT_DIR/panel.stdout" "$failed" 2
kill -0 "$PANEL_PID" 2>/dev/null || e2e_fail "the panel ended before its output was read"

# Ended by a signal, as a session's end or a launcher ends it.
kill "$PANEL_PID"
e2e_wait_exit 10
printf '%s' "$failed" "$failed" | cmp -s - "$OUT_DIR/panel.stdout" ||
    e2e_fail "standard output is not the two failures: $(cat -A "$OUT_DIR/panel.stdout")"
e2e_pass
