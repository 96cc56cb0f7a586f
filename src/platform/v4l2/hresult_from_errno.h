#ifndef HRESULT_FROM_ERRNO_H
#define HRESULT_FROM_ERRNO_H

#include "win_types.h"

// The failure HRESULT for a negative errno of the system interface. Callers
// only test the sign; the codes keep the cause readable in a debugger.
HRESULT hresultFromErrno(int error);

#endif // HRESULT_FROM_ERRNO_H
