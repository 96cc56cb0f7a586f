/*
 * Sets up one test fixture around a shared FakeState. The constructor registers a class factory
 * for the system device enumerator, and the destructor revokes it. Cameras, scripted results and
 * the hook are all written into that state, which is where the objects made through the factory
 * read them. The read side offers several views of the state's records: the raw call log, its
 * texts, the request calls alone, and the sequence that also holds the caller's AddRef and Release
 * calls.
 */
#include "fake_platform.h"

#include "com_runtime.h"
#include "device_enum.h"
#include "fake_class_factory.h"
#include "fake_state.h"
#include "ks_properties.h"

#include <string>

// Written as text into the "CLSID" entry of each camera that addCamera makes.
const char *const FakePlatform::kProxyClsid = "{17CCA71B-ECD7-11D0-B908-00A0C9223196}";

FakePlatform::FakePlatform() : state_(std::make_shared<FakeState>())
{
    auto *factory = new FakeClassFactory(state_);
    CoRegisterClassObject(CLSID_SystemDeviceEnum, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                          &cookie_);
    // Drops the reference the factory was made with; the fixture keeps only the cookie, not a
    // pointer.
    factory->Release();
}

FakePlatform::~FakePlatform()
{
    // Objects still held may outlive the fixture; whoever installed a hook may not.
    state_->beforeEntry = nullptr;
    // After this, CoCreateInstance for the enumerator class no longer reaches this fixture's
    // factory.
    CoRevokeClassObject(cookie_);
}

FakeCamera &FakePlatform::addBareCamera()
{
    // The index is the camera's position in the deque, so camera N is cameras[N] and calls logged
    // for it carry N. Because it is a deque, references handed out earlier stay valid as cameras
    // are added.
    state_->cameras.emplace_back(static_cast<int>(state_->cameras.size()));
    return state_->cameras.back();
}

FakeCamera &FakePlatform::addCamera()
{
    FakeCamera &camera = addBareCamera();
    camera.setEntry("CLSID", kProxyClsid);
    camera.setEntry("FriendlyName", "Fake Camera " + std::to_string(camera.index()));
    camera.setNodeTypes({FakeCamera::otherNodeType(), KSNODETYPE_DEV_SPECIFIC});
    camera.setXuControl(FakeCamera::kPrivacySelector, {0, 0, 0, 0});
    camera.setXuControl(FakeCamera::kZoomStepSelector, {0});
    return camera;
}

FakeCamera &FakePlatform::camera(int index)
{
    // at() throws std::out_of_range on a bad index instead of reading past the end.
    return state_->cameras.at(index);
}

int FakePlatform::cameraCount() const
{
    return static_cast<int>(state_->cameras.size());
}

void FakePlatform::setCreateResult(HRESULT hr)
{
    state_->createResult = hr;
}

void FakePlatform::setClassEnumeratorResult(HRESULT hr)
{
    state_->classEnumeratorResult = hr;
}

const std::deque<FakeCall> &FakePlatform::calls() const
{
    return state_->log;
}

QStringList FakePlatform::callTexts() const
{
    QStringList texts;
    // The log holds no AddRef or Release entries, so neither do these texts.
    for (const FakeCall &call : state_->log)
        texts << call.text();
    return texts;
}

std::vector<FakeCall> FakePlatform::requestCalls(int camera) const
{
    std::vector<FakeCall> requests;
    for (const FakeCall &call : state_->log) {
        // A negative camera keeps requests from every camera.
        if (call.isRequest() && (camera < 0 || call.camera == camera))
            requests.push_back(call);
    }
    return requests;
}

QStringList FakePlatform::requests(int camera) const
{
    QStringList texts;
    for (const FakeCall &call : requestCalls(camera))
        texts << call.text();
    return texts;
}

QStringList FakePlatform::sequence() const
{
    QStringList texts;
    // The entries are pointers into log and referenceCalls, and they stay valid because both are
    // deques that are only appended to until clearLog.
    for (const FakeCall *call : state_->sequence)
        texts << call->text();
    return texts;
}

void FakePlatform::clearLog()
{
    state_->clear();
}

void FakePlatform::setBeforeEntry(std::function<void()> hook)
{
    state_->beforeEntry = std::move(hook);
}

int FakePlatform::liveObjects() const
{
    return static_cast<int>(state_->liveObjects);
}

long FakePlatform::outstandingReferences() const
{
    return state_->references;
}

QStringList FakePlatform::misuse() const
{
    // Returns a copy, so later misuse does not change a list already taken.
    return state_->misuse;
}
