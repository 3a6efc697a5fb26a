#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <optional>

namespace lumrik {

// A request to add files to the notch's tray (finished downloads, for one display or for every display).
struct TrayAddRequest {
    QList<QUrl> urls;
    std::optional<QString> screenID; // nothing: every display

    bool operator==(const TrayAddRequest&) const = default;
};

} // namespace lumrik

Q_DECLARE_METATYPE(lumrik::TrayAddRequest)
