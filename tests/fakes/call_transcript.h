#ifndef TESTS_FAKES_CALL_TRANSCRIPT_H
#define TESTS_FAKES_CALL_TRANSCRIPT_H

// The calls a FakePlatform receives (its sequence(), releases included) and
// the text written to standard output and standard error, in one order:
//
//     FakePlatform fake;
//     fake.addCamera();
//     CallTranscript transcript(fake);
//     transcript.run(MoveUpStart);
//     QCOMPARE(transcript.lines(), QStringList({"err MoveUp Start!!!\r\n",
//                                               "create enum ICreateDevEnum", ...,
//                                               "set camctl 11 value=1 flags=0x10"}));
//
// An output line is "out " or "err " and the line exactly as written, line
// end included. Output takes its place when the next call reaches the fake,
// or at mark(); run() marks before and after the operation. Standard output
// and standard error written between the same two such points cannot be put
// in order against each other: they appear after a line kAmbiguous, out first.
//
// The transcript captures the output while it lives (as OutputCapture does),
// so lines(), out() and err() stop it before a test compares anything. The
// fake's log must not be cleared while a transcript runs.

#include "output_capture.h"

#include <QString>
#include <QStringList>

#include <string>
#include <type_traits>
#include <vector>

class FakePlatform;

class CallTranscript
{
public:
    static const char *const kAmbiguous;

    explicit CallTranscript(FakePlatform &fake);
    ~CallTranscript();
    CallTranscript(const CallTranscript &) = delete;
    CallTranscript &operator=(const CallTranscript &) = delete;

    // Places the output written so far.
    void mark();
    template <class Operation> auto run(Operation operation)
    {
        mark();
        if constexpr (std::is_void_v<decltype(operation())>) {
            operation();
            mark();
        } else {
            const auto result = operation();
            mark();
            return result;
        }
    }

    void stop();
    QStringList lines();
    // All the output, byte for byte.
    const std::string &out();
    const std::string &err();

private:
    struct Item
    {
        QString output;
        int entry = -1; // index into the fake's sequence(), or -1 for output
    };

    void takeOutput();
    void addOutput(const char *stream, const std::string &bytes);

    FakePlatform &fake_;
    OutputCapture capture_;
    std::vector<Item> items_;
    int nextEntry_;
    bool running_ = true;
};

#endif // TESTS_FAKES_CALL_TRANSCRIPT_H
