#ifndef TESTS_FAKES_OUTPUT_CAPTURE_H
#define TESTS_FAKES_OUTPUT_CAPTURE_H

#include <string>

// Captures the exact bytes written to standard output (printf) and standard
// error (OutputDebugStringA) during its life, at the file-descriptor level;
// stdio is flushed when the capture starts and ends.
//
//     OutputCapture capture;
//     MoveUpStart();
//     capture.stop();                      // before any QCOMPARE, or it is captured too
//     QCOMPARE(capture.err(), std::string("MoveUp Start!!!\r\n"));
//
// out() and err() stop the capture first. takeOut() and takeErr() hand out
// what was written since the last take without stopping, so output can be
// placed among other events as it happens (CallTranscript does).
class OutputCapture
{
public:
    OutputCapture();
    ~OutputCapture();
    OutputCapture(const OutputCapture &) = delete;
    OutputCapture &operator=(const OutputCapture &) = delete;

    void stop();
    const std::string &out();
    const std::string &err();
    std::string takeOut();
    std::string takeErr();

private:
    struct Stream
    {
        explicit Stream(int descriptor) : fd(descriptor) {}
        int fd;
        int saved = -1;
        int file = -1;
        std::string bytes;
        size_t taken = 0;
    };

    static void begin(Stream &stream);
    static void end(Stream &stream);
    std::string take(Stream &stream);

    Stream out_{1};
    Stream err_{2};
    bool running_ = true;
};

#endif // TESTS_FAKES_OUTPUT_CAPTURE_H
