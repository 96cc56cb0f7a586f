# Shared shell functions for the end-to-end tests: the real ptz-panel in a
# virtual X server of its own, in a private mount namespace whose /dev and /sys
# hold a simulated UVC camera and nothing else of the machine's devices. Source
# it from a *_e2e.sh script:
#
#   source "$(dirname "$0")/e2e_lib.sh"
#   e2e_init "$@"     # the ptz-panel binary, the output folder, the simulated
#                     # camera's preload library and its descriptor writer
#   e2e_start_xvfb
#   e2e_start_panel
#   e2e_wait_window --pid "$PANEL_PID"; wid=$E2E_WINDOW
#   ...
#   e2e_pass
#
# e2e_init runs the script again inside the namespace (tools/sandbox.sh: as
# root unshare -m, as any other user unshare --map-root-user -m); where none
# can be made the test skips with status 77, saying why, and never runs the
# program against the machine's real /dev. Everything the script prints, the
# reason of a skip included, is also kept in OUT_DIR/test.log. The simulated
# camera logs every request it answers to OUT_DIR/camera.log, one line each
# (see simulated_camera/simulated_uvc_camera.h for the format).
#
# There is no window manager: windows get the keyboard focus through
# e2e_focus, and nothing decorates them. The X server repeats held keys, as
# every desktop does. Xvfb and the panel are always stopped when the script
# exits, however it exits.

set -u -o pipefail

# shellcheck source=tools/sandbox.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/sandbox.sh"

E2E_TIMEOUT=${E2E_TIMEOUT:-15}
PANEL_PID=""
PANEL_STATUS=""
E2E_WINDOW=""
E2E_LISTENER_PID=""
E2E_LISTENER_LOG=""

e2e_log()
{
    echo "[$(date +%H:%M:%S)] $*" >&2
}

e2e_fail()
{
    e2e_log "FAIL: $*"
    if [ -n "${OUT_DIR:-}" ]; then
        for f in "$OUT_DIR"/panel.stdout "$OUT_DIR"/panel.stderr "$OUT_DIR"/camera.log; do
            [ -s "$f" ] && { echo "--- tail of $f" >&2; tail -n 20 "$f" >&2; }
        done
    fi
    exit 1
}

e2e_pass()
{
    # A request the simulation does not answer would be a camera the test
    # does not describe.
    if grep -q -F 'unanswered' "$CAMERA_LOG"; then
        e2e_fail "the program sent requests that the simulated camera does not know:" \
            "$(grep -F 'unanswered' "$CAMERA_LOG" | sort | uniq -c | tr -s ' \n' ' ')"
    fi
    e2e_log "PASS"
    exit 0
}

# Ends the test as skipped (CTest's SKIP_RETURN_CODE), saying why.
e2e_skip()
{
    e2e_log "SKIP: $*"
    exit 77
}

# e2e_init BINARY OUT_DIR CAMERA_PRELOAD DESCRIPTOR_WRITER
e2e_init()
{
    [ $# -ge 4 ] || {
        echo "usage: $0 PTZ_PANEL_BINARY OUTPUT_DIR CAMERA_PRELOAD DESCRIPTOR_WRITER" >&2
        exit 2
    }
    PANEL_BIN=$1
    OUT_DIR=$2
    CAMERA_PRELOAD=$3
    DESCRIPTOR_WRITER=$4
    CAMERA_LOG=$OUT_DIR/camera.log
    if [ "${SANDBOX_PID:-}" != "$$" ]; then
        e2e_start_log
        sandbox_enter "$@" ||
            e2e_skip "$SANDBOX_ERROR; the end-to-end tests do not run against this machine's real /dev"
    fi
    e2e_log "in a private mount namespace ($SANDBOX_NAMESPACE)"
    [ -x "$PANEL_BIN" ] || e2e_fail "no program at $PANEL_BIN"
    [ -f "$CAMERA_PRELOAD" ] || e2e_fail "no simulated camera at $CAMERA_PRELOAD"
    [ -x "$DESCRIPTOR_WRITER" ] || e2e_fail "no descriptor writer at $DESCRIPTOR_WRITER"
    for tool in Xvfb xdotool xwininfo xprop import convert; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (make test installs it)"
    done
    trap e2e_cleanup EXIT
    # A test runner's timeout sends TERM: still stop Xvfb and the panel.
    trap 'exit 143' TERM INT
    e2e_simulated_dev
    e2e_simulated_sys
    e2e_expect_only_simulated_devices
    # The panel must talk to the X server, whatever the test environment says.
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# A fresh output folder, and everything the script prints from here on copied
# into its test.log, where it stays after CTest has moved on. The run inside
# the namespace inherits the copy.
e2e_start_log()
{
    rm -rf "$OUT_DIR"
    mkdir -p "$OUT_DIR" || { echo "cannot make $OUT_DIR" >&2; exit 1; }
    exec > >(tee "$OUT_DIR/test.log") 2>&1
}

# A /dev of its own (tools/sandbox.sh), with the camera's capture and metadata
# nodes as plain files: the preload library answers their ioctls, where a real
# node would reach the kernel.
e2e_simulated_dev()
{
    sandbox_private_dev || e2e_skip "$SANDBOX_ERROR: no private /dev for the camera"
    : >/dev/video0
    : >/dev/video1
    chmod 0660 /dev/video0 /dev/video1
}

# A /sys of its own, laid out as the kernel lays out one UVC camera on USB
# port 1-1: the video nodes' device is the VideoControl interface 1-1:1.0,
# bound to uvcvideo, and its parent, the USB device, holds the descriptors.
e2e_simulated_sys()
{
    local usb=/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1
    local intf=$usb/1-1:1.0 n
    sandbox_mount -t tmpfs -o mode=0755,nosuid,nodev,noexec e2e-sys /sys ||
        e2e_skip "$SANDBOX_ERROR: no private /sys for the camera"
    mkdir -p "$intf" /sys/bus/usb/drivers/uvcvideo /sys/class/video4linux
    "$DESCRIPTOR_WRITER" "$usb/descriptors" || e2e_fail "cannot write the camera's descriptors"
    e2e_sysfs_files "$usb" idVendor=1234 idProduct=5678 bcdDevice=0100 bDeviceClass=ef \
        bNumConfigurations=1 bConfigurationValue=1 busnum=1 devnum=2 speed=480 \
        "product=USB PTZ Camera"
    e2e_sysfs_files "$intf" bInterfaceNumber=00 bInterfaceClass=0e bInterfaceSubClass=01 \
        bInterfaceProtocol=00 "bAlternateSetting= 0" bNumEndpoints=01
    ln -s ../../../../../../bus/usb/drivers/uvcvideo "$intf/driver"
    ln -s ../../../../devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0 \
        /sys/bus/usb/drivers/uvcvideo/1-1:1.0
    for n in 0 1; do
        mkdir -p "$intf/video4linux/video$n"
        e2e_sysfs_files "$intf/video4linux/video$n" "name=USB PTZ Camera" index=$n dev=81:$n
        ln -s ../../../1-1:1.0 "$intf/video4linux/video$n/device"
        ln -s ../../../../../../../../class/video4linux "$intf/video4linux/video$n/subsystem"
        ln -s ../../devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/video4linux/video$n \
            /sys/class/video4linux/video$n
    done
}

# e2e_sysfs_files DIR NAME=VALUE...: one attribute file per pair, as sysfs
# shows it, with a newline.
e2e_sysfs_files()
{
    local dir=$1 pair
    shift
    for pair in "$@"; do
        printf '%s\n' "${pair#*=}" >"$dir/${pair%%=*}"
    done
}

# The program sees the simulated camera and no device of the machine's.
e2e_expect_only_simulated_devices()
{
    local nodes
    nodes=$(ls /dev | tr '\n' ' ')
    [ "$nodes" = "fd full null pts random shm stderr stdin stdout urandom video0 video1 zero " ] ||
        e2e_fail "the private /dev holds more than the simulation: $nodes"
    nodes=$(ls /sys/class/video4linux | tr '\n' ' ')
    [ "$nodes" = "video0 video1 " ] || e2e_fail "the private /sys shows other video nodes: $nodes"
    [ -f /sys/class/video4linux/video0/device/../descriptors ] ||
        e2e_fail "the camera's descriptors are not where the backend reads them"
    [ "$(cat /sys/class/video4linux/video0/device/bInterfaceNumber)" = 00 ] ||
        e2e_fail "the video node's interface has no number"
}

e2e_cleanup()
{
    sandbox_kill "$E2E_LISTENER_PID"
    sandbox_kill "$PANEL_PID"
    sandbox_stop_xvfb
}

# Starts Xvfb (tools/sandbox.sh), with SANDBOX_XVFB_ARGS if the script sets
# them, and exports DISPLAY.
e2e_start_xvfb()
{
    sandbox_start_xvfb "$OUT_DIR" "$E2E_TIMEOUT" || e2e_fail "$SANDBOX_ERROR"
    e2e_log "Xvfb on $DISPLAY"
}

# Starts the panel on the simulated camera, with its standard output and error
# in OUT_DIR/panel.stdout and OUT_DIR/panel.stderr; sets PANEL_PID.
e2e_start_panel()
{
    : >"$CAMERA_LOG"
    LD_PRELOAD=$CAMERA_PRELOAD PTZ_SIMULATED_CAMERA_LOG=$CAMERA_LOG \
        "$PANEL_BIN" >"$OUT_DIR/panel.stdout" 2>"$OUT_DIR/panel.stderr" &
    PANEL_PID=$!
    e2e_log "panel started, pid $PANEL_PID"
}

# e2e_wait_window XDOTOOL_SEARCH_ARGS...: waits for a visible window that
# `xdotool search --onlyvisible ARGS` finds and sets E2E_WINDOW to its id.
# (Functions that can fail set variables rather than print, so that they are
# never run in a subshell, where e2e_fail could not end the script.)
e2e_wait_window()
{
    local i ids
    E2E_WINDOW=""
    for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
        ids=$(xdotool search --onlyvisible "$@" 2>/dev/null)
        if [ -n "$ids" ]; then
            E2E_WINDOW=$(echo "$ids" | head -n1)
            return 0
        fi
        [ -z "$PANEL_PID" ] || kill -0 "$PANEL_PID" 2>/dev/null || e2e_fail "panel exited early"
        sleep 0.1
    done
    e2e_fail "no window for: xdotool search --onlyvisible $*"
}

# e2e_window_gone WID: waits until the window is unmapped or destroyed.
e2e_window_gone()
{
    local i
    for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    e2e_fail "window $1 is still shown"
}

# e2e_window_size WID: prints WIDTHxHEIGHT.
e2e_window_size()
{
    xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}

# e2e_window_origin WID: prints X,Y of the window's top-left corner on the screen.
e2e_window_origin()
{
    xwininfo -id "$1" |
        awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x "," y }'
}

# e2e_expect_size WID WIDTHxHEIGHT: waits until the window has that size.
e2e_expect_size()
{
    local i size=""
    for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
        size=$(e2e_window_size "$1")
        [ "$size" = "$2" ] && return 0
        sleep 0.1
    done
    e2e_fail "window $1 is $size, expected $2"
}

# e2e_expect_frameless WID: the window asks the window manager for no
# decorations (Motif hints: the decorations flag set, no decorations).
e2e_expect_frameless()
{
    local hints
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null)
    e2e_log "hints: $hints"
    echo "$hints" | grep -q '=' || e2e_fail "window $1 has no _MOTIF_WM_HINTS"
    local flags decorations
    flags=$(echo "$hints" | sed 's/.*= *//' | cut -d, -f1 | tr -d ' ')
    decorations=$(echo "$hints" | sed 's/.*= *//' | cut -d, -f3 | tr -d ' ')
    (((flags & 2) != 0)) || e2e_fail "window $1 does not set its decorations ($hints)"
    ((decorations == 0)) || e2e_fail "window $1 asks for decorations ($hints)"
}

# e2e_focus WID: gives the window the keyboard focus (there is no window manager).
e2e_focus()
{
    timeout "$E2E_TIMEOUT" xdotool windowfocus --sync "$1" || e2e_fail "cannot focus window $1"
    sleep 0.2
}

# e2e_click WID X Y: left click at window coordinates.
e2e_click()
{
    xdotool mousemove --window "$1" "$2" "$3" || e2e_fail "cannot move the pointer to $2,$3"
    sleep 0.1
    xdotool click 1
    sleep 0.3
}

# e2e_hold_key KEYSYM SECONDS: presses the key, holds it, releases it.
e2e_hold_key()
{
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
    sleep 0.3
}

# e2e_listen_keys WID NAME: xev listens to the key events that the X server
# sends to the window, alongside its owner, into OUT_DIR/xev-NAME.log; it
# shows what a held key did reach the window, keysym by keysym. Returns once
# xev hears: a property that nobody reads, set on the window, comes back to
# it. One listener at a time; e2e_stop_listening ends it.
e2e_listen_keys()
{
    local i
    e2e_stop_listening
    E2E_LISTENER_LOG=$OUT_DIR/xev-$2.log
    xev -id "$1" -event keyboard -event property >"$E2E_LISTENER_LOG" 2>&1 &
    E2E_LISTENER_PID=$!
    for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
        xprop -id "$1" -f _E2E_LISTENING 32c -set _E2E_LISTENING "$i" 2>/dev/null
        grep -q -F '_E2E_LISTENING' "$E2E_LISTENER_LOG" && return 0
        kill -0 "$E2E_LISTENER_PID" 2>/dev/null ||
            e2e_fail "xev cannot listen to window $1: $(tail -n 3 "$E2E_LISTENER_LOG")"
        sleep 0.1
    done
    e2e_fail "xev does not hear window $1"
}

e2e_stop_listening()
{
    sandbox_kill "$E2E_LISTENER_PID"
    E2E_LISTENER_PID=""
}

# e2e_presses XEV_LOG KEYSYM: how many presses of that keysym an xev log
# shows, the server's repeats included.
e2e_presses()
{
    awk -v key="$2" '/^KeyPress event/ { press = 1; next }
        press && /keysym/ { if (index($0, ", " key ")")) n++; press = 0 }
        END { print n + 0 }' "$1"
}

# e2e_wait_presses XEV_LOG KEYSYM N: waits until the xev log shows at least N
# presses of that keysym, so that a held key has repeated as often into the
# window, whatever the machine's pace.
e2e_wait_presses()
{
    local i n=0
    for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
        n=$(e2e_presses "$1" "$2")
        ((n >= $3)) && return 0
        sleep 0.1
    done
    e2e_fail "$1 shows $n presses of $2 after $E2E_TIMEOUT s, expected $3"
}

# e2e_expect_nothing_held: no button of the panel is held any more, by key or
# mouse: no hold ticks in five times their interval.
e2e_expect_nothing_held()
{
    local before after
    before=$(e2e_count "$OUT_DIR/panel.stderr" ' holding ---> ')
    sleep 0.5
    after=$(e2e_count "$OUT_DIR/panel.stderr" ' holding ---> ')
    ((after == before)) || e2e_fail "a button is still held: $((after - before)) hold ticks," \
        "the last: $(grep -F ' holding ---> ' "$OUT_DIR/panel.stderr" | tail -n 1)"
}

# e2e_panel_sync: once it returns, the panel has handled every event the X
# server sent it before. N, which moves nothing in auto focus, is tapped, and
# its click traced after all that came before it. Only with the panel in
# auto focus, focused, and no key down.
e2e_panel_sync()
{
    local taps
    taps=$(e2e_count "$OUT_DIR/panel.stderr" ' button released ---> "Near"')
    xdotool key n
    e2e_expect_count "$OUT_DIR/panel.stderr" ' button released ---> "Near"' $((taps + 1))
}

# e2e_screenshot WID NAME: the whole screen as OUT_DIR/NAME-screen.png and the
# window's area cut from it as OUT_DIR/NAME.png.
e2e_screenshot()
{
    local size origin
    size=$(e2e_window_size "$1")
    origin=$(e2e_window_origin "$1")
    import -window root "$OUT_DIR/$2-screen.png" || e2e_fail "screenshot failed"
    convert "$OUT_DIR/$2-screen.png" -crop "${size}+${origin%,*}+${origin#*,}" +repage \
        "$OUT_DIR/$2.png" || e2e_fail "cannot cut the window from the screenshot"
    e2e_log "screenshot $OUT_DIR/$2.png ($size at $origin)"
}

# e2e_expect_not_black NAME X,Y...: the pixels at these points of OUT_DIR/NAME.png
# are not black, that is, something was drawn there.
e2e_expect_not_black()
{
    local image="$OUT_DIR/$1.png" point pixel
    shift
    for point in "$@"; do
        pixel=$(convert "$image" -format "%[fx:int(255*max(r,max(g,b)))]" \
            -crop "1x1+${point%,*}+${point#*,}" info:) || e2e_fail "cannot read $image"
        ((pixel > 16)) || e2e_fail "$image is black at $point"
    done
}

# e2e_count FILE TEXT: how many times TEXT (fixed string) occurs in FILE.
e2e_count()
{
    grep -F -o -- "$2" "$1" 2>/dev/null | wc -l
}

# e2e_expect_count FILE TEXT N: waits until TEXT occurs N times in FILE.
e2e_expect_count()
{
    local i n=0
    for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
        n=$(e2e_count "$1" "$2")
        [ "$n" -eq "$3" ] && return 0
        sleep 0.1
    done
    e2e_fail "\"$2\" occurs $n times in $1, expected $3"
}

# e2e_wait_exit TIMEOUT_SECONDS: waits for the panel to end and sets
# PANEL_STATUS to its exit status.
e2e_wait_exit()
{
    local i
    for ((i = 0; i < $1 * 10; i++)); do
        if ! kill -0 "$PANEL_PID" 2>/dev/null; then
            PANEL_STATUS=0
            wait "$PANEL_PID" || PANEL_STATUS=$?
            PANEL_PID=""
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "panel still running after $1 s"
}

# The requests that the simulated camera received. e2e_camera_mark notes the
# end of the log; e2e_camera_since prints what came after the mark.
CAMERA_MARK=0
e2e_camera_mark()
{
    CAMERA_MARK=$(wc -l <"$CAMERA_LOG")
}

e2e_camera_since()
{
    tail -n "+$((CAMERA_MARK + 1))" "$CAMERA_LOG"
}

# e2e_wait_camera TEXT: waits until a request after the mark contains TEXT.
e2e_wait_camera()
{
    local i
    for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
        e2e_camera_since | grep -q -F -- "$1" && return 0
        sleep 0.1
    done
    e2e_fail "the camera never received \"$1\"; it received:" $'\n'"$(e2e_camera_since)"
}

# e2e_expect_requests PATTERN LINE...: the requests after the mark that match
# the extended regular expression PATTERN are exactly these lines, in order.
e2e_expect_requests()
{
    local pattern=$1 got expected
    shift
    got=$(e2e_camera_since | grep -E -- "$pattern")
    expected=$(printf '%s\n' "$@")
    [ "$got" = "$expected" ] ||
        e2e_fail "requests matching /$pattern/:"$'\n'"${got:-(none)}"$'\n'"expected:"$'\n'"$expected"
}

# e2e_expect_writes [LINE...]: the writes after the mark, every S_CTRL and
# SET_CUR that the camera received, whatever the control, are exactly these
# lines, in order; none when no line is given. (A request of another kind that
# the simulation does not answer fails the test in e2e_pass.)
e2e_expect_writes()
{
    local got expected
    got=$(e2e_camera_since | grep -E -- ' (S_CTRL|SET_CUR) ')
    expected=$(printf '%s\n' "$@")
    [ "$got" = "$expected" ] ||
        e2e_fail "the camera's writes since the mark:"$'\n'"${got:-(none)}"$'\n'"expected:" \
            $'\n'"${expected:-(none)}"
}

# Between two operations the panel holds at most the one descriptor of the
# capture filter that the last operation bound (it is released when the next
# one starts); more would be a leak.
e2e_expect_nodes_closed()
{
    local open
    open=$(ls -l "/proc/$PANEL_PID/fd" 2>/dev/null | grep -c -F '/dev/video')
    ((open <= 1)) || e2e_fail "the panel keeps $open descriptors of the camera open"
}
