#ifndef TESTS_FAKES_FAKE_OBJECT_H
#define TESTS_FAKES_FAKE_OBJECT_H

#include "fake_state.h"
#include "unknown.h"

// Reference counting of the fake's single-interface objects, counted into the
// shared state so that tests can see objects and references left behind. The
// caller's own AddRef and Release calls go into the sequence; the reference a
// query hands out is part of the query.
template <class Interface> class FakeObject : public Interface
{
public:
    // camera: the camera the object belongs to, -1 for the enumerator's objects.
    FakeObject(FakeStatePtr state, int camera) : state_(std::move(state)), camera_(camera)
    {
        ++state_->liveObjects;
        ++state_->references;
    }
    FakeObject(const FakeObject &) = delete;
    FakeObject &operator=(const FakeObject &) = delete;

    HRESULT QueryInterface(REFIID riid, void **ppvObject) override
    {
        if (ppvObject == nullptr)
            return E_POINTER;
        *ppvObject = nullptr;
        if (riid != IID_IUnknown && riid != Interface::iid())
            return E_NOINTERFACE;
        *ppvObject = static_cast<Interface *>(this);
        take();
        return S_OK;
    }

    ULONG AddRef() override
    {
        state_->recordReference(FakeCall::Kind::AddRef, camera_, Interface::iid());
        return take();
    }

    ULONG Release() override
    {
        state_->recordReference(FakeCall::Kind::Release, camera_, Interface::iid());
        if (references_ == 0) {
            state_->misuse << QStringLiteral("Release without a reference");
            return 0;
        }
        --state_->references;
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // Gives the reference the object was made with to the caller as riid, as
    // a call that makes an object does; an object that does not answer to
    // riid ends here. Neither shows in the sequence.
    HRESULT handOver(REFIID riid, void **ppvObject)
    {
        if (riid != IID_IUnknown && riid != Interface::iid()) {
            *ppvObject = nullptr;
            --state_->references;
            delete this;
            return E_NOINTERFACE;
        }
        *ppvObject = static_cast<Interface *>(this);
        return S_OK;
    }

protected:
    virtual ~FakeObject() { --state_->liveObjects; }

    FakeState &state() { return *state_; }
    const FakeStatePtr &statePtr() const { return state_; }
    int camera() const { return camera_; }

private:
    ULONG take()
    {
        ++state_->references;
        return ++references_;
    }

    FakeStatePtr state_;
    int camera_;
    ULONG references_ = 1;
};

#endif // TESTS_FAKES_FAKE_OBJECT_H
