#!/usr/bin/env bash
# The panel draws in software, so it starts Qt's X11 plugin without an OpenGL
# integration, unless the user has set QT_XCB_GL_INTEGRATION (even to an empty
# value, which gives Qt's own probe): then Qt loads what that value says.
# The value is settled before the panel connects to the X server: Qt reads it
# only at the first window, so a later setting would load the same plugins,
# but by the connection the toolkit's threads run and the environment is no
# longer the program's to change. X_CONNECT_PROBE (set by CTest) is the
# preload library that notes the value at the connection.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"
[ -f "${X_CONNECT_PROBE:-}" ] || e2e_fail "no X connection probe at '${X_CONNECT_PROBE:-}'"
e2e_start_xvfb

# check CASE EXPECTED [VALUE]: starts the panel with QT_XCB_GL_INTEGRATION
# unset, or set to VALUE, and looks for an integration plugin in its mappings,
# and at the value the panel had given the variable when it connected.
check()
{
    local name=$1 expected=$2 at_connection="set none"
    [ $# -ge 3 ] && at_connection="set $3"
    local seen=$OUT_DIR/x_connect.txt
    rm -f "$seen"
    if [ $# -ge 3 ]; then
        QT_XCB_GL_INTEGRATION=$3 CAMERA_PRELOAD="$CAMERA_PRELOAD $X_CONNECT_PROBE" \
            X_CONNECT_FILE=$seen e2e_start_panel
    else
        unset QT_XCB_GL_INTEGRATION
        CAMERA_PRELOAD="$CAMERA_PRELOAD $X_CONNECT_PROBE" X_CONNECT_FILE=$seen e2e_start_panel
    fi
    e2e_wait_window --pid "$PANEL_PID"
    local loaded=none
    grep -q '/xcbglintegrations/' "/proc/$PANEL_PID/maps" && loaded=some
    grep -q '/xcbglintegrations/libqxcb-egl-integration' "/proc/$PANEL_PID/maps" && loaded=egl
    grep -q '/xcbglintegrations/libqxcb-glx-integration' "/proc/$PANEL_PID/maps" && loaded=glx
    local connected
    connected=$(cat "$seen" 2>/dev/null) || connected="(no connection seen)"
    e2e_log "$name: $loaded; at the X connection: $connected"
    kill "$PANEL_PID"
    wait "$PANEL_PID" 2>/dev/null
    PANEL_PID=""
    case $expected in
    any) [ "$loaded" != none ] || e2e_fail "$name: no integration loaded" ;;
    *) [ "$loaded" = "$expected" ] || e2e_fail "$name: $loaded loaded, expected $expected" ;;
    esac
    [ "$connected" = "$at_connection" ] ||
        e2e_fail "$name: QT_XCB_GL_INTEGRATION at the X connection: $connected," \
            "expected $at_connection"
}

check "not set" none
check "set empty" any ""
check "set to egl" egl xcb_egl
check "set to none" none none
e2e_pass
