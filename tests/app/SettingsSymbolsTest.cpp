// Every symbol the settings window names is one the program draws itself: no row, tile or sidebar entry
// falls back to the desktop theme's icon or the plain dot.
#include "app/ui/SettingsWindowView.h"
#include "common/ui/NotchSymbol.h"
#include "settings/SettingsRouter.h"

#include <gtest/gtest.h>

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
