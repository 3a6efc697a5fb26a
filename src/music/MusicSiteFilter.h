#pragma once

#include "music/BrowserAutomationIssue.h"
#include "platform/Observation.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace lumrik {

// Decides whether a browser tab or an application counts as a music source. This holds what the
// browser-access model uses of it: the last automation problem met and the cached verdict.
class MusicSiteFilter {
public:
    struct CacheEntry {
        QString key;
        bool allowed = false;
        QDateTime expiresAt;
        friend bool operator==(const CacheEntry&, const CacheEntry&) = default;
    };

    static MusicSiteFilter& shared();

    std::optional<BrowserAutomationIssue> automationIssue() const { return m_automationIssue.get(); }
    void setAutomationIssue(std::optional<BrowserAutomationIssue> issue)
    {
        m_automationIssue.set(std::move(issue));
    }

    const std::optional<CacheEntry>& cache() const { return m_cache; }
    void setCache(std::optional<CacheEntry> entry) { m_cache = std::move(entry); }

private:
    ObservationRegistrar m_registrar;
    Observed<std::optional<BrowserAutomationIssue>> m_automationIssue{m_registrar};
    std::optional<CacheEntry> m_cache;
};

} // namespace lumrik
