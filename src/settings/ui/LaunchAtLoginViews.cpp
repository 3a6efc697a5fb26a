#include "settings/ui/LaunchAtLoginViews.h"

#include "common/LaunchAtLogin.h"
#include "common/Palette.h"
#include "settings/ui/ServiceRow.h"
#include "settings/ui/SettingsPlaceLog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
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
    : QWidget(parent), m_model(model),
      m_title(new QLabel(QCoreApplication::translate("LaunchAtLogin", "Startup"), this))
{
    QWidget* control = nullptr;
    if (m_model.isAvailable()) {
        m_toggle = new QCheckBox;
        connect(m_toggle, &QCheckBox::clicked, this, [this](bool on) { m_model.setEnabled(on); });
        control = m_toggle;
    } else {
        m_unavailable =
            new QLabel(QCoreApplication::translate("LaunchAtLogin", "Available in the installed app"));
        QFont font = m_unavailable->font();
        font.setPixelSize(12);
        m_unavailable->setFont(font);
        QPalette palette = m_unavailable->palette();
        palette.setColor(QPalette::WindowText, greyColor(1.0, 0.45));
        m_unavailable->setPalette(palette);
        control = m_unavailable;
    }
    m_row = new ServiceRow(QStringLiteral("power"), kGreen,
                           QCoreApplication::translate("LaunchAtLogin", "Launch at login"), control);
    logPlaceForJourneys(control, m_toggle ? QStringLiteral("launchAtLogin")
                                          : QStringLiteral("launchAtLogin.unavailable"));

    auto* openFolder = new QPushButton(QCoreApplication::translate("LaunchAtLogin", "Open Autostart Folder"));
    connect(openFolder, &QPushButton::clicked, this, [] {
        const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                   .filePath(QStringLiteral("autostart"));
        QDir().mkpath(folder);
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    auto* approvalRow = new ServiceRow(
        QString(), QColor(), QCoreApplication::translate("LaunchAtLogin", "Login Items"), openFolder);
    QPalette coral = approvalRow->palette();
    coral.setColor(QPalette::WindowText, Palette::accentCoral);
    approvalRow->setPalette(coral);
    m_approval = approvalRow;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_row);
    layout->addWidget(m_approval);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isVisible())
            m_model.refresh();
    });
    m_observer.follow([this] {
        const bool available = m_model.isAvailable();
        if (m_toggle)
            m_toggle->setChecked(m_model.isOn());
        m_row->setSubtitle(available ? m_model.subtitle() : QString());
        m_approval->setVisible(available && (m_model.status() == LaunchAtLogin::Status::requiresApproval ||
                                             m_model.errorMessage().has_value()));
    });
}

bool LaunchAtLoginSettingsGroup::showsApprovalRow() const
{
    return !m_approval->isHidden();
}

bool LaunchAtLoginSettingsGroup::showsUnavailableNote() const
{
    return m_unavailable != nullptr;
}

void LaunchAtLoginSettingsGroup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model.refresh();
}

LaunchAtLoginOnboardingToggle::LaunchAtLoginOnboardingToggle(LaunchAtLogin& model, QWidget* parent)
    : QWidget(parent), m_model(model),
      m_toggle(
          new QCheckBox(QCoreApplication::translate("LaunchAtLogin", "Open Lumrik when you log in"), this))
{
    QFont font = m_toggle->font();
    font.setPixelSize(13);
    m_toggle->setFont(font);
    QPalette palette = m_toggle->palette();
    palette.setColor(QPalette::WindowText, greyColor(1.0, 0.75));
    palette.setColor(QPalette::Highlight, Palette::brandCrimson);
    m_toggle->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toggle);
    m_toggle->setVisible(m_model.isAvailable());
    connect(m_toggle, &QCheckBox::clicked, this, [this](bool on) { m_model.setEnabled(on); });
    m_observer.follow([this] { m_toggle->setChecked(m_model.isOn()); });
}

void LaunchAtLoginOnboardingToggle::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model.refresh();
}

} // namespace lumrik
