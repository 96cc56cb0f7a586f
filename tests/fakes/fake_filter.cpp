/*
 * Simulates a camera's bound filter as one object with four facets: IBaseFilter (also answering
 * IUnknown), IKsTopologyInfo, IKsControl and IKsPropertySet. Each facet keeps its own reference
 * count, mirrored into the shared state's total, and the object deletes itself when the sum
 * reaches zero. While alive it is registered on its camera, so references() can report counts.
 * Topology calls answer from the camera's node list, KsProperty reaches extension-unit controls,
 * and Set/Get read and store standard property values.
 */
#include "fake_filter.h"

#include <algorithm>
#include <cstring>

namespace {

const char *const kFacetNames[] = {"IBaseFilter", "IKsTopologyInfo", "IKsControl",
                                   "IKsPropertySet"};
const IID *const kFacetIids[] = {&IID_IBaseFilter, &IID_IKsTopologyInfo, &IID_IKsControl,
                                 &IID_IKsPropertySet};

// A null pointer gives an empty copy whatever the length, so only the dataNull flag tells null
// from zero length.
std::vector<uint8_t> copyOf(const void *data, unsigned long length)
{
    if (data == nullptr)
        return {};
    const auto *bytes = static_cast<const uint8_t *>(data);
    return std::vector<uint8_t>(bytes, bytes + length);
}

int facetOf(REFIID riid)
{
    if (riid == IID_IUnknown || riid == IID_IBaseFilter)
        return 0;
    if (riid == IID_IKsTopologyInfo)
        return 1;
    if (riid == IID_IKsControl)
        return 2;
    if (riid == IID_IKsPropertySet)
        return 3;
    return -1;
}

constexpr HRESULT kMoreData = HRESULT_FROM_WIN32(ERROR_MORE_DATA);
constexpr HRESULT kNoControl = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

} // namespace

// Counts itself among the live objects and registers as the camera's filter; the destructor undoes
// both.
FakeFilter::FakeFilter(FakeStatePtr state, int camera) : state_(std::move(state)), camera_(camera)
{
    ++state_->liveObjects;
    this->camera().filter_ = this;
}

FakeFilter::~FakeFilter()
{
    camera().filter_ = nullptr;
    --state_->liveObjects;
}

FakeCamera &FakeFilter::camera()
{
    return state_->cameras[camera_];
}

ULONG FakeFilter::total() const
{
    ULONG sum = 0;
    for (ULONG n : references_)
        sum += n;
    return sum;
}

unsigned long FakeFilter::references(REFIID iid) const
{
    const int facet = facetOf(iid);
    return facet < 0 ? 0 : references_[facet];
}

// Shared by binding and QueryInterface, but records nothing itself; facetQuery adds the record. An
// interface the camera was scripted not to offer gives E_NOINTERFACE with a null out pointer. Each
// success takes one reference on the facet handed out.
HRESULT FakeFilter::bindQuery(REFIID riid, void **ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    const int facet = facetOf(riid);
    const FakeCamera &cam = camera();
    if (facet < 0 || (facet == 1 && !cam.hasTopology()) || (facet == 2 && !cam.hasKsControl()) ||
        (facet == 3 && !cam.hasPropertySet()))
        return E_NOINTERFACE;
    switch (facet) {
    case 0:
        *ppvObject = static_cast<IBaseFilter *>(this);
        break;
    case 1:
        *ppvObject = static_cast<IKsTopologyInfo *>(this);
        break;
    case 2:
        *ppvObject = static_cast<IKsControl *>(this);
        break;
    default:
        *ppvObject = static_cast<IKsPropertySet *>(this);
        break;
    }
    take(facet);
    return S_OK;
}

// With no facet reference held, nothing would ever release the object, so it is deleted here. Once
// a reference exists, the last Release deletes it instead.
void FakeFilter::releaseCreation()
{
    if (total() == 0)
        delete this;
}

HRESULT FakeFilter::facetQuery(REFIID riid, void **ppvObject)
{
    FakeCall &call = state_->record(FakeCall::Kind::QueryInterface, camera_);
    call.guid = riid;
    return call.result = bindQuery(riid, ppvObject);
}

// Returns the sum over all facets, which is what AddRef reports.
ULONG FakeFilter::take(int facet)
{
    ++references_[facet];
    ++state_->references;
    return total();
}

ULONG FakeFilter::facetAddRef(int facet)
{
    state_->recordReference(FakeCall::Kind::AddRef, camera_, *kFacetIids[facet]);
    return take(facet);
}

// The Release is recorded even when unbalanced. It is then reported in misuse and no count
// changes.
ULONG FakeFilter::facetRelease(int facet)
{
    state_->recordReference(FakeCall::Kind::Release, camera_, *kFacetIids[facet]);
    if (references_[facet] == 0) {
        state_->misuse << QStringLiteral("cam%1 Release of %2 without a reference")
                              .arg(camera_)
                              .arg(QLatin1String(kFacetNames[facet]));
        return total();
    }
    --references_[facet];
    --state_->references;
    const ULONG left = total();
    if (left == 0)
        delete this;
    return left;
}

HRESULT FakeFilter::get_NumNodes(DWORD *pdwNumNodes)
{
    FakeCall &call = state_->record(FakeCall::Kind::GetNumNodes, camera_);
    if (pdwNumNodes == nullptr)
        return call.result = E_POINTER;
    const FakeCamera &cam = camera();
    // e.g. 2 node types with a scripted failure write 5.
    if (FAILED(cam.numNodesResult())) {
        // A count that must not be believed.
        *pdwNumNodes = static_cast<DWORD>(cam.nodeTypes().size() + 3);
        return call.result = cam.numNodesResult();
    }
    *pdwNumNodes = static_cast<DWORD>(cam.nodeTypes().size());
    return call.result = S_OK;
}

HRESULT FakeFilter::get_NodeType(DWORD dwNodeId, GUID *pNodeType)
{
    FakeCall &call = state_->record(FakeCall::Kind::GetNodeType, camera_);
    call.id = dwNodeId;
    if (pNodeType == nullptr)
        return call.result = E_POINTER;
    const FakeCamera &cam = camera();
    // The range check comes first, so a failure scripted for a node past the list is never seen.
    if (dwNodeId >= cam.nodeTypes().size())
        return call.result = E_INVALIDARG;
    if (FAILED(cam.nodeTypeResult(dwNodeId))) {
        // A type that must not be believed.
        *pNodeType = KSNODETYPE_DEV_SPECIFIC;
        return call.result = cam.nodeTypeResult(dwNodeId);
    }
    *pNodeType = cam.nodeTypes()[dwNodeId];
    return call.result = S_OK;
}

HRESULT FakeFilter::KsProperty(PKSPROPERTY Property, ULONG PropertyLength, LPVOID PropertyData,
                               ULONG DataLength, ULONG *BytesReturned)
{
    FakeCall &call = state_->record(FakeCall::Kind::KsProperty, camera_);
    // Buffers are copied before validation, so even a rejected request appears in the log as
    // passed.
    call.instance = copyOf(Property, PropertyLength);
    call.instanceLength = PropertyLength;
    call.data = copyOf(PropertyData, DataLength);
    call.dataLength = DataLength;
    call.dataNull = PropertyData == nullptr;
    if (Property == nullptr || PropertyLength < sizeof(KSPROPERTY))
        return call.result = E_INVALIDARG;
    KSPROPERTY property;
    std::memcpy(&property, Property, sizeof property);
    call.guid = property.Set;
    call.id = property.Id;
    // SET is tested first, so a request carrying both flags counts as a write; a request with
    // neither flag is invalid.
    if (property.Flags & KSPROPERTY_TYPE_SET)
        return call.result = writeControl(property, PropertyData, DataLength);
    if (property.Flags & KSPROPERTY_TYPE_GET)
        return call.result = readControl(property, PropertyData, DataLength, BytesReturned);
    return call.result = E_INVALIDARG;
}

HRESULT FakeFilter::readControl(const KSPROPERTY &property, LPVOID data, ULONG length,
                                ULONG *returned)
{
    // Only the extension-unit set reaches controls; any other set, or an unknown selector, fails
    // with kNoControl.
    FakeCamera::XuControl *control =
        property.Set == FakeCamera::extensionUnitSet() ? camera().xuControl(property.Id) : nullptr;
    // A null buffer or zero length makes the size probe.
    const bool probe = data == nullptr || length == 0;
    // The count is zeroed up front, except on a non-probe read of a control scripted to keep it,
    // which leaves the caller's value untouched.
    if (returned && !(control != nullptr && control->readKeepsCount && !probe))
        *returned = 0;
    if (control == nullptr)
        return kNoControl;
    const auto size = static_cast<ULONG>(control->bytes.size());
    if (probe) {
        if (returned)
            *returned = control->probeCount.value_or(size);
        return control->probeResult.value_or(kMoreData);
    }
    if (FAILED(control->readResult))
        return control->readResult;
    // e.g. 4 control bytes and a 2-byte buffer report the 4 needed with kMoreData and copy
    // nothing.
    if (length < size) {
        if (returned)
            *returned = size;
        return kMoreData;
    }
    std::copy(control->bytes.begin(), control->bytes.end(), static_cast<uint8_t *>(data));
    // The reported count may be scripted above the bytes copied. The scripted readResult, possibly
    // a success other than S_OK, is returned.
    if (returned && !control->readKeepsCount)
        *returned = control->readCount.value_or(size);
    return control->readResult;
}

HRESULT FakeFilter::writeControl(const KSPROPERTY &property, LPVOID data, ULONG length)
{
    FakeCamera::XuControl *control =
        property.Set == FakeCamera::extensionUnitSet() ? camera().xuControl(property.Id) : nullptr;
    if (control == nullptr)
        return kNoControl;
    // Null data with zero length passes and empties the control on success.
    if (data == nullptr && length != 0)
        return E_POINTER;
    // A failing write leaves the stored bytes as they were.
    if (SUCCEEDED(control->writeResult))
        control->bytes = copyOf(data, length);
    return control->writeResult;
}

FakeCall &FakeFilter::recordPropertyCall(FakeCall::Kind kind, REFGUID set, DWORD id,
                                         const void *instance, DWORD instanceLength,
                                         const void *data, DWORD dataLength)
{
    FakeCall &call = state_->record(kind, camera_);
    call.guid = set;
    call.id = id;
    call.instance = copyOf(instance, instanceLength);
    call.instanceLength = instanceLength;
    call.data = copyOf(data, dataLength);
    call.dataLength = dataLength;
    call.dataNull = data == nullptr;
    return call;
}

HRESULT FakeFilter::Set(REFGUID guidPropSet, DWORD dwPropID, LPVOID pInstanceData,
                        DWORD cbInstanceData, LPVOID pPropData, DWORD cbPropData)
{
    FakeCall &call = recordPropertyCall(FakeCall::Kind::Set, guidPropSet, dwPropID, pInstanceData,
                                        cbInstanceData, pPropData, cbPropData);
    // Value and flags are read at offsets 24 and 28, so 32 bytes is the least accepted.
    if (pPropData == nullptr || cbPropData < 32)
        return call.result = E_INVALIDARG;
    // Stored only on success; a failing Set keeps the previous value and flags.
    const HRESULT hr = camera().setResult(guidPropSet, dwPropID);
    if (SUCCEEDED(hr)) {
        int32_t value;
        uint32_t flags;
        std::memcpy(&value, static_cast<uint8_t *>(pPropData) + 24, sizeof value);
        std::memcpy(&flags, static_cast<uint8_t *>(pPropData) + 28, sizeof flags);
        camera().store(guidPropSet, dwPropID, value, flags);
    }
    return call.result = hr;
}

HRESULT FakeFilter::Get(REFGUID guidPropSet, DWORD dwPropID, LPVOID pInstanceData,
                        DWORD cbInstanceData, LPVOID pPropData, DWORD cbPropData,
                        DWORD *pcbReturned)
{
    FakeCall &call = recordPropertyCall(FakeCall::Kind::Get, guidPropSet, dwPropID, pInstanceData,
                                        cbInstanceData, pPropData, cbPropData);
    // Zeroed before any check, so a rejected Get never reports bytes.
    if (pcbReturned)
        *pcbReturned = 0;
    if (pPropData == nullptr || cbPropData < 32)
        return call.result = E_INVALIDARG;
    const HRESULT hr = camera().getResult(guidPropSet, dwPropID);
    if (SUCCEEDED(hr)) {
        const int32_t value = camera().value(guidPropSet, dwPropID);
        // Only the value is written. The rest of the caller's buffer, flags included, stays as
        // passed, and the full buffer length is reported.
        std::memcpy(static_cast<uint8_t *>(pPropData) + 24, &value, sizeof value);
        if (pcbReturned)
            *pcbReturned = cbPropData;
    }
    return call.result = hr;
}
