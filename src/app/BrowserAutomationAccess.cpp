/*
 * Keeps a list of the running Chromium-type browsers with their automation status and sums it up
 * in one line of text. A refresh finds the browsers, asks for their statuses one after another and
 * publishes the list in one go. A request for access first prompts for each undecided browser in
 * turn and then refreshes. The steps are callbacks that can arrive after this object is gone, so
 * they check a guarded pointer and then stop without calling done. The music site filter is tied
 * in both ways: status changes clear its cache, and a denial it met is added to the summary.
 */
#include "app/BrowserAutomationAccess.h"

#include "music/BrowserKind.h"
#include "music/MusicSiteFilter.h"
#include "platform/SharedInstance.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLocale>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace lumrik {

namespace {

using Kind = AutomationPermission::Status::Kind;

} // namespace

BrowserAutomationAccess::BrowserAutomationAccess(MusicSiteFilter& filter, RunningBrowsers runningBrowsers,
                                                 StatusProvider statusProvider, QObject* parent)
    : QObject(parent), m_filter(filter), m_runningBrowsers(std::move(runningBrowsers)),
      m_statusProvider(std::move(statusProvider))
{}

BrowserAutomationAccess& BrowserAutomationAccess::shared()
{
    return sharedInstance<BrowserAutomationAccess>([] {
        return new BrowserAutomationAccess(MusicSiteFilter::shared(),
                                           &BrowserAutomationAccess::defaultRunningBrowsers,
                                           &AutomationPermission::determine);
    });
}

std::optional<BrowserAutomationAccess::RunningBrowser>
BrowserAutomationAccess::browserForPlayer(const QString& busName)
{
    static const QString prefix = QStringLiteral("org.mpris.MediaPlayer2.");
    if (!busName.startsWith(prefix))
        return std::nullopt;
    // Only the part up to the next dot is looked up, because a player may append an instance to
    // its name: "chromium.instance42" after the prefix is looked up as "chromium".
    if (const auto browser = linuxBrowser(busName.mid(prefix.size()).section(QLatin1Char('.'), 0, 0)))
        return RunningBrowser{browser->bundleID, browser->name};
    return std::nullopt;
}

QList<BrowserAutomationAccess::RunningBrowser>
BrowserAutomationAccess::runningBrowserList(const QList<RunningBrowser>& candidates)
{
    QList<RunningBrowser> browsers;
    QSet<QString> seen;
    for (const RunningBrowser& candidate : candidates) {
        const auto kind = browserKind(candidate.bundleID);
        if (kind != BrowserKind::chromium)
            continue;
        // Several instances of one browser give the same identifier, so two Chromium players
        // become one entry. Letter case is ignored for the comparison, and the first candidate
        // keeps its spelling and name.
        const QString key = candidate.bundleID.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        browsers.push_back(
            {candidate.bundleID, candidate.name.isEmpty() ? candidate.bundleID : candidate.name});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Browsers whose names compare equal stay in the order they were found.
    std::stable_sort(browsers.begin(), browsers.end(),
                     [&collator](const RunningBrowser& a, const RunningBrowser& b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    return browsers;
}

// Asks the session bus for its names without blocking. Without a bus, completion is called before
// this returns; a failed call gives an empty list, just as if no browser were running.
void BrowserAutomationAccess::defaultRunningBrowsers(std::function<void(QList<RunningBrowser>)> completion)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        completion({});
        return;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    // The watcher has no parent and deletes itself in its own handler.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [completion = std::move(completion)](QDBusPendingCallWatcher* finished) {
                         const QDBusPendingReply<QStringList> reply = *finished;
                         QList<RunningBrowser> candidates;
                         if (!reply.isError()) {
                             for (const QString& name : reply.value()) {
                                 if (const auto browser = browserForPlayer(name))
                                     candidates.push_back(*browser);
                             }
                         }
                         finished->deleteLater();
                         completion(runningBrowserList(candidates));
                     });
}

void BrowserAutomationAccess::refresh(std::function<void()> done)
{
    QPointer<BrowserAutomationAccess> self(this);
    m_runningBrowsers([self, done = std::move(done)](QList<RunningBrowser> running) mutable {
        if (self)
            self->collect(std::move(running), {}, std::move(done));
    });
}

// Each call takes one browser off pending and hands the rest to the next call, so status queries
// do not overlap and the order is kept. With two browsers, the third call finds pending empty,
// applies the list and reports done.
void BrowserAutomationAccess::collect(QList<RunningBrowser> pending, QList<Browser> collected,
                                      std::function<void()> done)
{
    if (pending.isEmpty()) {
        apply(collected);
        if (done)
            done();
        return;
    }
    const RunningBrowser next = pending.takeFirst();
    QPointer<BrowserAutomationAccess> self(this);
    m_statusProvider(next.bundleID, false,
                     [self, next, pending = std::move(pending), collected = std::move(collected),
                      done = std::move(done)](AutomationPermission::Status status) mutable {
                         if (!self)
                             return;
                         collected.push_back({next.bundleID, next.name, status});
                         self->collect(std::move(pending), std::move(collected), std::move(done));
                     });
}

void BrowserAutomationAccess::apply(const QList<Browser>& fresh)
{
    const QList<Browser> old = m_browsers.peek();
    // An unchanged list is not published again, and the filter keeps its cache.
    if (fresh == old)
        return;
    // Only browsers in both lists count. If A stays granted and B newly appears, the list is
    // published but the cache stays; if A goes from granted to denied, the cache is cleared too.
    const bool statusChanged = std::any_of(fresh.begin(), fresh.end(), [&old](const Browser& browser) {
        return std::any_of(old.begin(), old.end(), [&browser](const Browser& previous) {
            return previous.bundleID == browser.bundleID && !(previous.status == browser.status);
        });
    });
    m_browsers.set(fresh);
    if (statusChanged)
        m_filter.setCache(std::nullopt);
}

void BrowserAutomationAccess::requestAccess(std::function<void()> done)
{
    // A request made while another is under way is dropped, and its done is not called.
    if (m_isRequesting.peek())
        return;
    m_isRequesting.set(true);
    // The undecided browsers are noted once, at the start, and shared by all steps. If there are
    // none, the first step goes straight to the refresh.
    auto pending = std::make_shared<QStringList>();
    for (const Browser& browser : m_browsers.peek()) {
        if (browser.status.kind == Kind::notDetermined)
            pending->push_back(browser.bundleID);
    }
    QPointer<BrowserAutomationAccess> self(this);
    auto finish = [self, done = std::move(done)] {
        if (!self)
            return;
        self->refresh([self, done] {
            if (!self)
                return;
            // Cleared here even if no status changed, unlike in apply(). The requesting flag falls
            // only now, after the new statuses are published, so no second request can start on
            // the old ones.
            self->m_filter.setCache(std::nullopt);
            self->m_isRequesting.set(false);
            if (done)
                done();
        });
    };
    // Each browser's consent prompt in turn; the answers show in the refresh. The pending answer holds
    // the step function, so nothing holds it once the last one has arrived.
    auto askNext = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakAsk = askNext;
    *askNext = [self, pending, finish, weakAsk] {
        if (pending->isEmpty()) {
            finish();
            return;
        }
        // This strong reference travels with the pending answer and keeps the step function alive
        // after requestAccess() returns. Capturing it in the function itself would form a cycle
        // that is never freed.
        const auto step = weakAsk.lock();
        if (!self || !step)
            return;
        const QString bundleID = pending->takeFirst();
        self->m_statusProvider(bundleID, true, [step](AutomationPermission::Status) { (*step)(); });
    };
    (*askNext)();
}

BrowserAutomationAccess::Summary BrowserAutomationAccess::summary() const
{
    QList<Browser> list = m_browsers.get();
    // A denial the filter ran into is shown even if that browser is not in the list. It joins a
    // local copy only, and the identifier is compared without regard to case so that no browser
    // appears twice.
    if (const auto issue = m_filter.automationIssue(); issue && issue->status.kind == Kind::denied) {
        const bool listed = std::any_of(list.begin(), list.end(), [&issue](const Browser& browser) {
            return browser.bundleID.compare(issue->bundleID, Qt::CaseInsensitive) == 0;
        });
        if (!listed)
            list.push_back({issue->bundleID, issue->appName, AutomationPermission::Status::denied()});
    }
    const auto namesWith = [&list](Kind kind) {
        QStringList names;
        for (const Browser& browser : list) {
            if (browser.status.kind == kind)
                names << browser.name;
        }
        return names;
    };
    // The order of these checks is the priority: blocked, then consent, then allowed. Only the
    // names of the winning kind are returned, so with A granted and B denied the summary is
    // blocked with B alone.
    if (const QStringList denied = namesWith(Kind::denied); !denied.isEmpty())
        return {Summary::Kind::blocked, denied};
    if (const QStringList consent = namesWith(Kind::notDetermined); !consent.isEmpty())
        return {Summary::Kind::needsConsent, consent};
    if (const QStringList granted = namesWith(Kind::granted); !granted.isEmpty())
        return {Summary::Kind::allowed, granted};
    // Reached with an empty list, and also when no listed browser has one of the three statuses
    // above.
    return {};
}

QString BrowserAutomationAccess::statusText() const
{
    return statusText(summary());
}

QString BrowserAutomationAccess::statusText(const Summary& summary)
{
    const QString names = QLocale().createSeparatedList(summary.names);
    switch (summary.kind) {
    case Summary::Kind::allowed:
        return QCoreApplication::translate("BrowserAutomationAccess",
                                           "Lumrik can check which tab plays in %1")
            .arg(names);
    case Summary::Kind::needsConsent:
        return QCoreApplication::translate("BrowserAutomationAccess",
                                           "Allow Lumrik to check which tab plays in %1")
            .arg(names);
    case Summary::Kind::blocked:
        return QCoreApplication::translate("BrowserAutomationAccess", "Blocked for %1").arg(names);
    // Leaves the switch for the text below it, which needs no names.
    case Summary::Kind::noBrowser:
        break;
    }
    return QCoreApplication::translate("BrowserAutomationAccess",
                                       "Open Chrome, Chromium or Brave to see their status");
}

} // namespace lumrik
