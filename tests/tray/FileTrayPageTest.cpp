/*
 * Drives the expanded tray page as a live Qt widget and checks what it draws, selects, tells
 * assistive technologies and asks its owner to do. A test calls make() with its files, then sends
 * events, hands keys to the page's key catcher or calls setFiles(), and reads the page, its tiles
 * or the fixture's lists. The page's actions only record their calls, so the tray's content
 * changes only when a test calls setFiles() itself. Two kinds of time are involved: animations
 * move when scheduler.advance() is called, while file details, thumbnails and conversions finish
 * in real time and are waited for through the event loop.
 */
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "notch/NotchTourSamples.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/FakeWindowing.h"
#include "support/QtPrinters.h"
#include "tray/TrayQuickLook.h"
#include "tray/TraySampleSlot.h"
#include "tray/TrayThumbnailCache.h"
#include "tray/ui/ExpandedFileTrayContent.h"
#include "tray/ui/TrayFileTile.h"
#include "tray/ui/TrayKeyCatcher.h"
#include "tray/ui/TrayPreviewWindow.h"
#include "tray/ui/TrayTextButton.h"

#include "ManyPagePdf.h"
#include "support/TestSupport.h"
#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QGraphicsEffect>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace Qt::StringLiterals;

namespace {

// Member order matters here. Members are built from top to bottom, so clock has to precede
// scheduler, and both have to precede dragOut, which takes them. They are destroyed from bottom to
// top, so page, the last one, goes before the services it was given.
struct TrayPageFixture : ::testing::Test {
    QTemporaryDir dir;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    TrayQuickLook quickLook;
    test::FakeDesktop desktop;
    TrayThumbnailCache thumbnails;
    TrayDragOut dragOut{clock, scheduler, [] { return nullptr; }};
    NotchTourSamples tourSamples;
    // Conversions read it on worker threads: it stays still.
    ManualClock conversionClock;
    // The preview's window, made on the page's first Space.
    std::unique_ptr<TrayPreviewWindow> preview;
    // The tray as the test last thought of it. The actions do not update it: after Delete is
    // pressed the file's URL is in removed and still in files.
    QList<QUrl> files;
    // This list and the ones below are filled in call order by the actions that make() installs.
    // Comparing a whole list therefore also catches an action that fired twice or for the wrong
    // file.
    QList<QUrl> removed;
    QList<QUrl> opened;
    // One inner list for each request, so a single request for two files differs from two requests
    // for one file each.
    QList<QList<QUrl>> revealed;
    int cleared = 0;
    QList<QList<DroppedItem>> drops;
    std::unique_ptr<ExpandedFileTrayContent> page;

    // Writes a real file into the temporary directory, because the page reads details and
    // thumbnails from disk. Without picture the content is nine bytes of text, whatever the
    // extension says. A name used twice overwrites the same file and yields an equal URL.
    QUrl makeFile(const QString& name, bool picture = false)
    {
        const QString path = dir.filePath(name);
        if (picture) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(path, "PNG");
        } else {
            // The file is closed and flushed when this block ends, so its text is on disk before
            // the URL is handed out.
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("some text");
        }
        return QUrl::fromLocalFile(path);
    }
    // Builds and shows the page. The keys of names are local paths, not URLs, so callers pass
    // toLocalFile(); a file without an entry keeps its own name. The page has to be shown for the
    // later isVisible() checks on its children to mean anything.
    void make(const QList<QUrl>& tray, const QMap<QString, QString>& names = {})
    {
        ExpandedFileTrayContent::Actions actions;
        // The actions capture the fixture by pointer, which holds because TearDown() destroys the
        // page while the fixture is still whole.
        actions.removeFile = [this](const QUrl& url) { removed.push_back(url); };
        actions.openFile = [this](const QUrl& url) { opened.push_back(url); };
        actions.reveal = [this](const QList<QUrl>& urls) { revealed.push_back(urls); };
        actions.clearAll = [this] { ++cleared; };
        actions.addFiles = [this](const QList<DroppedItem>& items) {
            drops.push_back(items);
            // Reports the items as taken; the drop test then expects its event to be accepted.
            return true;
        };
        TrayViewServices services{
            clock, scheduler, quickLook, thumbnails, dragOut, tourSamples, conversionClock, [this] {
                // The window stays owned by the fixture, and quickLook is given a plain pointer to
                // it. In tests that never open a preview this callback does not run and preview
                // stays null.
                preview = std::make_unique<TrayPreviewWindow>(quickLook, desktop);
                quickLook.setPanel(preview.get());
                quickLook.setDesktop(&desktop);
            }};
        page = std::make_unique<ExpandedFileTrayContent>(tray, names, true, actions, std::move(services));
        // The size is fixed because tests aim at page coordinates such as (300, 100) for a drag
        // over the shelf and (4, 4) for a click beside it.
        page->resize(700, 190);
        page->show();
    }
    // Runs before any member is destroyed, so the preview is closed while its window, the desktop
    // and the page still exist.
    void TearDown() override
    {
        quickLook.close();
        page.reset();
    }
    void save(const char* name)
    {
        // A picture to look at, beside the test's run.
        QImage image(page->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        // DrawChildren without DrawWindowBackground leaves out the page's own window background,
        // so whatever is not painted stays black from the fill above.
        page->render(&image, {}, {}, QWidget::DrawChildren);
        image.save(QString::fromLatin1(name));
    }
};
} // namespace

TEST_F(TrayPageFixture, EmptyAndDropTargeted)
{
    make({});
    EXPECT_TRUE(page->tiles().isEmpty());
    EXPECT_FALSE(page->showsTourSamples());
    // Nothing is kept after a quit, and the empty tray says so, to a screen reader too.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(page.get())->text(QAccessible::Description),
        u"Nothing in the tray\nDrop files on the notch to keep them close at hand\nThey stay here until "
        u"you quit Lumrik"_s);
    // The drag events refer to this object, so it has to live until the drop further down has been
    // sent.
    QMimeData data;
    data.setUrls({makeFile(u"a.txt"_s)});
    // The source offers Copy and Move together. The page has to answer Copy, since a source told
    // Move may delete its original.
    QDragEnterEvent enter(QPoint(300, 100), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction) << "the source keeps its file";
    EXPECT_TRUE(page->isDropTargeted());
    save("tray_page_drop_targeted.png");
    // The header's, the empty tray's and the drop's symbols are the program's own, not the theme's or a dot.
    for (const QString& name : {u"tray.full"_s, u"tray"_s, u"arrow.down.to.line"_s})
        EXPECT_FALSE(NotchSymbol::fallbacks().contains(name)) << name.toStdString();
    QDropEvent drop(QPointF(300, 100), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drops.size(), 1);
    EXPECT_FALSE(page->isDropTargeted());

    // While the tour offers sample files, an empty tray shows them; a real file replaces them. Samples
    // without the tray's slot leave the empty state.
    tourSamples.show(NotchSamples());
    // The samples just shown carry no TraySampleSlot, which the page has to treat like no samples
    // at all.
    EXPECT_FALSE(page->showsTourSamples());
    QImage icon(56, 56, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::darkCyan);
    NotchSamples samples;
    // The second sample has a null image, so the picture saved below covers a sample with an icon
    // and one without.
    samples.set<TraySampleSlot>(
        {{u"Brief.pdf"_s, u"PDF \u00b7 2.4 MB"_s, icon}, {u"Moodboard"_s, u"12 items"_s, {}}});
    tourSamples.show(samples);
    EXPECT_TRUE(page->showsTourSamples());
    save("tray_page_tour_samples.png");
    // The samples are still on offer here, as clear() comes only at the end, so the page itself
    // has to prefer the real file.
    page->setFiles({makeFile(u"b.txt"_s)}, {});
    EXPECT_FALSE(page->showsTourSamples());
    tourSamples.clear();
}

TEST_F(TrayPageFixture, TwelveTilesSelectionAndATapOnEmptyShelf)
{
    for (int i = 0; i < 12; ++i)
        files.push_back(makeFile(u"file %1.png"_s.arg(i), true));
    // Only the first file gets a name of its own, which shows that the map is looked up for each
    // file rather than applied by position.
    make(files, {{files[0].toLocalFile(), u"Holiday.png"_s}});
    ASSERT_EQ(page->tiles().size(), 12);
    EXPECT_EQ(page->tiles()[0]->displayName(), u"Holiday.png"_s);
    // Tiles sit kWidth plus a gap of 2 apart, so the tile at index 3 starts 3 * (kWidth + 2) to
    // the right of the first.
    EXPECT_EQ(page->tiles()[1]->x() - page->tiles()[0]->x(), TrayFileTile::kWidth + 2);
    // Details and thumbnail arrive in real time, so advancing the scheduler would not bring them.
    // The 30 seconds are an upper bound for a slow machine, not a delay.
    ASSERT_TRUE(test::waitUntil([&] { return page->tiles()[0]->details().has_value(); }, 30'000));
    // Five characters cover "PNG", the space and the dot; the rest of the summary is left
    // unchecked.
    EXPECT_EQ(page->tiles()[0]->details()->summary().left(5), u"PNG \u00b7"_s);
    ASSERT_TRUE(test::waitUntil([&] { return !page->tiles()[0]->thumbnail().isNull(); }, 30'000));

    // A click and Shift+Right select two.
    TrayFileTile* first = page->tiles()[0];
    QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
    QTest::mouseRelease(first, Qt::LeftButton, {}, first->rect().center());
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, 114, 0, 0);
    // The key goes straight to the catcher, so the result does not depend on which window the
    // platform has given the focus.
    EXPECT_TRUE(page->keyCatcher().handleKey(right));
    // The click put the selection on index 0 and Shift+Right extended it by one, which makes
    // indexes 0 and 1, in tray order.
    EXPECT_EQ(page->page().selectedFiles(), files.mid(0, 2));
    EXPECT_TRUE(page->tiles()[1]->isSelected());
    save("tray_page_two_selected.png");

    // A tap on the page beside the shelf clears the selection.
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(page->page().selectedFiles().isEmpty());
}

TEST_F(TrayPageFixture, TilesFadeOutAtBothEndsOfTheShelf)
{
    for (int i = 0; i < 12; ++i)
        files.push_back(makeFile(u"file %1.txt"_s.arg(i)));
    make(files);
    const QRectF shelf = page->shelfRect();
    // Each end fades over 3% of the shelf's width: a shelf 600 wide would fade over 18 at either
    // side.
    const double fade = 0.03 * shelf.width();
    // How light a lit tile's fill is drawn at a distance from its left or right edge, above its picture.
    const auto light = [&](const TrayFileTile* tile, double fromLeft) {
        // Every call renders the page afresh and reads one pixel, 5 below the tile's top, as a
        // grey value from 0 to 255. mapTo() takes the current scroll position into account, so the
        // same helper serves the first tile and, after scrolling, the last.
        QImage image(page->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        page->render(&image, {}, {}, QWidget::DrawChildren);
        const QPoint at = tile->mapTo(page.get(), QPoint(static_cast<int>(fromLeft), 5));
        return qGray(image.pixel(at));
    };
    // The first tile, lit, starts within the leading fade.
    TrayFileTile* first = page->tiles()[0];
    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    // Selection eases in on scheduler frames. Without this step the fill would be measured before
    // it is fully lit.
    scheduler.advance(1);
    ASSERT_TRUE(first->isSelected());
    // Confirms that the probe 5 from the tile's left edge really lies in the fade; otherwise the
    // comparisons below would say nothing about it.
    ASSERT_LT(first->mapTo(page.get(), QPoint(5, 0)).x(), shelf.left() + fade);
    // The reference brightness, taken 30 in from the edge. That it lies clear of the fade is shown
    // below, where switching the effect off leaves it unchanged.
    const int inside = light(first, 30);
    EXPECT_GT(inside, 20) << "a lit tile's fill";
    // Between the ends the tiles are drawn as they are without the fade.
    QGraphicsEffect* edges = page->findChild<QScrollArea*>()->viewport()->graphicsEffect();
    ASSERT_TRUE(edges);
    // Switching the effect off separates its dimming from the way a tile is drawn near its own
    // edge. With a reference of 40, say, the edge probe has to exceed 36 without the effect and
    // stay under 36 with it.
    edges->setEnabled(false);
    EXPECT_EQ(light(first, 30), inside);
    EXPECT_GT(light(first, 5), inside * 0.9) << "only the fade dims the ends";
    // Has to be on again before the checks that follow, including those at the trailing end.
    edges->setEnabled(true);
    EXPECT_LT(light(first, 5), inside * 0.9) << "faded at the leading end";
    EXPECT_EQ(light(first, 30), light(first, first->width() - 30)) << "not faded between the ends";

    // Scrolled to the last, which ends within the trailing fade.
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, 38, 0, 0);
    // Ctrl+A lights the last tile as well and brings it into view. The assertion on its right edge
    // below makes sure that it has reached the trailing fade.
    ASSERT_TRUE(page->keyCatcher().handleKey(all));
    scheduler.advance(1);
    TrayFileTile* last = page->tiles().last();
    ASSERT_TRUE(last->isSelected());
    ASSERT_GT(last->mapTo(page.get(), QPoint(last->width() - 5, 0)).x(), shelf.right() - fade);
    save("tray_page_edge_fade.png");
    EXPECT_LT(light(last, last->width() - 5), light(last, 30) * 0.9) << "faded at the trailing end";
}

TEST_F(TrayPageFixture, ATapOnEmptyShelfBesideFewTilesClearsTheSelection)
{
    files = {makeFile(u"a.txt"_s), makeFile(u"b.txt"_s), makeFile(u"c.txt"_s)};
    make(files);
    QTest::mousePress(page->tiles()[1], Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseRelease(page->tiles()[1], Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(page->page().selectedFiles(), QList<QUrl>{files[1]});
    // The shelf's empty part to the right of the tiles.
    QWidget* row = page->tiles()[0]->parentWidget();
    // Counted from the row's right edge, because the three tiles fill it from the left. The
    // childAt() check confirms that no tile lies under the point.
    const QPoint empty(row->width() - 20, row->height() / 2);
    EXPECT_EQ(row->childAt(empty), nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, empty);
    EXPECT_TRUE(page->page().selectedFiles().isEmpty());
    // A tap on a tile keeps a selection.
    QTest::mousePress(page->tiles()[2], Qt::LeftButton, {}, QPoint(40, 40));
    // Only a press has been sent, without a release, so the selection is already made when the
    // button goes down.
    EXPECT_EQ(page->page().selectedFiles(), QList<QUrl>{files[2]});
}

TEST_F(TrayPageFixture, KeysPreviewAndTextFields)
{
    files = {makeFile(u"a.txt"_s), makeFile(u"b.png"_s, true)};
    make(files);
    TrayKeyCatcher& keys = page->keyCatcher();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, {}, 65, 0, 0, u" "_s);
    // handleKey() returns whether the page took the key. With false the key is left for whoever
    // else wants it.
    EXPECT_FALSE(keys.handleKey(space)) << "nothing selected: Space goes on";
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, {}, 114, 0, 0);
    // With nothing selected yet, Right selects the first file. Space then opens the preview on
    // index 0 and the next Right moves both on to index 1.
    EXPECT_TRUE(keys.handleKey(right));
    EXPECT_TRUE(keys.handleKey(space));
    TrayQuickLook& look = quickLook;
    ASSERT_TRUE(look.isShowingTrayItems());
    // The preview is given the whole tray, not just the selected file, which is what lets the
    // arrow keys step through it.
    EXPECT_EQ(look.items(), files);
    EXPECT_TRUE(keys.handleKey(right)) << "the preview follows the selection";
    EXPECT_EQ(look.panel()->currentIndex(), 1);
    // The last argument marks the event as an auto-repeat. Taken for a fresh press, it could close
    // the preview that the same held key has just opened, so it has to be consumed without effect.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, {}, 65, 0, 0, u" "_s, true);
    EXPECT_TRUE(keys.handleKey(repeat)) << "a held Space is swallowed";
    EXPECT_TRUE(look.isShowingTrayItems());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {}, 9, 0, 0);
    EXPECT_TRUE(keys.handleKey(escape));
    EXPECT_FALSE(look.isShowingTrayItems());
    // Escape closed only the preview; the selection outlives it.
    EXPECT_EQ(page->page().selectedFiles().size(), 1);

    // Typing into a text field is never taken.
    QLineEdit field;
    // Whether a window really gets the focus depends on the platform the tests run on, so the
    // check is made only if the field has it.
    field.show();
    field.setFocus();
    QApplication::setActiveWindow(&field);
    if (QApplication::focusWidget() == &field) {
        EXPECT_FALSE(keys.handleKey(right));
    }
    // The field gives up its focus as well, so the refusal below cannot be put down to typing in a
    // text field.
    keys.setActive(false);
    field.clearFocus();
    EXPECT_FALSE(keys.handleKey(right)) << "an inactive page takes no key";
}

TEST_F(TrayPageFixture, MissingFilesAndTheMenu)
{
    // This path is never created, while the folder is the temporary directory itself, so the page
    // gets one entry that does not exist and one that is not a file.
    const QUrl gone = QUrl::fromLocalFile(dir.filePath(u"gone.png"_s));
    const QUrl folder = QUrl::fromLocalFile(dir.path());
    make({gone, folder});
    TrayFileTile* missing = page->tile(gone);
    // Has to be asked before the wait below: until the details arrive the tile does not know that
    // the file is missing.
    EXPECT_TRUE(missing->isConversionEnabled()) << "enabled while the details load";
    ASSERT_TRUE(test::waitUntil([&] { return missing->details().has_value(); }, 30'000));
    EXPECT_EQ(missing->details()->summary(), u"Not found"_s);
    EXPECT_FALSE(missing->isConversionEnabled());
    // makeMenu() hands over a menu that the caller has to delete.
    std::unique_ptr<QMenu> menu(missing->makeMenu());
    QStringList titles;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            titles.push_back(action->text());
    EXPECT_EQ(titles, (QStringList{u"Open"_s, u"Show in Folder"_s, u"Copy"_s, u"Convert to"_s,
                                   u"Remove from Tray"_s, u"Clear Tray"_s}));
    // This index counts separators, unlike titles: "Convert to" is at 3 among the titles and at 4
    // here, behind one separator.
    EXPECT_FALSE(menu->actions()[4]->isEnabled()) << "no conversion of a missing file";
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            EXPECT_FALSE(action->icon().isNull())
                << "every entry has its symbol: " << action->text().toStdString();
    EXPECT_TRUE(menu->actions().last()->property("destructive").toBool())
        << "Clear Tray is the destructive one";
    std::unique_ptr<QMenu> folderMenu(page->tile(folder)->makeMenu());
    // A folder's menu leaves the entry out altogether, whereas a missing file keeps it greyed out.
    for (QAction* action : folderMenu->actions())
        EXPECT_NE(action->text(), u"Convert to"_s) << "a folder converts to nothing";
    menu->actions().last()->trigger();
    EXPECT_EQ(cleared, 1);
}

// Resting on a tile names its file; resting on its remove button says what the button does.
TEST_F(TrayPageFixture, TheTileAndItsRemoveButtonHaveTheirOwnTooltips)
{
    make({makeFile(u"notes.txt"_s)});
    TrayFileTile* tile = page->tiles().first();
    // Moves the pointer onto the tile and lets the hover easing finish, so that the tile is in its
    // hovered state when the tips are asked for.
    QTest::mouseMove(tile, tile->rect().center());
    scheduler.advance(1);
    const auto tipAt = [tile](QPoint point) {
        // Sends the help event directly instead of resting the pointer until Qt does so. The point
        // is in tile coordinates, which is what lets one tile answer differently for its body and
        // for its button.
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, tile->mapToGlobal(point));
        QApplication::sendEvent(tile, &help);
        return QToolTip::text();
    };
    // Uses contains() because the tip wraps the file name in something more; the button's fixed
    // text is compared exactly.
    EXPECT_TRUE(tipAt(tile->rect().center()).contains(u"notes.txt"_s))
        << "the name, set apart as outside text";
    EXPECT_EQ(tipAt(TrayFileTile::removeButtonRect().center().toPoint()), u"Remove from Tray"_s);
    // Tool tips belong to the whole application, so the last one is dismissed instead of being
    // left for the next test.
    QToolTip::hideText();
}

// The notch's keyboard ring coming to a tile selects that file alone, so that Return opens it and Delete
// takes it off the tray (the page's keys act on the selection).
TEST_F(TrayPageFixture, TheKeyboardRingOnATileSelectsItForThePageKeys)
{
    files = {makeFile(u"a.txt"_s), makeFile(u"b.txt"_s)};
    make(files);
    // No click is involved: the ring's arrival alone has to change the selection.
    setKeyboardRing(page->tile(files[1]), true);
    EXPECT_EQ(page->page().selectedFiles(), QList<QUrl>{files[1]});
    TrayKeyCatcher& keys = page->keyCatcher();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {}, 36, 0, 0, u"\r"_s);
    EXPECT_TRUE(keys.handleKey(enter));
    EXPECT_EQ(opened, QList<QUrl>{files[1]});
    QKeyEvent remove(QEvent::KeyPress, Qt::Key_Delete, {}, 119, 0, 0);
    EXPECT_TRUE(keys.handleKey(remove));
    // The action has only recorded the request. The page still holds both tiles, which is why the
    // ring can be moved off this one below.
    EXPECT_EQ(removed, QList<QUrl>{files[1]});
    // A ring that moves leaves the old tile before it reaches the new one. Leaving clears the
    // selection and arriving sets it, so the order of these two calls decides what is selected at
    // the end.
    setKeyboardRing(page->tile(files[1]), false);
    setKeyboardRing(page->tile(files[0]), true);
    EXPECT_EQ(page->page().selectedFiles(), QList<QUrl>{files[0]})
        << "the ring moved on, the selection with it";
    setKeyboardRing(page->tile(files[0]), false);
    EXPECT_TRUE(page->page().selectedFiles().isEmpty()) << "the ring went to another control: Space is its";
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, {}, 65, 0, 0, u" "_s);
    // With the selection gone the page declines Space, so a button that holds the ring can be
    // pressed with it.
    EXPECT_FALSE(keys.handleKey(space));

    // The header's Clear is a push button the ring reaches: its press clears the tray, as a click does.
    QList<TrayTextButton*> buttons = page->findChildren<TrayTextButton*>();
    // The first button found is taken to be Clear; the name check below confirms it.
    ASSERT_FALSE(buttons.isEmpty());
    QAccessibleInterface* clear = QAccessible::queryAccessibleInterface(buttons.first());
    ASSERT_TRUE(clear && clear->actionInterface());
    EXPECT_EQ(clear->role(), QAccessible::Button);
    EXPECT_EQ(clear->text(QAccessible::Name), u"Clear"_s);
    clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(cleared, 1);
}

TEST_F(TrayPageFixture, AssistiveTechnologiesSeeEachTileAsAButtonWithItsOwnActions)
{
    files = {makeFile(u"notes.txt"_s), makeFile(u"b.png"_s, true)};
    make(files, {{files[1].toLocalFile(), u"Holiday.png"_s}});
    TrayFileTile* notes = page->tile(files[0]);
    // The interface belongs to Qt's accessibility cache, so the test must not delete it.
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(notes);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->role(), QAccessible::Button);
    EXPECT_EQ(tile->childCount(), 0) << "one element: its picture and texts are not read apart";
    EXPECT_EQ(tile->text(QAccessible::Name), u"notes.txt"_s);
    // Read before any event loop turn has delivered the details; the same property is read again
    // after the wait.
    EXPECT_EQ(tile->text(QAccessible::Value), QString()) << "empty while the details load";
    EXPECT_EQ(tile->text(QAccessible::Description), u"Opens the file"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page->tile(files[1]))->text(QAccessible::Name),
              u"Holiday.png"_s)
        << "the name the tray shows";
    ASSERT_TRUE(test::waitUntil([&] { return notes->details().has_value(); }, 30'000));
    EXPECT_EQ(tile->text(QAccessible::Value), notes->details()->summary());
    EXPECT_FALSE(tile->text(QAccessible::Value).isEmpty());

    EXPECT_TRUE(tile->state().selectable);
    EXPECT_FALSE(tile->state().selected);
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, 38, 0, 0, u"a"_s);
    // Selecting both files is what gives the checks below their point: an action that worked on
    // the selection would record two files instead of one.
    ASSERT_TRUE(page->keyCatcher().handleKey(selectAll));
    EXPECT_TRUE(tile->state().selected);

    // With both files selected, every action still takes the tile's own file alone.
    QAccessibleActionInterface* actions = tile->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                   u"Show in Folder"_s, u"Remove from Tray"_s}));
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(u"Show in Folder"_s);
    actions->doAction(u"Remove from Tray"_s);
    // An unknown action name has to be ignored; each list below still holds exactly one entry.
    actions->doAction(u"Copy"_s); // not one of its actions
    EXPECT_EQ(opened, QList<QUrl>{files[0]});
    EXPECT_EQ(revealed, QList<QList<QUrl>>{{files[0]}});
    EXPECT_EQ(removed, QList<QUrl>{files[0]});

    // Once the tray has let go of the file, its tile (still fading out) offers nothing to remove.
    page->setFiles({files[1]}, {});
    // The tile is still alive although its file is gone, because it is deleted only after its
    // fade. That keeps notes and actions usable here, as no time has been advanced since.
    ASSERT_TRUE(notes->isLeaving());
    EXPECT_EQ(actions->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), u"Show in Folder"_s}));
    actions->doAction(u"Remove from Tray"_s);
    EXPECT_EQ(removed.size(), 1);
}

// Follows one tray through {a, b}, {c, a, b} and {c, b}, and then through the same kinds of change
// with motion reduced. After each part pendingCount() has to be 0: frames are requested only while
// something moves, so a page at rest causes no wake-ups.
TEST_F(TrayPageFixture, TilesGrowInShrinkAwayAndSlideOnlyWhileTheyMove)
{
    files = {makeFile(u"a.txt"_s), makeFile(u"b.txt"_s)};
    make(files);
    EXPECT_FALSE(page->isMoving()) << "the tiles the page starts with are simply there";
    EXPECT_EQ(page->tiles()[0]->presence(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no frame at rest";

    // A new file first: its tile grows in at the front while the others make room.
    const QUrl c = makeFile(u"c.txt"_s);
    // The order becomes c, a, b. Right after the call c and a share place 0, since a starts its
    // slide from where it was; when all is settled they hold places 0, 1 and 2.
    page->setFiles({c, files[0], files[1]}, {});
    TrayFileTile* added = page->tile(c);
    TrayFileTile* a = page->tile(files[0]);
    EXPECT_EQ(added->pos(), ExpandedFileTrayContent::tilePlace(0));
    EXPECT_EQ(added->presence(), 0);
    EXPECT_EQ(a->pos(), ExpandedFileTrayContent::tilePlace(0));
    // Short enough to land in the middle of the animation. The two seconds further down are ample
    // for it to end.
    scheduler.advance(0.1);
    EXPECT_GT(added->presence(), 0);
    EXPECT_GT(a->x(), ExpandedFileTrayContent::tilePlace(0).x());
    EXPECT_TRUE(page->isMoving());
    scheduler.advance(2);
    EXPECT_EQ(added->presence(), 1);
    EXPECT_EQ(a->pos(), ExpandedFileTrayContent::tilePlace(1));
    EXPECT_EQ(page->tile(files[1])->pos(), ExpandedFileTrayContent::tilePlace(2));
    EXPECT_FALSE(page->isMoving());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // A file leaves: its tile shrinks away in place, takes no pointer, and the next one slides over.
    page->setFiles({c, files[1]}, {});
    // Needed because the tile deletes itself later: a QPointer turns null then, while the plain
    // pointer a would dangle and must not be used after the deferred delete below.
    QPointer<TrayFileTile> leaving(a);
    // tiles() drops the leaving tile at once, and leavingTileCount() accounts for it until it has
    // shrunk away.
    EXPECT_EQ(page->tiles().size(), 2);
    EXPECT_EQ(page->leavingTileCount(), 1);
    EXPECT_TRUE(a->testAttribute(Qt::WA_TransparentForMouseEvents));
    scheduler.advance(0.1);
    EXPECT_LT(a->presence(), 1);
    EXPECT_GT(a->presence(), 0);
    scheduler.advance(2);
    EXPECT_EQ(page->leavingTileCount(), 0);
    EXPECT_EQ(page->tile(files[1])->pos(), ExpandedFileTrayContent::tilePlace(1));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    // deleteLater() takes effect only when its posted event is delivered. No event loop runs here,
    // so the test delivers it by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(leaving.isNull());

    // Selection and hover ease in and out.
    TrayFileTile* b = page->tile(files[1]);
    // TraySelection identifies files by local path, not by URL.
    TraySelection only;
    only.selectOnly(files[1].toLocalFile());
    page->page().setSelection(only);
    EXPECT_EQ(b->selectionAmount(), 0);
    scheduler.advance(0.07);
    EXPECT_GT(b->selectionAmount(), 0);
    EXPECT_LT(b->selectionAmount(), 1);
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(added, &enter);
    // Brings the selection to 0.27 s in all and the hover to 0.2 s, enough for both to reach
    // exactly 1.
    scheduler.advance(0.2);
    EXPECT_EQ(b->selectionAmount(), 1);
    EXPECT_EQ(added->hoverAmount(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Reduced motion: everything jumps, no frame is ever due.
    page->setReduceMotion(true);
    // From here on nothing is advanced: each value has to be final as soon as the call that
    // changes it returns.
    const QUrl d = makeFile(u"d.txt"_s);
    page->setFiles({d, c, files[1]}, {});
    EXPECT_EQ(page->tile(d)->presence(), 1);
    EXPECT_EQ(page->tile(files[1])->pos(), ExpandedFileTrayContent::tilePlace(2));
    page->setFiles({d}, {});
    EXPECT_EQ(page->leavingTileCount(), 0);
    TraySelection onlyD;
    onlyD.selectOnly(d.toLocalFile());
    page->page().setSelection(onlyD);
    EXPECT_EQ(page->tile(d)->selectionAmount(), 1);
    EXPECT_FALSE(page->isMoving());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

namespace {
// The brightest channel in a part of the page, rendered on black: 0 where nothing is drawn.
int brightest(QWidget& page, const QRect& area)
{
    // The area has to lie within the page, as QImage::pixel() gives no valid result outside the
    // image. Only the red channel is read, so the number serves to compare two moments of one area
    // rather than to name a colour.
    QImage image(page.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    page.render(&image, {}, {}, QWidget::DrawChildren);
    int most = 0;
    // Both bounds are inclusive because QRect::bottom() is top + height - 1: an area 3 high from y
    // = 10 covers rows 10, 11 and 12.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, qRed(image.pixel(x, y)));
    return most;
}
} // namespace

TEST_F(TrayPageFixture, TheCountRollsAndTheHeaderAndEmptyStateFadeWithTheFiles)
{
    files = {makeFile(u"a.txt"_s), makeFile(u"b.txt"_s)};
    make(files);
    // Measured once and reused, so that all later renderings are compared over the same pixels,
    // even after the count has gone. toAlignedRect() rounds outwards, which keeps partly covered
    // edge pixels.
    const QRect count = page->countRect().toAlignedRect();
    // A strip across the shelf, 18 high and starting 2 above its middle, which the empty state's
    // text crosses.
    const QRect headline(static_cast<int>(page->shelfRect().left()),
                         static_cast<int>(page->shelfRect().center().y()) - 2,
                         static_cast<int>(page->shelfRect().width()), 18);
    EXPECT_EQ(page->count().text(), u"2"_s);
    EXPECT_FALSE(page->count().isRolling()) << "no roll at first show";
    EXPECT_EQ(page->headerOpacity(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // A third file: the digit rolls from 2 to 3 and ends there.
    page->setFiles({makeFile(u"c.txt"_s), files[0], files[1]}, {});
    EXPECT_EQ(page->count().previous(), u"2"_s);
    scheduler.advance(0.06);
    EXPECT_GT(page->count().progress(), 0);
    EXPECT_LT(page->count().progress(), 1);
    // Has to be taken before time moves on, because it is compared with the settled digit below.
    const int midRoll = brightest(*page, count);
    scheduler.advance(2);
    EXPECT_FALSE(page->count().isRolling());
    EXPECT_EQ(page->count().text(), u"3"_s);
    EXPECT_EQ(page->count().progress(), 1);
    EXPECT_LT(midRoll, brightest(*page, count)) << "both digits half faded mid-roll";
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // The last files go: count and Clear fade out (Clear takes no click on the way), the empty state fades
    // in.
    page->setFiles({}, {});
    // No time has passed since the tray was emptied, so Clear is still visible but already lets
    // clicks through. It is hidden only once its fade has ended.
    EXPECT_TRUE(page->clearButtonRect().isValid());
    EXPECT_TRUE(page->findChild<TrayTextButton*>()->isVisible());
    EXPECT_TRUE(page->findChild<TrayTextButton*>()->testAttribute(Qt::WA_TransparentForMouseEvents));
    scheduler.advance(0.08);
    EXPECT_GT(page->headerOpacity(), 0);
    EXPECT_LT(page->headerOpacity(), 1);
    const double emptyMid = page->contentOpacity(ExpandedFileTrayContent::ShelfContent::Empty);
    EXPECT_GT(emptyMid, 0);
    EXPECT_LT(emptyMid, 1);
    EXPECT_GT(brightest(*page, count), 0) << "the count is still fading";
    // Kept from the middle of the fade, so that the finished text can be shown to be brighter.
    const int headlineMid = brightest(*page, headline);
    scheduler.advance(2);
    EXPECT_EQ(page->headerOpacity(), 0);
    EXPECT_FALSE(page->findChild<TrayTextButton*>()->isVisible());
    EXPECT_EQ(brightest(*page, count), 0);
    EXPECT_EQ(page->contentOpacity(ExpandedFileTrayContent::ShelfContent::Empty), 1);
    EXPECT_LT(headlineMid, brightest(*page, headline));
    EXPECT_FALSE(page->isMoving());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // A drag over the empty shelf cross-fades "Nothing in the tray" into "Release to add", and the shelf's
    // outline eases in with it.
    const QRectF shelf = page->shelfRect();
    // A patch 8 wide and 3 high across the middle of the shelf's top edge, from one row above it
    // to one below, so it catches the outline wherever it falls within those rows.
    const QRect edge(static_cast<int>(shelf.center().x()) - 4, static_cast<int>(shelf.top()) - 1, 8, 3);
    const int edgeBefore = brightest(*page, edge);
    QMimeData data;
    data.setUrls({files[0]});
    QDragEnterEvent enter(QPoint(300, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page.get(), &enter);
    scheduler.advance(0.04);
    EXPECT_GT(page->headlineSwap(), 0);
    EXPECT_LT(page->headlineSwap(), 1);
    const int edgeMid = brightest(*page, edge);
    scheduler.advance(1);
    EXPECT_EQ(page->headlineSwap(), 1);
    // Three samples of the same patch, before the drag, 0.04 s into it and at rest, have to rise
    // strictly. An outline that jumped to full strength would fail the second comparison.
    EXPECT_LT(edgeBefore, edgeMid);
    EXPECT_LT(edgeMid, brightest(*page, edge));
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // A file back: the count comes with its number (no roll) and fades in with Clear.
    page->setFiles({files[0]}, {});
    // The old number had already faded out, so there is no digit to roll from. The earlier step
    // from 2 to 3 did roll, because the 2 was on show.
    EXPECT_FALSE(page->count().isRolling());
    EXPECT_EQ(page->count().text(), u"1"_s);
    // Clear takes clicks again as soon as a file is back, before its fade in has run.
    EXPECT_FALSE(page->findChild<TrayTextButton*>()->testAttribute(Qt::WA_TransparentForMouseEvents));
    scheduler.advance(2);
    EXPECT_EQ(page->headerOpacity(), 1);
    EXPECT_EQ(page->contentOpacity(ExpandedFileTrayContent::ShelfContent::Empty), 0);
}

TEST_F(TrayPageFixture, UnderReducedMotionTheHeaderAndShelfJump)
{
    files = {makeFile(u"a.txt"_s)};
    make(files);
    page->setReduceMotion(true);
    const QList<QUrl> two = {makeFile(u"b.txt"_s), files[0]};
    // From the one file at the start, the steps go 1 to 2, 2 to 0, 0 to 1 and 1 to 0, so both
    // growing and emptying are covered, as is filling an empty tray.
    const QList<QList<QUrl>> steps = {two, {}, files, {}};
    for (const QList<QUrl>& step : steps) {
        page->setFiles(step, {});
        // Adds the number of files to any failure message; the two empty steps both read 0.
        SCOPED_TRACE(step.size());
        EXPECT_FALSE(page->isMoving());
        EXPECT_EQ(scheduler.pendingCount(), 0);
        EXPECT_EQ(page->headerOpacity(), step.isEmpty() ? 0 : 1);
        EXPECT_EQ(page->contentOpacity(ExpandedFileTrayContent::ShelfContent::Empty), step.isEmpty() ? 1 : 0);
        EXPECT_EQ(page->findChild<TrayTextButton*>()->isVisible(), !step.isEmpty());
        if (!step.isEmpty()) {
            EXPECT_EQ(page->count().text(), QString::number(step.size()));
        }
    }
    // The last step left the tray empty, which is the state whose headline a drag replaces.
    QMimeData data;
    data.setUrls({files[0]});
    QDragEnterEvent enter(QPoint(300, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page.get(), &enter);
    EXPECT_EQ(page->headlineSwap(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Converting: the spinner fades in over the thumbnail and turns on the frames while the conversion runs,
// then fades out; no frame is due afterwards.
TEST_F(TrayPageFixture, TheConvertingSpinnerTurnsOnlyWhileItShows)
{
    files = {makeFile(u"photo.png"_s, true)};
    make(files);
    TrayFileTile* tile = page->tiles()[0];
    // Writes a JPEG from a real picture on disk, so the conversion takes real time while the
    // spinner follows the scheduler.
    tile->convert(ConversionTarget::Jpeg);
    ASSERT_TRUE(tile->isConverting());
    scheduler.advance(0.07);
    EXPECT_GT(tile->spinnerAmount(), 0);
    EXPECT_TRUE(tile->isMoving());
    QElapsedTimer waited;
    waited.start();
    // Each turn lets Qt deliver the worker's result and then moves the animation on by one frame
    // of 1/60 s. Animation time thus follows the number of turns, not the wall clock. The 30
    // second limit keeps a stuck conversion from hanging the run.
    while (tile->isConverting() && waited.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        scheduler.advance(1.0 / 60);
    }
    ASSERT_FALSE(tile->isConverting());
    scheduler.advance(3);
    EXPECT_EQ(tile->spinnerAmount(), 0);
    EXPECT_FALSE(tile->isMoving());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// A conversion that stops at its budget says why on the tile (its details line, tool tip and value) until
// the next one starts.
TEST_F(TrayPageFixture, AConversionStoppedAtItsBudgetSaysWhyOnTheTile)
{
    // Skipped, not failed, on a machine without this external tool.
    if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
        GTEST_SKIP() << "needs poppler-utils";
    const QString path = dir.filePath(u"Long.pdf"_s);
    // 10000 pages is well over the 500 that the notice names. The conversion clock is never
    // advanced, so the stop comes from the page count and not from elapsed time.
    ASSERT_TRUE(test::writeManyPagePdf(path, 10000));
    files = {QUrl::fromLocalFile(path)};
    make(files);
    TrayFileTile* tile = page->tiles()[0];
    // Returns false if the conversion is still running after 60 seconds, so that the caller's
    // check fails instead of the loop going on for ever.
    const auto finish = [&] {
        QElapsedTimer waited;
        waited.start();
        while (tile->isConverting() && waited.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            scheduler.advance(1.0 / 60);
        }
        return !tile->isConverting();
    };
    tile->convert(ConversionTarget::Png);
    ASSERT_TRUE(finish());
    EXPECT_EQ(tile->conversionNotice(), u"Not converted: the document has more than 500 pages."_s);
    EXPECT_EQ(tile->toolTip(), tile->conversionNotice());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tile);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Value), tile->conversionNotice());
    // The short form for the tile's narrow details line; the full sentence goes to the tool tip
    // and the accessible value.
    EXPECT_EQ(TrayFileTile::conversionNoticeLine(TrayConversionError::TooManyPages), u"500+ pages"_s);
    EXPECT_TRUE(TrayFileTile::conversionNoticeText(TrayConversionError::WriteFailed).isEmpty())
        << "other failures keep their beep alone";
    tile->convert(ConversionTarget::Png);
    // Checked before finish() runs, since the same document is bound to stop at the same limit and
    // bring the notice back.
    EXPECT_TRUE(tile->conversionNotice().isEmpty()) << "a new attempt clears it";
    EXPECT_TRUE(finish());
}

// The count is read by assistive technologies as the page's description: "1 file", "12 files", nothing
// while the tray is empty.
TEST_F(TrayPageFixture, AssistiveTechnologiesReadTheCount)
{
    files = {makeFile(u"a.txt"_s)};
    make(files);
    // One file and twelve are both checked because the noun changes between singular and plural.
    EXPECT_EQ(page->accessibleDescription(), u"1 file"_s);
    QList<QUrl> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back(makeFile(u"f%1.txt"_s.arg(i)));
    page->setFiles(twelve, {});
    EXPECT_EQ(page->accessibleDescription(), u"12 files"_s);
    page->setFiles({}, {});
    // With no files a count of zero is never read out; the description becomes the same text that
    // the empty shelf displays.
    EXPECT_EQ(page->accessibleDescription(), ExpandedFileTrayContent::emptyStateText())
        << "what it shows then";
}
