#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumrik {

// The face print network's two files, read whole and checked against the sizes and SHA-256 digests kept in
// FaceDescriptorNetwork. Built into the program (the Lock Screen page's check) and into the face analysis
// module (which reads them to set the network up).
struct FaceModelFiles {
    QByteArray weights;
    QByteArray manifest;

    // Both files of folder when they are intact; otherwise nothing, and problem says why in the user's words.
    static std::optional<FaceModelFiles> read(const QString& folder, QString* problem);
    // "The face recognition model is damaged (path)".
    static QString damaged(const QString& path);
};

} // namespace lumrik
