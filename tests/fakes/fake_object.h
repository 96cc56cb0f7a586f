#ifndef TESTS_FAKES_FAKE_OBJECT_H
#define TESTS_FAKES_FAKE_OBJECT_H

#include "fake_state.h"
#include "unknown.h"

// Reference counting of the fake's single-interface objects, counted into the
// shared state so that tests can see objects and references left behind.
template <class Interface> class FakeObject : public Interface
{
public:
    explicit FakeObject(FakeStatePtr state) : state_(std::move(state))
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
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override
    {
        ++state_->references;
        return ++references_;
    }

    ULONG Release() override
    {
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

protected:
    virtual ~FakeObject() { --state_->liveObjects; }

    FakeState &state() { return *state_; }
    const FakeStatePtr &statePtr() const { return state_; }

private:
    FakeStatePtr state_;
    ULONG references_ = 1;
};

#endif // TESTS_FAKES_FAKE_OBJECT_H
