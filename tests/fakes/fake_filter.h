#ifndef TESTS_FAKES_FAKE_FILTER_H
#define TESTS_FAKES_FAKE_FILTER_H

#include "base_filter.h"
#include "fake_state.h"
#include "ks_interfaces.h"

// One interface of the fake filter, with its own reference count: the filter
// counts references per interface, so a test can tell which one was leaked or
// released once too often, and the sequence names the interface released.
template <class Interface, int Facet> class FakeFacet : public Interface
{
public:
    HRESULT QueryInterface(REFIID riid, void **ppvObject) override
    {
        return facetQuery(riid, ppvObject);
    }
    ULONG AddRef() override { return facetAddRef(Facet); }
    ULONG Release() override { return facetRelease(Facet); }

protected:
    ~FakeFacet() = default;
    virtual HRESULT facetQuery(REFIID riid, void **ppvObject) = 0;
    virtual ULONG facetAddRef(int facet) = 0;
    virtual ULONG facetRelease(int facet) = 0;
};

// The bound capture filter of a fake camera.
class FakeFilter final : public FakeFacet<IBaseFilter, 0>,
                         public FakeFacet<IKsTopologyInfo, 1>,
                         public FakeFacet<IKsControl, 2>,
                         public FakeFacet<IKsPropertySet, 3>
{
public:
    FakeFilter(FakeStatePtr state, int camera);
    FakeFilter(const FakeFilter &) = delete;
    FakeFilter &operator=(const FakeFilter &) = delete;

    // The moniker's bind: a query that is not logged as one.
    HRESULT bindQuery(REFIID riid, void **ppvObject);
    // Ends the filter if the bind that made it took no reference.
    void releaseCreation();
    unsigned long references(REFIID iid) const;

    HRESULT get_NumNodes(DWORD *pdwNumNodes) override;
    HRESULT get_NodeType(DWORD dwNodeId, GUID *pNodeType) override;
    HRESULT KsProperty(PKSPROPERTY Property, ULONG PropertyLength, LPVOID PropertyData,
                       ULONG DataLength, ULONG *BytesReturned) override;
    HRESULT Set(REFGUID guidPropSet, DWORD dwPropID, LPVOID pInstanceData, DWORD cbInstanceData,
                LPVOID pPropData, DWORD cbPropData) override;
    HRESULT Get(REFGUID guidPropSet, DWORD dwPropID, LPVOID pInstanceData, DWORD cbInstanceData,
                LPVOID pPropData, DWORD cbPropData, DWORD *pcbReturned) override;

private:
    // One IKsPropertySet call in the log, with both buffers copied.
    FakeCall &recordPropertyCall(FakeCall::Kind kind, REFGUID set, DWORD id, const void *instance,
                                 DWORD instanceLength, const void *data, DWORD dataLength);

    static constexpr int kFacets = 4;

    ~FakeFilter();
    HRESULT facetQuery(REFIID riid, void **ppvObject) override;
    ULONG facetAddRef(int facet) override;
    ULONG facetRelease(int facet) override;
    // The reference a query or bind hands out: not in the sequence.
    ULONG take(int facet);
    ULONG total() const;
    FakeCamera &camera();
    HRESULT readControl(const KSPROPERTY &property, LPVOID data, ULONG length, ULONG *returned);
    HRESULT writeControl(const KSPROPERTY &property, LPVOID data, ULONG length);

    FakeStatePtr state_;
    int camera_;
    ULONG references_[kFacets] = {};
};

#endif // TESTS_FAKES_FAKE_FILTER_H
