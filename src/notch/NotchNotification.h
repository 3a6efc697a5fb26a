#pragma once

#include "common/MarketDirection.h"
#include "settings/NotchMode.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace lumrik {

// One transient notice for the notch banner. A plain value: posters build it, hand it to the notification
// centre and the banner draws it. Two records are equal exactly when their ids are equal; re-posting a
// notice builds a new record (new id) for the same key.
class NotchNotification {
public:
    // A coin logo; the ticker gives the monogram when the logo is missing.
    struct CoinIcon {
        QString id;
        QString symbol;
        std::optional<QString> imageURL;
        bool operator==(const CoinIcon&) const = default;
    };
    // A symbol drawn white on a circle filled with the tint.
    struct SymbolIcon {
        QString name;
        QColor tint;
        bool operator==(const SymbolIcon&) const = default;
    };
    // A ready image, such as an application's icon; equal when it is the same image.
    struct ImageIcon {
        QImage image;
        bool operator==(const ImageIcon& other) const { return image.cacheKey() == other.image.cacheKey(); }
    };
    // A symbol drawn larger, without a circle.
    struct GlyphIcon {
        QString name;
        bool operator==(const GlyphIcon&) const = default;
    };
    // The program's own mark.
    struct LumrikIcon {
        bool operator==(const LumrikIcon&) const = default;
    };
    using Icon = std::variant<CoinIcon, SymbolIcon, ImageIcon, GlyphIcon, LumrikIcon>;

    // A fixed colour, or the colour of a price direction resolved by the banner.
    using MarkTint = std::variant<QColor, MarketDirection>;
    // A small symbol in front of the subtitle.
    struct Mark {
        QString symbol;
        MarkTint tint;
        bool operator==(const Mark&) const = default;
    };

    // A button. Runs on the GUI thread; with keepsBanner the banner stays after it was used.
    struct Action {
        QString title;
        std::optional<QString> symbol;
        bool keepsBanner = false;
        std::function<void()> perform;
    };

    // A ring gauge; level is a percentage, stored as given and drawn clamped to 0...100.
    struct Gauge {
        QString id;
        QString symbol;
        qint64 level = 0;
        QString label;
        bool operator==(const Gauge&) const = default;
    };

    // What a click on the banner body does (after the banner is dismissed).
    struct OpenPage {
        NotchMode mode;
    };
    struct OpenCoin {
        QString id;
    };
    struct Perform {
        std::function<void()> perform;
    };
    struct Dismiss {};
    using TapAction = std::variant<OpenPage, OpenCoin, Perform, Dismiss>;

    // A high-priority notice keeps the screen against newcomers with other keys.
    enum class Priority { Normal, High };
    // Default plays the sound the user chose; None is silent.
    enum class Sound { Default, None };

    // A record for the given slot with a fresh random id.
    explicit NotchNotification(QString key);
    // A record whose key is the text of its own id, for a notice that must always take a new slot.
    static NotchNotification keyedByOwnId();

    const QUuid& id() const { return m_id; }
    const QString& key() const { return m_key; }

    Icon icon = LumrikIcon{};
    QString title;
    QString subtitle;
    qint64 subtitleLineLimit = 1;
    std::optional<Mark> mark;
    std::optional<Action> action;
    std::vector<Gauge> gauges;
    bool showsCloseButton = true;
    std::vector<Action> secondaryActions;
    TapAction onTap = Dismiss{};
    // Whole seconds, counted on the monotonic clock.
    std::chrono::milliseconds duration{std::chrono::seconds(5)};
    bool pausesOnHover = true;
    Priority priority = Priority::Normal;
    Sound sound = Sound::Default;

    bool operator==(const NotchNotification& other) const { return m_id == other.m_id; }

    // The gauge level as drawn.
    static qint64 clampedLevel(qint64 level) { return std::clamp<qint64>(level, 0, 100); }
    // The text read aloud when the notice comes on screen: title and subtitle joined by ". ", leaving out
    // an empty one.
    QString spokenText() const;

private:
    QUuid m_id;
    QString m_key;
};

} // namespace lumrik
