/*
 * Holds the scripted state of one simulated camera and answers lookups with defaults for anything
 * never scripted: 0 values and flags, S_OK results, empty extension-unit bytes. Property entries
 * are created on first write through property(), and findProperty() finds them without creating
 * any. Extension-unit controls come into being through operator[] in any xu setter. The filter
 * reads results and stores values through the private getResult, setResult and store.
 */
#include "fake_camera.h"

#include "fake_filter.h"
#include "text_conversion.h"

#include <cstring>

namespace {

// The camera's firmware and our program agree on this unit's identifier.
constexpr GUID kExtensionUnitSet = {
    0xA917C75D, 0x4119, 0x11DA, {0xAE, 0x0E, 0x00, 0x0D, 0x56, 0xAC, 0x7B, 0x4C}};
constexpr GUID kOtherNodeType = {
    0xFA4E0001, 0x0000, 0x0000, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};

} // namespace

const GUID &FakeCamera::extensionUnitSet()
{
    return kExtensionUnitSet;
}

const GUID &FakeCamera::otherNodeType()
{
    return kOtherNodeType;
}

FakeCamera::FakeCamera(int index) : index_(index) {}

void FakeCamera::setEntry(const std::string &name, const std::string &value)
{
    // value.size() + 1 units always suffice, since UTF-8 never takes fewer bytes than UTF-16 takes
    // units for the same text.
    std::u16string wide(value.size() + 1, u'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, value.c_str(), -1, wide.data(),
                                      static_cast<int>(wide.size()));
    // With -1 as input length the returned count includes the terminator, which is dropped here; a
    // failed conversion returns 0 and leaves an empty value.
    wide.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
    entries_[name] = wide;
}

void FakeCamera::setEntryUtf16(const std::string &name, const std::u16string &value)
{
    entries_[name] = value;
}

const std::u16string *FakeCamera::entry(const std::string &name) const
{
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

HRESULT FakeCamera::nodeTypeResult(unsigned long node) const
{
    const auto it = nodeTypeResults_.find(node);
    return it == nodeTypeResults_.end() ? S_OK : it->second;
}

// GUID has no ordering usable by std::map, so the key holds the set's raw bytes paired with the
// property id.
FakeCamera::Key FakeCamera::keyOf(REFGUID set, unsigned long id)
{
    std::vector<uint8_t> bytes(sizeof(GUID));
    std::memcpy(bytes.data(), &set, sizeof(GUID));
    return {bytes, id};
}

const FakeCamera::Property *FakeCamera::findProperty(REFGUID set, unsigned long id) const
{
    const auto it = properties_.find(keyOf(set, id));
    return it == properties_.end() ? nullptr : &it->second;
}

int32_t FakeCamera::value(REFGUID set, unsigned long id) const
{
    const Property *p = findProperty(set, id);
    return p ? p->value : 0;
}

uint32_t FakeCamera::lastFlags(REFGUID set, unsigned long id) const
{
    const Property *p = findProperty(set, id);
    return p ? p->flags : 0;
}

// A result scripted for this property wins over the camera-wide default; setResult below does the
// same for sets.
HRESULT FakeCamera::getResult(REFGUID set, unsigned long id) const
{
    const Property *p = findProperty(set, id);
    return p && p->getResult ? *p->getResult : defaultGetResult_;
}

HRESULT FakeCamera::setResult(REFGUID set, unsigned long id) const
{
    const Property *p = findProperty(set, id);
    return p && p->setResult ? *p->setResult : defaultSetResult_;
}

void FakeCamera::store(REFGUID set, unsigned long id, int32_t value, uint32_t flags)
{
    Property &p = property(set, id);
    p.value = value;
    p.flags = flags;
}

void FakeCamera::setXuControl(unsigned long selector, const std::vector<uint8_t> &bytes)
{
    xu_[selector].bytes = bytes;
}

void FakeCamera::setXuProbe(unsigned long selector, HRESULT hr, unsigned long count)
{
    XuControl &control = xu_[selector];
    control.probeResult = hr;
    control.probeCount = count;
}

std::vector<uint8_t> FakeCamera::xuBytes(unsigned long selector) const
{
    const auto it = xu_.find(selector);
    return it == xu_.end() ? std::vector<uint8_t>() : it->second.bytes;
}

FakeCamera::XuControl *FakeCamera::xuControl(unsigned long selector)
{
    const auto it = xu_.find(selector);
    return it == xu_.end() ? nullptr : &it->second;
}

// Creates the control if missing and keeps any bytes after the first, e.g. bytes {5, 6} with byte
// 1 give {1, 6}.
void FakeCamera::setFirstByte(unsigned long selector, uint8_t byte)
{
    std::vector<uint8_t> &bytes = xu_[selector].bytes;
    if (bytes.empty())
        bytes.resize(1);
    bytes[0] = byte;
}

// 0 when the privacy control is absent or empty.
uint8_t FakeCamera::privacy() const
{
    const std::vector<uint8_t> bytes = xuBytes(kPrivacySelector);
    return bytes.empty() ? 0 : bytes[0];
}

unsigned long FakeCamera::references(REFIID iid) const
{
    return filter_ ? filter_->references(iid) : 0;
}
