/*
 * Shows one row per permission, with a state badge and at most one button, above a group on what
 * is stored on this computer. The constructor makes the rows once from PrivacyPermissions::all()
 * and keeps their widgets in m_rows; afterwards showStates() changes only badges, button styles
 * and one subtitle. It runs under an observer, so it follows the model's states. The model is
 * refreshed when the page shows and, until it hides, whenever the program becomes active again.
 * The static functions give each permission its texts, symbol, colour and related settings page.
 */
#include "onboarding/ui/PrivacySettingsContent.h"

#include "common/ui/NotchSymbol.h"
#include "onboarding/PrivacyStatusModel.h"
#include "platform/Log.h"
#include "settings/LumrikVersion.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsStyle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr int kDividerInset = 56;

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a permission is added. The empty string at the end is for a value outside the enum. subtitle(),
// symbol() and color() are built the same way.
QString PrivacySettingsContent::title(PrivacyPermission permission)
{
    switch (permission) {
    case PrivacyPermission::notifications:
        return QCoreApplication::translate("PrivacySettingsContent", "Notifications");
    case PrivacyPermission::calendars:
        return QCoreApplication::translate("PrivacySettingsContent", "Calendars");
    case PrivacyPermission::camera:
        return QCoreApplication::translate("PrivacySettingsContent", "Camera");
    case PrivacyPermission::accessibility:
        return QCoreApplication::translate("PrivacySettingsContent", "Accessibility");
    case PrivacyPermission::screenRecording:
        return QCoreApplication::translate("PrivacySettingsContent", "Screen Recording");
    // The visible title can differ from the enumerator: automation reads "Media players" and
    // fullDiskAccess "Files of other apps". Object names and log lines use rawValue() instead of
    // this text.
    case PrivacyPermission::automation:
        return QCoreApplication::translate("PrivacySettingsContent", "Media players");
    case PrivacyPermission::bluetooth:
        return QCoreApplication::translate("PrivacySettingsContent", "Bluetooth");
    case PrivacyPermission::localNetwork:
        return QCoreApplication::translate("PrivacySettingsContent", "Local Network");
    case PrivacyPermission::downloadsFolder:
        return QCoreApplication::translate("PrivacySettingsContent", "Downloads folder");
    case PrivacyPermission::fullDiskAccess:
        return QCoreApplication::translate("PrivacySettingsContent", "Files of other apps");
    }
    return {};
}

// Only the accessibility text uses switcherKeys; the others ignore it. The constructor calls this
// without keys, and showStates() later puts the current ones in. They are inserted after
// translation, so a translator may place %1 anywhere in the sentence.
QString PrivacySettingsContent::subtitle(PrivacyPermission permission, const QString& switcherKeys)
{
    switch (permission) {
    case PrivacyPermission::notifications:
        return QCoreApplication::translate(
            "PrivacySettingsContent",
            "Price alerts as desktop notifications, shown while a notification service runs.");
    case PrivacyPermission::calendars:
        return QCoreApplication::translate(
            "PrivacySettingsContent",
            "Your next events and meeting links in the Calendar module, and events you add from the "
            "clipboard. Lumrik reads the calendar folders you choose.");
    case PrivacyPermission::camera:
        return QCoreApplication::translate(
            "PrivacySettingsContent",
            "Face Unlock looks for your face for a few seconds at the lock screen. Frames are never saved.");
    case PrivacyPermission::accessibility:
        //: %1 is the window switcher's shortcut, such as Meta+Tab or Alt+Tab.
        return QCoreApplication::translate(
                   "PrivacySettingsContent",
                   "Face Unlock notices when you come back to the lock screen, and the window switcher takes "
                   "%1.")
            .arg(switcherKeys);
    case PrivacyPermission::screenRecording:
        return QCoreApplication::translate(
            "PrivacySettingsContent",
            "Window previews in the window switcher, taken only while it is open. Never saved.");
    case PrivacyPermission::automation:
        return QCoreApplication::translate(
            "PrivacySettingsContent",
            "Reads and controls what plays in your music apps and browsers, through the desktop's "
            "media player interface.");
    case PrivacyPermission::bluetooth:
        return QCoreApplication::translate(
            "PrivacySettingsContent",
            "Shows headphones and speakers as they connect, with their battery levels.");
    case PrivacyPermission::localNetwork:
        return QCoreApplication::translate("PrivacySettingsContent",
                                           "Finds AirPlay speakers while you choose where sound plays.");
    case PrivacyPermission::downloadsFolder:
        return QCoreApplication::translate(
            "PrivacySettingsContent",
            "“Download finished” banners: the name, size and preview of new files.");
    case PrivacyPermission::fullDiskAccess:
        return QCoreApplication::translate("PrivacySettingsContent",
                                           "Only to read timers from your clock app.");
    }
    return {};
}

// The onboarding page keeps its own symbols in rowText(), where bluetooth is "headphones", so a
// change here does not reach it.
QString PrivacySettingsContent::symbol(PrivacyPermission permission)
{
    switch (permission) {
    case PrivacyPermission::notifications:
        return QStringLiteral("bell.badge.fill");
    case PrivacyPermission::calendars:
        return QStringLiteral("calendar");
    case PrivacyPermission::camera:
        return QStringLiteral("camera.fill");
    case PrivacyPermission::accessibility:
        return QStringLiteral("accessibility");
    case PrivacyPermission::screenRecording:
        return QStringLiteral("rectangle.dashed.badge.record");
    case PrivacyPermission::automation:
        return QStringLiteral("gearshape.2.fill");
    case PrivacyPermission::bluetooth:
        return QStringLiteral("airpods.pro");
    case PrivacyPermission::localNetwork:
        return QStringLiteral("network");
    case PrivacyPermission::downloadsFolder:
        return QStringLiteral("arrow.down.circle.fill");
    case PrivacyPermission::fullDiskAccess:
        return QStringLiteral("externaldrive.fill");
    }
    return {};
}

// Some permissions share a colour, such as notifications and calendars, so the colour alone does
// not tell them apart. A value outside the enum gives an invalid QColor.
QColor PrivacySettingsContent::color(PrivacyPermission permission)
{
    switch (permission) {
    case PrivacyPermission::notifications:
    case PrivacyPermission::calendars:
        return SettingsColors::red;
    case PrivacyPermission::camera:
        return SettingsColors::green;
    case PrivacyPermission::accessibility:
    case PrivacyPermission::bluetooth:
        return SettingsColors::blue;
    case PrivacyPermission::screenRecording:
        return SettingsColors::pink;
    case PrivacyPermission::automation:
        return SettingsColors::orange;
    case PrivacyPermission::localNetwork:
        return SettingsColors::teal;
    case PrivacyPermission::downloadsFolder:
        return SettingsColors::cyan;
    case PrivacyPermission::fullDiskAccess:
        return SettingsColors::gray;
    }
    return {};
}

// The page of the settings window that holds the switch for a permission's feature. Here a default
// is enough: a permission without an entry simply gets no "Show Setting" button.
std::optional<SettingsSection> PrivacySettingsContent::settingSection(PrivacyPermission permission)
{
    switch (permission) {
    case PrivacyPermission::bluetooth:
    case PrivacyPermission::downloadsFolder:
        return SettingsSection::Notifications;
    default:
        return std::nullopt;
    }
}

// The model is kept as a reference and must outlive the page. Both functions may be empty: without
// showSection no "Show Setting" button is made, and without switcherKeys the accessibility
// subtitle stays as first built.
PrivacySettingsContent::PrivacySettingsContent(PrivacyStatusModel& model,
                                               std::function<void(SettingsSection)> showSection,
                                               QWidget* parent, std::function<QString()> switcherKeys)
    : QWidget(parent), m_model(model), m_switcherKeys(std::move(switcherKeys))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    m_permissions = new SettingsGroup(
        std::nullopt,
        QCoreApplication::translate(
            "PrivacySettingsContent",
            "Lumrik asks for a permission only when you click Allow in the welcome tour, or turn on or use "
            "the feature that needs it, and says why first. What these permissions reach is used on this "
            "computer and never sent anywhere."),
        this);
    // The order of this list is the order of the rows on the page.
    const QList<PrivacyPermission>& all = PrivacyPermissions::all();
    for (int i = 0; i < all.size(); ++i) {
        const PrivacyPermission permission = all[i];
        Row entry;
        auto* trailing = new QWidget;
        auto* trailingLayout = new QHBoxLayout(trailing);
        trailingLayout->setContentsMargins(0, 0, 0, 0);
        trailingLayout->setSpacing(10);
        entry.badge = new PermissionStateBadge(trailing);
        trailingLayout->addWidget(entry.badge, 0, Qt::AlignVCenter);
        // Only a permission the desktop has a say in, with a pane installed, gets the button.
        if (PrivacyPermissions::applies(permission, m_model.onX11()) &&
            PrivacyPermissions::canOpenSettings(permission)) {
            // Which button a row has is settled here once; later updates restyle this one but
            // never add or remove any.
            entry.button = SettingsButtonStyle::make(
                QCoreApplication::translate("PrivacySettingsContent", "Open Settings"),
                SettingsButtonStyle::Kind::Secondary);
            entry.button->setToolTip(QCoreApplication::translate(
                "PrivacySettingsContent", "Opens the desktop's settings for this permission"));
            entry.button->setFocusPolicy(Qt::TabFocus);
            // The rows' buttons share their text: a screen reader tells each by its permission, read
            // after the name.
            entry.button->setAccessibleDescription(title(permission));
            // The permission is captured by value, as the loop's variable is gone by the time of a
            // click.
            connect(entry.button, &QPushButton::clicked, this,
                    [permission] { PrivacyPermissions::openSettings(permission); });
            trailingLayout->addWidget(entry.button, 0, Qt::AlignVCenter);
        } else if (const auto section = settingSection(permission);
                   section && showSection && PrivacyPermissions::applies(permission, m_model.onX11())) {
            // Turned on, where the first run left it off, by its switch on another page.
            entry.showSetting = SettingsButtonStyle::make(
                QCoreApplication::translate("PrivacySettingsContent", "Show Setting"),
                SettingsButtonStyle::Kind::Secondary);
            // The tooltip names the page the button leads to. Bluetooth, for example, leads to
            // Notifications, but only where the desktop has no pane to open for it; otherwise the
            // branch above has already given it "Open Settings".
            entry.showSetting->setToolTip(SettingsSections::title(*section));
            entry.showSetting->setFocusPolicy(Qt::TabFocus);
            entry.showSetting->setAccessibleDescription(title(permission));
            // The function is copied and the section taken out of its optional now, since neither
            // the constructor's parameter nor the optional lasts until a click.
            connect(entry.showSetting, &QPushButton::clicked, this,
                    [showSection, section = *section] { showSection(section); });
            trailingLayout->addWidget(entry.showSetting, 0, Qt::AlignVCenter);
        }
        entry.row = new SettingsRow(symbol(permission), color(permission), title(permission),
                                    subtitle(permission), trailing);
        entry.row->setObjectName(QStringLiteral("privacy.") + PrivacyPermissions::rawValue(permission));
        m_permissions->addRow(entry.row);
        // Dividers stand only between rows: ten permissions get nine, and none follows the last.
        if (i + 1 < all.size())
            m_permissions->addRow(new SettingsDivider(kDividerInset));
        // The entry holds pointers, so this copy leads to the same widgets that were just placed
        // on the page.
        m_rows[permission] = entry;
    }
    layout->addWidget(m_permissions);

    m_storage = new SettingsGroup(
        QCoreApplication::translate("PrivacySettingsContent", "Stored on this computer"), std::nullopt, this);
    // A fixed text with nothing at its end. It is not entered in m_rows, so showStates() passes it
    // by.
    m_storage->addRow(new SettingsRow(
        QStringLiteral("key.fill"), SettingsColors::orange,
        QCoreApplication::translate("PrivacySettingsContent", "Login keyring"),
        QCoreApplication::translate(
            "PrivacySettingsContent",
            "Face Unlock's face template, in the Secret Service. Programs you run can read it."),
        nullptr));
    // The policy's row only where the maker's site is configured.
    if (const QUrl policy = VendorSite::privacyPolicyURL(); policy.isValid() && !policy.isEmpty()) {
        // Added together with the policy's row, so that the group does not end in a divider when
        // there is no address.
        m_storage->addRow(new SettingsDivider(kDividerInset));
        m_storage->addRow(new SettingsLinkRow(
            QStringLiteral("hand.raised.fill"), SettingsColors::blue,
            QCoreApplication::translate("PrivacySettingsContent", "Privacy Policy"),
            QCoreApplication::translate("PrivacySettingsContent",
                                        "What Lumrik reads, what it sends, and what it keeps"),
            policy));
    }
    layout->addWidget(m_storage);
    layout->addStretch();

    // Comes last because showStates() walks m_rows and sets the badges, which must all exist by
    // then.
    m_observer.follow([this] { showStates(); });
}

PrivacySettingsContent::~PrivacySettingsContent() = default;

// at() throws std::out_of_range for a permission without a row. The constructor enters each one in
// PrivacyPermissions::all(), so those can be asked for at any time; the three functions below rely
// on the same.
SettingsRow* PrivacySettingsContent::row(PrivacyPermission permission) const
{
    return m_rows.at(permission).row;
}

PermissionStateBadge* PrivacySettingsContent::badge(PrivacyPermission permission) const
{
    return m_rows.at(permission).badge;
}

// Null where the constructor gave the row no such button, so a caller has to check. A row never
// has both this and the "Show Setting" button.
QPushButton* PrivacySettingsContent::openSettingsButton(PrivacyPermission permission) const
{
    return m_rows.at(permission).button;
}

QPushButton* PrivacySettingsContent::showSettingButton(PrivacyPermission permission) const
{
    return m_rows.at(permission).showSetting;
}

// Brings the existing rows up to date without rebuilding them. As the observer's closure it asks
// the model and the switcher's keys afresh on each run, and running it again with nothing changed
// leaves the page as it was.
void PrivacySettingsContent::showStates()
{
    // The switcher's keys as they are now: a shortcut of one's own is named, not the built-in one.
    if (m_switcherKeys)
        if (const auto found = m_rows.find(PrivacyPermission::accessibility); found != m_rows.end())
            found->second.row->setSubtitle(subtitle(PrivacyPermission::accessibility, m_switcherKeys()));
    for (auto& [permission, entry] : m_rows) {
        const PermissionState state = m_model.state(permission);
        // Kept so that only a badge whose text really changes is logged, not every run of the
        // observer.
        const QString before = entry.badge->text();
        entry.badge->setState(state, PrivacyPermissions::applies(permission, m_model.onX11()));
        if (entry.badge->text() != before)
            qCDebug(log::settings).noquote()
                << QStringLiteral("Privacy %1: %2")
                       .arg(PrivacyPermissions::rawValue(permission), entry.badge->text());
        if (entry.button) {
            // A denied permission makes "Open Settings" stand out, since the desktop's settings
            // are the place to change that. Every other state, unknown included, sets the quiet
            // style, so the emphasis goes again once the permission is granted.
            SettingsButtonStyle::apply(entry.button, state == PermissionState::denied
                                                         ? SettingsButtonStyle::Kind::Primary
                                                         : SettingsButtonStyle::Kind::Secondary);
        }
    }
}

void PrivacySettingsContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // States may have changed while the page was hidden and nothing here was asking for them.
    m_model.refresh();
    // A second show event without a hide between them must not add a second connection, which
    // would refresh the model twice on each activation.
    if (!m_activation) {
        m_activation = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                               [this](Qt::ApplicationState state) {
                                   // Someone coming back from the desktop's settings, perhaps
                                   // opened by a row's own button, sees the new state without
                                   // reopening the page.
                                   if (state == Qt::ApplicationActive)
                                       m_model.refresh();
                               });
    }
}

// Ends the refreshing on activation while the page is out of sight. The handle is cleared because
// showEvent() tests it to decide whether to connect again; a hide without an earlier show does no
// harm, as disconnecting an empty handle does nothing.
void PrivacySettingsContent::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    disconnect(m_activation);
    m_activation = {};
}

} // namespace lumrik
