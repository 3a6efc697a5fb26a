/*
 * Builds the settings rows that tell how the desktop takes part in holding a shortcut, and joins
 * them to the row that records its keys. An observer reads the binding's keys and consent, and a
 * signal reports a changed status of the desktop; both end in refresh, which shows or hides the
 * GNOME switch and the line to copy. wayText turns the same way and status into one sentence,
 * which addShortcutKeysRows uses as the Keys row's subtitle when no clash is reported. The count
 * in m_answers links the two: the signal raises it, and wayText reads it so that its observers
 * hear of the change.
 */
#include "settings/ui/DesktopShortcutRows.h"

#include "common/Palette.h"
#include "platform/DesktopShortcut.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// The request's option without its dashes ("toggle-notch"), which names the rows' controls for journeys.
QString requestName(const QString& request)
{
    // Takes the part after the last space, so "lumrik --toggle-notch" gives "--toggle-notch", and
    // the loop then strips both dashes. A request without a space is used whole.
    QString name = request.section(QLatin1Char(' '), -1);
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

} // namespace

DesktopShortcutRows::DesktopShortcutRows(DesktopShortcut* desktop, Binding binding, int dividerInset,
                                         QWidget* parent)
    : QWidget(parent), m_desktop(desktop), m_binding(std::move(binding))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_addedDivider = new SettingsDivider(dividerInset);
    layout->addWidget(m_addedDivider);
    m_addedRow = new SettingsToggleRow(
        QString(), Palette::accentCoral,
        QCoreApplication::translate("GeneralSettings", "Add to GNOME’s keyboard shortcuts"),
        //: %1 is the command the custom shortcut runs, such as lumrik --toggle-notch.
        QCoreApplication::translate("GeneralSettings",
                                    "A custom shortcut of the desktop that runs %1; turned off, it is taken "
                                    "out again")
            .arg(m_binding.request),
        m_binding.added, m_binding.setAdded);
    layout->addWidget(m_addedRow);
    m_lineDivider = new SettingsDivider(dividerInset);
    layout->addWidget(m_lineDivider);
    m_copyLine = SettingsButtonStyle::make(QCoreApplication::translate("GeneralSettings", "Copy"),
                                           SettingsButtonStyle::Kind::Secondary);
    connect(m_copyLine, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_lineText); });
    m_lineRow = new SettingsRow(QString(), Palette::accentCoral,
                                QCoreApplication::translate("GeneralSettings", "Desktop shortcut"),
                                std::nullopt, m_copyLine);
    layout->addWidget(m_lineRow);
    // Read from m_binding, because the parameter was moved from in the initializer list.
    const QString name = requestName(m_binding.request);
    logPlaceForJourneys(m_addedRow->toggle(), QStringLiteral("desktopShortcutAdded.") + name);
    logPlaceForJourneys(m_copyLine, QStringLiteral("desktopLineCopy.") + name);
    if (m_desktop)
        connect(m_desktop, &DesktopShortcut::statusChanged, this, [this] {
            // refresh does not read m_answers, so raising the count reaches the readers of wayText
            // but not these rows; the direct call brings them up to date.
            m_answers.set(m_answers.peek() + 1);
            refresh();
        });
    // Comes after the widgets are made, because refresh touches them.
    m_observer.follow([this] {
        (void)m_binding.keys();
        // The result is discarded: the call is there to be observed. refresh asks for the keys
        // itself but not for the consent, so without this read a change of consent alone would not
        // run it.
        if (m_binding.added)
            (void)m_binding.added();
        refresh();
    });
}

void DesktopShortcutRows::refresh()
{
    // The QPointer turns null when the desktop object is deleted; a refresh after that hides the
    // rows and empties the line.
    const DesktopShortcut* desktop = m_desktop;
    const bool gnome = desktop && desktop->way() == DesktopShortcut::Way::GnomeKeybinding;
    m_addedDivider->setVisible(gnome);
    m_addedRow->setVisible(gnome && desktop->status() != DesktopShortcut::Status::Unavailable);
    const ShortcutSpec keys = m_binding.keys ? m_binding.keys() : ShortcutSpec{};
    const QString text =
        desktop ? desktop->lineToAdd(static_cast<int>(keys.keyCode), keys.modifiers) : QString();
    // The line to add, always where the user adds the shortcut; through the portal only while it refuses.
    const bool line = desktop && (desktop->way() == DesktopShortcut::Way::SwayLine ||
                                  desktop->way() == DesktopShortcut::Way::Command ||
                                  (desktop->way() == DesktopShortcut::Way::Portal && !text.isEmpty()));
    m_lineDivider->setVisible(line);
    m_lineRow->setVisible(line);
    // Stored before the early return, so what lineToAdd gives follows the keys even while the row
    // is hidden.
    m_lineText = text;
    if (!line)
        return;
    // The line itself under the row's title, where it has the row's width; sway's also says where it goes.
    QString shown = text.isEmpty()
                        ? QCoreApplication::translate("GeneralSettings", "sway has no name for this key")
                        : text;
    // Added to the subtitle only; m_lineText keeps the bare line, so Copy does not put the path on
    // the clipboard.
    if (desktop->way() == DesktopShortcut::Way::SwayLine)
        shown +=
            QLatin1Char('\n') + QCoreApplication::translate("GeneralSettings", "In ~/.config/sway/config");
    m_lineRow->setSubtitle(shown);
    // Without a line the button is disabled, since a click would replace the clipboard's content
    // with an empty text.
    m_copyLine->setEnabled(!text.isEmpty());
}

// Reads the count only to be observed, then leaves the sentence to the static overload, which does
// not touch m_answers. Code that must hear of later answers has to call this one.
QString DesktopShortcutRows::wayText(bool grabRefused) const
{
    (void)m_answers.get();
    return wayText(m_desktop, grabRefused);
}

QString DesktopShortcutRows::wayText(const DesktopShortcut* desktop, bool grabRefused)
{
    using Way = DesktopShortcut::Way;
    using Status = DesktopShortcut::Status;
    // grabRefused counts only here; once there is a desktop object its own status decides and the
    // argument is ignored.
    if (!desktop) {
        return grabRefused ? QCoreApplication::translate("GeneralSettings",
                                                         "The desktop did not accept this combination. "
                                                         "Another program may use it.")
                           : QCoreApplication::translate(
                                 "GeneralSettings", "Lumrik holds it in every window of this X11 session");
    }
    // Short enough for two lines beside the recorder; the row below says the rest.
    const Status status = desktop->status();
    // Settled ahead of the switch, so the cases below need no wording for a request that is still
    // open.
    if (status == Status::Waiting)
        return QCoreApplication::translate("GeneralSettings", "Asking the desktop to hold it…");
    switch (desktop->way()) {
    // refresh shows neither the switch nor the line for Plasma, so this sentence is all the user
    // gets.
    case Way::Plasma:
        return status == Status::Held
                   ? QCoreApplication::translate(
                         "GeneralSettings", "Plasma holds it as one of its global shortcuts, in every window")
                   : QCoreApplication::translate(
                         "GeneralSettings",
                         "Plasma did not take it: it works only while an X11 window has the keyboard");
    // When the portal has not taken the shortcut, refresh may also show the line to add below,
    // provided there is a text for it.
    case Way::Portal:
        return status == Status::Held
                   ? QCoreApplication::translate("GeneralSettings",
                                                 "The desktop holds it through its portal, in every window")
                   : QCoreApplication::translate(
                         "GeneralSettings",
                         "The desktop’s portal did not take it: it works only while an X11 "
                         "window has the keyboard");
    // Three outcomes: held, settings missing, and otherwise not added yet, where the sentence
    // leads on to the switch in the row below.
    case Way::GnomeKeybinding:
        if (status == Status::Held)
            return QCoreApplication::translate("GeneralSettings",
                                               "GNOME holds it as one of its custom keyboard shortcuts, in "
                                               "every window");
        if (status == Status::Unavailable)
            return QCoreApplication::translate(
                "GeneralSettings", "GNOME’s keyboard shortcut settings are missing: it works only "
                                   "while an X11 window has the keyboard");
        return QCoreApplication::translate(
            "GeneralSettings", "Works only while an X11 window has the keyboard, until it is added to "
                               "GNOME’s shortcuts");
    case Way::SwayLine:
        // sway tells which configuration it runs; where it cannot be asked, the line is only offered.
        if (status == Status::Held)
            return QCoreApplication::translate("GeneralSettings",
                                               "sway holds it: the line is in its configuration, for every "
                                               "window");
        if (status == Status::Unavailable)
            return QCoreApplication::translate("GeneralSettings",
                                               "sway holds the shortcuts: add this line to its configuration "
                                               "and reload it");
        return QCoreApplication::translate(
            "GeneralSettings",
            "Works only while an X11 window has the keyboard, until this line is in sway’s "
            "configuration and sway is reloaded");
    // The status makes no difference here beyond the check for Waiting above.
    case Way::Command:
        return QCoreApplication::translate(
            "GeneralSettings", "This desktop holds the shortcuts: make one in its settings that runs "
                               "this command");
    }
    // Reached only by a way that none of the cases names.
    return {};
}

ShortcutKeysRow* addShortcutKeysRows(QVBoxLayout* rows, const QString& title, ShortcutKeysRow::Binding keys,
                                     std::optional<QString> hint, DesktopShortcut* desktop,
                                     DesktopShortcutRows::Binding consent, int dividerInset)
{
    // Taken before consent is moved into the desktop rows, as the name is needed again for the
    // Keys row.
    const QString name = requestName(consent.request);
    DesktopShortcutRows* desktopRows = nullptr;
    if (desktop) {
        // Copied while keys is still whole; it is moved into the Keys row further down. Both
        // widgets thus ask the same function for the keys.
        consent.keys = keys.get;
        desktopRows = new DesktopShortcutRows(desktop, std::move(consent), dividerInset);
    }
    // The caller's subtitle is moved into the closure before the closure takes its place, so the
    // clash check lives on inside it. The QPointer lets the closure outlive the desktop rows: once
    // they are gone, it falls back to hint.
    keys.subtitle = [clash = std::move(keys.subtitle), hint = std::move(hint),
                     way = QPointer<DesktopShortcutRows>(desktopRows)]() -> std::optional<QString> {
        // Tests whether there is a warning, not its text, so a clash wins over the two other
        // sentences.
        if (std::optional<QString> warning = clash ? clash() : std::nullopt)
            return warning;
        // Goes through the member wayText, so that the Keys row hears of the desktop's answers.
        return way ? std::optional(way->wayText(false)) : hint;
    };
    auto* row = new ShortcutKeysRow(title, std::move(keys));
    logPlaceForJourneys(row, QStringLiteral("shortcutKeys.") + name);
    rows->addWidget(new SettingsDivider(dividerInset));
    rows->addWidget(row);
    // No divider is added here, because the desktop rows bring their own.
    if (desktopRows)
        rows->addWidget(desktopRows);
    return row;
}

} // namespace lumrik
