#ifndef CAMERA_CAMERA_CONTROL_H
#define CAMERA_CAMERA_CONTROL_H

// Camera control: a flat set of operations on the process-wide interfaces
// below. Each camera operation opens the camera anew (OpenVideoDevice first
// lets go of what the last one held) and sends its request. The camera-control
// and image-property operations report 1 for success and 0 for failure, and
// let go of the camera after a failed request; the privacy and zoom-step
// operations report only through their out-parameter and keep the camera
// whatever the request gave. The two plain extension-unit requests open
// nothing: they use what the last open left, and the read asks for the
// control's size before reading it. Trace lines go to the debugger output,
// failure lines to standard output.

#include <cstdint>

struct IBaseFilter;
struct IKsControl;
struct IKsPropertySet;
struct IKsTopologyInfo;

// Process-wide state left by the last OpenVideoDevice().
extern IBaseFilter *gVCBaseFilter;
extern IKsPropertySet *m_pCtrl;
extern IKsControl *pIKsControl;
extern IKsTopologyInfo *pIKsTopologyInfo;
extern int32_t gXUNodeId;

// Device discovery and interfaces
int OpenVideoDevice();
void ReleaseVideoDevice();
int EnumVideoDevice(const char *wantedClsid, IBaseFilter **filter);
int FindExtensionNode(IBaseFilter *filter, IKsTopologyInfo **topology);

// Extension-unit requests
int SetExtensionUnitProperty(uint32_t selector, const void *payload, uint32_t length);
int GetExtensionUnitProperty(uint32_t selector, void *buffer, uint32_t *count);
void GetPrivacyStatus(uint8_t *status);
void SetPrivacyStatus(uint8_t status);
void GetZoomStep(int32_t *step);

// Camera-control operations
int SetZoomAbsolute(int32_t zoom);
int ClearPreset(uint8_t preset);
int SetPreset(uint8_t preset);
int RecallPreset(uint8_t preset);
int SendRollCommand(uint16_t code);
int MoveUpStart();
int MoveUpStop();
int MoveDownStart();
int MoveDownStop();
int MoveLeftStart();
int MoveLeftStop();
int MoveRightStart();
int MoveRightStop();
int ZoomTeleStart();
int ZoomStop();
int ZoomWideStart();
int FocusNearStart();
int FocusStop();
int FocusFarStart();

// Image property operations
int GetBrightness(int32_t *value);
int GetContrast(int32_t *value);
int GetSaturation(int32_t *value);
int GetSharpness(int32_t *value);
int GetGamma(int32_t *value);
int GetWhiteBalance(int32_t *value);
int GetPowerline(int32_t *value);
int SetBrightness(int32_t value);
int SetContrast(int32_t value);
int SetSaturation(int32_t value);
int SetSharpness(int32_t value);
int SetGamma(int32_t value);
int SetWhiteBalance(int32_t value);
int SetAutoWhiteBalance(int32_t value);
int SetPowerline(int32_t value);

#endif // CAMERA_CAMERA_CONTROL_H
