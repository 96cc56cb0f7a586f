/*
 * Redirects descriptors 1 and 2 into unlinked temporary files, keeping duplicates of the
 * originals. stop flushes stdio, restores each descriptor and reads its file into bytes, and
 * running_ makes it run only once. take hands out the unread part: while running, straight from
 * the file with pread, and after stop from bytes. The taken offset carries across stop, so nothing
 * is handed out twice.
 */
#include "output_capture.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

int temporaryFile()
{
    char name[] = "/tmp/ptz-capture-XXXXXX";
    // mkstemp fills in the XXXXXX and opens the file; on failure it returns -1 and that stream is
    // simply not redirected.
    const int fd = mkstemp(name);
    if (fd >= 0)
        unlink(name);
    return fd;
}

} // namespace

OutputCapture::OutputCapture()
{
    // Flushing first sends output that is already buffered to the old target instead of into the
    // capture.
    std::fflush(stdout);
    std::fflush(stderr);
    begin(out_);
    begin(err_);
}

OutputCapture::~OutputCapture()
{
    stop();
}

void OutputCapture::begin(Stream &stream)
{
    stream.file = temporaryFile();
    if (stream.file < 0)
        return;
    // The original descriptor is kept so that end can put it back; if dup fails, saved stays
    // negative and end does not restore it.
    stream.saved = dup(stream.fd);
    dup2(stream.file, stream.fd);
}

void OutputCapture::end(Stream &stream)
{
    if (stream.file < 0)
        return;
    if (stream.saved >= 0) {
        dup2(stream.saved, stream.fd);
        close(stream.saved);
    }
    // Writes left the offset at the end, so reading starts over from byte 0.
    lseek(stream.file, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n;
    while ((n = read(stream.file, buffer, sizeof buffer)) > 0)
        stream.bytes.append(buffer, static_cast<size_t>(n));
    close(stream.file);
    // Marking the file closed makes take fall back to bytes.
    stream.file = -1;
}

void OutputCapture::stop()
{
    if (!running_)
        return;
    running_ = false;
    // Flushing while still redirected puts pending stdio output, such as a line without a newline,
    // into the captured file.
    std::fflush(stdout);
    std::fflush(stderr);
    end(out_);
    end(err_);
}

const std::string &OutputCapture::out()
{
    stop();
    return out_.bytes;
}

const std::string &OutputCapture::err()
{
    stop();
    return err_.bytes;
}

std::string OutputCapture::takeOut()
{
    return take(out_);
}

std::string OutputCapture::takeErr()
{
    return take(err_);
}

std::string OutputCapture::take(Stream &stream)
{
    std::string bytes;
    if (running_ && stream.file >= 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        // pread leaves alone the offset the redirected descriptor writes at.
        char buffer[4096];
        ssize_t n;
        while ((n = pread(stream.file, buffer, sizeof buffer, off_t(stream.taken))) > 0) {
            bytes.append(buffer, static_cast<size_t>(n));
            stream.taken += static_cast<size_t>(n);
        }
        return bytes;
    }
    // Example: 10 bytes taken while running and 16 captured in all leaves bytes 10 to 15 to hand
    // out here.
    if (stream.taken < stream.bytes.size()) {
        bytes = stream.bytes.substr(stream.taken);
        stream.taken = stream.bytes.size();
    }
    return bytes;
}
