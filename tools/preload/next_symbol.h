#ifndef TOOLS_PRELOAD_NEXT_SYMBOL_H
#define TOOLS_PRELOAD_NEXT_SYMBOL_H

// For the preloaded libraries that wrap a few of the X libraries' functions:
// the real function, from the library the caller was linked with.

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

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

#endif // TOOLS_PRELOAD_NEXT_SYMBOL_H
