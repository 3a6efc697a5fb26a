#include "support/ui/SupportSettingsGroup.h"

#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/FeedbackController.h"

#include <QCoreApplication>
#include <QPushButton>

namespace lumrik {

namespace {
QString trText(const char* text)
{
    return QCoreApplication::translate("SupportSettingsGroup", text);
}
} // namespace

SupportSettingsGroup::SupportSettingsGroup(SettingsManager& settings, FeedbackController& feedback,
                                           CrashReporter&, QWidget* parent)
    : SettingsGroup(trText("Support"), std::nullopt, parent)
{
    auto* send = SettingsButtonStyle::make(trText("Send Feedback…"), SettingsButtonStyle::Kind::Secondary);
    m_feedbackRow = new SettingsRow(QStringLiteral("paperplane.fill"), QColor(10, 132, 255),
                                    trText("Feedback"), trText("Tell us what works and what doesn't."), send);
    connect(send, &QPushButton::clicked, this, [&feedback] { feedback.present(); });
    addRow(m_feedbackRow);
    addRow(new SettingsDivider(56));
    addRow(new SettingsToggleRow(
        QStringLiteral("exclamationmark.bubble.fill"), QColor(255, 159, 10), trText("Share crash reports"),
        trText("Send a report when Lumrik quits unexpectedly"),
        [&settings] { return settings.shareCrashReports(); },
        [&settings](bool on) { settings.shareCrashReports.set(on); }));
    addRow(new SettingsDivider(56));
    addRow(new SettingsToggleRow(
        QStringLiteral("chart.xyaxis.line"), QColor(48, 209, 88), trText("Share usage counts"),
        trText("Anonymous counts of which features are used"),
        [&settings] { return settings.shareUsageCounts(); },
        [&settings](bool on) { settings.shareUsageCounts.set(on); }));
}

} // namespace lumrik
