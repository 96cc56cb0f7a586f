#ifndef CAMERA_STANDARD_PROPERTY_H
#define CAMERA_STANDARD_PROPERTY_H

// The one request every camera-control and video-processing operation makes:
// open the camera, send the 40-byte record through m_pCtrl, and on failure say
// so and let go of the camera, so the next operation binds it afresh.

#include "camera_control.h"
#include "debug_output.h"
#include "guid.h"
#include "ks_interfaces.h"
#include "ks_properties.h"
#include "win_types.h"

#include <cstdint>
#include <cstdio>

template <class Record>
int setStandardProperty(REFGUID set, ULONG id, LONG value, ULONG flags, const char *trace,
                        const char *failure)
{
    if (trace != nullptr)
        OutputDebugStringA(trace);
    if (!OpenVideoDevice())
        return 0;
    Record record = {};
    record.Value = value;
    record.Flags = flags;
    const HRESULT hr = m_pCtrl->Set(set, id, &record, sizeof record, &record, sizeof record);
    if (SUCCEEDED(hr))
        return 1;
    std::printf("%s", failure);
    ReleaseVideoDevice();
    return 0;
}

// The result is written only when the read succeeded.
template <class Record>
int getStandardProperty(REFGUID set, ULONG id, ULONG flags, int32_t *result, const char *failure)
{
    if (!OpenVideoDevice())
        return 0;
    Record record = {};
    record.Flags = flags;
    DWORD returned = 0;
    const HRESULT hr =
        m_pCtrl->Get(set, id, &record, sizeof record, &record, sizeof record, &returned);
    if (SUCCEEDED(hr)) {
        *result = record.Value;
        return 1;
    }
    std::printf("%s", failure);
    ReleaseVideoDevice();
    return 0;
}

#endif // CAMERA_STANDARD_PROPERTY_H
