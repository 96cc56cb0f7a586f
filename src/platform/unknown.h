#ifndef PLATFORM_UNKNOWN_H
#define PLATFORM_UNKNOWN_H

#include "guid.h"

constexpr IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID IID_IClassFactory = {
    0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Every object is reached through interfaces derived from this one. An object
// lives while it holds references: QueryInterface and AddRef take one, Release
// gives one back and frees the object with the last.
struct IUnknown
{
    static const IID &iid() { return IID_IUnknown; }

    virtual HRESULT QueryInterface(REFIID riid, void **ppvObject) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// Makes the objects of one class; registered through CoRegisterClassObject.
struct IClassFactory : IUnknown
{
    static const IID &iid() { return IID_IClassFactory; }

    virtual HRESULT CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppvObject) = 0;
    virtual HRESULT LockServer(BOOL fLock) = 0;

protected:
    ~IClassFactory() = default;
};

#endif // PLATFORM_UNKNOWN_H
