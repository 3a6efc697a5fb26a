// The script interpreter's error text is classified without crashing, whatever it holds.
#include "app/AppleScriptResult.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto result = lumrik::AppleScriptResult::fromErrorText(text);
    if (result.kind == lumrik::AppleScriptResult::Kind::notPermitted && result.code)
        __builtin_trap();
    return 0;
}
