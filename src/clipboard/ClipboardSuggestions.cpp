/*
 * Each copy made on the clipboard becomes a stored reading, and that reading may become a chip, a
 * result panel or a banner. A capture waits for a settle timer, is read on a pool thread, comes
 * back to the main thread to be stored, may go on to the model for its event, and is then offered
 * to the banner gate, which shows, declines or delays it. Actions write their progress and result
 * into the same stored entry. Entries are keyed by the item's fingerprint and share one revision
 * counter. Delayed callbacks hold a weak handle and look the entry up again, since object and item
 * may be gone by then.
 */
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ClipboardTranslator.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardItem.h"
#include "common/OutsideText.h"
#include "notch/NotchNotification.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTourSamples.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThreadPool>

namespace lumrik {

namespace {

// Both the notifications built here and the tests for "is the banner on screen ours" use this key,
// so the two must keep taking it from the same place.
QString bannerKey()
{
    return QString::fromLatin1(ClipboardSuggestions::kBannerKey);
}

} // namespace

// Takes effect once; a later call with another history is ignored. The history is kept as a plain
// pointer for copyOwnText, so it has to outlive the use of this object. The hooks hold the weak
// handle instead of `this`, so a history that outlives this object calls into nothing.
void ClipboardSuggestions::attach(ClipboardHistory& history)
{
    if (m_history)
        return;
    m_history = &history;
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    history.onCapture = [weak](const ClipboardItem& item) {
        if (const auto alive = weak.lock())
            (*alive)->handleCapture(item);
    };
    history.onItemsChanged = [weak](const QList<ClipboardItem>& items) {
        if (const auto alive = weak.lock())
            (*alive)->itemsChanged(items);
    };
    // Seeds the set of live fingerprints with what the history already holds. Until that set
    // exists, captured() cannot tell a removed item from a present one and lets both through.
    itemsChanged(history.items());
}

// The capture is recorded as the latest even when the feature is off, because bannerConditions
// compares against it to see whether an item has been overtaken. The previous value has to be read
// before it is overwritten.
void ClipboardSuggestions::handleCapture(const ClipboardItem& item)
{
    const std::optional<size_t> previous = m_latestCapture;
    setLatestCapture(item.fingerprint);
    if (!m_services.isEnabled()) {
        qCDebug(log::intelligence).noquote()
            << QStringLiteral("Copy [%1] not looked at: off").arg(ClipboardItem::logID(item.fingerprint));
        return;
    }
    // Copying A and then B drops the model requests and the waiting banner of A. Copying A twice
    // leaves them running, and only the settle step below starts again.
    if (!previous || *previous != item.fingerprint) {
        // The readings of earlier copies not answered yet are dropped; copying the same again keeps them.
        m_services.cancelAnalysis();
        cancelPendingBanner();
    }
    settle(item);
}

// Puts a short delay between the copy and its reading, then reads with the banner flag on. Without
// a scheduler there is nothing to wait with, so the reading starts at once.
void ClipboardSuggestions::settle(const ClipboardItem& item)
{
    if (!m_services.scheduler) {
        captured(item, {}, true);
        return;
    }
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    // While this is set, itemAppeared leaves the item alone. Otherwise a card shown during the
    // delay would start a second reading of the same copy.
    m_settlingFingerprint = item.fingerprint;
    m_settleTask =
        ScheduledTask(*m_services.scheduler, m_services.scheduler->schedule(kSettleSeconds, [weak, item] {
            // Cleared before the reading starts, so from here on the item no longer counts as
            // settling.
            if (const auto alive = weak.lock()) {
                (*alive)->m_settlingFingerprint.reset();
                (*alive)->captured(item, {}, true);
            }
        }));
}

// Drops the readings of items that left the history and refreshes the set that captured() checks.
// This is how entries in m_suggestions come to an end, so the history has to report removals for
// them to be freed.
void ClipboardSuggestions::itemsChanged(const QList<ClipboardItem>& items)
{
    QSet<size_t> live;
    for (const ClipboardItem& item : items)
        live.insert(item.fingerprint);
    const qsizetype before = m_suggestions.size();
    // While the guided tour shows its samples, their readings (of items never in the history) stay.
    const bool samplesShown = m_tourSamples.isActive();
    for (auto it = m_suggestions.begin(); it != m_suggestions.end();)
        it = samplesShown || live.contains(it.key()) ? std::next(it) : m_suggestions.erase(it);
    // The loop above can only remove, so an equal size means nothing changed and observers of the
    // revision are left in peace.
    if (m_suggestions.size() != before)
        m_revision.set(m_revision.peek() + 1);
    // Moved only after the loop, which still looks fingerprints up in it. It is replaced even
    // while samples are shown, so liveness checks stay current although the readings were kept.
    m_liveFingerprints = std::move(live);
    // An emptied history leaves nothing to suggest for: the copy still settling, the model
    // requests and the waiting banner all go. Without this a copy that was just cleared could
    // still come up in a banner.
    if (items.isEmpty()) {
        m_settleTask.cancel();
        m_settlingFingerprint.reset();
        m_services.cancelAnalysis();
        cancelPendingBanner();
    }
}

namespace {

// What a reading found, for the log: kinds and counts only.
QString findings(const ClipboardTextAnalysis& analysis)
{
    // Parts are collected in a fixed order and joined. A timed date, two links and foreign German
    // text give "date with time, 2 links, language de (foreign)"; a reading with no parts gives
    // "nothing".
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
    // Text marked both as JSON and as code is reported as JSON only.
    if (analysis.isJSON)
        parts << QStringLiteral("JSON");
    else if (analysis.looksLikeCode)
        parts << QStringLiteral("code");
    if (analysis.tidied)
        parts << QStringLiteral("tidy");
    return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral(", "));
}

} // namespace

// Images, files and links are finished before this returns; other text is read on a pool thread
// and finished later. `done` runs only after a reading has been stored, and for text it does not
// wait for the model's answer. `ignoreLiveness` marks items that are not in the history, such as
// tour samples.
void ClipboardSuggestions::captured(const ClipboardItem& item, std::function<void()> done, bool offerBanner,
                                    bool ignoreLiveness)
{
    const size_t fingerprint = item.fingerprint;
    // Holds `item` and `done` by reference, so it may be called only before this method returns.
    // The pool task must not use it and carries its own copies.
    const auto finish = [this, &item, offerBanner, &done] {
        stored(item, offerBanner);
        if (done)
            done();
    };
    // An unset live set means no history has reported yet, and then the check lets the item
    // through. The log line is kept to fresh copies, so cards that merely appeared do not fill the
    // log.
    if (!ignoreLiveness && m_liveFingerprints && !m_liveFingerprints->contains(fingerprint)) {
        if (offerBanner)
            qCDebug(log::intelligence).noquote()
                << QStringLiteral("Copy [%1] not looked at: no longer in the history")
                       .arg(ClipboardItem::logID(fingerprint));
        return;
    }
    if (item.kind == ClipboardItem::Kind::Image || item.kind == ClipboardItem::Kind::Files) {
        // Storing even an empty reading marks the item as looked at, so itemAppeared does not
        // schedule it again. A file copy ends up with no analysis, draft or translation and
        // therefore with no actions; an image gets the flag that text recognition needs.
        storeReading(fingerprint,
                     ClipboardSuggestion{item.kind == ClipboardItem::Kind::Image, {}, {}, false, {}, {}});
        finish();
        return;
    }
    // A copied link needs no text analysis. The reading holds exactly one link, and a tidied form
    // only if cleaning returned one; together these are what bannerKind looks for before it offers
    // a clean link.
    if (item.kind == ClipboardItem::Kind::Url) {
        ClipboardTextAnalysis analysis;
        analysis.links = {item.url};
        if (const std::optional<QUrl> cleaned = ClipboardTextAnalysis::cleanedLink(item.url))
            analysis.tidied = cleaned->toString();
        storeReading(fingerprint, ClipboardSuggestion{false, analysis, std::nullopt, false, {}, {}});
        finish();
        return;
    }
    // Everything the worker needs from the settings, the services and the clock is gathered here,
    // before the thread changes. The worker then has no reason to touch members, which are used
    // without a lock.
    const QString text = item.text;
    const QStringList languages = QLocale::system().uiLanguages();
    const QString targetLanguage = m_services.translationTarget();
    // An empty target language becomes "no target", which rules out both the translation chip and
    // the missing-language notice below.
    std::optional<QString> target;
    if (!targetLanguage.isEmpty())
        target = targetLanguage;
    const bool translationAllowed = m_services.allows(ClipboardAction::Translate);
    // The callable itself is copied and then called on the pool thread, so whatever is installed
    // as canTranslate has to cope with being called off the main thread.
    const auto canTranslate = m_services.canTranslate;
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc();
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    // The weak handle is only passed through here, not locked: the object belongs to the main
    // thread. The task owns copies of the item and text, so the caller's references may end while
    // it runs.
    QThreadPool::globalInstance()->start([weak, item, text, languages, target, translationAllowed,
                                          canTranslate, now, offerBanner, ignoreLiveness,
                                          done = std::move(done)] {
        ClipboardTextAnalysis analysis = ClipboardTextAnalysis::analyze(text, languages, target, now);
        std::optional<ClipboardEventDraft> draft = ClipboardEventDraft::make(text, analysis);
        // The cheap conditions come first, so canTranslate is asked only for foreign text with a
        // known language. With target "en", text read as foreign "de" asks for the pair de to en,
        // while text that is not foreign asks nothing.
        const bool translatable = translationAllowed && target && analysis.isForeignLanguage &&
                                  analysis.language && canTranslate &&
                                  canTranslate(*analysis.language, *target);
        // A language whose pair into the target is packaged but not installed.
        std::optional<QString> missingLanguage;
        if (translationAllowed && target && analysis.isForeignLanguage && analysis.language &&
            !translatable && ClipboardTranslator::packageFor(*analysis.language, *target))
            missingLanguage = analysis.language;
        // Queues the rest on the application object's thread. Suggestions, services and banners
        // are touched from there on, which is what lets them do without locks.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, item, analysis = std::move(analysis), draft = std::move(draft), translatable, offerBanner,
             ignoreLiveness, missingLanguage, done] {
                const auto alive = weak.lock();
                if (!alive)
                    return;
                ClipboardSuggestions& self = **alive;
                const QString id = ClipboardItem::logID(item.fingerprint);
                // Checked a second time because the item may have been removed while the worker
                // was reading. Storing now would bring back an entry that itemsChanged has already
                // erased, and it would stay until the next change of the history.
                if (!ignoreLiveness && self.m_liveFingerprints &&
                    !self.m_liveFingerprints->contains(item.fingerprint)) {
                    qCDebug(log::intelligence).noquote()
                        << QStringLiteral("Copy [%1] not looked at: removed from the history meanwhile")
                               .arg(id);
                    return;
                }
                qCDebug(log::intelligence).noquote()
                    << QStringLiteral("Read [%1]: %2").arg(id, findings(analysis));
                // Set only when this reading found a missing language; a reading without one
                // leaves the earlier notice in place.
                if (missingLanguage)
                    self.setMissingTranslationLanguage(missingLanguage);
                // Result and busy action are passed empty here because storeReading carries over
                // those of an existing entry.
                self.storeReading(item.fingerprint,
                                  ClipboardSuggestion{false, analysis, draft, translatable, {}, {}});
                // Samples of the tour (read regardless of the history) never go to the model.
                const std::optional<ClipboardEventDraft>& stored =
                    self.suggestion(item.fingerprint)->eventDraft;
                // The draft is read back from the store, not taken from the worker, since
                // storeReading may have kept one the model already refined. In that case the model
                // is not asked again and the reading goes straight on to its banner.
                if (!ignoreLiveness && stored && !stored->isRefined &&
                    self.m_services.allows(ClipboardAction::AddToCalendar))
                    self.refineEvent(item, *stored, offerBanner);
                else
                    self.stored(item, offerBanner);
                if (done)
                    done();
            },
            Qt::QueuedConnection);
    });
}

// Last step of a reading, reached with or without the model. Readings started by a card that
// appeared come with `offerBanner` false and end here silently. `this->` is needed because the
// parameter hides the method of the same name.
void ClipboardSuggestions::stored(const ClipboardItem& item, bool offerBanner)
{
    if (offerBanner && m_services.clock)
        this->offerBanner(item, false, m_services.clock->now());
}

// Asks the model to improve the detected draft. If the model is blocked, the detector's draft is
// final and goes to the banner step now. If a request for the same text is still open, nothing
// more is done, because its answer will finish the job. Otherwise eventRead takes over when the
// answer comes.
void ClipboardSuggestions::refineEvent(const ClipboardItem& item, const ClipboardEventDraft& draft,
                                       bool offerBanner)
{
    const size_t fingerprint = item.fingerprint;
    const QString id = ClipboardItem::logID(fingerprint);
    std::optional<QString> blocked = m_services.modelBlockReason();
    if (!blocked && !m_services.eventInsight)
        blocked = QStringLiteral("no model");
    if (blocked) {
        if (offerBanner)
            qCDebug(log::intelligence).noquote()
                << QStringLiteral(
                       "Event [%1]: the model won't read it (%2); the date detector's draft is used")
                       .arg(id, *blocked);
        stored(item, offerBanner);
        return;
    }
    // Holds the fingerprints with an open request. They are removed only in eventRead, so the
    // eventInsight service has to call back on failure too, with an empty insight; otherwise this
    // text would not be sent again.
    if (m_reading.contains(fingerprint)) {
        if (offerBanner)
            qCDebug(log::intelligence).noquote()
                << QStringLiteral("Copy [%1] not looked at: the same text is still being looked at").arg(id);
        return;
    }
    // Inserted before the request goes out, so that an answer given during the call finds the
    // entry and removes it.
    m_reading.insert(fingerprint);
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    // Only a settled copy may wait for its banner; the wait ends with the model's answer.
    if (offerBanner && m_services.scheduler && m_services.clock) {
        // Remembers whose provisional banner is waiting, so eventRead can cancel that one and
        // leave one belonging to a different copy alone.
        m_provisionalFingerprint = fingerprint;
        // If the model is slow, the detector's draft is offered first. A later answer then updates
        // the banner in place, through the branch in offerBanner for a banner that is already up.
        m_provisionalBanner = ScheduledTask(
            *m_services.scheduler, m_services.scheduler->schedule(kProvisionalBannerSeconds, [weak, item] {
                if (const auto alive = weak.lock()) {
                    ClipboardSuggestions& self = **alive;
                    self.m_provisionalFingerprint.reset();
                    self.offerBanner(item, true, self.m_services.clock->now());
                }
            }));
    }
    // Sent along as the time of the request, and used again in eventRead to log how long the
    // answer took.
    const QDateTime asked = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc();
    const ClipboardSuggestion* current = suggestion(fingerprint);
    std::optional<QDateTime> detectedStart;
    if (current && current->analysis && current->analysis->date)
        detectedStart = current->analysis->date->date;
    // Called last, once the open-request mark and the provisional timer are in place, so an
    // immediate answer can clear both. The callback owns a copy of the draft, because the
    // reference passed in may point into m_suggestions, which can change before the answer.
    m_services.eventInsight(
        item.text, detectedStart, asked,
        [weak, item, draft, asked, offerBanner](std::optional<IntelligenceInsight> insight) {
            if (const auto alive = weak.lock())
                (*alive)->eventRead(item, draft, insight, asked, offerBanner);
        });
}

// Closes the request and sorts the answer into three cases: no answer, no event found, or an event
// to merge. All of them end in the banner step, so a failed model costs the user the refinement
// but not the suggestion.
void ClipboardSuggestions::eventRead(const ClipboardItem& item, const ClipboardEventDraft& draft,
                                     const std::optional<IntelligenceInsight>& insight,
                                     const QDateTime& asked, bool offerBanner)
{
    const size_t fingerprint = item.fingerprint;
    m_reading.remove(fingerprint);
    // The slot may belong to another copy by now, or be empty because the provisional banner
    // already came up. Only this item's own timer is cancelled.
    if (m_provisionalFingerprint == fingerprint) {
        m_provisionalBanner.cancel();
        m_provisionalFingerprint.reset();
    }
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc();
    // Seconds with one decimal: an answer 2340 ms after the request is logged as 2.3.
    const QString seconds = QString::number(double(asked.msecsTo(now)) / 1000.0, 'f', 1);
    const QString id = ClipboardItem::logID(fingerprint);
    if (!insight) {
        qCDebug(log::intelligence).noquote()
            << QStringLiteral(
                   "Event [%1]: no reading from the model after %2 s (timed out, refused, paused or "
                   "superseded); the date detector's draft is used")
                   .arg(id, seconds);
    } else if (!insight->eventDraft) {
        qCDebug(log::intelligence).noquote()
            << QStringLiteral("Event [%1]: the model found no event (%2); the date detector's draft is used")
                   .arg(id, intelligenceInsightKindName(insight->kind));
    } else {
        const ClipboardEventDraft merged = draft.refined(*insight->eventDraft);
        // The merged draft is dropped if the item's entry has gone meanwhile; update() then
        // returns false and no success is logged. The banner step below finds no entry either and
        // stays quiet.
        const bool kept = update(fingerprint, [&merged](ClipboardSuggestion& s) {
            s.eventDraft = merged;
            // An open proposal shows the model's reading.
            if (s.result && std::holds_alternative<ClipboardActionResult::Event>(s.result->value))
                s.result = ClipboardActionResult{ClipboardActionResult::Event{merged}};
        });
        if (kept)
            qCDebug(log::intelligence).noquote()
                << QStringLiteral("Event [%1]: read by the model in %2 s").arg(id, seconds);
    }
    stored(item, offerBanner);
}

// The waiting banner was scheduled with the old services, so it is cancelled while they are still
// in place, before they are replaced.
void ClipboardSuggestions::setBannerServices(BannerServices services)
{
    cancelPendingBanner();
    m_services = std::move(services);
}

// Reads an item on demand when its card shows and no reading exists, for instance because it was
// copied while the feature was off. No banner follows, as the user is already looking at the item.
// For a sample the flag becomes `ignoreLiveness`, which also keeps it away from the model.
void ClipboardSuggestions::itemAppeared(const ClipboardItem& item, bool isSample)
{
    if (suggestion(item.fingerprint) || !m_services.isEnabled() ||
        m_settlingFingerprint == item.fingerprint || !m_services.scheduler)
        return;
    // Read a moment after the card shows, so sweeping over the list reads only where the pointer rests.
    // A sample of the tour is not in the history.
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    m_focusTask = ScheduledTask(*m_services.scheduler,
                                m_services.scheduler->schedule(kFocusSeconds, [weak, item, isSample] {
                                    if (const auto alive = weak.lock())
                                        (*alive)->captured(item, {}, false, isSample);
                                }));
}

void ClipboardSuggestions::storeReading(size_t fingerprint, ClipboardSuggestion suggestion)
{
    // A new reading of an item keeps the result on show, the action running and the model's reading
    // of its event (a refined draft is never read again).
    if (const ClipboardSuggestion* current = this->suggestion(fingerprint)) {
        suggestion.result = current->result;
        suggestion.busyAction = current->busyAction;
        // The refined draft survives only if the new reading found an event as well. If the new
        // reading has none, the old draft is not carried over.
        if (current->eventDraft && current->eventDraft->isRefined && suggestion.eventDraft)
            suggestion.eventDraft = current->eventDraft;
    }
    setSuggestion(fingerprint, std::move(suggestion));
}

// Every insertion into m_suggestions goes through here. Storing an equal value changes nothing and
// does not raise the revision, so reading the same item again does not wake observers.
void ClipboardSuggestions::setSuggestion(size_t fingerprint, ClipboardSuggestion suggestion)
{
    const auto it = m_suggestions.constFind(fingerprint);
    if (it != m_suggestions.cend() && it.value() == suggestion)
        return;
    m_suggestions.insert(fingerprint, std::move(suggestion));
    m_revision.set(m_revision.peek() + 1);
}

// Null means the item has not been read or its entry was dropped. The pointer leads into the
// container, so it must not be used after anything that may store or erase a suggestion; copy what
// is needed first.
const ClipboardSuggestion* ClipboardSuggestions::suggestion(size_t fingerprint) const
{
    const auto it = m_suggestions.constFind(fingerprint);
    return it == m_suggestions.cend() ? nullptr : &it.value();
}

// Chips for one item, in a fixed order. An item not read yet gets none, and switching the feature
// off hides them although the readings are kept.
QList<ClipboardAction> ClipboardSuggestions::actions(const ClipboardItem& item) const
{
    const ClipboardSuggestion* suggestion = this->suggestion(item.fingerprint);
    if (!suggestion || !m_services.isEnabled())
        return {};
    QList<ClipboardAction> actions;
    const std::optional<ClipboardEventDraft>& draft = suggestion->eventDraft;
    // A draft without a time of day is offered only once the model has refined it, so a bare date
    // found in some text does not bring up the chip. bannerKind tests the draft the same way;
    // change both together, or chip and banner will disagree.
    if (m_services.allows(ClipboardAction::AddToCalendar) && m_services.calendarUsable() && draft &&
        (!draft->isAllDay || draft->isRefined) && !draft->title.isEmpty())
        actions << ClipboardAction::AddToCalendar;
    if (m_services.allows(ClipboardAction::Translate) && suggestion->canTranslate)
        actions << ClipboardAction::Translate;
    if (suggestion->isImage && m_services.allows(ClipboardAction::TextFromImage))
        actions << ClipboardAction::TextFromImage;
    if (suggestion->analysis && suggestion->analysis->tidied && m_services.allows(ClipboardAction::Tidy))
        actions << ClipboardAction::Tidy;
    return actions;
}

// Keeps the latest own results with the newest last. Adding A to [A, B, C] gives [B, C, A], so a
// repeated result counts as fresh, and beyond the limit the oldest entry goes first.
// bannerConditions uses the list to recognise copies made here.
void ClipboardSuggestions::addOwnResult(size_t fingerprint)
{
    m_ownResultFingerprints.removeAll(fingerprint);
    m_ownResultFingerprints.append(fingerprint);
    while (m_ownResultFingerprints.size() > kMaxOwnResults)
        m_ownResultFingerprints.removeFirst();
}

// Puts text produced by an action on the clipboard without having it suggested on as if the user
// had copied it. This relies on equal text giving equal fingerprints whatever time is passed in.
// Empty text, or no attached history, does nothing.
void ClipboardSuggestions::copyOwnText(const QString& text)
{
    if (text.isEmpty() || !m_history)
        return;
    const QDateTime now = m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc();
    // Recorded before the copy: the copy comes back through the capture hook at once.
    addOwnResult(ClipboardItem::forTextOrLink(text, now).fingerprint);
    m_history->copyText(text);
}

// Names the chip a result belongs to, which lets perform() treat a second press as "close". A
// plain message belongs to no chip, so pressing the chip again after a failure runs the action
// again.
std::optional<ClipboardAction> ClipboardSuggestions::actionOf(const ClipboardActionResult& result)
{
    using R = ClipboardActionResult;
    if (std::holds_alternative<R::Translation>(result.value))
        return ClipboardAction::Translate;
    if (std::holds_alternative<R::Summary>(result.value))
        return ClipboardAction::Summarize;
    if (std::holds_alternative<R::RecognizedText>(result.value))
        return ClipboardAction::TextFromImage;
    if (std::holds_alternative<R::Event>(result.value) || std::holds_alternative<R::EventAdded>(result.value))
        return ClipboardAction::AddToCalendar;
    return std::nullopt;
}

// Changes an existing entry and never creates one; false means the item has no entry. The change
// is made on a copy so that setSuggestion can compare it with the old value and skip the revision
// if nothing differs.
bool ClipboardSuggestions::update(size_t fingerprint, const std::function<void(ClipboardSuggestion&)>& change)
{
    const ClipboardSuggestion* current = suggestion(fingerprint);
    if (!current)
        return false;
    ClipboardSuggestion changed = *current;
    change(changed);
    setSuggestion(fingerprint, std::move(changed));
    return true;
}

// The focus is set before the reveal service is called, so a page opened by that call can already
// find which item to show.
void ClipboardSuggestions::requestReveal(size_t fingerprint)
{
    setFocusRequest(fingerprint);
    if (m_services.reveal)
        m_services.reveal(fingerprint);
}

namespace {

// Takes literals marked with QT_TRANSLATE_NOOP where they are written and translates them at run
// time. The context there has to be the same "ClipboardSuggestions" as here, or the lookup misses
// and the English text is shown.
ClipboardActionResult message(const char* text)
{
    return {ClipboardActionResult::Message{QCoreApplication::translate("ClipboardSuggestions", text), {}}};
}

} // namespace

// A translation reported as done but with empty text is treated like a failure and shares the
// final message, so the panel does not open with nothing in it.
ClipboardActionResult ClipboardSuggestions::translationResult(const ClipboardTranslator::Outcome& outcome,
                                                              const QString& from, const QString& to)
{
    switch (outcome.kind) {
    case ClipboardTranslator::Kind::Translated:
        if (!outcome.text.isEmpty())
            return {ClipboardActionResult::Translation{outcome.text, from, to}};
        break;
    case ClipboardTranslator::Kind::NeedsDownload:
        return {ClipboardActionResult::Message{ClipboardTranslator::needsDownloadMessage(from, to), {}}};
    case ClipboardTranslator::Kind::Unsupported:
        return message(QT_TRANSLATE_NOOP("ClipboardSuggestions",
                                         "This language can\u2019t be translated on this computer."));
    case ClipboardTranslator::Kind::Failed:
        break;
    }
    return message(QT_TRANSLATE_NOOP("ClipboardSuggestions", "Couldn\u2019t translate this text."));
}

// Common frame for actions that answer later. It marks the entry busy, runs `work`, and gives it a
// callback that stores the result and ends the busy state. As perform() refuses a busy item,
// `work` has to call back on failure too while the entry exists, or the chips stay blocked.
void ClipboardSuggestions::runAction(
    const ClipboardItem& item, ClipboardAction action, bool reveal,
    const std::function<void(std::function<void(ClipboardActionResult)>)>& work)
{
    const size_t fingerprint = item.fingerprint;
    // Set before `work` starts, so an answer given during the call clears the mark and is not
    // overwritten by it. The old result goes now, which closes the panel while the action runs.
    update(fingerprint, [action](ClipboardSuggestion& s) {
        s.busyAction = action;
        s.result.reset();
    });
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    const QString id = ClipboardItem::logID(fingerprint);
    work([weak, fingerprint, reveal, action, id](ClipboardActionResult result) {
        const auto alive = weak.lock();
        // Written only while the item's suggestion still exists.
        if (!alive || !(*alive)->suggestion(fingerprint))
            return;
        qCDebug(log::intelligence).noquote()
            << QStringLiteral("%1 [%2]: %3")
                   .arg(ClipboardActions::rawValue(action), id,
                        std::holds_alternative<ClipboardActionResult::Message>(result.value)
                            ? QStringLiteral("no result")
                            : QStringLiteral("done"));
        (*alive)->update(fingerprint, [&result](ClipboardSuggestion& s) {
            s.busyAction.reset();
            s.result = std::move(result);
        });
        // Comes after the result is stored, so the revealed card has it to show.
        if (reveal)
            (*alive)->requestReveal(fingerprint);
    });
}

// Ignored for an item that has no reading, is busy with another action, or asks for an action that
// is not allowed. `suggestion` points into the store, so each branch copies what it needs before
// it changes anything.
void ClipboardSuggestions::perform(const ClipboardItem& item, ClipboardAction action, bool reveal)
{
    const ClipboardSuggestion* suggestion = this->suggestion(item.fingerprint);
    if (!suggestion || suggestion->busyAction || !m_services.allows(action))
        return;
    const size_t fingerprint = item.fingerprint;
    const QString id = ClipboardItem::logID(fingerprint);
    // The chip of the result on show closes it.
    if (suggestion->result && actionOf(*suggestion->result) == action) {
        closeResult(fingerprint);
        return;
    }
    const std::weak_ptr<ClipboardSuggestions*> weak = m_self;
    switch (action) {
    case ClipboardAction::AddToCalendar:
        // This only opens the proposal in the panel. The calendar is written to later, in
        // confirmEvent.
        if (suggestion->eventDraft) {
            const ClipboardEventDraft draft = *suggestion->eventDraft;
            update(fingerprint, [&draft](ClipboardSuggestion& s) {
                s.result = ClipboardActionResult{ClipboardActionResult::Event{draft}};
            });
            if (reveal)
                requestReveal(fingerprint);
        }
        break;
    case ClipboardAction::Tidy:
        if (suggestion->analysis && suggestion->analysis->tidied) {
            // Copied out first: both the reset below and the copy, which comes back through the
            // history hooks, can change the entry this text lives in.
            const QString tidied = *suggestion->analysis->tidied;
            update(fingerprint, [](ClipboardSuggestion& s) { s.result.reset(); });
            copyOwnText(tidied);
            qCDebug(log::intelligence).noquote() << QStringLiteral("Tidy [%1]: copied").arg(id);
            // The tidied text is an item of its own with its own fingerprint, so the new item is
            // revealed and not the one the action started from.
            if (reveal && m_services.clock)
                requestReveal(ClipboardItem::forTextOrLink(tidied, m_services.clock->now()).fingerprint);
        }
        break;
    case ClipboardAction::Translate: {
        if (!suggestion->analysis || !suggestion->analysis->language || !m_services.translate)
            break;
        const QString from = *suggestion->analysis->language;
        const QString to = m_services.translationTarget();
        const QString text = item.text;
        // The callable is copied, so the running action does not depend on m_services staying the
        // same.
        const auto translate = m_services.translate;
        runAction(item, action, reveal, [weak, translate, text, from, to, fingerprint](auto done) {
            translate(text, from, to,
                      [weak, done, from, to, fingerprint](const ClipboardTranslator::Outcome& outcome) {
                          const auto alive = weak.lock();
                          if (alive && outcome.kind == ClipboardTranslator::Kind::NeedsDownload) {
                              // The pair is packaged but not installed: no chip until it is, and the
                              // settings page names the language.
                              (*alive)->update(fingerprint,
                                               [](ClipboardSuggestion& s) { s.canTranslate = false; });
                              (*alive)->setMissingTranslationLanguage(from);
                          }
                          // Called whether or not the object is still alive; the callback from
                          // runAction makes that check itself and also drops the result if the
                          // entry is gone.
                          done(translationResult(outcome, from, to));
                      });
        });
        break;
    }
    case ClipboardAction::TextFromImage: {
        if (!suggestion->isImage || item.imageData.isEmpty() || !m_services.recognize)
            break;
        const auto recognize = m_services.recognize;
        const QByteArray image = item.imageData;
        runAction(item, action, reveal, [weak, recognize, image, fingerprint](auto done) {
            recognize(image, [weak, done, fingerprint](const ClipboardTextRecognizer::Outcome& outcome) {
                // Checked before anything else, so text from an image that has left the history
                // meanwhile does not replace what is on the clipboard.
                const auto alive = weak.lock();
                if (!alive || !(*alive)->suggestion(fingerprint))
                    return;
                using Kind = ClipboardTextRecognizer::Kind;
                if (outcome.kind == Kind::Unreadable) {
                    done(
                        message(QT_TRANSLATE_NOOP("ClipboardSuggestions", "Couldn\u2019t read this image.")));
                    return;
                }
                // Any outcome other than text counts as empty here, and so does recognised text of
                // zero length. Both lead to the "no text" message and leave the clipboard
                // untouched.
                const QString text = outcome.kind == Kind::Text ? outcome.text : QString();
                if (text.isEmpty()) {
                    done(message(QT_TRANSLATE_NOOP("ClipboardSuggestions", "No text found in this image.")));
                    return;
                }
                // The text goes on the clipboard as soon as it is read; the panel confirms it.
                (*alive)->setFocusRequest(fingerprint);
                (*alive)->copyOwnText(text);
                // Comes after the copy, which passes through the history. If that pushes the image
                // out, the callback finds no entry and only the panel is lost; the text is already
                // on the clipboard.
                done(ClipboardActionResult{ClipboardActionResult::RecognizedText{text}});
            });
        });
        break;
    }
    case ClipboardAction::Summarize:
        break;
    }
}

// Translations, summaries and recognised text can be copied. For other results `text` stays empty,
// which copyOwnText ignores. It is a copy of its own because copying may change the entry.
void ClipboardSuggestions::copyResult(size_t fingerprint)
{
    const ClipboardSuggestion* suggestion = this->suggestion(fingerprint);
    if (!suggestion || !suggestion->result)
        return;
    using R = ClipboardActionResult;
    const auto& value = suggestion->result->value;
    QString text;
    if (const auto* translation = std::get_if<R::Translation>(&value))
        text = translation->text;
    else if (const auto* summary = std::get_if<R::Summary>(&value))
        text = summary->text;
    else if (const auto* recognized = std::get_if<R::RecognizedText>(&value))
        text = recognized->text;
    copyOwnText(text);
}

// Works only while a proposal is on show. Once the event is added, the result is no longer a
// proposal, so a second confirmation does not add it twice.
void ClipboardSuggestions::confirmEvent(size_t fingerprint)
{
    const ClipboardSuggestion* suggestion = this->suggestion(fingerprint);
    if (!suggestion || !suggestion->result)
        return;
    const auto* event = std::get_if<ClipboardActionResult::Event>(&suggestion->result->value);
    if (!event)
        return;
    const ClipboardEventDraft draft = event->draft;
    std::optional<ClipboardActionResult> result = addEvent(fingerprint, draft);
    // No result means access was just asked for. The proposal then stays open, and the user can
    // confirm it again after answering.
    if (result)
        update(fingerprint, [&result](ClipboardSuggestion& s) { s.result = std::move(result); });
}

// Adds the event straight from the banner, without the panel step, and then reveals the outcome on
// the item's card.
void ClipboardSuggestions::addBannerEvent(const ClipboardItem& item, const ClipboardEventDraft& draft)
{
    const size_t fingerprint = item.fingerprint;
    // The banner's own draft is added even when the item has left the history meanwhile.
    std::optional<ClipboardActionResult> result = addEvent(fingerprint, draft);
    // When access was only just asked for, the proposal itself is shown on the card, so the event
    // can be confirmed there later.
    if (!result)
        result = ClipboardActionResult{ClipboardActionResult::Event{draft}};
    update(fingerprint, [&result](ClipboardSuggestion& s) {
        s.busyAction.reset();
        s.result = std::move(result);
    });
    requestReveal(fingerprint);
}

// Turns the outcome of the calendar call into what the panel shows. An empty return stands for
// "asked for access" alone, and the two callers handle it differently. Without an addEvent service
// the outcome counts as Unavailable.
std::optional<ClipboardActionResult> ClipboardSuggestions::addEvent(size_t fingerprint,
                                                                    const ClipboardEventDraft& draft)
{
    const ClipboardActions::AddEventOutcome outcome =
        m_services.addEvent ? m_services.addEvent(draft) : ClipboardActions::AddEventOutcome::Unavailable;
    std::optional<ClipboardActionResult> result;
    switch (outcome) {
    case ClipboardActions::AddEventOutcome::Added:
        result = ClipboardActionResult{ClipboardActionResult::EventAdded{draft}};
        break;
    case ClipboardActions::AddEventOutcome::AskedForAccess:
        break;
    case ClipboardActions::AddEventOutcome::Denied:
        result = message(
            QT_TRANSLATE_NOOP("ClipboardSuggestions", "Allow Lumrik to use your calendars, then try again."));
        break;
    case ClipboardActions::AddEventOutcome::Unavailable:
        result = message(QT_TRANSLATE_NOOP("ClipboardSuggestions", "No calendar folder to add events to."));
        break;
    case ClipboardActions::AddEventOutcome::Failed:
        result = message(QT_TRANSLATE_NOOP("ClipboardSuggestions", "Couldn\u2019t add the event."));
        break;
    }
    qCDebug(log::intelligence).noquote()
        << QStringLiteral("Event [%1]: %2")
               .arg(ClipboardItem::logID(fingerprint), outcome == ClipboardActions::AddEventOutcome::Added
                                                           ? QStringLiteral("added to the calendar")
                                                           : QStringLiteral("not added"));
    return result;
}

void ClipboardSuggestions::closeResult(size_t fingerprint)
{
    update(fingerprint, [](ClipboardSuggestion& s) { s.result.reset(); });
}

// Picks at most one banner, and the order of the tests is the priority: event, translation, JSON,
// link. A foreign text with a usable event therefore offers the calendar and not the translation.
// The same function serves first offers and retries, so a retry judges the reading as it stands
// then.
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
        // Only text with exactly one link gets this banner. With two links there is none, although
        // the Tidy chip may still be offered, as actions() does not count links.
        if (eventsAllowed && analysis.tidied && !analysis.isJSON && analysis.links.size() == 1)
            return ClipboardBannerKind{ClipboardBannerKind::CleanLink{}};
    }
    if (logReasons) {
        const QString line =
            QStringLiteral("No banner [%1]: %2")
                .arg(ClipboardItem::logID(item.fingerprint),
                     ClipboardBannerKind::noBannerReason(*suggestion, eventsAllowed, calendarUsable));
        // Every copy gets this line: it is detail, not news.
        qCDebug(log::intelligence).noquote() << line;
    }
    return std::nullopt;
}

// Needs a notification center; callers check for it first. The key says that the banner is one of
// ours but not for which item, so offerBanner compares the fingerprint as well.
bool ClipboardSuggestions::suggestionBannerIsUp() const
{
    const auto& current = m_services.center->queue().current;
    return current && current->key() == bannerKey();
}

// Collected afresh for each decision, so a waiting banner is judged by the state at the retry and
// not at the copy.
ClipboardBannerConditions ClipboardSuggestions::bannerConditions(const ClipboardItem& item) const
{
    ClipboardBannerConditions conditions;
    conditions.suggestInNotch = m_services.suggestInNotch();
    conditions.pageOpen = m_visiblePages > 0;
    conditions.tourOrWelcomeUp = m_services.tourOrWelcomeUp();
    conditions.fullScreen = m_services.fullScreen();
    conditions.ownCopy = m_ownResultFingerprints.contains(item.fingerprint);
    // If A is copied and then B, an offer for A finds B as the latest and counts as overtaken.
    // With no capture recorded, the item counts as overtaken too.
    conditions.newerCopy = !m_latestCapture || *m_latestCapture != item.fingerprint;
    const auto& current = m_services.center->queue().current;
    conditions.otherBannerUp = current && current->key() != bannerKey();
    conditions.screenShared = m_services.screenShared();
    return conditions;
}

// Entry point for a new banner and for changing one already up. `quiet` is used for the
// provisional offer and keeps the reason for having no banner out of the log, since the model's
// answer will bring another try.
void ClipboardSuggestions::offerBanner(const ClipboardItem& item, bool quiet, const QDateTime& now)
{
    if (!m_services.center || !m_services.scheduler || !m_services.clock)
        return;
    const std::optional<ClipboardBannerKind> kind = bannerKind(item, !quiet);
    if (!kind)
        return;
    const QString id = ClipboardItem::logID(item.fingerprint);
    // The banner for this item is still up, so the gate is not asked or told again. The same kind
    // with the same content needs nothing; otherwise it is posted again under the same key,
    // typically because the model refined the event.
    if (m_shownBanner && m_shownBanner->fingerprint == item.fingerprint && suggestionBannerIsUp()) {
        if (m_shownBanner->kind == *kind)
            return;
        m_shownBanner = ClipboardShownBanner{item.fingerprint, *kind};
        m_services.center->post(bannerNotification(*kind, item));
        qCDebug(log::intelligence).noquote()
            << QStringLiteral("Banner [%1]: updated with the model's reading").arg(id);
        return;
    }
    const ClipboardBannerGate::Decision decision = presentBanner(item, *kind, now);
    switch (decision.kind) {
    case ClipboardBannerGate::Decision::Kind::Wait:
        waitForBanner(item, decision.reason, now);
        break;
    case ClipboardBannerGate::Decision::Kind::Decline:
        qCDebug(log::intelligence).noquote() << QStringLiteral("No banner [%1]: %2").arg(id, decision.reason);
        break;
    case ClipboardBannerGate::Decision::Kind::Show:
        break;
    }
}

// Asks the gate and, on Show, posts the banner. The gate is told only about banners that are
// posted, so a wait or a refusal is not recorded as one shown. Both the first offer and the
// retries come through here.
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
        qCDebug(log::intelligence).noquote()
            << QStringLiteral("Banner [%1]: shown (%2)")
                   .arg(ClipboardItem::logID(item.fingerprint), kind.logLabel());
    }
    return decision;
}

// One banner can wait at a time, so a different item replaces the one waiting. A second wait for
// the same item changes nothing and keeps the first deadline, so repeated offers cannot prolong
// it.
void ClipboardSuggestions::waitForBanner(const ClipboardItem& item, const QString& reason,
                                         const QDateTime& now)
{
    if (m_pendingBannerFingerprint == item.fingerprint)
        return;
    cancelPendingBanner();
    qCDebug(log::intelligence).noquote()
        << QStringLiteral("Banner [%1]: waits, %2").arg(ClipboardItem::logID(item.fingerprint), reason);
    m_pendingBannerFingerprint = item.fingerprint;
    // addSecs takes whole seconds, so a fraction in the constant would be cut off: 2.5 would give
    // 2.
    retryBanner(item, now.addSecs(qint64(kWaitSeconds)));
}

// Schedules one more try and chains itself until the banner is shown, refused or out of time. The
// deadline is passed along unchanged. If, say, the retry step were 2 s and the wait 5 s, tries
// would come at 2, 4 and 6 s, and the last one may still show the banner before giving up.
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
            // The reading may have been dropped or changed while waiting; with nothing left to
            // offer, the wait ends.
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
                qCDebug(log::intelligence).noquote()
                    << QStringLiteral("No banner [%1]: %2").arg(id, decision.reason);
                break;
            case ClipboardBannerGate::Decision::Kind::Wait:
                if (now < deadline) {
                    self.retryBanner(item, deadline);
                    // Must return here: the call above has just stored the next try, and the
                    // clean-up after the switch would throw it away.
                    return;
                }
                qCDebug(log::intelligence).noquote()
                    << QStringLiteral("No banner [%1]: gave up waiting, %2").arg(id, decision.reason);
                break;
            }
            self.m_pendingBanner = ScheduledTask();
            // Frees the slot, so a later offer for the same item can wait again.
            self.m_pendingBannerFingerprint.reset();
        }));
}

// Task and fingerprint go together. If the fingerprint stayed behind, waitForBanner would take the
// item as still waiting and schedule nothing.
void ClipboardSuggestions::cancelPendingBanner()
{
    m_pendingBanner.cancel();
    m_pendingBannerFingerprint.reset();
}

// A banner still waiting is dropped first, even if none is up, so that it does not appear a moment
// later.
void ClipboardSuggestions::takeDownBanner()
{
    cancelPendingBanner();
    // dismiss() names no banner, so the key is checked beforehand; a notification from another
    // part of the app stays up.
    if (!m_services.center || !suggestionBannerIsUp())
        return;
    m_services.center->dismiss();
    m_shownBanner.reset();
    qCDebug(log::intelligence).noquote()
        << QStringLiteral("Banner taken down: the screen is shared or recorded");
}

// Builds the notification for one kind. The icon and button set first serve the two tidy kinds,
// while event and translation replace them. Copied text passes through OutsideText::forOneLine
// before it reaches a title or subtitle.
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
                .arg(OutsideText::forOneLine(event->draft.title));
        notification.subtitle = event->draft.timeText();
        actionTitle = QCoreApplication::translate("ClipboardSuggestions", "Add");
    } else if (const auto* translate = std::get_if<ClipboardBannerKind::Translate>(&kind.value)) {
        symbol = QStringLiteral("translate");
        notification.title = QCoreApplication::translate("ClipboardSuggestions", "Translate from %1?")
                                 .arg(ClipboardActions::languageName(translate->from));
        // Cut to 80 UTF-16 units before it is prepared for one line, so a very long copy does not
        // have to be processed whole.
        notification.subtitle = OutsideText::forOneLine(item.title().left(80));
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
    // Owns copies of the item and the kind, so the button works with what the banner showed. An
    // installed performAction takes over completely. Otherwise an event is added with the banner's
    // own draft, while the other kinds go through perform() and so need the item's reading to
    // exist still.
    action.perform = [weak, item, kind] {
        const auto alive = weak.lock();
        if (!alive)
            return;
        if ((*alive)->m_services.performAction)
            (*alive)->m_services.performAction(item.fingerprint, kind);
        else if (const auto* event = std::get_if<ClipboardBannerKind::Event>(&kind.value))
            (*alive)->addBannerEvent(item, event->draft);
        else
            (*alive)->perform(item, kind.action(), true);
    };
    notification.action = std::move(action);
    notification.showsCloseButton = true;
    // A tap on the banner only reveals the item; the action runs from the button alone.
    notification.onTap = NotchNotification::Perform{[weak, fingerprint] {
        if (const auto alive = weak.lock())
            (*alive)->requestReveal(fingerprint);
    }};
    notification.duration = std::chrono::seconds(6);
    notification.pausesOnHover = true;
    notification.priority = NotchNotification::Priority::Normal;
    notification.sound = NotchNotification::Sound::None;
    return notification;
}

} // namespace lumrik
