// The user-defaults file reader must take any bytes without crashing.
#include "platform/UserDefaults.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto values = lumrik::UserDefaults::decodeFile(bytes))
        (void)lumrik::UserDefaults::encodeFile(*values);
    return 0;
}
