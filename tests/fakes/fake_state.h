#ifndef TESTS_FAKES_FAKE_STATE_H
#define TESTS_FAKES_FAKE_STATE_H

#include "fake_call.h"
#include "fake_camera.h"

#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

// What the objects of one FakePlatform share. Objects keep it alive, so a
// camera interface still held after the fixture ended stays safe to release.
struct FakeState
{
    std::deque<FakeCamera> cameras;
    std::deque<FakeCall> log; // a deque keeps references to earlier calls valid
    HRESULT createResult = S_OK;
    std::optional<HRESULT> classEnumeratorResult;
    long liveObjects = 0;
    long references = 0;
    QStringList misuse;

    FakeCall &record(FakeCall::Kind kind, int camera);
};

using FakeStatePtr = std::shared_ptr<FakeState>;

#endif // TESTS_FAKES_FAKE_STATE_H
