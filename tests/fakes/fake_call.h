#ifndef TESTS_FAKES_FAKE_CALL_H
#define TESTS_FAKES_FAKE_CALL_H

#include "guid.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// One call made on an object of the fake platform, with its arguments as the
// caller passed them (buffers copied before the fake wrote anything into them).
struct FakeCall
{
    enum class Kind
    {
        CreateDevEnum,         // CoCreateInstance of the system device enumerator
        CreateClassEnumerator, // guid: category
        Reset,
        Next,           // id: count asked
        BindToStorage,  // guid: interface asked
        Read,           // name: entry; id: the variant's type on entry
        BindToObject,   // guid: interface asked
        QueryInterface, // guid: interface asked
        GetNumNodes,
        GetNodeType, // id: node index
        KsProperty,  // instance: the request (KSP_NODE); data: payload
        Set,         // guid: property set; id: property id
        Get,
        // Only in FakePlatform::sequence(); guid: the interface called through.
        AddRef, // one the caller took itself, not one a query or bind handed out
        Release,
    };

    Kind kind = Kind::CreateDevEnum;
    int camera = -1; // index of the camera addressed, -1 for the enumerator
    GUID guid{};
    unsigned long id = 0;
    std::string name;
    std::vector<uint8_t> instance; // KsProperty request / Set, Get instance data
    std::vector<uint8_t> data;     // payload / property data, empty when null
    unsigned long instanceLength = 0;
    unsigned long dataLength = 0;
    bool dataNull = true;
    HRESULT result = S_OK;

    // Set, Get and KsProperty: the requests a camera receives.
    bool isRequest() const;

    // Compact form, e.g. "set camctl 11 value=1 flags=0x10", "get procamp 0 flags=0x2",
    // "xu set 22 [01 00 00 00] node=1", "xu get 19 len=0 node=1", "cam0 query IKsControl",
    // "release ICreateDevEnum", "cam0 release IKsControl", "cam0 addref IBaseFilter".
    QString text() const;
};

// Name of a known interface or property set ("IKsControl", "camctl"), or the
// GUID in braces.
QString fakeGuidName(REFGUID guid);

#endif // TESTS_FAKES_FAKE_CALL_H
