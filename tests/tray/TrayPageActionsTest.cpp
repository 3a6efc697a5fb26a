/*
 * Drives the tray page through commands, pointer events and changes of its file list, while the
 * effects outside the page are recorded in lists instead of being carried out. The page shares one
 * quick look with the test, so a step in the preview moves the page's selection and a keyboard
 * move in the page moves the preview. Commands report by their result whether they were used, and
 * the tests rely on that to tell a handled key from one that goes on.
 */
#include "tray/TrayPageActions.h"
#include "support/QtPrinters.h"
#include "tray/TrayQuickLook.h"

#include <gtest/gtest.h>

using namespace lumrik;
using namespace Qt::StringLiterals;

namespace {
// An in-memory panel: the preview sets the flag and the index, and the tests read them back.
struct ShownPanel : TrayQuickLook::Panel {
    bool shown = false;
    int index = 0;
    bool isShown() const override { return shown; }
    void present() override { shown = true; }
    void dismiss() override { shown = false; }
    int currentIndex() const override { return index; }
    void setCurrentIndex(int i) override { index = i; }
    void reload() override {}
};

// Member order matters: destruction runs in reverse, so the page goes before the preview it was
// given, and the preview before the panel it points to.
struct PageFixture : ::testing::Test {
    QList<QUrl> files;
    QStringList opened, removed;
    // One inner list per call, so the size counts calls and not files; opened and removed get one
    // name per call.
    QList<QList<QUrl>> revealed, copied;
    ShownPanel panel;
    TrayQuickLook look;
    std::unique_ptr<TrayPageActions> page;

    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            files.push_back(QUrl::fromLocalFile(u"/t/%1.png"_s.arg(i)));
        look.setPanel(&panel);
        TrayPageActions::Closures closures;
        closures.openFile = [this](const QUrl& url) { opened.push_back(url.fileName()); };
        closures.removeFile = [this](const QUrl& url) { removed.push_back(url.fileName()); };
        closures.reveal = [this](const QList<QUrl>& urls) { revealed.push_back(urls); };
        closures.copy = [this](const QList<QUrl>& urls) { copied.push_back(urls); };
        page = std::make_unique<TrayPageActions>(closures, look);
        // Names are keyed by local path. Just file 1 has one, which lets the drag test tell a
        // shown name from the name on disk.
        page->setFiles(files, {{files[1].toLocalFile(), u"Holiday.png"_s}});
    }
    void press(int i, TraySelection::Modifiers modifiers = {})
    {
        page->handlePointer({TrayPointerEvent::Kind::Press, modifiers}, files[i]);
    }
    bool run(TrayCommand::Kind kind) { return page->handleCommand({kind}); }
};
} // namespace

TEST_F(PageFixture, CommandsWithNothingSelectedGoOn)
{
    using K = TrayCommand::Kind;
    for (K kind : {K::Open, K::Reveal, K::Copy, K::Remove, K::QuickLook, K::ClearSelection})
        EXPECT_FALSE(run(kind));
    EXPECT_TRUE(run(K::SelectAll));
    EXPECT_EQ(page->selection().paths.size(), 5);
    EXPECT_EQ(page->selection().anchor, files[0].toLocalFile());
    EXPECT_EQ(page->selection().cursor, files[4].toLocalFile());
    // With no files, even selecting all and moving have nothing to act on and return false.
    page->setFiles({}, {});
    EXPECT_FALSE(run(K::SelectAll));
    EXPECT_FALSE(page->handleCommand(TrayCommand::moving(1, false)));
}

TEST_F(PageFixture, PointerEventsAndActionTargets)
{
    press(0);
    // The second modifier is shift: the range runs from the anchor, file 0, to file 2.
    press(2, {false, true});
    EXPECT_EQ(page->selectedFiles(), files.mid(0, 3));
    // A plain press on a grouped file keeps the group (for a drag); a click narrows it.
    press(1);
    EXPECT_EQ(page->selectedFiles().size(), 3);
    const QList<TrayDragFile> drag = page->dragFiles(files[1]);
    ASSERT_EQ(drag.size(), 3);
    EXPECT_EQ(drag[0], (TrayDragFile{files[1], u"Holiday.png"_s}))
        << "the grabbed file first, by its shown name";
    // The rest follow in tray order, so grabbing 1 out of 0, 1, 2 gives 1, 0, 2.
    EXPECT_EQ(drag[1].url, files[0]);
    EXPECT_EQ(drag[2].url, files[2]);

    // The double click lands on file 1 but opens the whole group, one call per file in tray order.
    page->handlePointer({TrayPointerEvent::Kind::DoubleClick, {}}, files[1]);
    EXPECT_EQ(opened, (QStringList{u"0.png"_s, u"1.png"_s, u"2.png"_s}));
    page->handlePointer({TrayPointerEvent::Kind::DoubleClick, {true, false}}, files[2]);
    EXPECT_EQ(revealed, QList<QList<QUrl>>{files.mid(0, 3)});

    page->handlePointer({TrayPointerEvent::Kind::SecondaryPress, {}}, files[2]);
    EXPECT_EQ(page->selectedFiles().size(), 3) << "a right press in the group keeps it";
    page->handlePointer({TrayPointerEvent::Kind::SecondaryPress, {}}, files[4]);
    EXPECT_EQ(page->selectedFiles(), QList<QUrl>{files[4]});

    // The first modifier adds file 0 to the selected file 4; the plain click then narrows the pair
    // to file 0.
    press(0, {true, false});
    page->handlePointer({TrayPointerEvent::Kind::Click, {}}, files[0]);
    EXPECT_EQ(page->selectedFiles(), QList<QUrl>{files[0]});
    // File 3 is outside the selection, so an action on it takes that file alone and leaves file 0
    // out.
    EXPECT_EQ(page->actionTargets(files[3]), QList<QUrl>{files[3]});
}

TEST_F(PageFixture, RemovingPrunesAndEscapeClosesThePreviewFirst)
{
    press(1);
    press(3, {false, true});
    EXPECT_TRUE(run(TrayCommand::Kind::Copy));
    EXPECT_EQ(copied.size(), 1);
    // Removing just calls the closure for each file; the page's own list changes when setFiles is
    // called below.
    EXPECT_TRUE(run(TrayCommand::Kind::Remove));
    EXPECT_EQ(removed, (QStringList{u"1.png"_s, u"2.png"_s, u"3.png"_s}));
    // The tray drops the cursor's file: the cursor goes, the rest stays selected.
    page->setFiles({files[0], files[1], files[2], files[4]}, {});
    EXPECT_EQ(page->selection().cursor, std::nullopt);
    EXPECT_EQ(page->selectedFiles(), (QList<QUrl>{files[1], files[2]}));

    // One file selected: the preview walks the tray and the selection follows it.
    press(0);
    EXPECT_TRUE(run(TrayCommand::Kind::QuickLook));
    EXPECT_TRUE(panel.shown);
    look.browse(1);
    EXPECT_EQ(page->selectedFiles(), QList<QUrl>{files[1]});
    // File 3 has left the tray, but file 2 still sits at index 2, so moving on from file 1 gives
    // that index.
    page->handleCommand(TrayCommand::moving(1, false));
    EXPECT_EQ(panel.index, 2) << "the preview follows the keyboard";

    EXPECT_TRUE(run(TrayCommand::Kind::ClearSelection));
    EXPECT_FALSE(panel.shown);
    EXPECT_EQ(page->selectedFiles().size(), 1) << "the first Escape only closes the preview";
    EXPECT_TRUE(run(TrayCommand::Kind::ClearSelection));
    EXPECT_TRUE(page->selection().paths.isEmpty());
    EXPECT_FALSE(run(TrayCommand::Kind::ClearSelection));
}
