/*
 * Shows the launch-at-login setting in two places, a group of the settings page and a switch for
 * onboarding, both working on a LaunchAtLogin model. A click only asks the model for the change;
 * the observer writes the model's state back to the switch, so a refused request does not leave it
 * showing a wish. Both views refresh the model when they are shown, and the settings group also
 * does so when the program becomes active again.
 */
#include "settings/ui/LaunchAtLoginViews.h"

#include "common/LaunchAtLogin.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsSwitch.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace lumrik {

namespace {

const QColor kGreen(52, 199, 89);

} // namespace

LaunchAtLoginSettingsGroup::LaunchAtLoginSettingsGroup(LaunchAtLogin& model, QWidget* parent)
    : SettingsGroup(QCoreApplication::translate("LaunchAtLogin", "Startup"), std::nullopt, parent),
      m_model(model)
{
    QWidget* control = nullptr;
    // Just one of the two controls is made. Without the feature m_toggle stays null, so callers of
    // toggle() have to check it, and m_unavailable being set is what showsUnavailableNote reports.
    if (m_model.isAvailable()) {
        m_toggle = new SettingsSwitch;
        m_toggle->setAccessibleName(QCoreApplication::translate("LaunchAtLogin", "Launch at login"));
        connect(m_toggle, &SettingsSwitch::clicked, this, [this](bool on) { m_model.setEnabled(on); });
        control = m_toggle;
    } else {
        m_unavailable =
            new QLabel(QCoreApplication::translate("LaunchAtLogin", "Available in the installed app"));
        SettingsStyle::styleText(m_unavailable, 12, QFont::Normal, 0.45);
        control = m_unavailable;
    }
    m_row = new SettingsRow(QStringLiteral("power"), kGreen,
                            QCoreApplication::translate("LaunchAtLogin", "Launch at login"), std::nullopt,
                            control);
    logPlaceForJourneys(control, m_toggle ? QStringLiteral("launchAtLogin")
                                          : QStringLiteral("launchAtLogin.unavailable"));
    addRow(m_row);

    auto* openFolder =
        SettingsButtonStyle::make(QCoreApplication::translate("LaunchAtLogin", "Open Autostart Folder"),
                                  SettingsButtonStyle::Kind::Secondary);
    connect(openFolder, &QPushButton::clicked, this, [] {
        // With the usual settings on Linux this is ~/.config/autostart. The folder need not exist
        // yet, so it is created before the file manager is asked to open it.
        const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                   .filePath(QStringLiteral("autostart"));
        QDir().mkpath(folder);
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    m_approvalDivider = new SettingsDivider(56);
    addRow(m_approvalDivider);
    m_approval =
        new SettingsRow(QString(), QColor(), QCoreApplication::translate("LaunchAtLogin", "Login Items"),
                        std::nullopt, openFolder);
    addRow(m_approval);

    // The user may have changed the autostart entry in another program meanwhile. A group that is
    // not visible skips this, as showEvent refreshes it later.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isVisible())
            m_model.refresh();
    });
    m_observer.follow([this] {
        const bool available = m_model.isAvailable();
        if (m_toggle)
            m_toggle->setChecked(m_model.isOn());
        m_row->setSubtitle(available ? std::optional(m_model.subtitle()) : std::nullopt);
        // Either reason is enough: an error message brings up the row even if the status does not
        // ask for approval. Without the feature neither does, and the subtitle is left out too.
        const bool approval = available && (m_model.status() == LaunchAtLogin::Status::requiresApproval ||
                                            m_model.errorMessage().has_value());
        m_approvalDivider->setVisible(approval);
        m_approval->setVisible(approval);
    });
}

bool LaunchAtLoginSettingsGroup::showsApprovalRow() const
{
    // isHidden tells the row's own state, so the answer holds even while the page around it is not
    // on screen.
    return !m_approval->isHidden();
}

bool LaunchAtLoginSettingsGroup::showsUnavailableNote() const
{
    return m_unavailable != nullptr;
}

void LaunchAtLoginSettingsGroup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The observer set up in the constructor carries what this finds to the switch and the rows.
    m_model.refresh();
}

LaunchAtLoginOnboardingToggle::LaunchAtLoginOnboardingToggle(LaunchAtLogin& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_toggle(nullptr)
{
    // The settings' switch, drawn for the dark window whatever the desktop's colours (the desktop's check
    // box is a light square there), after its label; the label is the switch's name to a screen reader.
    const QString text = QCoreApplication::translate("LaunchAtLogin", "Open Lumrik when you log in");
    auto* label = new QLabel(text, this);
    SettingsStyle::styleText(label, 13, QFont::Normal, 0.75);
    m_toggle = new SettingsSwitch(this); // after the label, as a screen reader reads them
    m_toggle->setAccessibleName(text);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(label, 0, Qt::AlignVCenter);
    layout->addWidget(m_toggle, 0, Qt::AlignVCenter);
    // Visibility is settled here once; the observer below follows only whether the switch is on.
    label->setVisible(m_model.isAvailable());
    m_toggle->setVisible(m_model.isAvailable());
    connect(m_toggle, &SettingsSwitch::clicked, this, [this](bool on) { m_model.setEnabled(on); });
    m_observer.follow([this] { m_toggle->setChecked(m_model.isOn()); });
}

void LaunchAtLoginOnboardingToggle::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model.refresh();
}

} // namespace lumrik
