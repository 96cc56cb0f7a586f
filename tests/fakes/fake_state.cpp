#include "fake_state.h"

FakeCall &FakeState::record(FakeCall::Kind kind, int camera)
{
    FakeCall call;
    call.kind = kind;
    call.camera = camera;
    log.push_back(call);
    return log.back();
}
