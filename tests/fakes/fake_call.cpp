/*
 * Turns recorded FakeCall values into the short text lines that tests compare. FakeCall::text()
 * picks a form by kind. Property requests go to recordText, which reads value and flags out of the
 * copied data buffer, or to nodeRequestText, which reads the KSPROPERTY header and node out of the
 * copied request. fakeGuidName gives known GUIDs short names and falls back to the braced GUID
 * string.
 */
#include "fake_call.h"

#include "base_filter.h"
#include "device_enum.h"
#include "fake_camera.h"
#include "ks_interfaces.h"

#include <cstring>

namespace {

// Copies a T from the byte offset without alignment concerns. It returns false and leaves value
// untouched when the buffer is too short, e.g. an 8-byte buffer read as int32_t at offset 24.
template <class T> bool readAt(const std::vector<uint8_t> &bytes, size_t offset, T *value)
{
    if (bytes.size() < offset + sizeof(T))
        return false;
    std::memcpy(value, bytes.data() + offset, sizeof(T));
    return true;
}

QString hex(unsigned long value)
{
    return QStringLiteral("0x%1").arg(value, 0, 16);
}

// Each byte becomes two upper-case hex digits, e.g. {1, 0xab} gives "[01 AB]"; an empty buffer
// gives "[]".
QString byteList(const std::vector<uint8_t> &bytes)
{
    QStringList items;
    for (uint8_t b : bytes)
        items << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('[') + items.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// The value at offset 24 is shown only for Set, since a Get's copied data holds what the caller
// passed, not the answer. Flags at offset 28 are shown for both kinds. A buffer too short for the
// flags shows the passed length instead, e.g. "get procamp 0 len=8".
QString recordText(const char *verb, const FakeCall &call)
{
    QString text =
        QStringLiteral("%1 %2 %3").arg(QLatin1String(verb), fakeGuidName(call.guid)).arg(call.id);
    int32_t value = 0;
    uint32_t flags = 0;
    if (call.kind == FakeCall::Kind::Set && readAt(call.data, 24, &value))
        text += QStringLiteral(" value=%1").arg(value);
    if (readAt(call.data, 28, &flags))
        text += QStringLiteral(" flags=") + hex(flags);
    else
        text += QStringLiteral(" len=%1").arg(call.dataLength);
    return text;
}

// Reads the KSPROPERTY header from the copied request; a request too short for it gives "ks ?
// len=N". The extension-unit set prints as "xu", other sets by name, and any flags without
// KSPROPERTY_TYPE_SET read as a get. The node is printed whenever the request holds one. Flags and
// request length are printed only when they differ from the topology flags for that kind and from
// sizeof(KSP_NODE).
QString nodeRequestText(const FakeCall &call)
{
    KSPROPERTY property;
    if (!readAt(call.instance, 0, &property))
        return QStringLiteral("ks ? len=%1").arg(call.instanceLength);
    const bool xu = property.Set == FakeCamera::extensionUnitSet();
    QString text = xu ? QStringLiteral("xu") : QStringLiteral("ks ") + fakeGuidName(property.Set);
    ULONG expected = 0;
    if (property.Flags & KSPROPERTY_TYPE_SET) {
        text += QStringLiteral(" set %1 ").arg(property.Id) + byteList(call.data);
        expected = KSPROPERTY_TYPE_SET | KSPROPERTY_TYPE_TOPOLOGY;
    } else {
        // A null payload prints len=0 whatever length was passed.
        text += QStringLiteral(" get %1 len=%2")
                    .arg(property.Id)
                    .arg(call.dataNull ? 0 : call.dataLength);
        expected = KSPROPERTY_TYPE_GET | KSPROPERTY_TYPE_TOPOLOGY;
    }
    int32_t node = 0;
    if (readAt(call.instance, 24, &node))
        text += QStringLiteral(" node=%1").arg(node);
    if (property.Flags != expected)
        text += QStringLiteral(" flags=") + hex(property.Flags);
    if (call.instanceLength != sizeof(KSP_NODE))
        text += QStringLiteral(" reqlen=%1").arg(call.instanceLength);
    return text;
}

} // namespace

// Known GUIDs are matched by value in table order. Any other GUID is formatted by StringFromGUID2
// into 39 characters: the braced form plus its terminator.
QString fakeGuidName(REFGUID guid)
{
    struct Known
    {
        const GUID *guid;
        const char *name;
    };
    static const Known kKnown[] = {
        {&IID_IUnknown, "IUnknown"},
        {&IID_IClassFactory, "IClassFactory"},
        {&IID_ICreateDevEnum, "ICreateDevEnum"},
        {&IID_IEnumMoniker, "IEnumMoniker"},
        {&IID_IMoniker, "IMoniker"},
        {&IID_IPropertyBag, "IPropertyBag"},
        {&IID_IBaseFilter, "IBaseFilter"},
        {&IID_IKsTopologyInfo, "IKsTopologyInfo"},
        {&IID_IKsControl, "IKsControl"},
        {&IID_IKsPropertySet, "IKsPropertySet"},
        {&PROPSETID_VIDCAP_CAMERACONTROL, "camctl"},
        {&PROPSETID_VIDCAP_VIDEOPROCAMP, "procamp"},
        {&CLSID_VideoInputDeviceCategory, "video"},
    };
    for (const Known &known : kKnown) {
        if (*known.guid == guid)
            return QLatin1String(known.name);
    }
    OLECHAR text[39];
    StringFromGUID2(guid, text, 39);
    return QString::fromUtf16(text);
}

bool FakeCall::isRequest() const
{
    return kind == Kind::KsProperty || kind == Kind::Set || kind == Kind::Get;
}

QString FakeCall::text() const
{
    // Built for every kind, but used only by the per-camera forms.
    const QString cam = QStringLiteral("cam%1 ").arg(camera);
    switch (kind) {
    case Kind::CreateDevEnum:
        return QStringLiteral("create enum ") + fakeGuidName(guid);
    case Kind::CreateClassEnumerator:
        return QStringLiteral("class enum ") + fakeGuidName(guid);
    case Kind::Reset:
        return QStringLiteral("reset");
    case Kind::Next:
        return QStringLiteral("next %1").arg(id);
    case Kind::BindToStorage:
        return cam + QStringLiteral("bind storage ") + fakeGuidName(guid);
    case Kind::Read:
        return cam + QStringLiteral("read ") + QString::fromStdString(name);
    case Kind::BindToObject:
        return cam + QStringLiteral("bind object ") + fakeGuidName(guid);
    case Kind::QueryInterface:
        return cam + QStringLiteral("query ") + fakeGuidName(guid);
    case Kind::GetNumNodes:
        return cam + QStringLiteral("num nodes");
    case Kind::GetNodeType:
        return cam + QStringLiteral("node type %1").arg(id);
    case Kind::KsProperty:
        return nodeRequestText(*this);
    case Kind::Set:
        return recordText("set", *this);
    case Kind::Get:
        return recordText("get", *this);
    case Kind::AddRef:
    case Kind::Release:
        // The enumerator's objects belong to no camera.
        return (camera < 0 ? QString() : cam) +
               (kind == Kind::AddRef ? QStringLiteral("addref ") : QStringLiteral("release ")) +
               fakeGuidName(guid);
    }
    // Reached only for a kind value outside the listed cases.
    return QString();
}
