#include "clipboard/ClipboardSuggestions.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardItem.h"
#include "notch/NotchNotification.h"
#include "notch/NotchNotificationCenter.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThreadPool>

namespace lumrik {

namespace {

QString bannerKey()
{
    return QString::fromLatin1(ClipboardSuggestions::kBannerKey);
}

} // namespace

ClipboardSuggestions& ClipboardSuggestions::shared()
{
    return sharedInstance<ClipboardSuggestions>();
}

void ClipboardSuggestions::attach(ClipboardHistory& history)
{
    if (m_history)
        return;
    m_history = &history;
    history.onCapture = [this](const ClipboardItem& item) { captured(item); };
}

namespace {

// What a reading found, for the log: kinds and counts only.
QString findings(const ClipboardTextAnalysis& analysis)
{
    QStringList parts;
    if (analysis.date)
        parts << (analysis.date->hasTime ? QStringLiteral("date with time") : QStringLiteral("date"));
    if (analysis.ignoredDates > 0)
        parts << QStringLiteral("%1 dates out of range").arg(analysis.ignoredDates);
    if (!analysis.links.isEmpty())
        parts << QStringLiteral("%1 links").arg(analysis.links.size());
    if (analysis.address)
        parts << QStringLiteral("address");
    if (analysis.phoneNumber)
        parts << QStringLiteral("phone");
    if (analysis.hasTransitInformation)
        parts << QStringLiteral("transit");
    if (analysis.language)
        parts << QStringLiteral("language %1%2")
                     .arg(*analysis.language,
                          analysis.isForeignLanguage ? QStringLiteral(" (foreign)") : QString());
    if (analysis.isJSON)
        parts << QStringLiteral("JSON");
    else if (analysis.looksLikeCode)
        parts << QStringLiteral("code");
    if (analysis.tidied)
        parts << QStringLiteral("tidy");
    return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral(", "));
}

} // namespace

void ClipboardSuggestions::captured(const ClipboardItem& item, std::function<void()> done)
{
    const size_t fingerprint = item.fingerprint;
    setLatestCapture(fingerprint);
    cancelPendingBanner();
    if (item.kind == ClipboardItem::Kind::Image || item.kind == ClipboardItem::Kind::Files) {
        setSuggestion(fingerprint,
                      ClipboardSuggestion{item.kind == ClipboardItem::Kind::Image, {}, {}, false});
        if (done)
            done();
        return;
    }
    const QString text = item.kind == ClipboardItem::Kind::Url ? item.url.toString() : item.text;
    const QStringList languages = QLocale::system().uiLanguages();
    std::optional<QString> target;
    if (const QString chosen = SettingsManager::shared().intelligenceTranslateTarget(); !chosen.isEmpty())
        target = chosen;
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc();
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    QThreadPool::globalInstance()->start(
        [weak, fingerprint, text, languages, target, now, done = std::move(done)] {
            ClipboardTextAnalysis analysis = ClipboardTextAnalysis::analyze(text, languages, target, now);
            std::optional<ClipboardEventDraft> draft = ClipboardEventDraft::make(text, analysis);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weak, fingerprint, analysis = std::move(analysis), draft = std::move(draft), done] {
                    const auto alive = weak.lock();
                    if (!alive)
                        return;
                    qCInfo(log::intelligence).noquote()
                        << QStringLiteral("Read [%1]: %2")
                               .arg(ClipboardItem::logID(fingerprint), findings(analysis));
                    (*alive)->setSuggestion(fingerprint, ClipboardSuggestion{false, analysis, draft, false});
                    if (done)
                        done();
                },
                Qt::QueuedConnection);
        });
}

void ClipboardSuggestions::setBannerServices(BannerServices services)
{
    cancelPendingBanner();
    m_services = std::move(services);
}

void ClipboardSuggestions::itemAppeared(const ClipboardItem&, bool)
{}

void ClipboardSuggestions::setSuggestion(size_t fingerprint, ClipboardSuggestion suggestion)
{
    m_suggestions.insert(fingerprint, std::move(suggestion));
}

const ClipboardSuggestion* ClipboardSuggestions::suggestion(size_t fingerprint) const
{
    const auto it = m_suggestions.constFind(fingerprint);
    return it == m_suggestions.cend() ? nullptr : &it.value();
}

std::optional<ClipboardBannerKind> ClipboardSuggestions::bannerKind(const ClipboardItem& item,
                                                                    bool logReasons) const
{
    const ClipboardSuggestion* suggestion = this->suggestion(item.fingerprint);
    if (!suggestion)
        return std::nullopt;
    const bool eventsAllowed = m_services.allows(ClipboardAction::AddToCalendar);
    const bool translationAllowed = m_services.allows(ClipboardAction::Translate);
    const bool calendarUsable = m_services.calendarUsable();
    if (!suggestion->isImage && suggestion->analysis) {
        const ClipboardTextAnalysis& analysis = *suggestion->analysis;
        const std::optional<ClipboardEventDraft>& draft = suggestion->eventDraft;
        if (calendarUsable && eventsAllowed && draft && (!draft->isAllDay || draft->isRefined) &&
            !draft->title.isEmpty())
            return ClipboardBannerKind{ClipboardBannerKind::Event{*draft}};
        if (translationAllowed && suggestion->canTranslate && analysis.isForeignLanguage && analysis.language)
            return ClipboardBannerKind{ClipboardBannerKind::Translate{*analysis.language}};
        if (eventsAllowed && analysis.tidied && analysis.isJSON)
            return ClipboardBannerKind{ClipboardBannerKind::TidyJSON{}};
        if (eventsAllowed && analysis.tidied && !analysis.isJSON && analysis.links.size() == 1)
            return ClipboardBannerKind{ClipboardBannerKind::CleanLink{}};
    }
    if (logReasons) {
        const QString line =
            QStringLiteral("No banner [%1]: %2")
                .arg(ClipboardItem::logID(item.fingerprint),
                     ClipboardBannerKind::noBannerReason(*suggestion, eventsAllowed, calendarUsable));
        const bool nothingDated = !suggestion->eventDraft && suggestion->analysis &&
                                  !suggestion->analysis->date && suggestion->analysis->ignoredDates == 0;
        if (nothingDated)
            qCDebug(log::intelligence).noquote() << line;
        else
            qCInfo(log::intelligence).noquote() << line;
    }
    return std::nullopt;
}

bool ClipboardSuggestions::suggestionBannerIsUp() const
{
    const auto& current = m_services.center->queue().current;
    return current && current->key() == bannerKey();
}

ClipboardBannerConditions ClipboardSuggestions::bannerConditions(const ClipboardItem& item) const
{
    ClipboardBannerConditions conditions;
    conditions.suggestInNotch = m_services.suggestInNotch();
    conditions.pageOpen = m_visiblePages > 0;
    conditions.tourOrWelcomeUp = m_services.tourOrWelcomeUp();
    conditions.fullScreen = m_services.fullScreen();
    conditions.ownCopy = m_ownResultFingerprints.contains(item.fingerprint);
    conditions.newerCopy = !m_latestCapture || *m_latestCapture != item.fingerprint;
    const auto& current = m_services.center->queue().current;
    conditions.otherBannerUp = current && current->key() != bannerKey();
    conditions.screenShared = m_services.screenShared();
    return conditions;
}

void ClipboardSuggestions::offerBanner(const ClipboardItem& item, bool quiet, const QDateTime& now)
{
    if (!m_services.center || !m_services.scheduler || !m_services.clock)
        return;
    const std::optional<ClipboardBannerKind> kind = bannerKind(item, !quiet);
    if (!kind)
        return;
    const QString id = ClipboardItem::logID(item.fingerprint);
    if (m_shownBanner && m_shownBanner->fingerprint == item.fingerprint && suggestionBannerIsUp()) {
        if (m_shownBanner->kind == *kind)
            return;
        m_shownBanner = ClipboardShownBanner{item.fingerprint, *kind};
        m_services.center->post(bannerNotification(*kind, item));
        qCInfo(log::intelligence).noquote()
            << QStringLiteral("Banner [%1]: updated with the model's reading").arg(id);
        return;
    }
    const ClipboardBannerGate::Decision decision = presentBanner(item, *kind, now);
    switch (decision.kind) {
    case ClipboardBannerGate::Decision::Kind::Wait:
        waitForBanner(item, decision.reason, now);
        break;
    case ClipboardBannerGate::Decision::Kind::Decline:
        qCInfo(log::intelligence).noquote() << QStringLiteral("No banner [%1]: %2").arg(id, decision.reason);
        break;
    case ClipboardBannerGate::Decision::Kind::Show:
        break;
    }
}

ClipboardBannerGate::Decision ClipboardSuggestions::presentBanner(const ClipboardItem& item,
                                                                  const ClipboardBannerKind& kind,
                                                                  const QDateTime& now)
{
    const ClipboardBannerGate::Decision decision =
        m_bannerGate.decide(item.fingerprint, bannerConditions(item), now);
    if (decision.kind == ClipboardBannerGate::Decision::Kind::Show) {
        m_bannerGate.record(item.fingerprint, now);
        m_shownBanner = ClipboardShownBanner{item.fingerprint, kind};
        m_services.center->post(bannerNotification(kind, item));
        qCInfo(log::intelligence).noquote()
            << QStringLiteral("Banner [%1]: shown (%2)")
                   .arg(ClipboardItem::logID(item.fingerprint), kind.logLabel());
    }
    return decision;
}

void ClipboardSuggestions::waitForBanner(const ClipboardItem& item, const QString& reason,
                                         const QDateTime& now)
{
    if (m_pendingBannerFingerprint == item.fingerprint)
        return;
    cancelPendingBanner();
    qCInfo(log::intelligence).noquote()
        << QStringLiteral("Banner [%1]: waits, %2").arg(ClipboardItem::logID(item.fingerprint), reason);
    m_pendingBannerFingerprint = item.fingerprint;
    retryBanner(item, now.addSecs(qint64(kWaitSeconds)));
}

void ClipboardSuggestions::retryBanner(const ClipboardItem& item, const QDateTime& deadline)
{
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    m_pendingBanner = ScheduledTask(
        *m_services.scheduler, m_services.scheduler->schedule(kRetrySeconds, [weak, item, deadline] {
            const std::shared_ptr<ClipboardSuggestions*> alive = weak.lock();
            if (!alive)
                return;
            ClipboardSuggestions& self = **alive;
            const std::optional<ClipboardBannerKind> kind = self.bannerKind(item, true);
            if (!kind) {
                self.cancelPendingBanner();
                return;
            }
            const QDateTime now = self.m_services.clock->now();
            const ClipboardBannerGate::Decision decision = self.presentBanner(item, *kind, now);
            const QString id = ClipboardItem::logID(item.fingerprint);
            switch (decision.kind) {
            case ClipboardBannerGate::Decision::Kind::Show:
                break;
            case ClipboardBannerGate::Decision::Kind::Decline:
                qCInfo(log::intelligence).noquote()
                    << QStringLiteral("No banner [%1]: %2").arg(id, decision.reason);
                break;
            case ClipboardBannerGate::Decision::Kind::Wait:
                if (now < deadline) {
                    self.retryBanner(item, deadline);
                    return;
                }
                qCInfo(log::intelligence).noquote()
                    << QStringLiteral("No banner [%1]: gave up waiting, %2").arg(id, decision.reason);
                break;
            }
            self.m_pendingBanner = ScheduledTask();
            self.m_pendingBannerFingerprint.reset();
        }));
}

void ClipboardSuggestions::cancelPendingBanner()
{
    m_pendingBanner.cancel();
    m_pendingBannerFingerprint.reset();
}

void ClipboardSuggestions::takeDownBanner()
{
    cancelPendingBanner();
    if (!m_services.center || !suggestionBannerIsUp())
        return;
    m_services.center->dismiss();
    m_shownBanner.reset();
    qCInfo(log::intelligence).noquote()
        << QStringLiteral("Banner taken down: the screen is shared or recorded");
}

NotchNotification ClipboardSuggestions::bannerNotification(const ClipboardBannerKind& kind,
                                                           const ClipboardItem& item) const
{
    NotchNotification notification(bannerKey());
    QString symbol = QStringLiteral("wand.and.sparkles");
    QString actionTitle = QCoreApplication::translate("ClipboardSuggestions", "Tidy");
    if (const auto* event = std::get_if<ClipboardBannerKind::Event>(&kind.value)) {
        symbol = QStringLiteral("calendar.badge.plus");
        notification.title =
            QCoreApplication::translate("ClipboardSuggestions", "Add \u201c%1\u201d to Calendar?")
                .arg(event->draft.title);
        notification.subtitle = event->draft.timeText();
        actionTitle = QCoreApplication::translate("ClipboardSuggestions", "Add");
    } else if (const auto* translate = std::get_if<ClipboardBannerKind::Translate>(&kind.value)) {
        symbol = QStringLiteral("translate");
        notification.title = QCoreApplication::translate("ClipboardSuggestions", "Translate from %1?")
                                 .arg(ClipboardActions::languageName(translate->from));
        notification.subtitle = item.title().left(80);
        actionTitle = QCoreApplication::translate("ClipboardSuggestions", "Translate");
    } else if (std::holds_alternative<ClipboardBannerKind::TidyJSON>(kind.value)) {
        notification.title = QCoreApplication::translate("ClipboardSuggestions", "Tidy this JSON?");
        notification.subtitle =
            QCoreApplication::translate("ClipboardSuggestions", "Copies it neatly indented");
    } else {
        notification.title = QCoreApplication::translate("ClipboardSuggestions", "Clean this link?");
        notification.subtitle =
            QCoreApplication::translate("ClipboardSuggestions", "Copies it without tracking");
    }
    notification.icon =
        NotchNotification::SymbolIcon{symbol, QColor::fromRgbF(200 / 255.0f, 36 / 255.0f, 47 / 255.0f, 1)};
    notification.subtitleLineLimit = 1;
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    const size_t fingerprint = item.fingerprint;
    NotchNotification::Action action;
    action.title = actionTitle;
    if (std::holds_alternative<ClipboardBannerKind::Event>(kind.value))
        action.symbol = QStringLiteral("plus");
    action.perform = [weak, fingerprint, kind] {
        if (const auto alive = weak.lock(); alive && (*alive)->m_services.performAction)
            (*alive)->m_services.performAction(fingerprint, kind);
    };
    notification.action = std::move(action);
    notification.showsCloseButton = true;
    notification.onTap = NotchNotification::Perform{[weak, fingerprint] {
        if (const auto alive = weak.lock()) {
            (*alive)->setFocusRequest(fingerprint);
            if ((*alive)->m_services.reveal)
                (*alive)->m_services.reveal(fingerprint);
        }
    }};
    notification.duration = std::chrono::seconds(6);
    notification.pausesOnHover = true;
    notification.priority = NotchNotification::Priority::Normal;
    notification.sound = NotchNotification::Sound::None;
    return notification;
}

} // namespace lumrik
