// Every symbol the settings window names is one the program draws itself: no row, tile or sidebar entry
// falls back to the desktop theme's icon or the plain dot; every control has the settings' own look.
#include "app/ui/SettingsWindowView.h"
#include "common/ui/NotchSymbol.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/SettingsMenuPicker.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

using namespace lumrik;

TEST(SettingsSymbols, EveryPageDrawsItsOwnSymbols)
{
    for (SettingsSection section : SettingsSections::all()) {
        SettingsRouter router;
        SettingsWindowView view(section, router);
        view.resize(900, 720);
        view.grab(); // the sidebar and the page as shown
        // Rows shown only in some states (a permission missing, a device present) are drawn too.
        for (QWidget* widget : view.findChildren<QWidget*>()) {
            if (widget->isHidden() && !widget->isWindow())
                widget->grab();
        }
    }
    EXPECT_EQ(NotchSymbol::fallbacks(), QStringList()) << "symbols drawn from the theme or as the dot";
}

// The names the program's own views ask for beside the settings window (banners, notch pages).
TEST(SettingsSymbols, BannerAndPageSymbolsAreDrawn)
{
    for (const char* name :
         {"wifi.exclamationmark", "chart.xyaxis.line", "faceid", "exclamationmark.bubble.fill",
          "paperplane.fill", "video.fill", "speaker.wave.2.fill", "headphones", "cup.and.saucer.fill",
          "battery.25", "bolt.fill", "arrow.down.circle.fill", "doc.on.clipboard", "bell.fill", "globe",
          "lock.fill", "info.circle.fill", "display", "app.badge.fill", "hand.raised.fill",
          "square.and.arrow.up", "doc.on.clipboard.fill",
          // the settings' export and import rows, the Privacy page and its badges, shortcut rows
          "document-save", "document-open", "externaldrive.fill", "checkmark.circle.fill",
          "xmark.circle.fill", "circle.dashed", "keyboard"})
        EXPECT_TRUE(NotchSymbol::isDrawn(QString::fromLatin1(name))) << name;
}

namespace {

// Whether a style sheet on the widget or one of its parents draws it: the settings' controls bring their
// own (a segmented picker styles its segments from the picker).
bool styledBySheet(const QWidget* widget)
{
    const QString className = QLatin1String(widget->metaObject()->className());
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        const QString sheet = at->styleSheet();
        if (at == widget ? !sheet.isEmpty() : sheet.contains(className))
            return true;
    }
    return false;
}

} // namespace

// Every button, picker and switch of the pages wears the settings' own look: no stock check box, combo box,
// push button or tool button is drawn on the dark backdrop in the desktop style's colours.
TEST(SettingsLook, EveryControlWearsTheSettingsLook)
{
    QStringList stock;
    for (SettingsSection section : SettingsSections::all()) {
        SettingsRouter router;
        SettingsWindowView view(section, router);
        view.resize(900, 720);
        for (QWidget* widget : view.findChildren<QWidget*>()) {
            // A line edit's own clear button is part of the field.
            if (qobject_cast<QLineEdit*>(widget->parentWidget()))
                continue;
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const bool stockButton =
                (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget)) &&
                !styledBySheet(widget);
            const bool stockCombo =
                qobject_cast<QComboBox*>(widget) && !qobject_cast<SettingsMenuPicker*>(widget);
            if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) || stockButton ||
                stockCombo)
                stock << QStringLiteral("%1: %2 \"%3\"")
                             .arg(SettingsSections::rawValue(section),
                                  QLatin1String(widget->metaObject()->className()),
                                  button ? button->text() : widget->accessibleName());
        }
    }
    EXPECT_EQ(stock, QStringList());
}
