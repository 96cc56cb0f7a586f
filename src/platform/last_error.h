#ifndef PLATFORM_LAST_ERROR_H
#define PLATFORM_LAST_ERROR_H

#include "win_types.h"

// The calling thread's last Win32 error, set by the calls that fail with 0.
DWORD GetLastError();
void SetLastError(DWORD dwErrCode);

#endif // PLATFORM_LAST_ERROR_H
