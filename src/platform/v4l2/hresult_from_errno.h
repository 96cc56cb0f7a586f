#ifndef PLATFORM_V4L2_HRESULT_FROM_ERRNO_H
#define PLATFORM_V4L2_HRESULT_FROM_ERRNO_H

#include "win_types.h"

// The failure HRESULT for a negative errno of the system interface. Callers
// only test the sign; the codes keep the cause readable in a debugger.
HRESULT hresultFromErrno(int error);

#endif // PLATFORM_V4L2_HRESULT_FROM_ERRNO_H
