#include "platform/AddressOpener.h"

#include "platform/ChildProcess.h"
#include "platform/Log.h"
#include "platform/OffGuiThread.h"

namespace lumrik::AddressOpener {

Outcome openNow(const QUrl& url, const std::atomic<bool>* cancel, const QString& opener, int deadlineMs)
{
    ChildProcess child{opener, {url.toString(QUrl::FullyEncoded)}, deadlineMs};
    child.cancel = cancel;
    child.letGoAtTimeLimit = true;
    const ChildProcess::Result result = child.run();
    if (result.letGo || result.succeeded())
        return Outcome::opened;
    if (!result.started) {
        qCWarning(log::app).noquote() << QStringLiteral("%1 did not start to open an address").arg(opener);
        return Outcome::didNotStart;
    }
    qCWarning(log::app).noquote()
        << QStringLiteral("%1 could not open an address (exit %2)").arg(opener).arg(result.exitCode);
    return Outcome::failed;
}

void open(const QUrl& url, QObject* context, std::shared_ptr<std::atomic<bool>> cancel,
          std::function<void(Outcome)> done)
{
    runOffGuiThread<Outcome>(
        context, [url, cancel = std::move(cancel)] { return openNow(url, cancel.get()); },
        [done = std::move(done)](Outcome outcome) {
            if (done)
                done(outcome);
        });
}

} // namespace lumrik::AddressOpener
