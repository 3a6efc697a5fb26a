#pragma once

#include "common/AutomationPermission.h"

#include <QString>

namespace lumrik {

// The last problem the music-site filter met while reading a browser's tabs.
struct BrowserAutomationIssue {
    QString bundleID;
    QString appName;
    AutomationPermission::Status status;
    friend bool operator==(const BrowserAutomationIssue&, const BrowserAutomationIssue&) = default;
};

} // namespace lumrik
