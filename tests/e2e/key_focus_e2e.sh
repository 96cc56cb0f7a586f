#!/usr/bin/env bash
# A key held in the real panel while the keyboard focus goes elsewhere, on the
# simulated camera, with the X server repeating the key. The motion stops when
# the panel loses the focus, although the key comes up in another window; and
# a key cut off so stays cut off until it comes up: its repeats do nothing,
# neither back in the panel nor in the panel's own Settings dialog, and
# neither does its release. A key that went down while another window had the
# focus holds nothing either. After each, the next tap of the key does what a
# tap does. Every write to the camera is checked, not one control.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_panel

e2e_wait_window --pid "$PANEL_PID"
panel=$E2E_WINDOW
e2e_expect_size "$panel" 321x456
failed=$'Set Extension Property failed !\n'

# motion_of KEYSYM: sets motion to the writes of the arrow's motion, its start
# and its stop.
motion_of()
{
    case $1 in
    Left) set -- pan_speed -1 ;;
    Right) set -- pan_speed 1 ;;
    Up) set -- tilt_speed 1 ;;
    Down) set -- tilt_speed -1 ;;
    esac
    motion=("video0 S_CTRL $1 $2 -> ok" "video0 S_CTRL $1 0 -> ok")
}

# expect_tap KEYSYM: a tap of the arrow in the panel starts its motion once
# and stops it, and nothing else reaches the camera.
expect_tap()
{
    motion_of "$1"
    e2e_focus "$panel"
    e2e_camera_mark
    e2e_hold_key "$1" 0.3
    e2e_panel_sync
    e2e_expect_writes "${motion[@]}"
}

# Another client's window: xev's, which takes the focus when given it.
xev -name other-client >"$OUT_DIR/xev.log" 2>&1 &
xev_pid=$!
e2e_wait_window --name '^other-client$'
other=$E2E_WINDOW

# Left is held past the server's repeat delay, then the focus leaves: the stop
# comes while the key is still down, and the key comes up in the other window.
motion_of Left
e2e_focus "$panel"
e2e_listen_keys "$panel" left-leaves
e2e_camera_mark
xdotool keydown Left
e2e_wait_presses "$E2E_LISTENER_LOG" Left 4
xdotool windowfocus --sync "$other"
e2e_wait_camera 'S_CTRL pan_speed 0 '
xdotool keyup Left
e2e_focus "$panel"
e2e_panel_sync
grep -q -F 'KeyRelease event' "$OUT_DIR/xev.log" || e2e_fail "xev never saw the key come up"
e2e_expect_writes "${motion[@]}"
e2e_expect_count "$OUT_DIR/panel.stderr" $'MoveLeft Start!!!\r\n' 1
e2e_expect_count "$OUT_DIR/panel.stderr" $'MoveLeft Stop!!!\r\n' 1
expect_tap Left

# Preset 2's key is held, the focus goes to the other window and comes back
# while the key is still down and repeating into the panel: the hold was cut
# off without a click, and neither the repeats nor the release recall.
e2e_focus "$panel"
e2e_listen_keys "$panel" digit-returns
e2e_camera_mark
xdotool keydown 2
e2e_wait_presses "$E2E_LISTENER_LOG" 2 4
e2e_focus "$other"
e2e_focus "$panel"
presses=$(e2e_presses "$E2E_LISTENER_LOG" 2)
e2e_wait_presses "$E2E_LISTENER_LOG" 2 $((presses + 10))
xdotool keyup 2
e2e_panel_sync
e2e_expect_count "$OUT_DIR/panel.stderr" $'RecallPreset!!!\r\n' 0
e2e_expect_count "$OUT_DIR/panel.stdout" "$failed" 0
e2e_expect_nothing_held
e2e_expect_writes
# The next tap recalls, once.
xdotool key 2
e2e_panel_sync
e2e_expect_count "$OUT_DIR/panel.stderr" $'RecallPreset!!!\r\n' 1
e2e_expect_count "$OUT_DIR/panel.stdout" "$failed" 1
e2e_expect_writes

# Left goes down while the other window has the focus and is still down,
# repeating, when the panel gets it: the panel never saw the press, and the
# repeats do not pan.
e2e_focus "$other"
e2e_listen_keys "$panel" left-arrives
e2e_camera_mark
xdotool keydown Left
presses=$(e2e_presses "$OUT_DIR/xev.log" Left)
e2e_wait_presses "$OUT_DIR/xev.log" Left $((presses + 4))
e2e_focus "$panel"
e2e_wait_presses "$E2E_LISTENER_LOG" Left 10
xdotool keyup Left
e2e_panel_sync
e2e_expect_nothing_held
e2e_expect_writes
expect_tap Left
e2e_stop_listening
kill "$xev_pid" 2>/dev/null
wait "$xev_pid" 2>/dev/null

# The Settings dialog, opened with the mouse from the bottom row while an
# arrow is held, takes the focus: the motion stops, and the key's repeats in
# the dialog do nothing, though the keyboard focus there moves between the
# sliders and the frequency list as arrows move it. Each opening is a fresh
# dialog that starts from its first control.
e2e_click "$panel" 160 380
e2e_expect_size "$panel" 321x522
for key in Left Right Up Down; do
    motion_of "$key"
    e2e_focus "$panel"
    e2e_listen_keys "$panel" "$key-settings"
    e2e_camera_mark
    xdotool keydown "$key"
    e2e_wait_presses "$E2E_LISTENER_LOG" "$key" 4
    e2e_click "$panel" 280 485
    e2e_wait_window --all --pid "$PANEL_PID" --name '^Properties$'
    dialog=$E2E_WINDOW
    e2e_wait_camera "${motion[1]}"
    # Let through, this many repeats walk the dialog's focus into a slider or
    # the frequency list and on through its values.
    e2e_listen_keys "$dialog" "$key-dialog"
    e2e_wait_presses "$E2E_LISTENER_LOG" "$key" 40
    xdotool keyup "$key"
    # The dialog's close button, at the right end of its title bar; the panel
    # handles the repeats before the click.
    e2e_click "$dialog" 387 17
    e2e_window_gone "$dialog"
    e2e_stop_listening
    e2e_expect_writes "${motion[@]}"
    expect_tap "$key"
done
e2e_expect_nodes_closed

e2e_click "$panel" 280 22
e2e_wait_exit 10
[ "$PANEL_STATUS" = 0 ] || e2e_fail "panel exited with status $PANEL_STATUS"
e2e_pass
