#pragma once

#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

class QObject;

namespace lumrik {

// Opens an address with the desktop's opener (xdg-open) and tells whether that worked. The opener's exit
// is watched off the GUI thread for a few seconds: one that ended well, or still runs then (many stay until
// the browser they started ends), opened it; one that did not start, failed or was killed did not. An
// opener still running is let go, never killed, also when this program quits. Its output goes to /dev/null.
namespace AddressOpener {

inline constexpr int kDeadlineMs = 4000;

enum class Outcome { opened, failed, didNotStart };

// Blocking: call it off the GUI thread. A raised cancel flag stops the watch (the opener goes on).
Outcome openNow(const QUrl& url, const std::atomic<bool>* cancel = nullptr,
                const QString& opener = QStringLiteral("xdg-open"), int deadlineMs = kDeadlineMs);
// GUI thread: done runs on context's thread, unless context is gone by then.
void open(const QUrl& url, QObject* context, std::shared_ptr<std::atomic<bool>> cancel,
          std::function<void(Outcome)> done);

} // namespace AddressOpener

} // namespace lumrik
