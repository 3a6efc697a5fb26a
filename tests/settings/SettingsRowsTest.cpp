#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

using namespace lumrik;

namespace {

struct Store {
    test::TempDefaults defaults;
    NotificationCenter center;
    SettingsManager settings{*defaults, center};
};

} // namespace

TEST(SettingsRows, ToggleRowFollowsAndWritesItsSetting)
{
    Store s;
    SettingsToggleRow row(
        QStringLiteral("audio-x-generic"), Qt::red, QStringLiteral("Music"), std::nullopt,
        [&] { return s.settings.musicEnabled(); }, [&](bool on) { s.settings.musicEnabled.set(on); });
    EXPECT_TRUE(row.isOn());
    EXPECT_TRUE(row.subtitle().isEmpty());
    s.settings.musicEnabled.set(false);
    EXPECT_FALSE(row.isOn()) << "follows a change made elsewhere";
    row.toggle()->click();
    EXPECT_TRUE(s.settings.musicEnabled());
    EXPECT_EQ(s.defaults->boolValue(QStringLiteral("musicEnabled")), true);
}

TEST(SettingsRows, MenuPickerShowsAndSetsTheBoundValue)
{
    Store s;
    SettingsMenuPicker picker(
        QStringLiteral("Closed notch shows"),
        [&] { return QVariant(rawValue(s.settings.notchDisplayMode())); },
        [&](const QVariant& v) {
            s.settings.notchDisplayMode.set(*enumFromRaw<NotchDisplayMode>(v.toString()));
        });
    picker.addOption(QStringLiteral("Crypto"), QStringLiteral("Crypto"));
    picker.addDivider();
    picker.addOption(QStringLiteral("Music"), QStringLiteral("Music"));
    picker.addOption(QStringLiteral("Auto"), QStringLiteral("Auto"));
    EXPECT_EQ(picker.selectedValue(), QVariant(QStringLiteral("Auto")));
    s.settings.notchDisplayMode.set(NotchDisplayMode::Crypto);
    EXPECT_EQ(picker.selectedValue(), QVariant(QStringLiteral("Crypto")));
    Q_EMIT picker.activated(picker.findData(QStringLiteral("Music")));
    EXPECT_EQ(s.settings.notchDisplayMode(), NotchDisplayMode::Music);
}

TEST(SettingsRows, GroupHoldsRowsBetweenItsHeadingAndFooter)
{
    SettingsGroup group(QStringLiteral("Settings file"), std::nullopt);
    auto* row = new SettingsRow(QString(), Qt::blue, QStringLiteral("Export settings"),
                                QStringLiteral("Save your settings to a file"), new QPushButton);
    group.addRow(row);
    group.addRow(new SettingsDivider(56));
    EXPECT_EQ(group.rowCount(), 2);
    EXPECT_EQ(group.title(), QStringLiteral("Settings file"));
    EXPECT_TRUE(group.footer().isEmpty());
    EXPECT_FALSE(row->hasIcon());
    EXPECT_EQ(static_cast<SettingsDivider*>(group.row(1))->leadingInset(), 56);
    row->setSubtitle(QStringLiteral("Your settings were saved"));
    EXPECT_EQ(row->subtitle(), QStringLiteral("Your settings were saved"));

    group.resize(400, 200);
    const QImage image = group.grab().toImage();
    EXPECT_FALSE(image.isNull());
}

TEST(SettingsRows, DisabledButtonsAreDrawnFainter)
{
    QPushButton enabled(QStringLiteral("Export Settings…"));
    QPushButton disabled(QStringLiteral("Export Settings…"));
    SettingsButtonStyle::apply(&enabled, SettingsButtonStyle::Kind::Primary);
    SettingsButtonStyle::apply(&disabled, SettingsButtonStyle::Kind::Primary);
    disabled.setEnabled(false);
    enabled.resize(160, 30);
    disabled.resize(160, 30);
    const QColor a = enabled.grab().toImage().pixelColor(6, 15);
    const QColor b = disabled.grab().toImage().pixelColor(6, 15);
    EXPECT_EQ(a.alpha(), 255);
    EXPECT_LT(b.alpha(), 200) << "the primary fill is fainter while disabled";
}
