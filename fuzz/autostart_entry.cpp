// The autostart entry reader must take any desktop file without crashing.
#include "platform/AutostartEntry.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)lumrik::AutostartEntry::isHiddenEntry(bytes);
    return 0;
}
