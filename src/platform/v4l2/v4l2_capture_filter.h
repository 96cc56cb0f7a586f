#ifndef PLATFORM_V4L2_V4L2_CAPTURE_FILTER_H
#define PLATFORM_V4L2_V4L2_CAPTURE_FILTER_H

#include "base_filter.h"
#include "com_object.h"
#include "ks_interfaces.h"
#include "unique_fd.h"
#include "uvc_topology.h"

#include <cstdint>
#include <vector>

// A bound capture node. Owns the open node, which its last Release closes.
// The topology is the camera's VideoControl units and terminals; node
// requests reach extension units through UVCIOC_CTRL_QUERY, and the standard
// property sets map onto V4L2 controls.
class V4l2CaptureFilter final
    : public ComObject<IBaseFilter, IKsTopologyInfo, IKsControl, IKsPropertySet>
{
public:
    V4l2CaptureFilter(UniqueFd node, UvcTopology topology);

    HRESULT get_NumNodes(DWORD *pdwNumNodes) override;
    HRESULT get_NodeType(DWORD dwNodeId, GUID *pNodeType) override;

    HRESULT KsProperty(PKSPROPERTY Property, ULONG PropertyLength, LPVOID PropertyData,
                       ULONG DataLength, ULONG *BytesReturned) override;

    HRESULT Set(REFGUID guidPropSet, DWORD dwPropID, LPVOID pInstanceData, DWORD cbInstanceData,
                LPVOID pPropData, DWORD cbPropData) override;
    HRESULT Get(REFGUID guidPropSet, DWORD dwPropID, LPVOID pInstanceData, DWORD cbInstanceData,
                LPVOID pPropData, DWORD cbPropData, DWORD *pcbReturned) override;

private:
    HRESULT unitQuery(const UvcNode &unit, uint8_t selector, uint8_t query,
                      std::vector<uint8_t> *data);
    HRESULT unitLength(const UvcNode &unit, uint8_t selector, uint16_t *length);
    HRESULT readUnit(const UvcNode &unit, uint8_t selector, LPVOID data, ULONG size,
                     ULONG *returned);
    HRESULT writeUnit(const UvcNode &unit, uint8_t selector, LPCVOID data, ULONG size,
                      ULONG *returned);

    HRESULT getControl(uint32_t id, int32_t *value);
    int writeControl(uint32_t id, int32_t value); // 0 or a negative errno
    HRESULT setControl(uint32_t id, int32_t value);
    HRESULT setWhiteBalance(int32_t value, ULONG flags);

    UniqueFd m_node;
    std::vector<UvcNode> m_nodes;
};

#endif // PLATFORM_V4L2_V4L2_CAPTURE_FILTER_H
