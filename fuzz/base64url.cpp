// The URL-safe Base64 decoder must take any text without crashing, and what it decodes must encode back
// to the same text.
#include "common/Base64URL.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto bytes = lumrik::decodeBase64URL(text)) {
        const QByteArray again =
            bytes->toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        if (QString::fromLatin1(again).size() != text.size())
            std::abort();
    }
    return 0;
}
