#ifndef TESTS_FAKES_FAKE_CAMERA_H
#define TESTS_FAKES_FAKE_CAMERA_H

#include "guid.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class FakeFilter;

// What one simulated camera reports: its property-bag entries, its topology,
// the interfaces its filter offers, and the answers to property requests.
// Made by FakePlatform::addCamera(); every setter takes effect from the next
// call the camera receives.
class FakeCamera
{
public:
    static constexpr unsigned long kPrivacySelector = 22;
    static constexpr unsigned long kZoomStepSelector = 19;

    // The vendor extension unit's property set, as the camera's firmware knows it.
    static const GUID &extensionUnitSet();
    // A node type that is not an extension unit (the default topology's node 0).
    static const GUID &otherNodeType();

    explicit FakeCamera(int index);
    FakeCamera(const FakeCamera &) = delete;
    FakeCamera &operator=(const FakeCamera &) = delete;

    int index() const { return index_; }

    // Listed by the enumerator (true) or unplugged (false).
    void setPresent(bool present) { present_ = present; }
    bool present() const { return present_; }

    // Property bag. Values are UTF-8 here and UTF-16 in the bag.
    void setEntry(const std::string &name, const std::string &value);
    void setEntryUtf16(const std::string &name, const std::u16string &value);
    void removeEntry(const std::string &name) { entries_.erase(name); }
    const std::u16string *entry(const std::string &name) const;

    // Binding: a failure result gives no object; bindGivesNull gives none with S_OK.
    void setBindToStorageResult(HRESULT hr) { bindStorageResult_ = hr; }
    void setBindToObjectResult(HRESULT hr) { bindObjectResult_ = hr; }
    void setBindGivesNull(bool givesNull) { bindGivesNull_ = givesNull; }
    HRESULT bindToStorageResult() const { return bindStorageResult_; }
    HRESULT bindToObjectResult() const { return bindObjectResult_; }
    bool bindGivesNull() const { return bindGivesNull_; }

    // Interfaces the filter answers to besides IUnknown and IBaseFilter.
    void setHasTopology(bool has) { hasTopology_ = has; }
    void setHasKsControl(bool has) { hasKsControl_ = has; }
    void setHasPropertySet(bool has) { hasPropertySet_ = has; }
    bool hasTopology() const { return hasTopology_; }
    bool hasKsControl() const { return hasKsControl_; }
    bool hasPropertySet() const { return hasPropertySet_; }

    // Topology: node types by index. A failing get_NumNodes or get_NodeType
    // still writes a misleading answer, so a caller that ignores the result shows.
    void setNodeTypes(const std::vector<GUID> &types) { nodeTypes_ = types; }
    const std::vector<GUID> &nodeTypes() const { return nodeTypes_; }
    void setNumNodesResult(HRESULT hr) { numNodesResult_ = hr; }
    HRESULT numNodesResult() const { return numNodesResult_; }
    void setNodeTypeResult(unsigned long node, HRESULT hr) { nodeTypeResults_[node] = hr; }
    HRESULT nodeTypeResult(unsigned long node) const;

    // Standard property sets. A successful Set stores Value and Flags; a
    // successful Get answers the stored Value (0 until set).
    void setValue(REFGUID set, unsigned long id, int32_t value) { property(set, id).value = value; }
    int32_t value(REFGUID set, unsigned long id) const;
    uint32_t lastFlags(REFGUID set, unsigned long id) const;
    void setGetResult(REFGUID set, unsigned long id, HRESULT hr)
    {
        property(set, id).getResult = hr;
    }
    void setSetResult(REFGUID set, unsigned long id, HRESULT hr)
    {
        property(set, id).setResult = hr;
    }
    // For every property without a result of its own.
    void setAllGetResults(HRESULT hr) { defaultGetResult_ = hr; }
    void setAllSetResults(HRESULT hr) { defaultSetResult_ = hr; }

    // Extension-unit controls by selector. A control answers the size probe
    // with HRESULT_FROM_WIN32(ERROR_MORE_DATA) and its length, a read with its
    // bytes, and a successful write replaces its bytes. A selector without a
    // control fails every request.
    struct XuControl
    {
        std::vector<uint8_t> bytes;
        std::optional<HRESULT> probeResult;      // default 0x800700EA
        std::optional<unsigned long> probeCount; // default bytes.size()
        HRESULT readResult = S_OK;
        std::optional<unsigned long> readCount; // default bytes.size(), may exceed the buffer
        bool readKeepsCount = false; // a read writes no count, on success or failure
        HRESULT writeResult = S_OK;
    };
    void setXuControl(unsigned long selector, const std::vector<uint8_t> &bytes);
    void removeXuControl(unsigned long selector) { xu_.erase(selector); }
    void setXuProbe(unsigned long selector, HRESULT hr, unsigned long count);
    void setXuReadResult(unsigned long selector, HRESULT hr) { xu_[selector].readResult = hr; }
    void setXuReadCount(unsigned long selector, unsigned long count)
    {
        xu_[selector].readCount = count;
    }
    void setXuReadKeepsCount(unsigned long selector) { xu_[selector].readKeepsCount = true; }
    void setXuWriteResult(unsigned long selector, HRESULT hr) { xu_[selector].writeResult = hr; }
    std::vector<uint8_t> xuBytes(unsigned long selector) const;
    XuControl *xuControl(unsigned long selector);

    // Byte 0 of the privacy and zoom-step controls.
    void setPrivacy(uint8_t status) { setFirstByte(kPrivacySelector, status); }
    uint8_t privacy() const;
    void setZoomStepByte(uint8_t step) { setFirstByte(kZoomStepSelector, step); }

    // References held on the camera's bound filter through one interface
    // (IID_IBaseFilter, IID_IKsTopologyInfo, IID_IKsControl, IID_IKsPropertySet);
    // 0 when no filter of this camera is alive.
    unsigned long references(REFIID iid) const;
    bool filterAlive() const { return filter_ != nullptr; }

private:
    friend class FakeFilter;
    friend class FakeMoniker;

    struct Property
    {
        int32_t value = 0;
        uint32_t flags = 0;
        std::optional<HRESULT> getResult;
        std::optional<HRESULT> setResult;
    };
    using Key = std::pair<std::vector<uint8_t>, unsigned long>;

    static Key keyOf(REFGUID set, unsigned long id);
    Property &property(REFGUID set, unsigned long id) { return properties_[keyOf(set, id)]; }
    const Property *findProperty(REFGUID set, unsigned long id) const;
    void setFirstByte(unsigned long selector, uint8_t byte);

    // Used by the filter.
    HRESULT getResult(REFGUID set, unsigned long id) const;
    HRESULT setResult(REFGUID set, unsigned long id) const;
    void store(REFGUID set, unsigned long id, int32_t value, uint32_t flags);

    int index_;
    bool present_ = true;
    std::map<std::string, std::u16string> entries_;
    HRESULT bindStorageResult_ = S_OK;
    HRESULT bindObjectResult_ = S_OK;
    bool bindGivesNull_ = false;
    bool hasTopology_ = true;
    bool hasKsControl_ = true;
    bool hasPropertySet_ = true;
    std::vector<GUID> nodeTypes_;
    HRESULT numNodesResult_ = S_OK;
    std::map<unsigned long, HRESULT> nodeTypeResults_;
    std::map<Key, Property> properties_;
    HRESULT defaultGetResult_ = S_OK;
    HRESULT defaultSetResult_ = S_OK;
    std::map<unsigned long, XuControl> xu_;
    FakeFilter *filter_ = nullptr; // the live bound filter, not owned
};

#endif // TESTS_FAKES_FAKE_CAMERA_H
