#ifndef PLATFORM_COM_RUNTIME_H
#define PLATFORM_COM_RUNTIME_H

#include "unknown.h"

constexpr DWORD REGCLS_SINGLEUSE = 0;
constexpr DWORD REGCLS_MULTIPLEUSE = 1;

// Makes the calling thread a single-threaded apartment: S_OK the first time,
// S_FALSE when it already is one.
HRESULT CoInitialize(LPVOID pvReserved);

// Creates an object of a class. A class object registered with
// CoRegisterClassObject for the class wins over the platform's own classes
// (the system device enumerator is the one the platform makes itself).
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown *pUnkOuter, DWORD dwClsContext, REFIID riid,
                         LPVOID *ppv);

// Registers a class object (an IClassFactory) for a class; the registry holds
// a reference until CoRevokeClassObject with the returned cookie. The latest
// registration for a class is the one used.
HRESULT CoRegisterClassObject(REFCLSID rclsid, IUnknown *pUnk, DWORD dwClsContext, DWORD flags,
                              DWORD *lpdwRegister);
HRESULT CoRevokeClassObject(DWORD dwRegister);

#endif // PLATFORM_COM_RUNTIME_H
