#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <optional>

namespace lumrik {

// A request to add files to the notch's tray (finished downloads, for one display or for every display),
// carried as the object of the "TrayAddFilesRequested" notification.
struct TrayAddRequest {
    QList<QUrl> urls;
    std::optional<QString> screenID; // nothing: every display

    static QString notificationName() { return QStringLiteral("TrayAddFilesRequested"); }
    bool operator==(const TrayAddRequest&) const = default;
};

} // namespace lumrik

Q_DECLARE_METATYPE(lumrik::TrayAddRequest)
