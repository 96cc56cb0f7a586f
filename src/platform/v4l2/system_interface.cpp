/*
 * Keeps a test's installed system in one file-level pointer; with none set, current() returns a
 * LinuxSystem on /dev that is built on first use.
 */
#include "system_interface.h"

#include "linux_system.h"

namespace {

SystemInterface *installedSystem = nullptr;

} // namespace

SystemInterface &SystemInterface::current()
{
    if (installedSystem)
        return *installedSystem;
    static LinuxSystem kernel;
    return kernel;
}

void SystemInterface::setCurrent(SystemInterface *system)
{
    installedSystem = system;
}
