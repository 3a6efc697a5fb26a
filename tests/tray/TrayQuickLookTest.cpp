/*
 * Checks which files the preview shows and how it stays in step with the tray while it is open.
 * The choice of items is a plain function tested by itself; the second test then walks one preview
 * through opening, browsing, following the selection and closing. A panel and a desktop held in
 * memory record what the preview asks for, and the steps build on each other, so their order
 * counts.
 */
#include "tray/TrayQuickLook.h"
#include "platform/DesktopWindows.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {
QList<QUrl> tray(int count)
{
    QList<QUrl> files;
    for (int i = 0; i < count; ++i)
        files.push_back(QUrl::fromLocalFile(QStringLiteral("/t/%1.png").arg(i)));
    return files;
}

struct FakePanel : TrayQuickLook::Panel {
    bool shown = false;
    int index = 0;
    int reloads = 0;
    bool isShown() const override { return shown; }
    void present() override { shown = true; }
    void dismiss() override { shown = false; }
    int currentIndex() const override { return index; }
    void setCurrentIndex(int i) override { index = i; }
    void reload() override { ++reloads; }
};

// Activating a window also makes it the active one, as on a real desktop, and the list keeps each
// request in order.
struct FakeDesktop : DesktopWindows {
    std::optional<WindowId> active;
    std::vector<WindowId> activated;
    std::optional<WindowId> activeWindow() override { return active; }
    void activate(WindowId window, const QWindow*) override
    {
        activated.push_back(window);
        active = window;
    }
    void keepOffTaskbars(QWindow*) override {}
};
} // namespace

TEST(TrayQuickLook, ItemChoice)
{
    const QList<QUrl> all = tray(5);
    using Choice = TrayQuickLook::Choice;
    EXPECT_EQ(TrayQuickLook::previewItems({}, std::nullopt, all), std::nullopt);
    // A single selected file opens the whole tray at that file's index; the true flag marks this
    // case, where browsing moves the tray's selection.
    EXPECT_EQ(TrayQuickLook::previewItems({all[2]}, all[2], all), (Choice{all, 2, true}));
    EXPECT_EQ(TrayQuickLook::previewItems({all[1], all[3]}, all[3], all),
              (Choice{{all[1], all[3]}, 1, false}));
    // The cursor, file 0, is not in the chosen group, so the preview starts at the group's first
    // file.
    EXPECT_EQ(TrayQuickLook::previewItems({all[1], all[3]}, all[0], all),
              (Choice{{all[1], all[3]}, 0, false}));
    const QUrl outside = QUrl::fromLocalFile(QStringLiteral("/elsewhere"));
    // A file that is not in the tray is shown alone, as there is no tray position to browse from.
    EXPECT_EQ(TrayQuickLook::previewItems({outside}, std::nullopt, all), (Choice{{outside}, 0, false}));
}

TEST(TrayQuickLook, BrowsingFollowsTheTrayAndTheKeyboardGoesBack)
{
    const QList<QUrl> all = tray(5);
    FakePanel panel;
    FakeDesktop desktop;
    // Set before the preview opens, because the window active at that moment is the one that gets
    // the keyboard back on closing.
    desktop.active = 7;
    TrayQuickLook look;
    look.setPanel(&panel);
    look.setDesktop(&desktop);
    QList<QUrl> browsed;
    look.onBrowse = [&](const QUrl& url) { browsed.push_back(url); };

    EXPECT_FALSE(look.toggle({}, std::nullopt, all)) << "nothing selected: the key goes on";
    ASSERT_TRUE(look.toggle({all[3]}, all[3], all));
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(panel.index, 3);
    EXPECT_EQ(look.items().size(), 5);
    EXPECT_TRUE(look.handleKey(TrayQuickLook::Key::Right, false));
    EXPECT_EQ(browsed, QList<QUrl>{all[4]});
    look.handleKey(TrayQuickLook::Key::Down, false);
    EXPECT_EQ(panel.index, 4) << "the ends do not wrap";
    EXPECT_EQ(browsed.size(), 1);
    look.handleKey(TrayQuickLook::Key::Right, true);
    EXPECT_EQ(panel.index, 3) << "right to left: Right goes back";
    EXPECT_FALSE(look.handleKey(TrayQuickLook::Key::Other, false));

    // Another single file moves the preview without reloading; a second file shows just the two.
    const int reloads = panel.reloads;
    // The item list is still the whole tray, so moving the index from 3 to 1 is enough.
    look.refresh({all[1]}, all[1], all);
    EXPECT_EQ(panel.index, 1);
    EXPECT_EQ(panel.reloads, reloads);
    look.refresh({all[1], all[2]}, all[2], all);
    EXPECT_EQ(look.items(), (QList<QUrl>{all[1], all[2]}));
    EXPECT_EQ(panel.reloads, reloads + 1);
    // File 2 is the cursor, and it sits at position 1 of the new two-file list.
    EXPECT_EQ(panel.index, 1);
    browsed.clear();
    look.browse(-1);
    EXPECT_TRUE(browsed.isEmpty()) << "a chosen group does not move the tray's selection";

    // Something took the keyboard meanwhile: closing hands it back.
    desktop.active = 9;
    EXPECT_TRUE(look.handleKey(TrayQuickLook::Key::Space, false));
    EXPECT_FALSE(panel.shown);
    // Closing also empties the items, so nothing of the old choice remains for the next opening.
    EXPECT_TRUE(look.items().isEmpty());
    EXPECT_EQ(desktop.activated, std::vector<DesktopWindows::WindowId>{7});
    look.refresh({all[0]}, all[0], all);
    EXPECT_FALSE(panel.shown) << "a hidden preview does not follow the selection";
}
