#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumrik {

// Decodes URL-safe Base64 (RFC 4648 section 5) written without padding. Nothing when the text holds any
// character outside A-Z, a-z, 0-9, "-" and "_" (padding and white space included) or does not decode.
// The empty text gives empty bytes. Pure; callable from any thread.
std::optional<QByteArray> decodeBase64URL(QStringView text);

} // namespace lumrik
