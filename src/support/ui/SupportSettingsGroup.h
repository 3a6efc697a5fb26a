#pragma once

#include "settings/ui/SettingsGroup.h"

namespace lumrik {

class CrashReporter;
class FeedbackController;
class SettingsManager;
class SettingsRow;

// The "Support" group of the About page: send feedback, and whether crash reports and usage counts are
// shared (bound to their settings).
class SupportSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    SupportSettingsGroup(SettingsManager& settings, FeedbackController& feedback, CrashReporter& crashes,
                         QWidget* parent = nullptr);
    SettingsRow* feedbackRow() const { return m_feedbackRow; }

private:
    SettingsRow* m_feedbackRow = nullptr;
};

} // namespace lumrik
