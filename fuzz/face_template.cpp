// The stored face template: a damaged or hostile document (wrong types, huge arrays, odd Base64, numbers
// beyond a float) reads as unreadable or as a template that writes back and reads again the same.
#include "lockscreen/FaceTemplate.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrik;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = FaceTemplate::fromJson(bytes);
    if (!read)
        return 0;
    const auto again = FaceTemplate::fromJson(read->toJson());
    if (!again || !(*again == *read))
        std::abort();
    for (const FaceTemplate& face : read->allTemplates())
        (void)face.matchingSamples(true);
    return 0;
}
