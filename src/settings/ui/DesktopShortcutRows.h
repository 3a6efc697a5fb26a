#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Observation.h"
#include "settings/ui/ShortcutKeysRow.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace lumrik {

class DesktopShortcut;
class SettingsRow;
class SettingsToggleRow;

// The rows under one of the program's shortcuts where the desktop holds it (a Wayland session): on GNOME
// the switch that adds it to the desktop's keyboard shortcuts (the user's consent), on sway and the other
// desktops the line or command to add with a Copy button. Each comes with its divider and shows only where
// it applies; the widget follows the shortcut's keys, the consent and the desktop's answers. wayText is what
// the shortcut's own row says of the way its keys reach Lumrik, followed under observation as the desktop
// answers.
class DesktopShortcutRows : public QWidget {
    Q_OBJECT
public:
    struct Binding {
        std::function<ShortcutSpec()> keys;
        // The consent: whether the user agreed to have it added to the desktop's shortcuts.
        std::function<bool()> added;
        std::function<void(bool)> setAdded;
        // What the desktop runs for it, as a person types it ("lumrik --toggle-notch").
        QString request;
    };

    // desktop: the desktop's hold (none in an X11 session: no row shows).
    DesktopShortcutRows(DesktopShortcut* desktop, Binding binding, int dividerInset,
                        QWidget* parent = nullptr);

    // What the shortcut's row says of the way it reaches Lumrik in this session, read under observation.
    QString wayText(bool grabRefused) const;
    // The same for a desktop's hold as it stands: the X11 grab (desktop none; grabRefused: another program
    // holds the combination), or the desktop's own hold.
    static QString wayText(const DesktopShortcut* desktop, bool grabRefused);

    SettingsToggleRow* addedRow() const { return m_addedRow; }
    SettingsRow* lineRow() const { return m_lineRow; }
    // The line (or command) the Copy button copies; empty when there is none.
    QString lineToAdd() const { return m_lineText; }
    QPushButton* copyLineButton() const { return m_copyLine; }

private:
    void refresh();

    QPointer<DesktopShortcut> m_desktop;
    Binding m_binding;
    ObservationRegistrar m_registrar;
    // Counts the desktop's answers, so that wayText's readers hear of each.
    Observed<int> m_answers{m_registrar, 0};
    QWidget* m_addedDivider = nullptr;
    SettingsToggleRow* m_addedRow = nullptr;
    QWidget* m_lineDivider = nullptr;
    SettingsRow* m_lineRow = nullptr;
    QPushButton* m_copyLine = nullptr;
    QString m_lineText;
    Observer m_observer;
};

// A shortcut's Keys row and, where the desktop holds the shortcut, the desktop's rows under it, each after a
// divider. The Keys row shows keys.subtitle (a clash) first; without one, how the keys reach Lumrik where the
// desktop holds them, else hint. consent: the desktop rows' consent and request (their keys are the Keys
// row's).
ShortcutKeysRow* addShortcutKeysRows(QVBoxLayout* rows, const QString& title, ShortcutKeysRow::Binding keys,
                                     std::optional<QString> hint, DesktopShortcut* desktop,
                                     DesktopShortcutRows::Binding consent, int dividerInset);

} // namespace lumrik
