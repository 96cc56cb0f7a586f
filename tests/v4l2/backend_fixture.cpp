/*
 * Wraps a SimulatedSystem for backend tests and installs it as the current SystemInterface for the
 * fixture's lifetime, so every backend call in between reaches the simulation. Enumeration and
 * binding go through the COM device enumerator for the video input category, as a client would,
 * and each call starts a fresh enumeration. The static helpers turn the simulation's ioctl and
 * open logs into short strings that tests compare.
 */
#include "backend_fixture.h"

#include "bstr.h"
#include "com_object.h"
#include "com_ptr.h"
#include "com_runtime.h"
#include "uvc_control.h"
#include "v4l2/system_interface.h"
#include "variant.h"

#include <fcntl.h>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

const UvcGuid kOtherUnitGuid = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10};

namespace {

// The HRESULT of either step is passed on unchanged, so callers can tell S_FALSE apart from a
// failure.
HRESULT createEnumerator(IEnumMoniker **enumerator)
{
    ComPtr<ICreateDevEnum> devEnum;
    HRESULT hr = CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_ICreateDevEnum, devEnum.putVoid());
    if (FAILED(hr))
        return hr;
    return devEnum->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, enumerator, 0);
}

} // namespace

BackendFixture::BackendFixture() : m_sim(std::make_unique<SimulatedSystem>())
{
    SystemInterface::setCurrent(m_sim.get());
}

// This runs before m_sim is destroyed, so the backend never keeps a pointer to a freed simulation.
BackendFixture::~BackendFixture()
{
    SystemInterface::setCurrent(nullptr);
}

QString BackendFixture::readEntry(IPropertyBag *bag, const char16_t *name, HRESULT *result)
{
    VARIANT value;
    VariantInit(&value);
    // Setting vt to VT_BSTR before Read asks the bag for the value as a string.
    value.vt = VT_BSTR;
    *result = bag->Read(name, &value, nullptr);
    if (FAILED(*result))
        return QString();
    // The BSTR is copied by its stored length. VariantClear then frees it, which leaks() would
    // otherwise count as a string still alive.
    const QString text = QString::fromUtf16(value.bstrVal, int(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return text;
}

QStringList BackendFixture::listDevices(HRESULT *result)
{
    QStringList devices;
    ComPtr<IEnumMoniker> enumerator;
    const HRESULT hr = createEnumerator(enumerator.put());
    if (result)
        *result = hr;
    // S_FALSE also ends here with an empty list, while *result still shows S_FALSE;
    // CreateClassEnumerator gives S_FALSE for an empty category, with no enumerator.
    if (hr != S_OK)
        return devices;
    ComPtr<IMoniker> moniker;
    while (enumerator->Next(1, moniker.put(), nullptr) == S_OK) {
        ComPtr<IPropertyBag> bag;
        if (FAILED(moniker->BindToStorage(nullptr, nullptr, IID_IPropertyBag, bag.putVoid())))
            continue;
        QStringList entries;
        for (const char16_t *name : {u"CLSID", u"FriendlyName", u"DevicePath"}) {
            HRESULT read = S_OK;
            entries << readEntry(bag.get(), name, &read);
            // A missing entry keeps its place, so each line still has three fields, e.g.
            // "CLSID|<missing>|DevicePath".
            if (FAILED(read))
                entries.last() = "<missing>";
        }
        devices << entries.join('|');
    }
    return devices;
}

HRESULT BackendFixture::bind(unsigned n, IBaseFilter **filter)
{
    *filter = nullptr;
    ComPtr<IEnumMoniker> enumerator;
    HRESULT hr = createEnumerator(enumerator.put());
    if (hr != S_OK)
        return E_FAIL;
    ComPtr<IMoniker> moniker;
    // Next is called n + 1 times and the moniker from the last call is kept, so for n = 2 the
    // third device is bound. Running out earlier gives E_FAIL.
    for (unsigned i = 0; i <= n; ++i)
        if (enumerator->Next(1, moniker.put(), nullptr) != S_OK)
            return E_FAIL;
    return moniker->BindToObject(nullptr, nullptr, IID_IBaseFilter,
                                 reinterpret_cast<void **>(filter));
}

QString BackendFixture::leaks() const
{
    QStringList problems;
    if (m_sim->openDescriptors() != 0)
        problems << QString("%1 descriptors open").arg(m_sim->openDescriptors());
    if (m_sim->badCloses() != 0)
        problems << QString("%1 closes of descriptors not open").arg(m_sim->badCloses());
    if (m_sim->badIoctls() != 0)
        problems << QString("%1 ioctls on descriptors not open").arg(m_sim->badIoctls());
    if (ComObjectsAlive() != 0)
        problems << QString("%1 objects alive").arg(ComObjectsAlive());
    if (SysStringsAlive() != 0)
        problems << QString("%1 strings alive").arg(SysStringsAlive());
    // The result is empty when every counter is zero, which is how a test sees that nothing is
    // left.
    return problems.join(", ");
}

namespace {

QByteArray hex(const std::vector<uint8_t> &bytes)
{
    // toHex(' ') writes each byte as two lowercase hex digits, separated by spaces.
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())).toHex(' ');
}

} // namespace

QStringList BackendFixture::unitQueries(const SimulatedSystem &sim)
{
    QStringList lines;
    for (const IoctlRecord &r : sim.ioctls(UVCIOC_CTRL_QUERY)) {
        QString name = r.query == UVC_GET_LEN   ? "GET_LEN"
                       : r.query == UVC_GET_CUR ? "GET_CUR"
                       : r.query == UVC_SET_CUR ? "SET_CUR"
                                                : "?";
        QString line = QString("%1 %2/%3 ").arg(name).arg(r.unit).arg(r.selector);
        // SET_CUR lines carry the bytes sent; all other lines carry only the requested size.
        line += r.query == UVC_SET_CUR ? QString(hex(r.data)) : QString::number(r.size);
        lines << line;
    }
    return lines;
}

namespace {

QString controlName(uint32_t id)
{
    const UvcControl *control = UvcControl::find(id);
    // When UvcControl::find knows no such control, the id is shown in hex.
    return control ? QString(control->key) : QString::number(id, 16);
}

} // namespace

QStringList BackendFixture::controlCalls(const SimulatedSystem &sim)
{
    QStringList lines;
    // Only the three control requests produce lines; VIDIOC_QUERYCAP and any other request are
    // skipped.
    for (const IoctlRecord &r : sim.ioctls()) {
        if (r.request == VIDIOC_S_CTRL)
            lines << QString("S %1=%2").arg(controlName(r.controlId)).arg(r.value);
        else if (r.request == VIDIOC_G_CTRL)
            lines << QString("G %1").arg(controlName(r.controlId));
        else if (r.request == UVCIOC_CTRL_QUERY)
            lines << "unit query";
    }
    return lines;
}

QStringList BackendFixture::openCalls(const SimulatedSystem &sim)
{
    QStringList lines;
    for (const OpenRecord &r : sim.openLog()) {
        // O_ACCMODE keeps just the access mode, so flags such as O_CLOEXEC don't change the label.
        const int mode = r.flags & O_ACCMODE;
        const QString access = mode == O_RDONLY ? "r" : mode == O_WRONLY ? "w" : "rw";
        lines << access + " " + QString::fromStdString(r.path);
    }
    return lines;
}
