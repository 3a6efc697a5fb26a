#include "support/ui/SupportSettingsGroup.h"

#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/FeedbackController.h"

#include <QCoreApplication>
#include <QPushButton>

namespace lumrik {

namespace {} // namespace

SupportSettingsGroup::SupportSettingsGroup(SettingsManager& settings, FeedbackController& feedback,
                                           CrashReporter&, QWidget* parent)
    : SettingsGroup(QCoreApplication::translate("SupportSettingsGroup", "Support"), std::nullopt, parent)
{
    auto* send =
        SettingsButtonStyle::make(QCoreApplication::translate("SupportSettingsGroup", "Send Feedback…"),
                                  SettingsButtonStyle::Kind::Secondary);
    m_feedbackRow = new SettingsRow(
        QStringLiteral("paperplane.fill"), QColor(10, 132, 255),
        QCoreApplication::translate("SupportSettingsGroup", "Feedback"),
        QCoreApplication::translate("SupportSettingsGroup", "Tell us what works and what doesn't."), send);
    connect(send, &QPushButton::clicked, this, [&feedback] { feedback.present(); });
    addRow(m_feedbackRow);
    addRow(new SettingsDivider(56));
    addRow(new SettingsToggleRow(
        QStringLiteral("exclamationmark.bubble.fill"), QColor(255, 159, 10),
        QCoreApplication::translate("SupportSettingsGroup", "Share crash reports"),
        QCoreApplication::translate("SupportSettingsGroup", "Send a report when Lumrik quits unexpectedly"),
        [&settings] { return settings.shareCrashReports(); },
        [&settings](bool on) { settings.shareCrashReports.set(on); }));
    addRow(new SettingsDivider(56));
    addRow(new SettingsToggleRow(
        QStringLiteral("chart.xyaxis.line"), QColor(48, 209, 88),
        QCoreApplication::translate("SupportSettingsGroup", "Share usage counts"),
        QCoreApplication::translate("SupportSettingsGroup", "Anonymous counts of which features are used"),
        [&settings] { return settings.shareUsageCounts(); },
        [&settings](bool on) { settings.shareUsageCounts.set(on); }));
}

} // namespace lumrik
