#include "com_object.h"

namespace {
// The platform is used from one thread, as a single-threaded apartment.
long gComObjectsAlive = 0;
} // namespace

ULONG ComObjectsAlive()
{
    return static_cast<ULONG>(gComObjectsAlive);
}

void platform_detail::countComObject(int delta)
{
    gComObjectsAlive += delta;
}
