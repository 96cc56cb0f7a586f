#ifndef TESTS_FAKES_FAKE_PLATFORM_H
#define TESTS_FAKES_FAKE_PLATFORM_H

// Scripted fake cameras behind the platform layer, for tests.
//
// While a FakePlatform lives, CoCreateInstance(CLSID_SystemDeviceEnum, ...)
// makes its device enumerator (installed with CoRegisterClassObject, revoked
// in the destructor), so camera control finds the fake cameras:
//
//     FakePlatform fake;
//     FakeCamera &camera = fake.addCamera();            // a working camera
//     camera.setValue(PROPSETID_VIDCAP_VIDEOPROCAMP, KSPROPERTY_VIDEOPROCAMP_BRIGHTNESS, 40);
//     MoveUpStart();
//     QCOMPARE(fake.requests(), QStringList{"set camctl 11 value=1 flags=0x10"});
//     fake.clearLog();
//     ReleaseVideoDevice();                             // before leak checks
//     QCOMPARE(fake.liveObjects(), 0);
//
// Request lines (requests()):
//     "set camctl 11 value=1 flags=0x10"   IKsPropertySet::Set, camera-control set
//     "get procamp 0 flags=0x2"            IKsPropertySet::Get, video-processing set
//     "xu set 22 [01 00 00 00] node=1"     IKsControl::KsProperty write to the extension unit
//     "xu get 22 len=0 node=1"             size probe (no buffer); "len=4" for the read itself
// A KsProperty with flags other than SET|TOPOLOGY or GET|TOPOLOGY gets
// " flags=0x..." appended, one whose request is not 32 bytes " reqlen=N".
// callTexts() also has the enumeration, bind and query calls ("cam0 query IKsControl"),
// sequence() the releases among them too.
//
// Without cameras the enumerator's category is empty (S_FALSE). Objects made by
// the fake hold the fixture's state, so releasing one after the fixture ended
// is safe; counters and log then belong to the ended fixture.

#include "fake_call.h"
#include "fake_camera.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct FakeState;

class FakePlatform
{
public:
    // The text under which the default camera registers its filter class.
    static const char *const kProxyClsid;

    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    // A working camera: "CLSID" is the kernel-streaming proxy class,
    // "FriendlyName" "Fake Camera N", nodes {other, extension unit} (so the unit
    // is node 1), topology, IKsControl and IKsPropertySet present, privacy
    // control 4 bytes 00 00 00 00, zoom-step control 1 byte 00. Enumerated in
    // the order added.
    FakeCamera &addCamera();
    // A camera with an empty property bag, empty topology and no controls.
    FakeCamera &addBareCamera();
    FakeCamera &camera(int index);
    int cameraCount() const;

    // CoCreateInstance of the enumerator fails with hr.
    void setCreateResult(HRESULT hr);
    // CreateClassEnumerator answers hr (S_FALSE: empty category) instead of listing.
    void setClassEnumeratorResult(HRESULT hr);

    // The ordered log of all calls, across all cameras, without AddRef and Release.
    const std::deque<FakeCall> &calls() const;
    QStringList callTexts() const;
    // Only Set, Get and KsProperty; of one camera when camera >= 0.
    QStringList requests(int camera = -1) const;
    std::vector<FakeCall> requestCalls(int camera = -1) const;
    // Every call in the order made, with the caller's own AddRef and Release
    // calls among them ("release ICreateDevEnum", "cam0 release IPropertyBag",
    // "cam0 addref IKsControl"), so an order of releases can be checked.
    QStringList sequence() const;
    // Forgets calls() and sequence() alike.
    void clearLog();
    // Runs before each entry of sequence() is added; CallTranscript takes the
    // output written so far there. An empty function removes it.
    void setBeforeEntry(std::function<void()> hook);

    // Fake objects alive, and the references held on them.
    int liveObjects() const;
    long outstandingReferences() const;
    // Calls a caller should not have made (a release without a reference, a
    // bind context where none is expected...).
    QStringList misuse() const;

private:
    std::shared_ptr<FakeState> state_;
    DWORD cookie_ = 0;
};

#endif // TESTS_FAKES_FAKE_PLATFORM_H
