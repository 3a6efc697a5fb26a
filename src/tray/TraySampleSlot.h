#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace lumrik {

// The tray page's sample: the files it shows while the tray is empty (the guided tour), each told apart by
// its name. The page acts on none of them.
struct TraySampleSlot {
    struct File {
        QString name;
        QString subtitle;
        QImage icon;
        bool operator==(const File&) const = default;
    };
    using Value = std::vector<File>;
    static QString key() { return QStringLiteral("tray.files"); }
};

} // namespace lumrik
