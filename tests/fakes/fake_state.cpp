/*
 * Appends calls to the shared log. Ordinary calls go to log and AddRef or Release calls go to
 * referenceCalls, and each kind also pushes a pointer into sequence, so sequence interleaves both
 * in the order made. beforeEntry runs before anything is appended, so a hook sees the state as it
 * was before the call.
 */
#include "fake_state.h"

FakeCall &FakeState::record(FakeCall::Kind kind, int camera)
{
    if (beforeEntry)
        beforeEntry();
    FakeCall call;
    call.kind = kind;
    call.camera = camera;
    log.push_back(call);
    sequence.push_back(&log.back());
    // Returns the stored entry itself, so the caller can fill in the result and details
    // afterwards, and sequence sees them through its pointer.
    return log.back();
}

void FakeState::recordReference(FakeCall::Kind kind, int camera, REFIID iid)
{
    if (beforeEntry)
        beforeEntry();
    FakeCall call;
    call.kind = kind;
    call.camera = camera;
    call.guid = iid;
    referenceCalls.push_back(call);
    sequence.push_back(&referenceCalls.back());
}

void FakeState::clear()
{
    // sequence is cleared together with the deques its pointers lead into, so no pointer is left
    // dangling.
    sequence.clear();
    log.clear();
    referenceCalls.clear();
}
