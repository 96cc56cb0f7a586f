#!/usr/bin/env bash
# Screenshots of two builds of the panel, compared pixel for pixel: its first
# screen, the full panel with the bottom row, and the image settings dialog,
# each on a plain X server and under a compositing manager (xcompmgr), where
# the translucent panel and the masked dialog show what lies behind them.
#
#   tools/startup/look_check.sh [-e VAR=VALUE]... A B OUT_DIR
#
#   -e V=X    sets V=X for program A only (repeatable)
#   A, B      two ptz-panel programs, e.g. before and after a change
#   OUT_DIR   gets A-plain-first.png, B-composite-dialog.png, ... (the whole
#             screen) and *-window.png (the window cut from it)
#
# Prints the number of differing pixels of each pair and ends with status 1
# when any pair differs. Each shot gets an Xvfb of its own; no camera is
# reachable (see startup_lib.sh), so the dialog opens with the values it
# starts with.
# shellcheck source=tools/startup/startup_lib.sh
source "$(dirname "$0")/startup_lib.sh"
startup_isolate "$@"

env_a=()
while getopts "e:h" option; do
    case $option in
    e) env_a+=("$OPTARG") ;;
    *) sed -n '2,18s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 3 ] || { sed -n '2,18s/^# \{0,1\}//p' "$0" >&2; exit 2; }
program_a=$1 program_b=$2 out=$3
for program in "$program_a" "$program_b"; do
    [ -x "$program" ] || startup_die "no program at $program"
done
startup_need Xvfb xwininfo xcompmgr xdotool import convert compare
mkdir -p "$out"
startup_tmp

PANEL_PID=""
WINDOW=""

# wait_window XDOTOOL_SEARCH_ARGS...: sets WINDOW to the first visible match.
wait_window()
{
    local i ids
    for ((i = 0; i < STARTUP_TIMEOUT * 20; i++)); do
        ids=$(xdotool search --onlyvisible "$@" 2>/dev/null)
        if [ -n "$ids" ]; then
            WINDOW=$(head -n1 <<<"$ids")
            return 0
        fi
        kill -0 "$PANEL_PID" 2>/dev/null || startup_die "the panel ended early"
        sleep 0.05
    done
    startup_die "no window for: xdotool search --onlyvisible $*"
}

# wait_size WID WIDTHxHEIGHT
wait_size()
{
    local i
    for ((i = 0; i < STARTUP_TIMEOUT * 20; i++)); do
        xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }' |
            grep -qx "$2" && return 0
        sleep 0.05
    done
    startup_die "window $1 never became $2"
}

# shot WID NAME: the screen as OUT/NAME.png, the window cut from it as
# OUT/NAME-window.png. The pause lets the last repaint, and the compositor's
# copy of it, reach the screen.
shot()
{
    sleep 0.7
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h "+" x "+" y }')
    import -window root "$out/$2.png" || startup_die "screenshot failed"
    convert "$out/$2.png" -crop "$geometry" +repage "$out/$2-window.png"
}

click()
{
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# shoot LABEL PROGRAM [--composite] [VAR=VALUE...]: the three shots of one program.
shoot()
{
    local label=$1 program=$2 mode=plain composite=""
    shift 2
    if [ "${1:-}" = --composite ]; then
        mode=composite composite=--composite
        shift
    fi
    startup_start_x $composite
    local environment=(HOME="$HOME" PATH="$PATH" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb
        DBUS_SESSION_BUS_ADDRESS="unix:path=$STARTUP_TMP/no-bus")
    local variable
    for variable in LANG LC_ALL XDG_RUNTIME_DIR; do
        [ -z "${!variable:-}" ] || environment+=("$variable=${!variable}")
    done
    env -i "${environment[@]}" "$@" "$program" >"$out/$label-$mode.log" 2>&1 &
    PANEL_PID=$!
    wait_window --pid "$PANEL_PID"
    local panel=$WINDOW
    wait_size "$panel" 321x456
    shot "$panel" "$label-$mode-first"
    # The logo shows the bottom row, whose last button opens the dialog.
    click "$panel" 160 380
    wait_size "$panel" 321x522
    shot "$panel" "$label-$mode-full"
    click "$panel" 280 485
    wait_window --all --pid "$PANEL_PID" --name '^Properties$'
    shot "$WINDOW" "$label-$mode-dialog"
    sandbox_kill "$PANEL_PID"
    PANEL_PID=""
    startup_stop_x
}

for composite in "" --composite; do
    shoot A "$program_a" $composite "${env_a[@]}"
    shoot B "$program_b" $composite
done

status=0
for mode in plain composite; do
    for view in first full dialog; do
        pixels=$(compare -metric AE "$out/A-$mode-$view.png" "$out/B-$mode-$view.png" \
            "$out/diff-$mode-$view.png" 2>&1)
        printf '%-10s %-7s %s differing pixels\n' "$mode" "$view" "$pixels"
        [ "$pixels" = 0 ] || status=1
    done
done
exit $status
