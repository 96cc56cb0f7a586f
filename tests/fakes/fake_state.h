#ifndef TESTS_FAKES_FAKE_STATE_H
#define TESTS_FAKES_FAKE_STATE_H

#include "fake_call.h"
#include "fake_camera.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

// What the objects of one FakePlatform share. Objects keep it alive, so a
// camera interface still held after the fixture ended stays safe to release.
struct FakeState
{
    std::deque<FakeCamera> cameras;
    // Deques keep references to earlier entries valid while later ones are added.
    std::deque<FakeCall> log;              // the calls, without reference counting
    std::deque<FakeCall> referenceCalls;   // AddRef and Release made by the caller
    std::deque<const FakeCall *> sequence; // both, in the order they were made
    HRESULT createResult = S_OK;
    std::optional<HRESULT> classEnumeratorResult;
    long liveObjects = 0;
    long references = 0;
    QStringList misuse;
    // Runs before each entry of the sequence is added.
    std::function<void()> beforeEntry;

    FakeCall &record(FakeCall::Kind kind, int camera);
    // An AddRef or Release through the interface iid; in the sequence only.
    void recordReference(FakeCall::Kind kind, int camera, REFIID iid);
    void clear();
};

using FakeStatePtr = std::shared_ptr<FakeState>;

#endif // TESTS_FAKES_FAKE_STATE_H
