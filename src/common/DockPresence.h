#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QWindow;

namespace lumrik {

// The kinds of the program's own ordinary windows.
enum class LumrikWindowKind { Settings, Onboarding, Share, Other };

// A snapshot of one window, as the presence rule sees it.
struct LumrikWindowTraits {
    qint64 number = 0;
    std::optional<QString> identifier;
    QString title;
    bool isPanel = false;
    bool isOrdinary = true;
    bool isVisible = false;
    bool isMiniaturized = false;
    bool hasParent = false;
    bool ignoresCycle = false;
    bool operator==(const LumrikWindowTraits&) const = default;

    static LumrikWindowTraits of(const QWindow* window);
};

// Whether the program shows as a regular application (while one of its own ordinary windows is open) or
// as a status-bar accessory, going back 0.4 s after the last one closed. Linux task bars list ordinary
// windows by themselves, so applying a policy is bookkeeping; the window switcher relies on the rule.
class DockPresence : public QObject {
    Q_OBJECT
public:
    enum class Policy { Regular = 0, Accessory = 1 };
    using WindowsProvider = std::function<QList<LumrikWindowTraits>()>;
    using PolicyApplier = std::function<bool(Policy)>;

    DockPresence(WindowsProvider windows, PolicyApplier applyPolicy, Scheduler& scheduler,
                 QObject* parent = nullptr);
    static DockPresence& shared();

    static constexpr const char* kIdentifierPrefix = "lumrik.window.";
    static constexpr double kLeaveDelay = 0.4;
    // The identifier a window of the kind carries, and the window property that holds it.
    static QString identifier(LumrikWindowKind kind);
    static constexpr const char* kIdentifierProperty = "lumrikWindowIdentifier";
    static void setIdentifier(QWindow* window, LumrikWindowKind kind);

    // The kinds of the windows that count as open own windows.
    static QSet<LumrikWindowKind> ownWindowKinds(const QList<LumrikWindowTraits>& windows);
    // Every window of the program, in its window order.
    static QList<LumrikWindowTraits> windowTraits();

    // The accessory policy, then (once) the window watch.
    void start();
    bool isStarted() const { return m_started; }
    // Called just before one of the program's windows is shown.
    void willShowWindow();
    void scheduleUpdate();
    void reconcile(const QSet<LumrikWindowKind>& kinds);
    void apply(Policy policy);

    std::optional<Policy> applied() const { return m_applied; }
    bool keepsDockIcon() const { return m_keepsDockIcon; }
    void setKeepsDockIcon(bool keeps) { m_keepsDockIcon = keeps; }
    bool hasPendingLeave() const { return m_leaveTask.isPending(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    WindowsProvider m_windows;
    PolicyApplier m_applyPolicy;
    Scheduler& m_scheduler;
    bool m_keepsDockIcon = false;
    std::optional<Policy> m_applied;
    bool m_started = false;
    bool m_isUpdateScheduled = false;
    ScheduledTask m_leaveTask;
};

} // namespace lumrik
