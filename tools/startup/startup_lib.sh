# shellcheck shell=bash
# Shared by startup_bench.sh and look_check.sh: a camera-free mount namespace,
# and virtual X servers, each with or without a compositing manager.
#
#   source "$(dirname "$0")/startup_lib.sh"
#   startup_isolate "$@"      # first thing: runs the script again, isolated
#   startup_start_x [--composite]; ... DISPLAY is set ...; startup_stop_x
#
# The programs under measurement open no camera at start, but the panel's
# Settings button reads every image value from the first video node, and a
# developer's camera must not notice a benchmark. So the scripts run in a mount
# namespace whose /dev is a fresh tmpfs holding only the few ordinary nodes a
# desktop program needs: the camera enumeration, which lists /dev, finds
# nothing.

set -u -o pipefail

STARTUP_TIMEOUT=${STARTUP_TIMEOUT:-20}
STARTUP_TMP=""
XVFB_PID=""
COMPOSITOR_PID=""

startup_die()
{
    echo "$(basename "$0"): $*" >&2
    exit 1
}

startup_need()
{
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            startup_die "$tool is not installed (Debian: apt-get install xvfb x11-utils xdotool xcompmgr imagemagick)"
    done
}

# startup_isolate ARGS...: runs the calling script again with ARGS in a mount
# namespace of its own (a user namespace too when not root) and returns there,
# after the camera nodes are hidden.
startup_isolate()
{
    if [ "${STARTUP_ISOLATED:-}" = "$$" ]; then
        startup_hide_video_nodes
        return 0
    fi
    local ns=(--mount --propagation private)
    [ "$(id -u)" -eq 0 ] || ns+=(--map-root-user)
    unshare "${ns[@]}" true 2>/dev/null ||
        startup_die "cannot make a mount namespace (unshare ${ns[*]}); the panel would see the cameras"
    # exec keeps the process id, which tells the second run that it is the one.
    STARTUP_ISOLATED=$$ exec unshare "${ns[@]}" bash "$0" "$@"
}

startup_hide_video_nodes()
{
    local old
    old=$(mktemp -d /tmp/startup-dev.XXXXXX)
    mount --rbind /dev "$old" || startup_die "cannot bind /dev"
    mount -t tmpfs -o mode=0755,size=1m startup-dev /dev || startup_die "cannot mount a tmpfs on /dev"
    local node
    for node in null zero full random urandom tty; do
        [ -e "$old/$node" ] || continue
        : >"/dev/$node"
        mount --bind "$old/$node" "/dev/$node"
    done
    for node in shm pts; do
        [ -d "$old/$node" ] || continue
        mkdir "/dev/$node"
        mount --rbind "$old/$node" "/dev/$node"
    done
    ln -s /proc/self/fd /dev/fd
    ln -s /proc/self/fd/0 /dev/stdin
    ln -s /proc/self/fd/1 /dev/stdout
    ln -s /proc/self/fd/2 /dev/stderr
    umount -l "$old" && rmdir "$old"
    if compgen -G '/dev/video*' >/dev/null; then
        startup_die "video nodes are still visible"
    fi
}

# startup_tmp: a private scratch folder, removed at exit.
startup_tmp()
{
    STARTUP_TMP=$(mktemp -d /tmp/startup.XXXXXX)
    trap startup_cleanup EXIT
    trap 'exit 143' TERM INT
}

startup_cleanup()
{
    startup_stop_x
    [ -z "$STARTUP_TMP" ] || rm -rf "$STARTUP_TMP"
}

startup_kill()
{
    if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null
        wait "$1" 2>/dev/null
    fi
}

# startup_start_x [--composite]: a new Xvfb on a display that it picks itself,
# exported as DISPLAY; with --composite, xcompmgr runs on it as well.
startup_start_x()
{
    local fifo="$STARTUP_TMP/display" i
    : >"$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$fifo" >"$STARTUP_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for ((i = 0; i < STARTUP_TIMEOUT * 20; i++)); do
        grep -q '^[0-9]' "$fifo" 2>/dev/null && break
        kill -0 "$XVFB_PID" 2>/dev/null || startup_die "Xvfb did not start ($(tail -n 3 "$STARTUP_TMP/xvfb.log"))"
        sleep 0.05
    done
    grep -q '^[0-9]' "$fifo" || startup_die "Xvfb gave no display number"
    DISPLAY=":$(head -n1 "$fifo" | tr -d '[:space:]')"
    export DISPLAY
    if [ "${1:-}" = --composite ]; then
        xcompmgr >"$STARTUP_TMP/xcompmgr.log" 2>&1 &
        COMPOSITOR_PID=$!
        # xcompmgr names the window that owns the compositing selection before
        # it redirects the screen, which then takes in every window, old or new.
        for ((i = 0; i < STARTUP_TIMEOUT * 20; i++)); do
            xwininfo -root -children 2>/dev/null | grep -q '"xcompmgr"' && return 0
            kill -0 "$COMPOSITOR_PID" 2>/dev/null || startup_die "xcompmgr did not start"
            sleep 0.05
        done
        startup_die "xcompmgr shows no window"
    fi
}

startup_stop_x()
{
    startup_kill "$COMPOSITOR_PID"
    COMPOSITOR_PID=""
    startup_kill "$XVFB_PID"
    XVFB_PID=""
}
