#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// The conditions a suggestion banner decision reads, afresh each time.
struct ClipboardBannerConditions {
    bool suggestInNotch = true;
    bool pageOpen = false;
    bool tourOrWelcomeUp = false;
    bool fullScreen = false;
    bool ownCopy = false;
    bool newerCopy = false;
    bool otherBannerUp = false;
    bool screenShared = false;
    bool operator==(const ClipboardBannerConditions&) const = default;
};

// The rate limit of suggestion banners: one banner per text in 300 s, 20 s between any two banners.
struct ClipboardBannerGate {
    struct Posted {
        size_t fingerprint = 0;
        QDateTime date;
        bool operator==(const Posted&) const = default;
    };
    struct Decision {
        enum class Kind { Wait, Decline, Show };
        Kind kind = Kind::Show;
        QString reason;
        bool operator==(const Decision&) const = default;
    };

    static constexpr qint64 kPerTextSeconds = 300;
    static constexpr qint64 kBetweenBannersSeconds = 20;
    static constexpr qsizetype kMaxPosted = 64;

    std::optional<QDateTime> lastPostedAt;
    QList<Posted> posted; // oldest first, one entry per fingerprint, at most 64

    bool operator==(const ClipboardBannerGate&) const = default;

    Decision decide(size_t fingerprint, const ClipboardBannerConditions& conditions,
                    const QDateTime& now) const;
    void record(size_t fingerprint, const QDateTime& now);
};

} // namespace lumrik
