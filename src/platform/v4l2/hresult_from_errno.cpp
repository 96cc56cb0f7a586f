#include "hresult_from_errno.h"

#include <cerrno>

HRESULT hresultFromErrno(int error)
{
    switch (-error) {
    case ENODEV:
    case ENXIO:
        return HRESULT_FROM_WIN32(ERROR_DEVICE_NOT_CONNECTED);
    case ENOENT:
        // A node that is gone, or a unit or control the device does not have.
        return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
    case EACCES:
    case EPERM:
        return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
    case EINVAL:
    case ERANGE:
        return E_INVALIDARG;
    case ENOBUFS:
        return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    case ENOMEM:
        return E_OUTOFMEMORY;
    default:
        return HRESULT_FROM_WIN32(ERROR_GEN_FAILURE);
    }
}
