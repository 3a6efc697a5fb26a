/*
 * Registers itself for the schemes in kSchemes and hands valid addresses to xdg-open, logging a
 * warning when that cannot be started.
 */
#include "platform/linux/QuietUrlOpener.h"

#include "platform/DesktopEntries.h"
#include "platform/Log.h"

#include <QDesktopServices>

namespace lumrik {

namespace {
constexpr const char* kSchemes[] = {"http", "https", "mailto"};
} // namespace

QuietUrlOpener::~QuietUrlOpener()
{
    if (!m_installed)
        return;
    // QDesktopServices keeps a pointer to this object, so the handlers must go before it does.
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void QuietUrlOpener::install()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    m_installed = true;
}

void QuietUrlOpener::open(const QUrl& url)
{
    if (!url.isValid())
        return;
    if (!DesktopEntries::startDetachedQuietly(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)}))
        qCWarning(log::app).noquote() << "Could not start xdg-open to open an address";
}

} // namespace lumrik
