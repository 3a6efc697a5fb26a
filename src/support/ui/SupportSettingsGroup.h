#pragma once

#include "platform/Observation.h"
#include "settings/ui/SettingsGroup.h"

class QPushButton;

namespace lumrik {

class CrashReporter;
class FeedbackController;
class SettingsManager;
class SettingsRow;
class SettingsToggleRow;

// The "Support" group of the About page: the feedback form, whether crash reports and anonymous usage counts
// are shared (bound to their settings), and, while crash logs wait for a decision, whether to send them.
// Without a maker site (a source build) the rows say that nothing is sent.
class SupportSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    SupportSettingsGroup(SettingsManager& settings, FeedbackController& feedback, CrashReporter& crashes,
                         QWidget* parent = nullptr);
    SettingsRow* feedbackRow() const { return m_feedbackRow; }
    SettingsToggleRow* crashRow() const { return m_crashRow; }
    SettingsToggleRow* usageRow() const { return m_usageRow; }
    // The "quit unexpectedly" row with its two buttons, shown while reports await consent.
    SettingsRow* consentRow() const { return m_consentRow; }
    // Shown, or on its way in; one fading out counts as gone.
    bool isConsentRowShown() const;
    QPushButton* sendButton() const { return m_send; }
    QPushButton* discardButton() const { return m_discard; }

private:
    SettingsRow* m_feedbackRow = nullptr;
    SettingsToggleRow* m_crashRow = nullptr;
    SettingsToggleRow* m_usageRow = nullptr;
    QWidget* m_consentDivider = nullptr;
    SettingsRow* m_consentRow = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_discard = nullptr;
    Observer m_consentObserver;
};

} // namespace lumrik
