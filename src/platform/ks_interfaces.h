#ifndef PLATFORM_KS_INTERFACES_H
#define PLATFORM_KS_INTERFACES_H

// The kernel-streaming interfaces a capture filter answers to.

#include "ks_properties.h"
#include "unknown.h"

constexpr IID IID_IKsTopologyInfo = {
    0x720D4AC0, 0x7533, 0x11D0, {0xA5, 0xD6, 0x28, 0xDB, 0x04, 0xC1, 0x00, 0x00}};
constexpr IID IID_IKsControl = {
    0x28F54685, 0x06FD, 0x11D2, {0xB2, 0x7A, 0x00, 0xA0, 0xC9, 0x22, 0x31, 0x96}};
constexpr IID IID_IKsPropertySet = {
    0x31EFAC30, 0x515C, 0x11D0, {0xA9, 0xAA, 0x00, 0xAA, 0x00, 0x61, 0xBE, 0x93}};

// The nodes (units and terminals) inside the filter, by index.
struct IKsTopologyInfo : IUnknown
{
    static const IID &iid() { return IID_IKsTopologyInfo; }

    virtual HRESULT get_NumNodes(DWORD *pdwNumNodes) = 0;
    virtual HRESULT get_NodeType(DWORD dwNodeId, GUID *pNodeType) = 0;

protected:
    ~IKsTopologyInfo() = default;
};

// Raw property requests. Property is a KSPROPERTY or a larger request that
// begins with one (a KSP_NODE); PropertyData is the value's buffer. A GET with
// no buffer asks for the value's size: HRESULT_FROM_WIN32(ERROR_MORE_DATA) with
// the size in *BytesReturned.
struct IKsControl : IUnknown
{
    static const IID &iid() { return IID_IKsControl; }

    virtual HRESULT KsProperty(PKSPROPERTY Property, ULONG PropertyLength, LPVOID PropertyData,
                               ULONG DataLength, ULONG *BytesReturned) = 0;

protected:
    ~IKsControl() = default;
};

// The standard property sets, addressed by set and id; the interface builds the
// request header itself from guidPropSet and dwPropID.
struct IKsPropertySet : IUnknown
{
    static const IID &iid() { return IID_IKsPropertySet; }

    virtual HRESULT Set(REFGUID guidPropSet, DWORD dwPropID, LPVOID pInstanceData,
                        DWORD cbInstanceData, LPVOID pPropData, DWORD cbPropData) = 0;
    virtual HRESULT Get(REFGUID guidPropSet, DWORD dwPropID, LPVOID pInstanceData,
                        DWORD cbInstanceData, LPVOID pPropData, DWORD cbPropData,
                        DWORD *pcbReturned) = 0;

protected:
    ~IKsPropertySet() = default;
};

#endif // PLATFORM_KS_INTERFACES_H
