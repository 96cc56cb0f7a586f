#!/usr/bin/env bash
# The panel draws in software, so it starts Qt's X11 plugin without an OpenGL
# integration, unless the user has set QT_XCB_GL_INTEGRATION (even to an empty
# value, which gives Qt's own probe): then Qt loads what that value says.
source "$(dirname "$0")/e2e_lib.sh"
e2e_init "$@"
e2e_start_xvfb

# check CASE EXPECTED [VALUE]: starts the panel with QT_XCB_GL_INTEGRATION
# unset, or set to VALUE, and looks for an integration plugin in its mappings.
check()
{
    local name=$1 expected=$2
    if [ $# -ge 3 ]; then
        QT_XCB_GL_INTEGRATION=$3 e2e_start_panel
    else
        unset QT_XCB_GL_INTEGRATION
        e2e_start_panel
    fi
    e2e_wait_window --pid "$PANEL_PID"
    local loaded=none
    grep -q '/xcbglintegrations/' "/proc/$PANEL_PID/maps" && loaded=some
    grep -q '/xcbglintegrations/libqxcb-egl-integration' "/proc/$PANEL_PID/maps" && loaded=egl
    grep -q '/xcbglintegrations/libqxcb-glx-integration' "/proc/$PANEL_PID/maps" && loaded=glx
    e2e_log "$name: $loaded"
    kill "$PANEL_PID"
    wait "$PANEL_PID" 2>/dev/null
    PANEL_PID=""
    case $expected in
    any) [ "$loaded" != none ] || e2e_fail "$name: no integration loaded" ;;
    *) [ "$loaded" = "$expected" ] || e2e_fail "$name: $loaded loaded, expected $expected" ;;
    esac
}

check "not set" none
check "set empty" any ""
check "set to egl" egl xcb_egl
check "set to none" none none
e2e_pass
