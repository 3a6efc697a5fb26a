/*
 * Loads the model's manifest and weights into memory and hands them over only if both match their
 * expected size and digest. read() passes each file through readChecked(), which stops at the
 * first mismatch and stores a translated message in problem.
 */
#include "lockscreen/FaceModelFiles.h"

#include "lockscreen/FaceDescriptorNetwork.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace lumrik {

namespace {

QString notInstalled(const QString& path)
{
    return QCoreApplication::translate("FaceDescriptorNetwork",
                                       "The face recognition model is not installed (%1)")
        .arg(path);
}

// The whole file when it has exactly the expected size and digest; otherwise nothing, and problem says why.
std::optional<QByteArray> readChecked(const QString& path, qint64 size, const char* sha256, QString* problem)
{
    QFile file(path);
    // A file that exists but cannot be opened is reported as not installed too.
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        *problem = notInstalled(path);
        return std::nullopt;
    }
    // Checking the size first means a file of the wrong length is refused without being read or
    // hashed.
    if (file.size() != size) {
        *problem = FaceModelFiles::damaged(path);
        return std::nullopt;
    }
    QByteArray bytes = file.read(size);
    // A short read is caught before hashing. toHex() yields lowercase digits, so the expected
    // digest must be lowercase as well.
    if (bytes.size() != size ||
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != QByteArray(sha256)) {
        *problem = FaceModelFiles::damaged(path);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString FaceModelFiles::damaged(const QString& path)
{
    return QCoreApplication::translate("FaceDescriptorNetwork", "The face recognition model is damaged (%1)")
        .arg(path);
}

// problem is written through without a null check, and just on failure, so callers must pass a
// valid pointer.
std::optional<FaceModelFiles> FaceModelFiles::read(const QString& folder, QString* problem)
{
    const QString base = folder + QLatin1Char('/');
    auto manifest =
        readChecked(base + QLatin1String(FaceDescriptorNetwork::kManifestFile),
                    FaceDescriptorNetwork::kManifestBytes, FaceDescriptorNetwork::kManifestSha256, problem);
    if (!manifest)
        return std::nullopt;
    auto weights =
        readChecked(base + QLatin1String(FaceDescriptorNetwork::kWeightsFile),
                    FaceDescriptorNetwork::kWeightsBytes, FaceDescriptorNetwork::kWeightsSha256, problem);
    if (!weights)
        return std::nullopt;
    // The returned bytes are the very ones that were hashed; the files are not opened again.
    return FaceModelFiles{std::move(*weights), std::move(*manifest)};
}

} // namespace lumrik
