// Registers the embedded image bundle before main and unregisters it at exit.
// The tables come from rcc (format version 1, uncompressed), stripped of rcc's
// own initialiser; see CMakeLists.txt.

#include <QtGlobal>

#include <cstdlib>

#include "resource_bundle_tables.inc"

QT_BEGIN_NAMESPACE
bool qRegisterResourceData(int, const unsigned char *, const unsigned char *,
                           const unsigned char *);
bool qUnregisterResourceData(int, const unsigned char *, const unsigned char *,
                             const unsigned char *);
QT_END_NAMESPACE

namespace {

constexpr int kResourceFormatVersion = 1;

int registerResourceBundle()
{
    qRegisterResourceData(kResourceFormatVersion, qt_resource_struct, qt_resource_name,
                          qt_resource_data);
    return 1;
}

void unregisterResourceBundle()
{
    qUnregisterResourceData(kResourceFormatVersion, qt_resource_struct, qt_resource_name,
                            qt_resource_data);
}

const int bundleRegistered = registerResourceBundle();
const int unregisterScheduled = std::atexit(unregisterResourceBundle);

} // namespace
