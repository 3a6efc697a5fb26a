#pragma once

#include <QObject>
#include <QUrl>

namespace lumrik {

// Opens web and mail addresses with xdg-open, its output on /dev/null (the desktop's own opener would pass
// the browser's chatter to the terminal Lumrik was started from). Installed for QDesktopServices.
class QuietUrlOpener final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~QuietUrlOpener() override;
    // Takes over http, https and mailto addresses for QDesktopServices::openUrl.
    void install();

public Q_SLOTS:
    void open(const QUrl& url);

private:
    bool m_installed = false;
};

} // namespace lumrik
