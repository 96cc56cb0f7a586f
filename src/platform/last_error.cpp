/*
 * Keeps one last-error code per thread, starting at zero.
 */
#include "last_error.h"

namespace {
thread_local DWORD gLastError = 0;
}

DWORD GetLastError()
{
    return gLastError;
}

void SetLastError(DWORD dwErrCode)
{
    gLastError = dwErrCode;
}
