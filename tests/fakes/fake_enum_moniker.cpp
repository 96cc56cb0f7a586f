/*
 * Walks the camera list fixed at construction and makes a new moniker for each camera handed out;
 * Reset rewinds to the start.
 */
#include "fake_enum_moniker.h"

#include "fake_moniker.h"

HRESULT FakeEnumMoniker::Next(ULONG celt, IMoniker **rgelt, ULONG *pceltFetched)
{
    FakeCall &call = state().record(FakeCall::Kind::Next, -1);
    call.id = celt;
    if (pceltFetched)
        *pceltFetched = 0;
    if (rgelt == nullptr || (celt != 1 && pceltFetched == nullptr))
        return call.result = E_INVALIDARG;
    ULONG fetched = 0;
    while (fetched < celt && position_ < cameras_.size()) {
        call.camera = cameras_[position_];
        rgelt[fetched++] = new FakeMoniker(statePtr(), cameras_[position_++]);
    }
    if (pceltFetched)
        *pceltFetched = fetched;
    // Fewer than asked gives S_FALSE, e.g. one camera left with celt 2 fetches 1. The record's
    // camera is the last one handed out.
    return call.result = fetched == celt ? S_OK : S_FALSE;
}

HRESULT FakeEnumMoniker::Reset()
{
    state().record(FakeCall::Kind::Reset, -1);
    position_ = 0;
    return S_OK;
}
