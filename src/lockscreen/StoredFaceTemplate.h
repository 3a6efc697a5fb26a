#pragma once

#include "lockscreen/FaceTemplate.h"

#include <QByteArray>

#include <optional>

namespace lumrik {

// The saved face as the keyring item holds it: an envelope {"binding":1,"template":<Base64 of the template's
// JSON>} with optional "salt" and "mac". This program writes no salt or MAC (a key it held would be readable
// by every program of the user, so it would prove nothing); bytes another writer left are read and written
// back unchanged. The older form, the template's bare JSON, still reads.
struct StoredFaceTemplate {
    FaceTemplate face;
    // The exact JSON bytes the face was read from or written as: what is written back, never a re-encoding.
    QByteArray templateData;
    std::optional<QByteArray> salt;
    std::optional<QByteArray> mac;
    bool operator==(const StoredFaceTemplate&) const = default;

    bool isBound() const { return salt && mac; }

    // A record of the face in its stored JSON, without salt or MAC.
    static StoredFaceTemplate of(const FaceTemplate& face);
    // Either stored form; nothing for anything else (not JSON, a binding other than 1, a template that does
    // not read, a value larger than a template may be).
    static std::optional<StoredFaceTemplate> decode(const QByteArray& stored);
    // The envelope: "binding", "template", then "salt" and "mac" where present.
    QByteArray encode() const;

    static constexpr int kBinding = 1;
};

} // namespace lumrik
