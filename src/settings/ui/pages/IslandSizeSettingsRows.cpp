/*
 * Offers vertical position and height sliders for one island display at a time, with a picker when
 * several displays show the island and a note when none does. The slider callbacks find the picked
 * display and its geometry afresh on each call, so they follow changes without a cached copy.
 * Edits are stored as offsets keyed by display id inside one preferences value, while the picked
 * id stays in the widget. An observer adjusts visibility, picker options and enabled states
 * whenever the preferences or the pick change.
 */
#include "settings/ui/pages/IslandSizeSettingsRows.h"

#include "notch/NotchScreenMetrics.h"
#include "notch/NotchSizeRules.h"
#include "settings/NotchScreen.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSliderRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr QColor kBlue{10, 132, 255};

struct IslandScreen {
    NotchScreenMetrics metrics;
    NotchSizeRules::Range limits;
};

// Also answers when no display is picked or its screen is not found: the metrics are then made for
// a null screen and the limits worked out without a known room.
IslandScreen islandScreen(const std::optional<NotchDisplay>& display, const SettingsManager& settings)
{
    const QScreen* screen = display ? notchScreen(display->screenID) : nullptr;
    // The limits start as a filler because working them out needs the finished metrics.
    IslandScreen result{NotchScreenMetrics::forScreen(screen, NotchDisplayStyle::Island, settings), {0, 0}};
    std::optional<double> room;
    if (screen) {
        const NotchScreen described = NotchScreen::from(screen);
        // Subtracting the frame's top makes the room relative to the screen. A top of 1080 and a
        // visible bottom of 2120 give 1040, the same as 0 and 1040 on a screen at the origin.
        room = described.visibleFrame.bottom() - described.frame.top();
    }
    result.limits = NotchSizeRules::islandVerticalLimits(result.metrics, room);
    return result;
}

} // namespace

IslandSizeSettingsRows::IslandSizeSettingsRows(SettingsManager& settings, QList<NotchDisplay> displays,
                                               QWidget* parent)
    : QWidget(parent), m_settings(settings), m_displays(std::move(displays))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With no island display the getter returns an invalid QVariant, so no option is claimed as
    // current.
    auto* picker = new SettingsMenuPicker(
        QCoreApplication::translate("NotchSizeSettings", "Display to adjust"),
        [this] {
            const auto picked = pickedDisplay();
            return picked ? QVariant(picked->id) : QVariant();
        },
        [this](const QVariant& id) { m_pickedID.set(id.toString()); });
    m_pickerRow = new SettingsRow(
        QStringLiteral("display"), kBlue,
        QCoreApplication::translate("NotchSizeSettings", "Display to adjust"),
        QCoreApplication::translate("NotchSizeSettings", "Each display keeps its own size and position"),
        picker, this);
    m_pickerDivider = new SettingsDivider(56, this);
    m_emptyRow = new SettingsRow(
        QStringLiteral("capsule"), kBlue,
        QCoreApplication::translate("NotchSizeSettings", "No display shows the island"),
        QCoreApplication::translate(
            "NotchSizeSettings", "Choose it for a display under Displays. What you set here is kept for it"),
        nullptr, this);
    m_emptyDivider = new SettingsDivider(56, this);
    for (QWidget* w : {static_cast<QWidget*>(m_pickerRow), m_pickerDivider, static_cast<QWidget*>(m_emptyRow),
                       m_emptyDivider})
        layout->addWidget(w);

    // The member pointer selects which offset map to change. The whole preferences value is
    // copied, edited and set again, so other displays keep their entries. An empty value removes
    // the entry, and the getters then fall back to 0.0. The sliders copy this lambda, as the local
    // one ends with the constructor.
    auto writeOffset = [this](QMap<QString, double> NotchDisplayPreferences::*field, const QString& id,
                              std::optional<double> stored) {
        NotchDisplayPreferences preferences = m_settings.notchDisplayPreferences();
        if (stored)
            (preferences.*field)[id] = *stored;
        else
            (preferences.*field).remove(id);
        m_settings.notchDisplayPreferences.set(preferences);
    };
    m_position = new SettingsSliderRow(
        QCoreApplication::translate("NotchSizeSettings", "Vertical position"), std::nullopt,
        {[this] {
             const auto picked = pickedDisplay();
             const IslandScreen screen = islandScreen(picked, m_settings);
             const double stored =
                 picked ? m_settings.notchDisplayPreferences().islandOffsets.value(picked->id, 0.0) : 0.0;
             // The inner max keeps the upper bound from falling below the lower one, which
             // std::clamp does not allow. With limits 0 to 200 a stored 300 shows as 200; with
             // limits 0 to -5 it shows as 0. The stored offset itself stays unchanged.
             return std::clamp(stored, screen.limits.lower,
                               std::max(screen.limits.lower, screen.limits.upper));
         },
         [this, writeOffset](double value) {
             // Without a picked display there is no id to store under, so the edit is dropped.
             if (const auto picked = pickedDisplay()) {
                 const IslandScreen screen = islandScreen(picked, m_settings);
                 writeOffset(&NotchDisplayPreferences::islandOffsets, picked->id,
                             NotchSizeRules::storedIslandOffset(value, screen.limits));
             }
         },
         [this] {
             const auto range = NotchSizeRules::shownRange(islandScreen(pickedDisplay(), m_settings).limits);
             return SettingsSliderRow::Range{range.lower, range.upper};
         }},
        &NotchSizeRules::verticalPositionText, 0.0, this);
    // The slider shows a full height while the store holds the offset from the base height, so
    // reading and writing both need the base of the picked display.
    m_height = new SettingsSliderRow(
        QCoreApplication::translate("NotchSizeSettings", "Height"), std::nullopt,
        {[this] {
             const auto picked = pickedDisplay();
             const double base = NotchSizeRules::islandBaseHeight(islandScreen(picked, m_settings).metrics);
             const double stored =
                 picked ? m_settings.notchDisplayPreferences().islandHeightOffsets.value(picked->id, 0.0)
                        : 0.0;
             return clampedIslandHeight(base, stored);
         },
         [this, writeOffset](double value) {
             if (const auto picked = pickedDisplay()) {
                 const double base =
                     NotchSizeRules::islandBaseHeight(islandScreen(picked, m_settings).metrics);
                 writeOffset(&NotchDisplayPreferences::islandHeightOffsets, picked->id,
                             NotchSizeRules::storedIslandHeightOffset(value, base));
             }
         },
         [this] {
             const double base =
                 NotchSizeRules::islandBaseHeight(islandScreen(pickedDisplay(), m_settings).metrics);
             // Both ends go through the same function as the shown value, so the slider offers no
             // height that function would refuse.
             return SettingsSliderRow::Range{clampedIslandHeight(base, -12), clampedIslandHeight(base, 12)};
         }},
        &NotchSizeRules::pointsText, std::nullopt, this);
    auto* sliders = new QHBoxLayout;
    sliders->setSpacing(24);
    sliders->addWidget(m_position, 1);
    sliders->addWidget(m_height, 1);
    layout->addLayout(sliders);

    m_observer.follow([this, picker] {
        const QList<NotchDisplay> islands =
            NotchSizeRules::islandDisplays(m_displays, m_settings.notchDisplayPreferences());
        // Two or more islands show the picker, none shows the note, and exactly one shows neither.
        m_pickerRow->setVisible(islands.size() >= 2);
        m_pickerDivider->setVisible(islands.size() >= 2);
        m_emptyRow->setVisible(islands.isEmpty());
        m_emptyDivider->setVisible(islands.isEmpty());
        if (picker->count() != islands.size()) {
            // Cleared first, since the options are added anew and would otherwise pile up.
            picker->clear();
            for (const NotchDisplay& d : islands)
                picker->addOption(d.name, d.id);
        }
        const auto picked = pickedDisplay();
        const NotchSizeRules::Range limits = islandScreen(picked, m_settings).limits;
        // The position needs at least one whole point to move in: limits of 0 to 0.5 disable the
        // slider, 0 to 1 enable it. Height only needs a display.
        m_position->setEnabled(picked && limits.upper - limits.lower >= 1);
        m_height->setEnabled(picked.has_value());
    });
}

// Works from the current preferences and pick on every call. The result can be empty, so callers
// check it before using the id.
std::optional<NotchDisplay> IslandSizeSettingsRows::pickedDisplay() const
{
    return NotchSizeRules::pickedDisplay(m_displays, m_settings.notchDisplayPreferences(), m_pickedID.get());
}

} // namespace lumrik
