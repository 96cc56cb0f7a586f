// Moving and commanding the camera through the camera-control property set.

#include "camera_control.h"

#include "ks_properties.h"
#include "roll_command.h"
#include "standard_property.h"
#include "win_types.h"

#include <cstdint>

namespace {

// One failure text serves every operation in this file; setStandardProperty prints it to standard
// output when the request fails, and then lets go of the camera.
const char kFailed[] = "Set Extension Property failed !\n";

// Sends one camera-control record holding the value and flags, and returns 1 or 0. A null trace
// writes no debugger line.
int setCameraControl(ULONG id, LONG value, ULONG flags, const char *trace)
{
    return setStandardProperty<KSPROPERTY_CAMERACONTROL_S2>(PROPSETID_VIDCAP_CAMERACONTROL, id,
                                                            value, flags, trace, kFailed);
}

// Each Start below sends 1 or -1 on its property and each Stop sends 0, always with the relative
// flag.
int relative(ULONG id, LONG direction, const char *trace)
{
    return setCameraControl(id, direction, KSPROPERTY_CAMERACONTROL_FLAGS_RELATIVE, trace);
}

// The code is sent as the roll property's absolute value.
int rollCommand(LONG code, const char *trace)
{
    return setCameraControl(KSPROPERTY_CAMERACONTROL_ROLL, code,
                            KSPROPERTY_CAMERACONTROL_FLAGS_ABSOLUTE, trace);
}

// The four relative properties that the press-and-hold motions drive.
constexpr ULONG kTilt = KSPROPERTY_CAMERACONTROL_TILT_RELATIVE;
constexpr ULONG kPan = KSPROPERTY_CAMERACONTROL_PAN_RELATIVE;
constexpr ULONG kZoom = KSPROPERTY_CAMERACONTROL_ZOOM_RELATIVE;
constexpr ULONG kFocus = KSPROPERTY_CAMERACONTROL_FOCUS_RELATIVE;

} // namespace

int SetZoomAbsolute(int32_t zoom)
{
    // This is the absolute zoom property, not the relative one, and it writes no trace line.
    return setCameraControl(KSPROPERTY_CAMERACONTROL_ZOOM, zoom,
                            KSPROPERTY_CAMERACONTROL_FLAGS_ABSOLUTE, nullptr);
}

// Computed in 32 bits: preset 255 clears with 315, not an 8-bit wrap.
int ClearPreset(uint8_t preset)
{
    // For example, preset 3 goes out as code 63. SetPreset and RecallPreset below give 23 and 103
    // for the same preset.
    return rollCommand(ROLL_PRESET_CLEAR_BASE + LONG(preset), "ClearPreset!!!\r\n");
}

int SetPreset(uint8_t preset)
{
    return rollCommand(ROLL_PRESET_STORE_BASE + LONG(preset), "SetPreset!!!\r\n");
}

int RecallPreset(uint8_t preset)
{
    return rollCommand(ROLL_PRESET_RECALL_BASE + LONG(preset), "RecallPreset!!!\r\n");
}

int SendRollCommand(uint16_t code)
{
    // Any code from 0 to 65535 goes out unchecked and without a trace line.
    return rollCommand(LONG(code), nullptr);
}

int MoveUpStart()
{
    // Tilt: up sends +1 and down sends -1, and both stop with 0.
    return relative(kTilt, 1, "MoveUp Start!!!\r\n");
}
int MoveUpStop()
{
    return relative(kTilt, 0, "MoveUp Stop!!!\r\n");
}
int MoveDownStart()
{
    return relative(kTilt, -1, "MoveeDown Start!!!\r\n");
}
int MoveDownStop()
{
    return relative(kTilt, 0, "MoveDown Stop!!!\r\n");
}
int MoveLeftStart()
{
    // Pan: left sends -1 and right sends +1.
    return relative(kPan, -1, "MoveLeft Start!!!\r\n");
}
int MoveLeftStop()
{
    return relative(kPan, 0, "MoveLeft Stop!!!\r\n");
}
int MoveRightStart()
{
    return relative(kPan, 1, "MoveRight Start!!!\r\n");
}
int MoveRightStop()
{
    return relative(kPan, 0, "MoveRight Stop!!!\r\n");
}
int ZoomTeleStart()
{
    // Zoom: tele sends +1 and wide sends -1, and the one ZoomStop ends either.
    return relative(kZoom, 1, "ZoomTele Start!!!\r\n");
}
int ZoomStop()
{
    return relative(kZoom, 0, "Zoom Stop!!!\r\n");
}
int ZoomWideStart()
{
    return relative(kZoom, -1, "ZoomWide Start!!!\r\n");
}
int FocusNearStart()
{
    // Focus: near sends +1 and far sends -1.
    return relative(kFocus, 1, "FocusNear Start!!!\r\n");
}
int FocusStop()
{
    return relative(kFocus, 0, "Focus Stop!!!\r\n");
}
int FocusFarStart()
{
    return relative(kFocus, -1, "FocusFar Start!!!\r\n");
}
