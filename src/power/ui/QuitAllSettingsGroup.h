#pragma once

#include "platform/Observation.h"
#include "settings/ShortcutConflict.h"
#include "settings/ui/SettingsMotion.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <list>
#include <optional>

class QVBoxLayout;

namespace lumrik {

class DesktopShortcut;
class QuitAllService;
class SettingsGroup;
class SettingsManager;
class SettingsRebuiltBlock;

// The Quit All & Sleep group of the Extras page: the switch and, while it is on, the shortcut with its
// conflict warning, what happens after quitting and the applications kept open (added from the running
// ones, listed by their names).
class QuitAllSettingsGroup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDividerInset = 56;
    static constexpr int kRefreshMs = 3000;

    struct AppChoice {
        QString id;
        QString name;
        bool operator==(const AppChoice&) const = default;
    };

    // desktop: the desktop's own hold of the shortcut in a Wayland session (none in an X11 session).
    QuitAllSettingsGroup(SettingsManager& settings, QuitAllService& service,
                         ShortcutConflictInputs::Reader switcherShortcut, DesktopShortcut* desktop = nullptr,
                         QWidget* parent = nullptr);

    SettingsGroup* group() const { return m_group; }
    std::optional<QString> shortcutConflict() const;
    // Reads the running applications again (when the group comes on screen, then every few seconds while
    // it shows).
    void refreshRunningApps();
    const QList<AppChoice>& runningApps() const { return m_runningApps; }
    // The running applications not kept open yet.
    QList<AppChoice> addableApps() const;
    void addToKeepOpen(const QString& id);
    void removeFromKeepOpen(const QString& id);
    QString displayName(const QString& id) const;
    static QString afterActionSubtitle(int action);
    // The opacity the row of a kept-open app is drawn at now (it fades in on a spring when added); 1 at
    // rest, none when there is no such row.
    std::optional<double> keptRowOpacity(const QString& id) const;
    // The opacity of a removed app's row while it fades out and closes up on the list's spring; none once it
    // has gone (or when it went at once).
    std::optional<double> leavingRowOpacity(const QString& id) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fill(QVBoxLayout* rows);

    SettingsManager& m_settings;
    QuitAllService& m_service;
    ShortcutConflictInputs::Reader m_switcherShortcut;
    DesktopShortcut* m_desktop;
    SettingsGroup* m_group = nullptr;
    QList<AppChoice> m_runningApps;
    SettingsRebuiltBlock* m_rows = nullptr;
    // Reads the running applications again while the group shows (the desktop tells no launches).
    QTimer m_refresh;
    Observer m_afterObserver;
    // The app just added, whose row comes in when the rows are made again.
    std::optional<QString> m_justAdded;
    // The app whose row fades in as the rows below make room for it, on the list's spring: how far it has
    // come, and its row now (made again where it stands when the rows are).
    struct Arriving {
        QString id;
        double progress = 0;
        QPointer<QWidget> rows; // the row with its divider, opening
        QPointer<QWidget> row;
    };
    std::optional<Arriving> m_arriving;
    SettingsMotion::Tween m_arrivingMotion;
    // The apps just removed, from the top: where each row was among the kept ones, a picture of it (with its
    // divider) that fades out and closes up in its place, how far it has gone and that picture's row now
    // (made again where it stands when the rows are).
    struct Leaving {
        QString id;
        qsizetype index = 0;
        QPixmap picture;
        double progress = 0;
        QPointer<QWidget> row;
        SettingsMotion::Tween motion;
    };
    std::list<Leaving> m_leaving;
};

} // namespace lumrik
