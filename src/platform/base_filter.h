#ifndef PLATFORM_BASE_FILTER_H
#define PLATFORM_BASE_FILTER_H

#include "unknown.h"

constexpr IID IID_IBaseFilter = {
    0x56A86895, 0x0AD4, 0x11CE, {0xB0, 0x3A, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};

// The capture device's filter object. Nothing here streams video: the filter is
// only the object on which the kernel-streaming interfaces are queried.
struct IBaseFilter : IUnknown
{
    static const IID &iid() { return IID_IBaseFilter; }

protected:
    ~IBaseFilter() = default;
};

#endif // PLATFORM_BASE_FILTER_H
