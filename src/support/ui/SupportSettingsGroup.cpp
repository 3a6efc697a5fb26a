/*
 * Builds the support rows from top to bottom and connects them by callbacks to the settings, the
 * feedback controller and the crash reporter. The rows hold no decision of their own: toggles read
 * and write the settings, and buttons call the reporter. The consent question at the bottom is
 * driven the other way, by an observer that looks at the reporter's waiting reports. The callbacks
 * capture all three objects by reference, so these must outlive the group.
 */
#include "support/ui/SupportSettingsGroup.h"

#include "settings/SettingsManager.h"
#include "settings/ui/FadeVisible.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/CrashReporter.h"
#include "support/FeedbackController.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace lumrik {

namespace {
constexpr QColor kBlue{10, 132, 255};
constexpr QColor kOrange{255, 159, 10};
constexpr QColor kGreen{48, 209, 88};

// Gives the row's own subtitle when there is a site; without one, each row that asks gets the same
// sentence in its place.
QString unconfigured(const QString& subtitle, bool hasSite)
{
    if (hasSite)
        return subtitle;
    return QCoreApplication::translate("SupportSettingsGroup",
                                       "Not available in this build: nothing is sent.");
}
} // namespace

SupportSettingsGroup::SupportSettingsGroup(SettingsManager& settings, FeedbackController& feedback,
                                           CrashReporter& crashes, QWidget* parent)
    : SettingsGroup(QCoreApplication::translate("SupportSettingsGroup", "Support"), std::nullopt, parent)
{
    // Read once, while the group is built: the subtitles and the enabled state of the feedback row
    // do not follow a later change.
    const bool hasSite = crashes.hasSite();
    m_feedbackRow = new SettingsNavigationRow(
        QStringLiteral("bubble.left.and.bubble.right.fill"), kBlue,
        QCoreApplication::translate("SupportSettingsGroup", "Send Feedback"),
        unconfigured(QCoreApplication::translate("SupportSettingsGroup", "Report a bug or suggest an idea"),
                     hasSite),
        [&feedback] { feedback.present(); });
    // Nowhere to send it: the row says so and is not offered.
    m_feedbackRow->setEnabled(hasSite);
    addRow(m_feedbackRow);
    addRow(new SettingsDivider(56));
    // The row is given a reader and a writer instead of a value, so the setting remains the one
    // place where the choice is kept. Unlike the feedback row, the toggles are not disabled here
    // when there is no site.
    m_crashRow = new SettingsToggleRow(
        QStringLiteral("ladybug.fill"), kOrange,
        QCoreApplication::translate("SupportSettingsGroup", "Share crash reports"),
        unconfigured(QCoreApplication::translate(
                         "SupportSettingsGroup",
                         "If Lumrik crashes, send what went wrong in the app. Never your content."),
                     hasSite),
        [&settings] { return settings.shareCrashReports(); },
        [&settings](bool on) { settings.shareCrashReports.set(on); });
    addRow(m_crashRow);
    addRow(new SettingsDivider(56));
    m_usageRow = new SettingsToggleRow(
        QStringLiteral("chart.bar.fill"), kGreen,
        QCoreApplication::translate("SupportSettingsGroup", "Share anonymous usage counts"),
        unconfigured(QCoreApplication::translate(
                         "SupportSettingsGroup",
                         "Counts installs and welcome tour steps. Nothing about you or this computer."),
                     hasSite),
        [&settings] { return settings.shareUsageCounts(); },
        [&settings](bool on) { settings.shareUsageCounts.set(on); });
    addRow(m_usageRow);

    // The divider is kept as a member because it has to come and go with the consent row; left
    // visible alone, it would draw a line under the last toggle with nothing below it.
    m_consentDivider = new SettingsDivider(56);
    addRow(m_consentDivider);
    auto* buttons = new QWidget;
    // The buttons are made without a parent; adding them to this layout makes them children of the
    // widget it is installed on.
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(8);
    m_discard = SettingsButtonStyle::make(QCoreApplication::translate("SupportSettingsGroup", "Don’t Send"),
                                          SettingsButtonStyle::Kind::Secondary);
    m_send = SettingsButtonStyle::make(QCoreApplication::translate("SupportSettingsGroup", "Send"),
                                       SettingsButtonStyle::Kind::Primary);
    buttonLayout->addWidget(m_discard, 0, Qt::AlignVCenter);
    buttonLayout->addWidget(m_send, 0, Qt::AlignVCenter);
    // Neither click hides the row. It goes when the reporter's waiting list is empty, which the
    // observer below turns into a fade.
    connect(m_discard, &QPushButton::clicked, this, [&crashes] { crashes.discardAwaitingReports(); });
    connect(m_send, &QPushButton::clicked, this, [&crashes] { crashes.sendAwaitingReports(); });
    m_consentRow = new SettingsRow(
        QStringLiteral("exclamationmark.bubble.fill"), kOrange,
        QCoreApplication::translate("SupportSettingsGroup", "Lumrik quit unexpectedly"),
        QCoreApplication::translate("SupportSettingsGroup", "Send the crash report to help fix it?"),
        buttons);
    addRow(m_consentRow);
    // Both start hidden, and from here on only the observer below shows or hides them.
    m_consentDivider->hide();
    m_consentRow->hide();
    // The question fades in while crash logs wait for a decision and out once they are sent or discarded.
    m_consentObserver.follow([this, &crashes] {
        // One question stands for the whole list: with two reports waiting the row is shown once,
        // and it stays until none is left.
        const bool waiting = !crashes.awaitingConsent().isEmpty();
        fadeVisible(m_consentDivider, waiting);
        fadeVisible(m_consentRow, waiting);
    });
}

bool SupportSettingsGroup::isConsentRowShown() const
{
    // Asks about the fade's direction, because a row on its way out is still a visible widget
    // until the fade ends.
    return isFadeShown(m_consentRow);
}

} // namespace lumrik
