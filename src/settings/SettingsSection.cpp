/*
 * Holds one constant table with a row per settings section and answers lookups from it. A lookup
 * by section uses the enum value as an index into the table, while a lookup by raw value scans the
 * rows. Titles and subtitles stay in English in the table and are translated at each call; raw
 * values and symbols are handed out untranslated. The list of sections is built from the table,
 * but the sidebar's groups are written out by hand, so a new section needs an entry in both.
 */
#include "settings/SettingsSection.h"

#include "common/Palette.h"

#include <QCoreApplication>

#include <array>

namespace lumrik::SettingsSections {

namespace {

// Colours of the desktop palette the sections use (dark-appearance system colours).
constexpr QColor kGray{142, 142, 147};
constexpr QColor kGreen{48, 209, 88};
constexpr QColor kYellow{255, 214, 10};
constexpr QColor kPink{255, 55, 95};
constexpr QColor kRed{255, 69, 58};
constexpr QColor kBlue{10, 132, 255};
constexpr QColor kTeal{64, 200, 224};
constexpr QColor kMint{102, 212, 207};
constexpr QColor kIndigo{94, 92, 230};
constexpr QColor kPurple{191, 90, 242};

// The raw value is independent of the title: Crypto has the raw value "Crypto" but the title
// "Finance", so a title can be reworded without breaking lookups by raw value.
struct Entry {
    SettingsSection section;
    const char* raw;
    const char* title;
    const char* symbol;
    QColor color;
    const char* subtitle;
};

// Rows must follow the enum's declaration order, because entry() finds a row by position: Crypto
// is enumerator 1 and therefore row 1. The size is spelled out, so a new section means a row at
// the matching place and a higher number here. QT_TRANSLATE_NOOP only marks a text for the
// translation tools and leaves it unchanged.
constexpr std::array<Entry, 14> kEntries{{
    {SettingsSection::General, "General", QT_TRANSLATE_NOOP("SettingsSection", "General"), "gearshape.fill",
     kGray, QT_TRANSLATE_NOOP("SettingsSection", "How Lumrik behaves on your computer")},
    {SettingsSection::Crypto, "Crypto",
     //: Settings page: crypto and stocks
     QT_TRANSLATE_NOOP("SettingsSection", "Finance"), "chart.line.uptrend.xyaxis", kGreen,
     QT_TRANSLATE_NOOP("SettingsSection", "The coins and stocks you follow")},
    {SettingsSection::Alerts, "Alerts", QT_TRANSLATE_NOOP("SettingsSection", "Price Alerts"), "bell.fill",
     kYellow, QT_TRANSLATE_NOOP("SettingsSection", "Get told when a price crosses your target")},
    {SettingsSection::Music, "Music", QT_TRANSLATE_NOOP("SettingsSection", "Music"), "music.note", kPink,
     QT_TRANSLATE_NOOP("SettingsSection", "Now playing and where it comes from")},
    {SettingsSection::Calendar, "Calendar", QT_TRANSLATE_NOOP("SettingsSection", "Calendar"), "calendar",
     kRed, QT_TRANSLATE_NOOP("SettingsSection", "Your next events at a glance")},
    {SettingsSection::Clipboard, "Clipboard", QT_TRANSLATE_NOOP("SettingsSection", "Clipboard"),
     "doc.on.clipboard.fill", kBlue,
     QT_TRANSLATE_NOOP("SettingsSection", "What you copied lately, one click away")},
    {SettingsSection::Converter, "Converter", QT_TRANSLATE_NOOP("SettingsSection", "Converter"),
     "arrow.left.arrow.right", kTeal,
     QT_TRANSLATE_NOOP("SettingsSection", "Currency conversion in your notch")},
    {SettingsSection::ColorPicker, "Color Picker", QT_TRANSLATE_NOOP("SettingsSection", "Color Picker"),
     "eyedropper", kMint, QT_TRANSLATE_NOOP("SettingsSection", "Pick any color on your screen and copy it")},
    {SettingsSection::Notifications, "Notifications",
     QT_TRANSLATE_NOOP("SettingsSection", "Notifications & HUDs"), "app.badge.fill", kRed,
     QT_TRANSLATE_NOOP("SettingsSection", "Live activities, banners and their sound")},
    {SettingsSection::LockScreen, "Lock Screen", QT_TRANSLATE_NOOP("SettingsSection", "Lock Screen"),
     "lock.fill", kIndigo,
     QT_TRANSLATE_NOOP("SettingsSection", "Your notch while the computer is locked, and Face Unlock")},
    {SettingsSection::Intelligence, "Apple Intelligence",
     QT_TRANSLATE_NOOP("SettingsSection", "On-device model"), "sparkles", Palette::accentCoral,
     QT_TRANSLATE_NOOP("SettingsSection", "On-device suggestions for what you copy")},
    {SettingsSection::Extras, "Extras", QT_TRANSLATE_NOOP("SettingsSection", "Extras"),
     "puzzlepiece.extension.fill", kPurple,
     QT_TRANSLATE_NOOP("SettingsSection", "Handy tools beyond the notch")},
    {SettingsSection::Privacy, "Privacy", QT_TRANSLATE_NOOP("SettingsSection", "Privacy"), "hand.raised.fill",
     kBlue, QT_TRANSLATE_NOOP("SettingsSection", "What Lumrik may use, and why")},
    {SettingsSection::About, "About", QT_TRANSLATE_NOOP("SettingsSection", "About"), "info.circle.fill",
     kGray, QT_TRANSLATE_NOOP("SettingsSection", "Version, tours, feedback and the fine print")},
}};

// The section must be a declared enumerator, since its number is the row's index.
const Entry& entry(SettingsSection section)
{
    return kEntries[static_cast<size_t>(section)];
}

// The context must equal the one in the table's QT_TRANSLATE_NOOP marks; otherwise the lookup
// finds no translation and returns the English text.
QString translated(const char* text)
{
    return QCoreApplication::translate("SettingsSection", text);
}

} // namespace

const QList<SettingsSection>& all()
{
    // Built on the first call and shared afterwards, so callers may keep the reference.
    static const QList<SettingsSection> sections = [] {
        QList<SettingsSection> list;
        for (const Entry& e : kEntries)
            list << e.section;
        return list;
    }();
    return sections;
}

const QList<QList<SettingsSection>>& sidebarGroups()
{
    using S = SettingsSection;
    // The groups hold 1 + 7 + 4 + 2 sections, which are the table's 14, in the same order.
    static const QList<QList<SettingsSection>> groups{
        {S::General},
        {S::Crypto, S::Alerts, S::Music, S::Calendar, S::Clipboard, S::Converter, S::ColorPicker},
        {S::Notifications, S::LockScreen, S::Intelligence, S::Extras},
        {S::Privacy, S::About},
    };
    return groups;
}

QString rawValue(SettingsSection section)
{
    return QString::fromLatin1(entry(section).raw);
}

std::optional<SettingsSection> fromRawValue(const QString& raw)
{
    // Some raw values differ from the enumerator's name: "Color Picker" with its space finds
    // ColorPicker, while "ColorPicker" finds nothing.
    for (const Entry& e : kEntries) {
        if (raw == QLatin1String(e.raw))
            return e.section;
    }
    return std::nullopt;
}

QString title(SettingsSection section)
{
    return translated(entry(section).title);
}

QString subtitle(SettingsSection section)
{
    return translated(entry(section).subtitle);
}

QString symbol(SettingsSection section)
{
    return QString::fromLatin1(entry(section).symbol);
}

QColor color(SettingsSection section)
{
    return entry(section).color;
}

} // namespace lumrik::SettingsSections
