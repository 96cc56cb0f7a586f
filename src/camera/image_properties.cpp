// The camera's image properties on the video-processing property set. Values
// go out and come back unchanged: ranges are the dialog's concern.

#include "camera_control.h"

#include "ks_properties.h"
#include "standard_property.h"
#include "win_types.h"

#include <cstdint>

namespace {

// The flags go into the record with the value. Every operation here uses manual except the
// white-balance read and SetAutoWhiteBalance.
constexpr ULONG kManual = KSPROPERTY_VIDEOPROCAMP_FLAGS_MANUAL;
constexpr ULONG kAuto = KSPROPERTY_VIDEOPROCAMP_FLAGS_AUTO;

// Writes *value only when the read succeeds, so a caller's old value survives a failure. Reads
// write no trace line, and a failure prints its text and lets go of the camera.
int get(ULONG id, ULONG flags, int32_t *value, const char *failure)
{
    return getStandardProperty<KSPROPERTY_VIDEOPROCAMP_S2>(PROPSETID_VIDCAP_VIDEOPROCAMP, id, flags,
                                                           value, failure);
}

// The trace goes to the debugger before the camera is opened, so it appears even when opening
// fails.
int set(ULONG id, int32_t value, ULONG flags, const char *trace, const char *failure)
{
    return setStandardProperty<KSPROPERTY_VIDEOPROCAMP_S2>(PROPSETID_VIDCAP_VIDEOPROCAMP, id, value,
                                                           flags, trace, failure);
}

// The seven video-processing properties. Each getter and setter below names one of them.
constexpr ULONG kBrightness = KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS;
constexpr ULONG kContrast = KSPROPERTY_VIDEOPROCAMP_CONTRAST;
constexpr ULONG kSaturation = KSPROPERTY_VIDEOPROCAMP_SATURATION;
constexpr ULONG kSharpness = KSPROPERTY_VIDEOPROCAMP_SHARPNESS;
constexpr ULONG kGamma = KSPROPERTY_VIDEOPROCAMP_GAMMA;
constexpr ULONG kWhiteBalance = KSPROPERTY_VIDEOPROCAMP_WHITEBALANCE;
constexpr ULONG kPowerline = KSPROPERTY_VIDEOPROCAMP_POWERLINE_FREQUENCY;

} // namespace

// The getters differ only in property and failure text. The flag goes out in the request record,
// and the value comes back in the same record.
int GetBrightness(int32_t *value)
{
    return get(kBrightness, kManual, value, "GetBrightness failed !\n");
}

int GetContrast(int32_t *value)
{
    return get(kContrast, kManual, value, "GetContrast failed !\n");
}

int GetSaturation(int32_t *value)
{
    return get(kSaturation, kManual, value, "GetSaturation failed !\n");
}

int GetSharpness(int32_t *value)
{
    return get(kSharpness, kManual, value, "GetSharpness failed !\n");
}

int GetGamma(int32_t *value)
{
    return get(kGamma, kManual, value, "GetGamma failed !\n");
}

int GetWhiteBalance(int32_t *value)
{
    // White balance is read with the automatic flag, while SetWhiteBalance writes it with the
    // manual flag.
    return get(kWhiteBalance, kAuto, value, "GetWhiteBalance failed !\n");
}

int GetPowerline(int32_t *value)
{
    return get(kPowerline, kManual, value, "GetPowerline failed !\n");
}

int SetBrightness(int32_t value)
{
    // The setters pass the value through unchanged, with the manual flag.
    return set(kBrightness, value, kManual, "SetBrightness!!!\r\n", "SetBrightness failed !\n");
}

// This one's failure text has no blank before the "!".
int SetContrast(int32_t value)
{
    return set(kContrast, value, kManual, "SetContrast!!!\r\n", "SetContrast failed!\n");
}

int SetSaturation(int32_t value)
{
    return set(kSaturation, value, kManual, "SetSaturation!!!\r\n", "SetSaturation failed !\n");
}

int SetSharpness(int32_t value)
{
    return set(kSharpness, value, kManual, "SetSharpness!!!\r\n", "SetSharpness failed !\n");
}

int SetGamma(int32_t value)
{
    return set(kGamma, value, kManual, "SetGamma!!!\r\n", "SetGamma failed !\n");
}

int SetWhiteBalance(int32_t value)
{
    return set(kWhiteBalance, value, kManual, "SetWhiteBalance!!!\r\n",
               "SetWhiteBalance failed !\n");
}

// The same property and texts as SetWhiteBalance, with the automatic flag.
int SetAutoWhiteBalance(int32_t value)
{
    return set(kWhiteBalance, value, kAuto, "SetWhiteBalance!!!\r\n", "SetWhiteBalance failed !\n");
}

int SetPowerline(int32_t value)
{
    // The power-line frequency value goes out exactly as given, like the others.
    return set(kPowerline, value, kManual, "SetPowerline!!!\r\n", "SetPowerline failed !\n");
}
