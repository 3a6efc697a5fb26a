#include "app/ui/AutomationAccessViews.h"

#include "app/BrowserAutomationAccess.h"
#include "settings/ui/ServiceRow.h"
#include "settings/ui/SettingsButtonStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace lumrik {

namespace {

using SummaryKind = BrowserAutomationAccess::Summary::Kind;

const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

} // namespace

AutomationAccessControl::AutomationAccessControl(const QString& grantTitle, bool opensSettingsWithoutBrowser,
                                                 const QFont& allowedFont, BrowserAutomationAccess& access,
                                                 QWidget* parent)
    : QWidget(parent), m_access(access), m_opensSettingsWithoutBrowser(opensSettingsWithoutBrowser),
      m_allowed(new QLabel(QStringLiteral("✓ ") + QCoreApplication::translate("AutomationAccess", "Allowed"),
                           this)),
      m_grant(new QPushButton(grantTitle, this)),
      m_openSettings(new QPushButton(QCoreApplication::translate("AutomationAccess", "Open Settings"), this))
{
    SettingsButtonStyle::apply(m_grant, SettingsButtonStyle::Kind::Secondary);
    SettingsButtonStyle::apply(m_openSettings, SettingsButtonStyle::Kind::Secondary);
    m_allowed->setFont(allowedFont);
    QPalette green = m_allowed->palette();
    green.setColor(QPalette::WindowText, QColor(52, 199, 89));
    m_allowed->setPalette(green);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_allowed);
    layout->addWidget(m_grant);
    layout->addWidget(m_openSettings);

    connect(m_grant, &QPushButton::clicked, this, [this] {
        if (!m_access.isRequesting())
            m_access.requestAccess();
    });
    connect(m_openSettings, &QPushButton::clicked, this, [] { openAutomationSettings(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isVisible())
            m_access.refresh();
    });
    m_observer.follow([this] { render(); });
}

bool AutomationAccessControl::isGrantEnabled() const
{
    return m_grant->isEnabled();
}

void AutomationAccessControl::openAutomationSettings()
{}

void AutomationAccessControl::render()
{
    const auto summary = m_access.summary();
    const bool requesting = m_access.isRequesting();
    switch (summary.kind) {
    case SummaryKind::allowed:
        m_content = Content::allowed;
        break;
    case SummaryKind::needsConsent:
        m_content = Content::grantButton;
        break;
    case SummaryKind::blocked:
        m_content = Content::openSettingsButton;
        break;
    case SummaryKind::noBrowser:
        m_content = m_opensSettingsWithoutBrowser ? Content::openSettingsButton : Content::nothing;
        break;
    }
    m_allowed->setVisible(m_content == Content::allowed);
    m_grant->setVisible(m_content == Content::grantButton);
    m_grant->setEnabled(!requesting);
    m_openSettings->setVisible(m_content == Content::openSettingsButton);
}

void AutomationAccessControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_access.refresh();
    if (!m_watchingBus) {
        m_watchingBus = QDBusConnection::sessionBus().connect(
            kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
            SLOT(playerOwnerChanged(QString, QString, QString)));
    }
}

void AutomationAccessControl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_watchingBus) {
        QDBusConnection::sessionBus().disconnect(kBusService, kBusPath, kBusService,
                                                 QStringLiteral("NameOwnerChanged"), this,
                                                 SLOT(playerOwnerChanged(QString, QString, QString)));
        m_watchingBus = false;
    }
}

void AutomationAccessControl::playerOwnerChanged(const QString& name, const QString& oldOwner,
                                                 const QString& newOwner)
{
    // A player that starts or quits: an application launched or terminated.
    if (name.startsWith(QStringLiteral("org.mpris.MediaPlayer2.")) &&
        oldOwner.isEmpty() != newOwner.isEmpty())
        m_access.refresh();
}

BrowserAutomationRow::BrowserAutomationRow(BrowserAutomationAccess& access, QWidget* parent)
    : QWidget(parent), m_access(access)
{
    QFont allowedFont = font();
    allowedFont.setPixelSize(12);
    allowedFont.setWeight(QFont::Medium);
    m_control = new AutomationAccessControl(QCoreApplication::translate("AutomationAccess", "Grant access"),
                                            false, allowedFont, access);
    m_row =
        new ServiceRow(QStringLiteral("lock.shield"), Qt::gray,
                       QCoreApplication::translate("AutomationAccess", "Browser access"), m_control, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);
    m_observer.follow([this] {
        const auto summary = m_access.summary();
        QColor color;
        switch (summary.kind) {
        case SummaryKind::allowed:
            color = QColor(52, 199, 89);
            break;
        case SummaryKind::needsConsent:
            color = QColor(255, 149, 0);
            break;
        case SummaryKind::blocked:
            color = QColor(255, 59, 48);
            break;
        case SummaryKind::noBrowser:
            color = QColor(142, 142, 147);
            break;
        }
        m_row->setSymbol(summary.kind == SummaryKind::blocked ? QStringLiteral("exclamationmark.lock.fill")
                                                              : QStringLiteral("lock.shield"),
                         color);
        m_row->setSubtitle(BrowserAutomationAccess::statusText(summary));
    });
}

} // namespace lumrik
