#!/usr/bin/env bash
# A held key whose name changes under it, in the real panel on the simulated
# camera, with the X server repeating the key: Shift goes down or up, or
# NumLock is tapped, between the key's press and its release, so that its
# repeats and its release arrive as another keysym than its press. The hold
# belongs to the physical key: a key that went down as a mapped key ends its
# hold at its release, whatever it has turned into, and leaves nothing held;
# a key that went down as an unmapped one holds nothing, though it turns into
# a mapped key on the way. Either way the next plain tap of the key does what
# a tap does. Every write to the camera is checked, not one control.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_panel

e2e_wait_window --pid "$PANEL_PID"
panel=$E2E_WINDOW
e2e_expect_size "$panel" 321x456
e2e_focus "$panel"

recalls=0
failed=$'Set Extension Property failed !\n'

# modifier_on MODIFIER, modifier_off MODIFIER: Shift goes down or up; NumLock,
# a lock, is tapped either way. The server starts with both off.
modifier_on()
{
    case $1 in
    Shift) xdotool keydown Shift_L ;;
    NumLock) xdotool key Num_Lock ;;
    esac
}

modifier_off()
{
    case $1 in
    Shift) xdotool keyup Shift_L ;;
    NumLock) xdotool key Num_Lock ;;
    esac
}

# expect_tap_effect KEY TIMES: since the mark, the panel did TIMES times what
# a tap of the key does, and nothing else: key 1 recalls preset 1, which fails
# on this camera with one line on standard output and never reaches the camera
# (the roll control is missing); keycode 80, keypad 8, which is Up while
# NumLock is off, tilts up and stops.
expect_tap_effect()
{
    local expected=() i
    case $1 in
    1)
        recalls=$((recalls + $2))
        e2e_expect_count "$OUT_DIR/panel.stderr" $'RecallPreset!!!\r\n' "$recalls"
        e2e_expect_count "$OUT_DIR/panel.stdout" "$failed" "$recalls"
        ;;
    80)
        for ((i = 0; i < $2; i++)); do
            expected+=('video0 S_CTRL tilt_speed 1 -> ok' 'video0 S_CTRL tilt_speed 0 -> ok')
        done
        ;;
    esac
    e2e_expect_writes "${expected[@]}"
}

# key: an X keysym, or a keycode where the keysym depends on NumLock; at
# press: the modifier's state as the key goes down, changed once it repeats;
# pressed as, released as: the keysyms that the server sends before and
# after the change; holds: whether the press was of a mapped key.
cases='
# key modifier at-press pressed-as released-as holds
1     Shift    off      1          exclam      yes
80    NumLock  off      KP_Up      KP_8        yes
1     Shift    on       exclam     1           no
80    NumLock  on       KP_8       KP_Up       no
'
n=0
while read -r key modifier at_press pressed_as released_as holds; do
    case $key in '' | '#'*) continue ;; esac
    n=$((n + 1))
    e2e_listen_keys "$panel" "case$n"
    e2e_log "case: $key held, $modifier turned $([ "$at_press" = on ] && echo off || echo on)" \
        "on the way, pressed as $pressed_as, released as $released_as"
    e2e_camera_mark
    [ "$at_press" = on ] && modifier_on "$modifier"
    xdotool keydown "$key"
    # Past the server's repeat delay, a few repeats both before and after the
    # change: a repeat that started a hold would show.
    e2e_wait_presses "$E2E_LISTENER_LOG" "$pressed_as" 4
    if [ "$at_press" = on ]; then
        modifier_off "$modifier"
    else
        modifier_on "$modifier"
    fi
    e2e_wait_presses "$E2E_LISTENER_LOG" "$released_as" 4
    xdotool keyup "$key"
    [ "$at_press" = off ] && modifier_off "$modifier"
    e2e_panel_sync
    if [ "$holds" = yes ]; then
        expect_tap_effect "$key" 1
    else
        expect_tap_effect "$key" 0
    fi
    e2e_expect_nothing_held

    # The key is not left down for the panel: a plain tap does what it does.
    e2e_camera_mark
    xdotool key "$key"
    e2e_panel_sync
    expect_tap_effect "$key" 1
    e2e_expect_nothing_held
done <<<"$cases"
e2e_stop_listening
e2e_expect_nodes_closed

e2e_click "$panel" 280 22
e2e_wait_exit 10
[ "$PANEL_STATUS" = 0 ] || e2e_fail "panel exited with status $PANEL_STATUS"
e2e_pass
