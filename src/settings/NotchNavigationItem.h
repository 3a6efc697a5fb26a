#pragma once

#include "settings/NotchMode.h"

#include <QString>

#include <optional>

namespace lumrik {

// One icon of the open notch's navigation bar: a page, the colour picker or the settings.
struct NotchNavigationItem {
    enum class Kind { Section, ColorPicker, Settings };

    Kind kind = Kind::Section;
    NotchMode page = NotchMode::Crypto; // meaningful for sections only

    static NotchNavigationItem section(NotchMode mode) { return {Kind::Section, mode}; }
    static NotchNavigationItem colorPicker() { return {Kind::ColorPicker, NotchMode::Crypto}; }
    static NotchNavigationItem settings() { return {Kind::Settings, NotchMode::Crypto}; }

    bool operator==(const NotchNavigationItem& other) const
    {
        return kind == other.kind && (kind != Kind::Section || page == other.page);
    }
    bool isSection() const { return kind == Kind::Section; }

    // The stored name: the page's raw value, "colorPicker" or "settings".
    QString storedName() const;
    // Exact match of a stored name; nothing for any other text.
    static std::optional<NotchNavigationItem> fromStoredName(const QString& name);
    // Whether the item's home is the leading side of the bar.
    bool isLeadingByDefault() const;
};

} // namespace lumrik
