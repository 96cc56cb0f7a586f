#ifndef PLATFORM_DEVICE_ENUM_H
#define PLATFORM_DEVICE_ENUM_H

// Device enumeration: the system device enumerator lists the devices of a
// category as monikers; a moniker binds to the device's property bag or to the
// device's filter object.

#include "unknown.h"
#include "variant.h"

struct IBindCtx;
struct IErrorLog;
struct IMoniker;

constexpr CLSID CLSID_SystemDeviceEnum = {
    0x62BE5D10, 0x60EB, 0x11D0, {0xBD, 0x3B, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86}};
constexpr CLSID CLSID_VideoInputDeviceCategory = {
    0x860BB310, 0x5D01, 0x11D0, {0xBD, 0x3B, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86}};

constexpr IID IID_ICreateDevEnum = {
    0x29840822, 0x5B84, 0x11D0, {0xBD, 0x3B, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86}};
constexpr IID IID_IPropertyBag = {
    0x55272A00, 0x42CB, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
constexpr IID IID_IEnumMoniker = {
    0x00000102, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID IID_IMoniker = {
    0x0000000F, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// A device's named entries ("CLSID", "FriendlyName", ...).
struct IPropertyBag : IUnknown
{
    static const IID &iid() { return IID_IPropertyBag; }

    // pVar->vt names the wanted type on entry; S_OK fills pVar, which the
    // caller then owns (a VT_BSTR value is freed with SysFreeString).
    virtual HRESULT Read(LPCOLESTR pszPropName, VARIANT *pVar, IErrorLog *pErrorLog) = 0;

protected:
    ~IPropertyBag() = default;
};

struct IMoniker : IUnknown
{
    static const IID &iid() { return IID_IMoniker; }

    virtual HRESULT BindToObject(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riidResult,
                                 void **ppvResult) = 0;
    virtual HRESULT BindToStorage(IBindCtx *pbc, IMoniker *pmkToLeft, REFIID riid,
                                  void **ppvObj) = 0;

protected:
    ~IMoniker() = default;
};

struct IEnumMoniker : IUnknown
{
    static const IID &iid() { return IID_IEnumMoniker; }

    // S_OK when celt monikers were fetched, S_FALSE when fewer were left.
    virtual HRESULT Next(ULONG celt, IMoniker **rgelt, ULONG *pceltFetched) = 0;
    virtual HRESULT Reset() = 0;

protected:
    ~IEnumMoniker() = default;
};

struct ICreateDevEnum : IUnknown
{
    static const IID &iid() { return IID_ICreateDevEnum; }

    // S_OK and an enumerator, or S_FALSE and none when the category is empty.
    virtual HRESULT CreateClassEnumerator(REFCLSID clsidDeviceClass, IEnumMoniker **ppEnumMoniker,
                                          DWORD dwFlags) = 0;

protected:
    ~ICreateDevEnum() = default;
};

#endif // PLATFORM_DEVICE_ENUM_H
