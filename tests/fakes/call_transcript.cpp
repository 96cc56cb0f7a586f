/*
 * Merges the fake's call log with captured standard output and error into one ordered list. A hook
 * on the fake flushes pending output and reserves the next log index before each entry. lines()
 * later swaps those indices for the entries' text. stop() unhooks and ends the capture only once,
 * and lines(), out(), err() and the destructor all call it.
 */
#include "call_transcript.h"

#include "fake_platform.h"

const char *const CallTranscript::kAmbiguous = "?? out and err between the same two calls";

// Counting starts at the log's current size, so calls made before the transcript existed are left
// out.
CallTranscript::CallTranscript(FakePlatform &fake)
    : fake_(fake), nextEntry_(static_cast<int>(fake.sequence().size()))
{
    fake_.setBeforeEntry([this] {
        takeOutput();
        items_.push_back({QString(), nextEntry_++});
    });
}

CallTranscript::~CallTranscript()
{
    stop();
}

void CallTranscript::mark()
{
    if (running_)
        takeOutput();
}

void CallTranscript::stop()
{
    if (!running_)
        return;
    running_ = false;
    fake_.setBeforeEntry(nullptr);
    capture_.stop();
    takeOutput();
}

void CallTranscript::takeOutput()
{
    const std::string out = capture_.takeOut();
    const std::string err = capture_.takeErr();
    // Output from both streams since the last flush has no known order, so the marker goes ahead
    // of their lines.
    if (!out.empty() && !err.empty())
        items_.push_back({QLatin1String(kAmbiguous), -1});
    addOutput("out ", out);
    addOutput("err ", err);
}

void CallTranscript::addOutput(const char *stream, const std::string &bytes)
{
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        items_.push_back(
            {QLatin1String(stream) + QString::fromStdString(bytes.substr(start, next - start)),
             -1});
        start = next;
    }
}

QStringList CallTranscript::lines()
{
    stop();
    const QStringList sequence = fake_.sequence();
    QStringList texts;
    for (const Item &item : items_) {
        if (item.entry < 0)
            texts << item.output;
        else if (item.entry < sequence.size())
            texts << sequence.at(item.entry);
        else
            texts << QStringLiteral("?? the fake's log was cleared");
    }
    return texts;
}

const std::string &CallTranscript::out()
{
    stop();
    return capture_.out();
}

const std::string &CallTranscript::err()
{
    stop();
    return capture_.err();
}
