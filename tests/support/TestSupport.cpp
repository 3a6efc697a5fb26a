/*
 * Gives tests a hit test over the accessibility tree, a bounded event loop wait, a clock and
 * scheduler shared across the process, and a settings store and notch log of their own.
 */
#include "support/TestSupport.h"

#include "common/AppLanguage.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace lumrik::test {

bool readsAt(QWidget& parent, const QWidget* layer, QPoint point)
{
    const QPoint global = parent.mapToGlobal(point);
    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(&parent);
    // childAt takes screen coordinates and answers the child there, so each step goes further
    // down; 32 steps bound the walk.
    for (int depth = 0; at && depth < 32; ++depth, at = at->childAt(global.x(), global.y()))
        if (at->object() == layer)
            return true;
    return false;
}

ManualClock& stillClock()
{
    static ManualClock clock;
    return clock;
}

ManualScheduler& stillFrames()
{
    static ManualScheduler frames{stillClock()};
    return frames;
}

void removeTranslators()
{
    AppLanguageSettings::removeTranslators(*qApp);
    AppLanguageSettings::installPluralForms(*qApp);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer guard;
    guard.start();
    while (!condition() && guard.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked again, so a condition met by the last round of events counts even past the timeout.
    return condition();
}

TempDefaults::TempDefaults() : m_defaults(std::make_unique<UserDefaults>(path()))
{}

std::unique_ptr<UserDefaults> TempDefaults::reopen()
{
    // Synced first, so the new store reads what the current one has set.
    m_defaults->sync();
    return std::make_unique<UserDefaults>(path());
}

NotchStateLog::NotchStateLog(NotchStateChanges& changes)
{
    // With m_context as receiver the connection ends when the log is destroyed, so the lambda
    // never runs on a dead log.
    QObject::connect(&changes, &NotchStateChanges::notchStateChanged, &m_context,
                     [this](const std::optional<QString>& screenID, bool open) {
                         m_changes.push_back({screenID, open});
                     });
}

} // namespace lumrik::test
