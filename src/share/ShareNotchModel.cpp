/*
 * Drives the share card through its render and its copy, post and save actions. Each render shows
 * a placeholder first and asks for a notch picture; finishRender() turns that picture into the
 * final card. The actions read that card through pngData(), where empty bytes mean there is
 * nothing to deliver, and they end in showStatus(), which clears the message after a delay.
 */
#include "share/ShareNotchModel.h"

#include "notch/NotchModules.h"
#include "platform/ClipboardMonitor.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"
#include "share/ShareCard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMimeData>
#include <QUrlQuery>

namespace lumrik {

namespace {

// Every character but the 66 unreserved ones of RFC 3986 written as percent-escaped UTF-8.
QByteArray percentEncoded(const QString& text)
{
    return text.toUtf8().toPercentEncoding(QByteArray(), QByteArray());
}

// X's web host for the post page.
const QString kPostHost = QStringLiteral("x.com");

} // namespace

std::vector<ShareCardPage> ShareNotchModel::pagesFor(bool crypto, bool music, bool calendar)
{
    std::vector<ShareCardPage> pages;
    if (crypto)
        pages.push_back(ShareCardPage::Crypto);
    if (music)
        pages.push_back(ShareCardPage::Music);
    if (calendar)
        pages.push_back(ShareCardPage::Calendar);
    // The list is never empty, so the constructor can take its front.
    if (pages.empty())
        pages.push_back(ShareCardPage::Crypto);
    return pages;
}

ShareNotchModel::ShareNotchModel(Services services) : m_services(std::move(services))
{
    const NotchModules modules = notchModules(m_services.settings);
    m_pages = pagesFor(modules.crypto, modules.music, modules.calendar);
    // Sets the value directly and renders separately: setPage() renders only on a change, and a
    // first page of Crypto equals the initial value.
    m_page.set(m_pages.front());
    render();
}

ShareNotchModel::~ShareNotchModel()
{
    *m_alive = false;
}

void ShareNotchModel::setPage(ShareCardPage page)
{
    if (m_page.set(page))
        render();
}

void ShareNotchModel::setShowsSong(bool shows)
{
    if (m_showsSong.set(shows))
        render();
}

bool ShareNotchModel::usesLiveSong() const
{
    return page() == ShareCardPage::Music && showsSong() && hasTrack();
}

void ShareNotchModel::render()
{
    const ShareCardPage shown = page();
    const NotchSamples samples =
        m_services.samples ? m_services.samples(m_services.clock.now(), !usesLiveSong()) : NotchSamples();
    // The render in flight ends here: only the newest one reaches the card.
    m_renderJob.reset();
    // Clearing the card and raising the flag come before the job starts, so finishRender() has the
    // last word even if the callback runs inside the call.
    m_image.set(QImage());
    m_isRendering.set(true);
    m_placeholder.set(ShareCard::render(shown, std::nullopt, m_services.site, renderScale));
    m_renderJob =
        m_services.snapshots.render(shown, samples, [this, shown](std::optional<ShareNotchImage> notch) {
            finishRender(shown, std::move(notch));
        });
}

void ShareNotchModel::finishRender(ShareCardPage page, std::optional<ShareNotchImage> notch)
{
    m_isRendering.set(false);
    // A missing picture and a null one both count as failure. The card stays null, so the
    // placeholder remains in view.
    if (!notch || notch->image.isNull()) {
        qCWarning(log::app) << "Share your notch: the notch could not be drawn";
        showStatus(Status::Failed);
        return;
    }
    m_image.set(ShareCard::render(page, notch, m_services.site, renderScale));
    if (m_image.peek().isNull())
        showStatus(Status::Failed);
}

QByteArray ShareNotchModel::pngData() const
{
    // An absent card and a failed encoding both give empty bytes, so callers need just one check.
    const QImage& card = m_image.peek();
    if (card.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!card.save(&buffer, "PNG"))
        return {};
    return bytes;
}

void ShareNotchModel::copyImage(std::function<void(bool copied)> done)
{
    const QByteArray png = pngData();
    if (png.isEmpty()) {
        done(false);
        return;
    }
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), png);
    // The answer may come after the model is destroyed. The lambda shares ownership of the flag,
    // so it can still read it then, and it skips done, which may point back into the model.
    m_services.clipboard.write(mime, [alive = m_alive, done = std::move(done)](bool written) {
        if (*alive)
            done(written);
    });
}

ShareNotchModel::Status ShareNotchModel::copyFailure() const
{
    // Without a card nothing could have been copied, which is a failure of the card; with one, the
    // copying itself did not succeed.
    return m_image.peek().isNull() ? Status::Failed : Status::NotCopied;
}

void ShareNotchModel::copy()
{
    copyImage([this](bool copied) { showStatus(copied ? Status::Copied : copyFailure()); });
}

QString ShareNotchModel::postText()
{
    return QCoreApplication::translate("ShareNotchModel", "My notch finally has a job. 🐦 Lumrik for Linux",
                                       "the suggested post on X");
}

void ShareNotchModel::postOnX()
{
    copyImage([this](bool copied) {
        if (!copied) {
            showStatus(copyFailure());
            return;
        }
        // The page opens only after the clipboard holds the card, so the user can paste it there
        // at once.
        const QUrl url = postIntentURL(postText(), m_services.site);
        if (m_services.openURL)
            m_services.openURL(url);
        else
            QDesktopServices::openUrl(url);
        showStatus(Status::CopiedForPost);
    });
}

QUrl ShareNotchModel::postIntentURL(const QString& text, const QUrl& link)
{
    // Encoded by hand so that separators inside the text cannot split the query: "a b&c" becomes
    // "text=a%20b%26c". The link is already encoded once and is encoded again as a value, so its
    // "%20" becomes "%2520" and one decoding gives back the original link.
    QByteArray query = "text=" + percentEncoded(text);
    if (!link.isEmpty())
        query += "&url=" + percentEncoded(link.toString(QUrl::FullyEncoded));
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(kPostHost);
    url.setPath(QStringLiteral("/intent/post"));
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    // The fallback opens the post page without text or link.
    if (!url.isValid())
        return QUrl(QStringLiteral("https://%1/intent/post").arg(kPostHost));
    return url;
}

QString ShareNotchModel::proposedFileName()
{
    return QCoreApplication::translate("ShareNotchModel", "My Lumrik notch.png",
                                       "the saved image's file name");
}

bool ShareNotchModel::saveTo(const QString& path)
{
    const QByteArray png = pngData();
    if (png.isEmpty()) {
        showStatus(Status::Failed);
        return false;
    }
    // Checked before the success status, so Saved appears only once the file has been replaced.
    const auto written = replaceFile(path, png);
    if (!written) {
        qCWarning(log::app, "Share your notch: saving the card failed: %s",
                  qUtf8Printable(log::priv(written.error().message)));
        showStatus(Status::Failed);
        return false;
    }
    showStatus(Status::Saved);
    return true;
}

void ShareNotchModel::showStatus(Status status)
{
    m_status.set(status);
    // Each status gets its own full time, counted from its own call: Saved shown 3 seconds after
    // Copied is due to clear at second 7, not at second 4.
    m_statusTask =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(statusSeconds(status), [this] {
            // Emptied before the status is cleared: if an observer reacted to the clearing with a
            // new showStatus(), emptying afterwards would discard the new task.
            m_statusTask = ScheduledTask();
            m_status.set(std::nullopt);
        }));
}

} // namespace lumrik
