# shellcheck shell=bash
# A private world for the scripts that run the real panel: a mount namespace
# whose /dev holds none of the machine's devices beyond the few ordinary ones
# that a desktop program needs, so a camera plugged into the machine is never
# seen, and virtual X servers that pick their own display. The end-to-end
# tests (tests/e2e/e2e_lib.sh) and the start-up tools
# (tools/startup/startup_lib.sh) use it:
#
#   source .../tools/sandbox.sh
#   sandbox_enter "$@" || ...   # first thing: runs the script again, in the
#                               # namespace, and returns there
#   sandbox_private_dev || ...
#   sandbox_start_xvfb DIR TIMEOUT || ...; ... DISPLAY is set ...; sandbox_stop_xvfb
#
# The functions tell a failure by their status, with the reason in
# SANDBOX_ERROR; the caller decides what it means (a test skips or fails, a
# tool stops). They never end the script themselves.

SANDBOX_ERROR=""
SANDBOX_XVFB_PID=""
# More arguments for the next sandbox_start_xvfb, such as -ardelay MS and
# -arinterval MS for a keyboard that repeats faster than the server's default.
SANDBOX_XVFB_ARGS=()

# sandbox_enter ARGS...: runs the calling script ($0) again with ARGS in a
# mount namespace of its own, and returns 0 there. Root gets a plain one
# (unshare -m); where that is refused, as for any other user, it comes with a
# user namespace in which the user is root (unshare --map-root-user -m), which
# may mount a tmpfs and bind the machine's files but can open no more of them
# than the user could. Returns 1, with the reasons, where neither can be made.
# The mounts made in there vanish with the script's last process.
sandbox_enter()
{
    # exec keeps the process id, which tells the second run that it is the one.
    if [ "${SANDBOX_PID:-}" = "$$" ]; then
        return 0
    fi
    if ! command -v unshare >/dev/null; then
        SANDBOX_ERROR="unshare is not installed"
        return 1
    fi
    local plain=(--mount --propagation private) user=(--map-root-user --mount --propagation private)
    local why_plain why_user
    if why_plain=$(unshare "${plain[@]}" true 2>&1); then
        SANDBOX_PID=$$ SANDBOX_NAMESPACE="unshare -m" exec unshare "${plain[@]}" bash "$0" "$@"
    fi
    if why_user=$(unshare "${user[@]}" true 2>&1); then
        SANDBOX_PID=$$ SANDBOX_NAMESPACE="unshare --map-root-user -m" \
            exec unshare "${user[@]}" bash "$0" "$@"
    fi
    SANDBOX_ERROR="cannot make a private mount namespace (unshare -m: ${why_plain:-refused};"
    SANDBOX_ERROR+=" unshare --map-root-user -m: ${why_user:-refused})"
    return 1
}

# sandbox_mount ARGS...: mount(8) with ARGS, the reason of a refusal in
# SANDBOX_ERROR. -n: there is no mount table to note it in (/run/mount/utab
# belongs to the machine's root, and a user namespace's root may not write it).
sandbox_mount()
{
    local why
    why=$(mount -n "$@" 2>&1) && return 0
    SANDBOX_ERROR="mount $*: ${why:-refused}"
    return 1
}

# sandbox_private_dev: puts a /dev of its own in place, a tmpfs holding null,
# zero, full, random and urandom bound from the machine's /dev, an empty shm
# and pts, and the links fd, stdin, stdout and stderr; nothing else. It is
# built aside and moved over /dev whole. The caller adds what it needs.
sandbox_private_dev()
{
    local stage
    stage=$(mktemp -d "${TMPDIR:-/tmp}/sandbox-dev.XXXXXX") || {
        SANDBOX_ERROR="cannot make a folder for the private /dev"
        return 1
    }
    if ! sandbox_fill_dev "$stage" || ! sandbox_mount --move "$stage" /dev; then
        umount -n -l "$stage" 2>/dev/null
        rmdir "$stage"
        return 1
    fi
    rmdir "$stage"
}

sandbox_fill_dev()
{
    local stage=$1 node
    sandbox_mount -t tmpfs -o mode=0755,nosuid sandbox-dev "$stage" || return 1
    for node in null zero full random urandom; do
        : >"$stage/$node"
        sandbox_mount --bind "/dev/$node" "$stage/$node" || return 1
    done
    mkdir "$stage/shm" "$stage/pts"
    sandbox_mount -t tmpfs -o mode=1777,nosuid,nodev sandbox-shm "$stage/shm" || return 1
    ln -s /proc/self/fd "$stage/fd"
    ln -s /proc/self/fd/0 "$stage/stdin"
    ln -s /proc/self/fd/1 "$stage/stdout"
    ln -s /proc/self/fd/2 "$stage/stderr"
}

# sandbox_start_xvfb DIR TIMEOUT_SECONDS: a new Xvfb on a display that it picks
# itself (-displayfd), so that parallel runs never collide, exported as
# DISPLAY; its log is DIR/xvfb.log. Key repeat stays on (the server's
# default), as on any desktop; SANDBOX_XVFB_ARGS may set its pace.
sandbox_start_xvfb()
{
    local dir=$1 timeout=$2 number="$1/xvfb.display" i
    : >"$number"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset "${SANDBOX_XVFB_ARGS[@]}" \
        3>"$number" >"$dir/xvfb.log" 2>&1 &
    SANDBOX_XVFB_PID=$!
    for ((i = 0; i < timeout * 20; i++)); do
        if grep -q '^[0-9]' "$number"; then
            DISPLAY=":$(head -n1 "$number" | tr -d '[:space:]')"
            export DISPLAY
            return 0
        fi
        if ! kill -0 "$SANDBOX_XVFB_PID" 2>/dev/null; then
            SANDBOX_ERROR="Xvfb did not start: $(tail -n 3 "$dir/xvfb.log")"
            return 1
        fi
        sleep 0.05
    done
    SANDBOX_ERROR="Xvfb gave no display number in $timeout s (see $dir/xvfb.log)"
    return 1
}

sandbox_stop_xvfb()
{
    sandbox_kill "$SANDBOX_XVFB_PID"
    SANDBOX_XVFB_PID=""
}

# sandbox_kill PID: ends a child of the script's and waits for it; nothing
# when it is empty or has ended.
sandbox_kill()
{
    if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null
        wait "$1" 2>/dev/null
    fi
}
