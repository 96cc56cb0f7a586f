# The V4L2 backend: the system device enumerator over /dev/video* and sysfs,
# and capture filters that reach UVC cameras through V4L2 controls and
# UVCIOC_CTRL_QUERY.
set(PTZ_V4L2_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/hresult_from_errno.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linux_system.cpp
    ${CMAKE_CURRENT_LIST_DIR}/system_interface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unique_fd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uvc_topology.cpp
    ${CMAKE_CURRENT_LIST_DIR}/v4l2_capture_filter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/v4l2_device.cpp
    ${CMAKE_CURRENT_LIST_DIR}/v4l2_device_enum.cpp
    ${CMAKE_CURRENT_LIST_DIR}/v4l2_enum_moniker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/v4l2_moniker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/v4l2_property_bag.cpp
)
