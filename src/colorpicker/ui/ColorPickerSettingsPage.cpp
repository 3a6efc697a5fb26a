/*
 * Builds the colour picker's settings page: the notch toggle, the copy format with its shortcut
 * rows, and the recent colours. The widgets are made once in the constructor, and their controls
 * read and write SettingsManager through small functions instead of keeping values of their own.
 * What depends on changing state, namely the usage note, the format example and the swatches, is
 * set in one function given to the observer. The keys rows are built apart, and only while the
 * shortcut is enabled.
 */
#include "colorpicker/ui/ColorPickerSettingsPage.h"

#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ColorPickerMenu.h"
#include "colorpicker/ui/ColorSwatch.h"
#include "settings/SettingsManager.h"
#include "settings/ShortcutConflict.h"
#include "settings/ui/DesktopShortcutRows.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRebuiltBlock.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/ShortcutKeysRow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr int kDividerInset = 56;
constexpr int kBlockSpacing = 22;
// The example of "Copy as" while no colour was picked yet.
constexpr PickedColor kSampleColor{58, 123, 255};
const QColor kMint(0, 199, 190);

} // namespace

// The settings, the controller and the history are held by reference and the desktop shortcut by
// plain pointer, so they must outlive the page.
ColorPickerSettingsContent::ColorPickerSettingsContent(SettingsManager& settings,
                                                       ColorPickerController& controller,
                                                       ColorHistory& history,
                                                       ShortcutConflictInputs::Reader switcherShortcut,
                                                       DesktopShortcut* desktop, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_controller(controller), m_history(history),
      m_switcherShortcut(std::move(switcherShortcut)), m_desktop(desktop)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kBlockSpacing);

    auto* shown = new SettingsGroup(std::nullopt, std::nullopt, this);
    // The row receives a reader and a writer of the setting, which stays the one place where the
    // value is kept.
    auto* inNotch = new SettingsToggleRow(
        QStringLiteral("eyedropper"), kMint, tr("Show in the notch"),
        tr("An eyedropper in your notch navigation. The shortcut works either way"),
        [this] { return m_settings.colorPickerShowInNotch(); },
        [this](bool on) { m_settings.colorPickerShowInNotch.set(on); });
    logPlaceForJourneys(inNotch->toggle(), QStringLiteral("colorPickerShowInNotch"));
    shown->addRow(inNotch);
    layout->addWidget(shown);

    auto* copying = new SettingsGroup(std::nullopt, std::nullopt, this);
    auto* format = new SettingsMenuPicker(
        tr("Copy as"), [this] { return QVariant(rawValue(m_settings.colorPickerFormat())); },
        [this](const QVariant& value) {
            // The picker carries the format as its raw value. One that names no format is ignored
            // and the setting stays as it was.
            if (const auto chosen = enumFromRaw<ColorCopyFormat>(value.toString()))
                m_settings.colorPickerFormat.set(*chosen);
        });
    // The options use the same rawValue form as the reader above, so that the current format can
    // be matched to its entry.
    for (const ColorCopyFormat option :
         {ColorCopyFormat::Hex, ColorCopyFormat::Rgb, ColorCopyFormat::Hsl, ColorCopyFormat::SwiftUI})
        format->addOption(ColorPickerMenu::formatTitle(option), rawValue(option));
    logPlaceForJourneys(format, QStringLiteral("colorPickerFormat"));
    m_formatRow = new SettingsRow(QString(), SettingsColors::blue, tr("Copy as"), formatExample(), format);
    copying->addRow(m_formatRow);
    auto* shortcutRows = new SettingsRebuiltBlock(
        [this](QVBoxLayout* rows) {
            rows->addWidget(new SettingsDivider(kDividerInset));
            auto* shortcut = new SettingsToggleRow(
                QStringLiteral("keyboard"), SettingsColors::indigo, tr("Shortcut"),
                tr("Pick a color from anywhere"), [this] { return m_settings.colorPickerShortcutEnabled(); },
                [this](bool on) { m_settings.colorPickerShortcutEnabled.set(on); });
            logPlaceForJourneys(shortcut->toggle(), QStringLiteral("colorPickerShortcutEnabled"));
            rows->addWidget(shortcut);
            // With the shortcut off there is no keys row at all, which is why keysRow and
            // resetButton can return null.
            if (m_settings.colorPickerShortcutEnabled())
                addKeysRows(rows);
        },
        [this] { (void)m_settings.colorPickerShortcutEnabled(); }, copying);
    copying->addRow(shortcutRows);
    layout->addWidget(copying);

    auto* recent = new SettingsGroup(std::nullopt, std::nullopt, this);
    // Holds nothing but swatches, so that refreshSwatches can empty its layout without touching
    // the "Clear" button beside it.
    m_swatches = new QWidget;
    m_swatchLayout = new QHBoxLayout(m_swatches);
    m_swatchLayout->setContentsMargins(0, 0, 0, 0);
    m_swatchLayout->setSpacing(4);
    m_clear = SettingsButtonStyle::make(tr("Clear"), SettingsButtonStyle::Kind::Secondary);
    logPlaceForJourneys(m_clear, QStringLiteral("colorPickerClear"));
    connect(m_clear, &QPushButton::clicked, this, [this] { m_history.clear(); });
    //: The number is the history's limit.
    recent->addRow(new SettingsRow(
        QString(), SettingsColors::blue, tr("Recent colors"),
        tr("Your last %n colors. Pinned ones stay until you unpin them", nullptr, ColorHistory::limit),
        settingsControlStack({m_swatches, m_clear})));
    layout->addWidget(recent);
    layout->addStretch(1);

    // Comes last because the function uses the format row, the swatch layout and the "Clear"
    // button, which must all exist before it first runs. The group it captures is a child of this
    // page.
    m_observer.follow([this, shown] {
        shown->setFooter(usageNote());
        m_formatRow->setSubtitle(formatExample());
        refreshSwatches();
    });
}

QString ColorPickerSettingsContent::usageNote() const
{
    return usageNote(m_controller.canPick(), DesktopSession::desktop());
}

// Takes both facts as arguments, so the text depends on nothing else. There are four outcomes:
// picking off with the packages to install, picking off without a remedy, the plain instructions,
// and the instructions followed by what the portal needs.
QString ColorPickerSettingsContent::usageNote(bool canPick, DesktopSession::Desktop session)
{
    // OtherWayland gets the same advice as Sway.
    const bool wlroots =
        session == DesktopSession::Desktop::Sway || session == DesktopSession::Desktop::OtherWayland;
    if (!canPick && wlroots)
        return tr(
            "Picking is off: this desktop offers no color picker portal. On sway and other wlroots "
            "desktops, install xdg-desktop-portal-wlr and slurp, keep PipeWire running, then start Lumrik "
            "again.");
    if (!canPick)
        return tr("Picking is off: this Wayland desktop offers no color picker portal.");
    const QString note =
        tr("Click the eyedropper, then any color on your screen, and paste it anywhere. Esc cancels. Your "
           "recent colors are in the Clipboard page's header, or right-click the eyedropper. They stay on "
           "this computer.");
    // Outside the wlroots group the instructions need no word about the portal's requirements.
    if (!wlroots)
        return note;
    return note + QLatin1Char(' ') +
           tr("On this desktop the pick goes through xdg-desktop-portal-wlr, which needs PipeWire running "
              "and "
              "slurp installed.");
}

// Shows the newest pick in the chosen format. With an empty history the sample stands in, reading
// "#3A7BFF" as hex or "rgb(58, 123, 255)" as RGB.
QString ColorPickerSettingsContent::formatExample() const
{
    return m_history.latest().value_or(kSampleColor).text(m_settings.colorPickerFormat());
}

// Gathers the inputs anew at each call, a failed registration among them, so the answer fits the
// moment it is asked. addKeysRows uses it as the subtitle of the keys row.
std::optional<QString> ColorPickerSettingsContent::shortcutConflictMessage() const
{
    return shortcutConflict(ShortcutOwner::ColorPicker, m_settings.colorPickerShortcut(),
                            ShortcutConflictInputs::read(m_settings, m_switcherShortcut,
                                                         m_controller.shortcutRegistrationFailed()));
}

// Looks the row up by the name set in addKeysRows instead of keeping a pointer, since the row
// exists only while the shortcut is enabled. Null otherwise.
SettingsRow* ColorPickerSettingsContent::keysRow() const
{
    return findChild<SettingsRow*>(QStringLiteral("colorPickerKeys"));
}

QPushButton* ColorPickerSettingsContent::resetButton() const
{
    const SettingsRow* keys = keysRow();
    // The cast is unchecked and holds because addKeysRows gives that name to a ShortcutKeysRow; no
    // other kind of row may carry it.
    return keys ? static_cast<const ShortcutKeysRow*>(keys)->resetButton() : nullptr;
}

int ColorPickerSettingsContent::swatchCount() const
{
    // Counts the widgets themselves, not the layout's items, so a swatch counts until it is
    // destroyed.
    return static_cast<int>(m_swatches->findChildren<ColorSwatch*>(Qt::FindDirectChildrenOnly).size());
}

void ColorPickerSettingsContent::refreshSwatches()
{
    const QList<RecentColor> colors = m_history.visibleColors();
    // takeAt hands over the item, and deleting an item leaves its widget alive, so both are
    // deleted. Doing it at once, not through deleteLater, keeps old swatches out of swatchCount.
    while (QLayoutItem* item = m_swatchLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const RecentColor& entry : colors) {
        auto* swatch = new ColorSwatch(entry.color, 14, m_swatches);
        swatch->setToolTip(entry.color.hexText());
        m_swatchLayout->addWidget(swatch, 0, Qt::AlignVCenter);
    }
    // Goes by the whole history, not by the visible colours drawn above.
    m_clear->setEnabled(!m_history.items().isEmpty());
}

void ColorPickerSettingsContent::addKeysRows(QVBoxLayout* rows)
{
    ShortcutKeysRow::Binding binding;
    // These functions capture the settings object itself, not the page. The subtitle below
    // captures the page and must not be called after it is gone.
    binding.get = [&settings = m_settings] { return settings.colorPickerShortcut(); };
    binding.set = [&settings = m_settings](const ShortcutSpec& spec) {
        settings.colorPickerShortcut.set(spec);
    };
    binding.fallback = SettingsManager::defaultColorPickerShortcut();
    binding.subtitle = [this] { return shortcutConflictMessage(); };
    // The braced part serves the shortcut kept by the desktop: the stored flag that tells whether
    // it was added, and the command line that starts a pick.
    ShortcutKeysRow* row = addShortcutKeysRows(
        rows, tr("Keys"), std::move(binding), std::nullopt, m_desktop,
        {{},
         [&settings = m_settings] { return settings.colorPickerDesktopShortcutAdded(); },
         [&settings = m_settings](bool on) { settings.colorPickerDesktopShortcutAdded.set(on); },
         QStringLiteral("lumrik --pick-color")},
        kDividerInset);
    // keysRow searches for this very name, so the two must change together.
    row->setObjectName(QStringLiteral("colorPickerKeys"));
}

} // namespace lumrik
