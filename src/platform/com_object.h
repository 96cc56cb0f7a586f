#ifndef PLATFORM_COM_OBJECT_H
#define PLATFORM_COM_OBJECT_H

#include "unknown.h"

// Shared reference counting for the objects the platform and its back ends
// hand out. A new object holds one reference, owned by whoever created it.
// QueryInterface answers IUnknown and each listed interface (by its iid());
// a class may override it to answer more, or fewer, and call this one.
//
//     class Filter : public ComObject<IBaseFilter, IKsControl> { ... };
//     IBaseFilter *filter = new Filter;   // one reference
//     filter->Release();                  // deletes it

// Number of ComObject-based objects alive in the process, for leak checks.
ULONG ComObjectsAlive();

namespace platform_detail {
void countComObject(int delta);
}

template <class First, class... Rest> class ComObject : public First, public Rest...
{
public:
    ComObject() { platform_detail::countComObject(+1); }
    ComObject(const ComObject &) = delete;
    ComObject &operator=(const ComObject &) = delete;

    HRESULT QueryInterface(REFIID riid, void **ppvObject) override
    {
        if (ppvObject == nullptr)
            return E_POINTER;
        *ppvObject = nullptr;
        if (riid == IID_IUnknown || riid == First::iid())
            *ppvObject = static_cast<First *>(this);
        else
            (void)((riid == Rest::iid() ? (*ppvObject = static_cast<Rest *>(this), true) : false) ||
                   ... || false);
        if (*ppvObject == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override { return ++references_; }

    ULONG Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // The identity of the object: the first interface as IUnknown.
    IUnknown *unknown() { return static_cast<First *>(this); }

protected:
    virtual ~ComObject() { platform_detail::countComObject(-1); }

private:
    ULONG references_ = 1;
};

#endif // PLATFORM_COM_OBJECT_H
