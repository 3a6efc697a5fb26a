#pragma once

#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "share/ShareCardPage.h"
#include "share/ShareNotchSnapshots.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class ClipboardMonitor;
class Clock;
class SettingsManager;

// The state behind the share window: which page the card shows, whether the song playing now may appear on
// it, the card (a placeholder at once, then the card with a picture of the notch) and the actions on it
// (copy, post on X, save) with the short-lived status each ends in. The notch is drawn with sample content
// only: the tour's made-up day and song, unless the user lets the song playing now show. GUI thread only.
class ShareNotchModel {
public:
    // NotCopied: there was a card, but the desktop did not let the program take the clipboard.
    enum class Status { CopiedForPost, Copied, Saved, Failed, NotCopied };

    struct Services {
        SettingsManager& settings;
        ShareNotchSnapshots& snapshots;
        Clock& clock;
        Scheduler& scheduler;
        // The program's clipboard writer, which says whether the desktop took the copy.
        ClipboardMonitor& clipboard;
        // Whether the player publishes a track, which may then show (observed; unset: never).
        std::function<bool()> hasTrack;
        // Opens a web address in the browser (unset: the desktop's default browser).
        std::function<void(const QUrl&)> openURL;
        // The product's web address that posts link to and the card's footer names (may be empty).
        QUrl site;
        // The sample content the card's notch shows at a moment: the guided tour's day, and its track
        // unless the card shows the song playing (sampleTrack false). Unset: none.
        std::function<NotchSamples(const QDateTime& now, bool sampleTrack)> samples;
    };

    explicit ShareNotchModel(Services services);
    ~ShareNotchModel();
    ShareNotchModel(const ShareNotchModel&) = delete;
    ShareNotchModel& operator=(const ShareNotchModel&) = delete;

    // How long each status stays.
    static double statusSeconds(Status status) { return status == Status::CopiedForPost ? 10 : 4; }
    // The card's pixel size and scale.
    static constexpr double renderScale = 2;

    const std::vector<ShareCardPage>& pages() const { return m_pages; }
    ShareCardPage page() const { return m_page.get(); }
    // A different page renders the card again.
    void setPage(ShareCardPage page);
    bool showsSong() const { return m_showsSong.get(); }
    void setShowsSong(bool shows);
    // The finished card; null while a render runs and after a failed one.
    const QImage& image() const { return m_image.get(); }
    // The card without a picture of the notch, shown while image is null.
    const QImage& placeholder() const { return m_placeholder.get(); }
    bool isRendering() const { return m_isRendering.get(); }
    const std::optional<Status>& status() const { return m_status.get(); }
    // The player publishes a track (observed).
    bool hasTrack() const { return m_services.hasTrack && m_services.hasTrack(); }
    // The music page shows the song playing now: music page, showsSong on and a track published.
    bool usesLiveSong() const;
    const QUrl& site() const { return m_services.site; }
    // What the window's motions run on.
    Clock& clock() const { return m_services.clock; }
    Scheduler& scheduler() const { return m_services.scheduler; }

    // A new render of the card for the current page; supersedes one in flight.
    void render();
    // Puts the card on the clipboard as image/png; done learns (now or later, never after the model has
    // gone) whether the clipboard holds it: false when there is nothing to copy or the desktop refused it.
    void copyImage(std::function<void(bool copied)> done);
    // The Copy Image button: copyImage, then the copied status once the desktop took it, else failed
    // (no card) or not copied.
    void copy();
    // Copies the card, then, once the clipboard holds it, opens X's post page with a suggested text and
    // the site.
    void postOnX();
    // The card as PNG bytes (empty without a card).
    QByteArray pngData() const;
    // Writes the card as a PNG at path atomically, then shows the saved or failed status.
    bool saveTo(const QString& path);
    // The file name a save proposes.
    static QString proposedFileName();
    void showStatus(Status status);

    // X's post page for text and link, every character but the unreserved ones percent-encoded.
    static QUrl postIntentURL(const QString& text, const QUrl& link);
    // The suggested post.
    static QString postText();
    // The page list for the module switches: crypto, music and calendar where on, else crypto alone.
    static std::vector<ShareCardPage> pagesFor(bool crypto, bool music, bool calendar);

private:
    void finishRender(ShareCardPage page, std::optional<ShareNotchImage> notch);
    // The status of a copy that did not reach the clipboard.
    Status copyFailure() const;

    Services m_services;
    ObservationRegistrar m_registrar;
    std::vector<ShareCardPage> m_pages;
    Observed<ShareCardPage> m_page{m_registrar, ShareCardPage::Crypto};
    Observed<bool> m_showsSong{m_registrar, false};
    Observed<QImage> m_image{m_registrar};
    Observed<QImage> m_placeholder{m_registrar};
    Observed<bool> m_isRendering{m_registrar, false};
    Observed<std::optional<Status>> m_status{m_registrar};
    std::unique_ptr<ShareNotchSnapshots::Job> m_renderJob;
    ScheduledTask m_statusTask;
    // Cleared when the model goes: a clipboard answer that comes later is dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
