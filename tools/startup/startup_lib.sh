# shellcheck shell=bash
# Shared by startup_bench.sh and look_check.sh: a camera-free mount namespace,
# and virtual X servers, each with or without a compositing manager; the
# namespace and the X servers are tools/sandbox.sh's.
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

# shellcheck source=tools/sandbox.sh
source "$(dirname "${BASH_SOURCE[0]}")/../sandbox.sh"

STARTUP_TIMEOUT=${STARTUP_TIMEOUT:-20}
STARTUP_TMP=""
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
    sandbox_enter "$@" || startup_die "$SANDBOX_ERROR; the panel would see the cameras"
    sandbox_private_dev || startup_die "$SANDBOX_ERROR"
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

# startup_start_x [--composite]: a new Xvfb on a display that it picks itself,
# exported as DISPLAY; with --composite, xcompmgr runs on it as well.
startup_start_x()
{
    local i
    sandbox_start_xvfb "$STARTUP_TMP" "$STARTUP_TIMEOUT" || startup_die "$SANDBOX_ERROR"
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
    sandbox_kill "$COMPOSITOR_PID"
    COMPOSITOR_PID=""
    sandbox_stop_xvfb
}
