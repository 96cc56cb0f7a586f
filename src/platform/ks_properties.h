#ifndef PLATFORM_KS_PROPERTIES_H
#define PLATFORM_KS_PROPERTIES_H

// Kernel-streaming property requests: the identifier that heads every request,
// the node-addressed form, and the camera-control / video-processing records.
// The layouts are the ones the drivers read, hence the asserts.

#include "guid.h"

#include <cstddef>

// Class of the kernel-streaming proxy filter, under which capture devices with
// a kernel-streaming driver are listed.
constexpr CLSID CLSID_Proxy = {
    0x17CCA71B, 0xECD7, 0x11D0, {0xB9, 0x08, 0x00, 0xA0, 0xC9, 0x22, 0x31, 0x96}};

// Node type of a vendor's extension unit in a filter's topology.
constexpr GUID KSNODETYPE_DEV_SPECIFIC = {
    0x941C7AC0, 0xC559, 0x11D0, {0x8A, 0x2B, 0x00, 0xA0, 0xC9, 0x25, 0x5A, 0xC1}};

constexpr GUID PROPSETID_VIDCAP_CAMERACONTROL = {
    0xC6E13370, 0x30AC, 0x11D0, {0xA1, 0x8C, 0x00, 0xA0, 0xC9, 0x11, 0x89, 0x56}};
constexpr GUID PROPSETID_VIDCAP_VIDEOPROCAMP = {
    0xC6E13360, 0x30AC, 0x11D0, {0xA1, 0x8C, 0x00, 0xA0, 0xC9, 0x11, 0x89, 0x56}};

constexpr ULONG KSPROPERTY_TYPE_GET = 0x00000001;
constexpr ULONG KSPROPERTY_TYPE_SET = 0x00000002;
constexpr ULONG KSPROPERTY_TYPE_TOPOLOGY = 0x10000000;

// Property ids of the camera-control set.
constexpr ULONG KSPROPERTY_CAMERACONTROL_ROLL = 2;
constexpr ULONG KSPROPERTY_CAMERACONTROL_ZOOM = 3;
constexpr ULONG KSPROPERTY_CAMERACONTROL_PAN_RELATIVE = 10;
constexpr ULONG KSPROPERTY_CAMERACONTROL_TILT_RELATIVE = 11;
constexpr ULONG KSPROPERTY_CAMERACONTROL_ZOOM_RELATIVE = 13;
constexpr ULONG KSPROPERTY_CAMERACONTROL_FOCUS_RELATIVE = 16;

constexpr ULONG KSPROPERTY_CAMERACONTROL_FLAGS_ABSOLUTE = 0x0;
constexpr ULONG KSPROPERTY_CAMERACONTROL_FLAGS_RELATIVE = 0x10;

// Property ids of the video-processing set.
constexpr ULONG KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS = 0;
constexpr ULONG KSPROPERTY_VIDEOPROCAMP_CONTRAST = 1;
constexpr ULONG KSPROPERTY_VIDEOPROCAMP_SATURATION = 3;
constexpr ULONG KSPROPERTY_VIDEOPROCAMP_SHARPNESS = 4;
constexpr ULONG KSPROPERTY_VIDEOPROCAMP_GAMMA = 5;
constexpr ULONG KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE = 7;
constexpr ULONG KSPROPERTY_VIDEOPROCAMP_POWERLINE_FREQUENCY = 13;

constexpr ULONG KSPROPERTY_VIDEOPROCAMP_FLAGS_AUTO = 0x1;
constexpr ULONG KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL = 0x2;

struct KSPROPERTY
{
    GUID Set;
    ULONG Id;
    ULONG Flags;
};
using PKSPROPERTY = KSPROPERTY *;

// A request addressed to one node of the filter's topology (TOPOLOGY flag).
struct KSP_NODE
{
    KSPROPERTY Property;
    ULONG NodeId;
    ULONG Reserved;
};

// The header is filled by IKsPropertySet itself; callers fill Value and Flags.
struct KSPROPERTY_CAMERACONTROL_S2
{
    KSPROPERTY Property;
    LONG Value;
    ULONG Flags;
    ULONG Capabilities;
    LONG Value2;
};

struct KSPROPERTY_VIDEOPROCAMP_S2
{
    KSPROPERTY Property;
    LONG Value;
    ULONG Flags;
    ULONG Capabilities;
    LONG Value2;
};

static_assert(sizeof(KSPROPERTY) == 24, "KSPROPERTY is 24 bytes");
static_assert(offsetof(KSPROPERTY, Id) == 16 && offsetof(KSPROPERTY, Flags) == 20, "KSPROPERTY");
static_assert(sizeof(KSP_NODE) == 32, "KSP_NODE is 32 bytes");
static_assert(offsetof(KSP_NODE, NodeId) == 24 && offsetof(KSP_NODE, Reserved) == 28, "KSP_NODE");
static_assert(sizeof(KSPROPERTY_CAMERACONTROL_S2) == 40, "camera-control record is 40 bytes");
static_assert(offsetof(KSPROPERTY_CAMERACONTROL_S2, Value) == 24 &&
                  offsetof(KSPROPERTY_CAMERACONTROL_S2, Flags) == 28 &&
                  offsetof(KSPROPERTY_CAMERACONTROL_S2, Capabilities) == 32 &&
                  offsetof(KSPROPERTY_CAMERACONTROL_S2, Value2) == 36,
              "camera-control record layout");
static_assert(sizeof(KSPROPERTY_VIDEOPROCAMP_S2) == 40, "video-processing record is 40 bytes");
static_assert(offsetof(KSPROPERTY_VIDEOPROCAMP_S2, Value) == 24 &&
                  offsetof(KSPROPERTY_VIDEOPROCAMP_S2, Flags) == 28 &&
                  offsetof(KSPROPERTY_VIDEOPROCAMP_S2, Capabilities) == 32 &&
                  offsetof(KSPROPERTY_VIDEOPROCAMP_S2, Value2) == 36,
              "video-processing record layout");

#endif // PLATFORM_KS_PROPERTIES_H
