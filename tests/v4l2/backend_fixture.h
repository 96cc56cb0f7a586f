#ifndef TESTS_V4L2_BACKEND_FIXTURE_H
#define TESTS_V4L2_BACKEND_FIXTURE_H

#include "simulated_system.h"
#include "uvc_descriptor_builder.h"
#include "vendor_unit.h"

#include "base_filter.h"
#include "device_enum.h"
#include "guid.h"

#include <QString>
#include <QStringList>

#include <memory>

// The extension unit the camera control code talks to.
constexpr GUID kVendorUnitSet = {
    0xA917C75D, 0x4119, 0x11DA, {0xAE, 0x0E, 0x00, 0x0D, 0x56, 0xAC, 0x7B, 0x4C}};
// Another vendor's extension unit, which camera control must pass over.
extern const UvcGuid kOtherUnitGuid;

// A simulated system installed behind the backend for one test function.
// finish() checks that nothing the backend handed out is still alive.
class BackendFixture
{
public:
    BackendFixture();
    ~BackendFixture();

    SimulatedSystem &sim() { return *m_sim; }

    // "CLSID|FriendlyName|DevicePath" of every device the enumerator lists.
    QStringList listDevices(HRESULT *result = nullptr);
    // Binds the n-th device of a fresh enumeration; null when that fails.
    HRESULT bind(unsigned n, IBaseFilter **filter);
    // Whether descriptors, objects and strings are all given back.
    QString leaks() const;

    static QString readEntry(IPropertyBag *bag, const char16_t *name, HRESULT *result);
    // "GET_LEN 3/22 2", "GET_CUR 3/22 4", "SET_CUR 3/22 01 00 00 00": the unit
    // queries the camera received, by unit/selector, with size or bytes.
    static QStringList unitQueries(const SimulatedSystem &sim);
    // "S brightness=5", "G gamma", "unit query": the control ioctls, in order.
    static QStringList controlCalls(const SimulatedSystem &sim);
    // "r /dev/video0", "rw /dev/video0": every open, by access mode and path.
    static QStringList openCalls(const SimulatedSystem &sim);

private:
    std::unique_ptr<SimulatedSystem> m_sim;
};

#endif // TESTS_V4L2_BACKEND_FIXTURE_H
