#ifndef TOOLS_PRELOAD_PRELOAD_SUPPORT_H
#define TOOLS_PRELOAD_PRELOAD_SUPPORT_H

// For the preloaded libraries that wrap a few of the X libraries' functions:
// the real function, from the library the caller was linked with, and the one
// line each of them leaves in a file for the script that preloaded it.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

// Qt's X11 plugin, and the libraries it brings, are loaded without adding them
// to the global scope, where RTLD_NEXT looks; the caller has them loaded, so
// asking for them by name finds them without loading anything. `who` names
// the wrapper in the message when there is nothing to forward to.
template <typename Function>
Function next_symbol(const char *who, const char *library, const char *name)
{
    void *symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) {
        if (void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD)) {
            symbol = dlsym(handle, name);
            dlclose(handle);
        }
    }
    if (!symbol) {
        std::fprintf(stderr, "%s: no %s to forward to\n", who, name);
        std::abort();
    }
    return reinterpret_cast<Function>(symbol);
}

// Replaces the file at `path` with `line`, a string that snprintf has ended
// (and cut short if it had to: its own count would be the length untruncated).
inline void write_note(const char *who, const char *path, const char *line)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (write(fd, line, std::strlen(line)) < 0)
        std::perror(who);
    close(fd);
}

#endif // TOOLS_PRELOAD_PRELOAD_SUPPORT_H
