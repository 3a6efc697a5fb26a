#pragma once

#include "common/AutomationPermission.h"
#include "platform/Observation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace lumrik {

class MusicSiteFilter;

// Whether the program may read the tabs of each running browser, for the settings and onboarding rows.
// Observable (browsers, isRequesting, and through summary() the filter's automation problem); GUI
// thread only.
class BrowserAutomationAccess : public QObject {
    Q_OBJECT
public:
    struct Browser {
        QString bundleID;
        QString name;
        AutomationPermission::Status status;
        friend bool operator==(const Browser&, const Browser&) = default;
    };
    struct RunningBrowser {
        QString bundleID;
        QString name;
    };

    struct Summary {
        enum class Kind { allowed, needsConsent, blocked, noBrowser };
        Kind kind = Kind::noBrowser;
        QStringList names;
        friend bool operator==(const Summary&, const Summary&) = default;
    };

    using RunningBrowsers = std::function<void(std::function<void(QList<RunningBrowser>)>)>;
    // Reads one browser's permission; with askUser the user may be asked first.
    using StatusProvider =
        std::function<void(const QString& bundleID, bool askUser, AutomationPermission::Completion)>;

    BrowserAutomationAccess(MusicSiteFilter& filter, RunningBrowsers runningBrowsers,
                            StatusProvider statusProvider, QObject* parent = nullptr);
    static BrowserAutomationAccess& shared();

    // The browsers with an MPRIS player on the session bus: one per browser, Chromium family only, sorted
    // by name.
    static void defaultRunningBrowsers(std::function<void(QList<RunningBrowser>)> completion);
    // The browser an MPRIS bus name belongs to, if it is one.
    static std::optional<RunningBrowser> browserForPlayer(const QString& busName);
    // Keeps one entry per browser (the first), Chromium family only, sorted by name.
    static QList<RunningBrowser> runningBrowserList(const QList<RunningBrowser>& candidates);

    QList<Browser> browsers() const { return m_browsers.get(); }
    bool isRequesting() const { return m_isRequesting.get(); }

    // Rebuilds browsers, asking each browser's status in turn; done runs when it is finished.
    void refresh(std::function<void()> done = {});
    // Asks the user for every browser not asked yet, then refreshes.
    void requestAccess(std::function<void()> done = {});

    Summary summary() const;
    QString statusText() const;
    static QString statusText(const Summary& summary);

private:
    void collect(QList<RunningBrowser> pending, QList<Browser> collected, std::function<void()> done);
    void apply(const QList<Browser>& fresh);

    MusicSiteFilter& m_filter;
    RunningBrowsers m_runningBrowsers;
    StatusProvider m_statusProvider;
    ObservationRegistrar m_registrar;
    Observed<QList<Browser>> m_browsers{m_registrar};
    Observed<bool> m_isRequesting{m_registrar, false};
};

} // namespace lumrik
