#include "markets/crypto/ui/NotchSearchPanel.h"

#include "common/ImageBlur.h"
#include "common/Spring.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/QtPrinters.h"
#include "support/TestMarketLogos.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTest>

#include <functional>

namespace lumrik {
namespace {

class NotchSearchPanelTest : public ::testing::Test {
protected:
    NotchSearchPanelTest()
    {
        panel.setMotion(clock, scheduler);
        panel.resize(360, 260);
        panel.show();
    }

    static NotchSearchPanel::Row row(const QString& id, bool selected = false, bool enabled = true,
                                     bool highlighted = false)
    {
        NotchSearchPanel::Row r;
        r.id = id;
        r.symbol = id;
        r.name = QStringLiteral("Currency ") + id;
        r.isSelected = selected;
        r.isEnabled = enabled;
        r.isHighlighted = highlighted;
        // A plain picture keeps the test off the logo caches.
        r.avatar = [](QPainter&, const QRectF&) {};
        r.action = [] {};
        return r;
    }
    void show(const QList<NotchSearchPanel::Row>& rows)
    {
        panel.clearList();
        for (const NotchSearchPanel::Row& r : rows)
            panel.addRow(r);
        panel.finishList();
    }
    QWidget* rowWidget(const QString& id) const
    {
        // The rows of a list before go later: the one shown.
        for (QWidget* widget : panel.findChildren<QWidget*>(QStringLiteral("search.row.") + id))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }
    void hover(QWidget* widget, bool inside)
    {
        if (inside) {
            QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
            QCoreApplication::sendEvent(widget, &enter);
        } else {
            QCursor::setPos(panel.mapToGlobal(QPoint(-50, -50)));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &leave);
        }
    }
    // The white over the panel's black at a point of a row (in the row's own coordinates): 0 … 1.
    double fillAt(QWidget* widget, QPoint point)
    {
        QImage image(panel.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        panel.render(&image);
        return qRed(image.pixel(widget->mapTo(&panel, point))) / 255.0;
    }
    double fillOf(const QString& id) { return fillAt(rowWidget(id), QPoint(4, 18)); }
    double rowY(const QString& id) const { return rowWidget(id)->y(); }
    // Runs the frames and handlers queued so far (deleted rows go).
    void settle(double seconds)
    {
        scheduler.advance(seconds);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TestMarketLogos logos;
    NotchSearchPanel panel{QStringLiteral("To"), QStringLiteral("Search currencies"), logos};
};

// A row's background, by the first state that matches: selected and under the pointer, selected, under the
// pointer while enabled, highlighted, else clear; a disabled row under the pointer is filled only as its
// other states say. Rows are 36 high with a 24-point picture.
TEST_F(NotchSearchPanelTest, RowsAreFilledByTheirFourStates)
{
    const struct {
        const char* id;
        bool selected, hovered, enabled, highlighted;
        double fill;
    } cases[] = {
        {"SH", true, true, true, false, 0.14},   {"SD", true, true, false, false, 0.14},
        {"S", true, false, true, true, 0.10},    {"H", false, true, true, true, 0.07},
        {"DHL", false, true, false, true, 0.05}, {"DH", false, true, false, false, 0},
        {"L", false, false, true, true, 0.05},   {"N", false, false, true, false, 0},
    };
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        QRectF picture;
        NotchSearchPanel::Row r = row(id, c.selected, c.enabled, c.highlighted);
        r.avatar = [&picture](QPainter&, const QRectF& rect) { picture = rect; };
        show({r});
        QWidget* widget = rowWidget(id);
        ASSERT_TRUE(widget) << c.id;
        if (c.hovered)
            hover(widget, true);
        settle(1);
        EXPECT_EQ(widget->height(), 36) << c.id;
        EXPECT_NEAR(fillOf(id), c.fill, 0.015) << c.id;
        EXPECT_EQ(picture.size(), QSizeF(24, 24)) << c.id;
        EXPECT_DOUBLE_EQ(NotchSearchPanel::rowFillOpacity(c.selected, c.hovered, c.enabled, c.highlighted),
                         c.fill)
            << c.id;
        hover(widget, false);
    }
}

// The hover eases in over 0.12 s and the selection over 0.18 s, a pressed row shrinks to 0.98 and grows back,
// and the ring of a row's picture turns from faint to white as it is chosen.
TEST_F(NotchSearchPanelTest, HoverSelectionAndPressMoveOnTheClock)
{
    QList<QColor> rings;
    const auto ringed = [&rings](NotchSearchPanel::Row r) {
        r.avatar = {};
        r.ringedAvatar = [&rings](QPainter&, const QRectF&, const QColor& ring) { rings.append(ring); };
        return r;
    };
    show({ringed(row(QStringLiteral("EUR"))), ringed(row(QStringLiteral("USD")))});
    hover(rowWidget(QStringLiteral("EUR")), true);
    settle(0.06);
    const double halfway = fillOf(QStringLiteral("EUR"));
    EXPECT_GT(halfway, 0.01);
    EXPECT_LT(halfway, 0.065);
    settle(0.07);
    EXPECT_NEAR(fillOf(QStringLiteral("EUR")), 0.07, 0.015);

    // Chosen in a rebuilt list: the same row, still under the pointer, eases to selected and hovered.
    show({ringed(row(QStringLiteral("EUR"), true)), ringed(row(QStringLiteral("USD")))});
    EXPECT_NEAR(fillOf(QStringLiteral("EUR")), 0.07, 0.015) << "the hover is kept across the rebuild";
    settle(0.09);
    const double choosing = fillOf(QStringLiteral("EUR"));
    EXPECT_GT(choosing, 0.08);
    EXPECT_LT(choosing, 0.13);
    settle(0.1);
    rings.clear();
    EXPECT_NEAR(fillOf(QStringLiteral("EUR")), 0.14, 0.015);
    ASSERT_FALSE(rings.isEmpty());
    EXPECT_EQ(rings.first(), QColor(Qt::white));
    rings.clear();
    fillOf(QStringLiteral("USD"));
    ASSERT_FALSE(rings.isEmpty());
    EXPECT_NEAR(rings.last().alphaF(), 0.10, 0.01);

    // Pressed, the fill no longer reaches the row's edge; let go, it does again.
    QWidget* usd = rowWidget(QStringLiteral("USD"));
    hover(usd, true);
    settle(1);
    const QPoint edge(1, 18);
    EXPECT_GT(fillAt(usd, edge), 0.05);
    QTest::mousePress(usd, Qt::LeftButton, {}, usd->rect().center());
    settle(1);
    EXPECT_LT(fillAt(usd, edge), 0.01) << "a pressed row is drawn at 0.98";
    QTest::mouseRelease(usd, Qt::LeftButton, {}, usd->rect().center());
    settle(1);
    EXPECT_GT(fillAt(usd, edge), 0.05);
}

// A list whose rows changed springs each row from where it was to its new place (response 0.28, damping
// 0.85); under reduced motion, and when the ids did not change, the rows are in place at once.
TEST_F(NotchSearchPanelTest, AChangedListSpringsToItsNewOrder)
{
    const auto ids = [](std::initializer_list<const char*> list) {
        QList<NotchSearchPanel::Row> rows;
        for (const char* id : list)
            rows.append(row(QString::fromLatin1(id)));
        return rows;
    };
    show(ids({"A", "B", "C"}));
    EXPECT_FALSE(panel.isListMoving()) << "a first list is not animated";
    EXPECT_EQ(panel.rowIDs(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    const double first = rowY(QStringLiteral("A"));
    const double second = rowY(QStringLiteral("B"));
    EXPECT_EQ(second - first, 36);

    show(ids({"C", "A", "B"}));
    EXPECT_TRUE(panel.isListMoving());
    EXPECT_EQ(rowY(QStringLiteral("A")), first) << "the moved row starts where it was";
    const Spring spring{NotchSearchPanel::kListResponse, NotchSearchPanel::kListDampingFraction, 0};
    settle(0.1);
    EXPECT_NEAR(rowY(QStringLiteral("A")), first + 36 * spring.progress(0.1), 1.5);
    settle(spring.settleTime());
    EXPECT_FALSE(panel.isListMoving());
    EXPECT_EQ(rowY(QStringLiteral("A")), second);
    EXPECT_EQ(rowY(QStringLiteral("C")), first);

    show(ids({"C", "A", "B"}));
    EXPECT_FALSE(panel.isListMoving()) << "the same ids are not animated again";

    panel.setReduceMotion(true);
    show(ids({"B", "C", "A"}));
    EXPECT_FALSE(panel.isListMoving());
    EXPECT_EQ(rowY(QStringLiteral("B")), first);
}

// The capsule's stroke eases to its focused brightness over 0.18 s; a search fades a spinner in over 0.15 s,
// which takes room from the field and turns only while it shows.
TEST_F(NotchSearchPanelTest, FocusStrokeAndSpinnerEase)
{
    EXPECT_EQ(panel.focusLevel(), 0);
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    panel.field()->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.field()->hasFocus());
    settle(0.09);
    EXPECT_GT(panel.focusLevel(), 0.2);
    EXPECT_LT(panel.focusLevel(), 1);
    settle(0.1);
    EXPECT_EQ(panel.focusLevel(), 1);

    const int fieldWidth = panel.field()->width();
    panel.setSearching(true);
    QCoreApplication::processEvents();
    EXPECT_LT(panel.field()->width(), fieldWidth) << "the field gives the spinner room";
    EXPECT_TRUE(panel.isSpinnerTurning());
    settle(0.075);
    EXPECT_GT(panel.searchingLevel(), 0.2);
    EXPECT_LT(panel.searchingLevel(), 1);
    const int step = panel.spinnerStep();
    settle(0.5);
    EXPECT_EQ(panel.searchingLevel(), 1);
    EXPECT_NE(panel.spinnerStep(), step);

    panel.setSearching(false);
    settle(0.16);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.searchingLevel(), 0);
    EXPECT_FALSE(panel.isSpinnerTurning()) << "nothing turns once the spinner has gone";
    EXPECT_EQ(panel.field()->width(), fieldWidth);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Typing rebuilds the list at every key: the rows, headers and messages listed again are the same widgets
// (a row updated in place where its texts or state changed), and only what comes or goes is made or dropped.
// A row that has the keyboard keeps it.
TEST_F(NotchSearchPanelTest, ARebuiltListKeepsTheWidgetsOfWhatStaysListed)
{
    const auto build = [this](const QList<NotchSearchPanel::Row>& rows, const QString& message) {
        panel.clearList();
        panel.addSectionHeader(QStringLiteral("Fiat"));
        for (const NotchSearchPanel::Row& r : rows)
            panel.addRow(r);
        if (!message.isEmpty())
            panel.addMessage(message);
        panel.finishList();
    };
    const auto messageWidget = [this](const QString& text) -> QWidget* {
        for (QWidget* child : panel.list()->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(child);
                    spoken && spoken->role() == QAccessible::StaticText &&
                    spoken->text(QAccessible::Name) == text)
                    return child;
        return nullptr;
    };
    const auto header = [this]() -> QWidget* {
        for (auto* label : panel.list()->widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisible())
                return label;
        return nullptr;
    };
    build({row(QStringLiteral("EUR")), row(QStringLiteral("USD")), row(QStringLiteral("GBP"))},
          QStringLiteral("More online"));
    QWidget* eur = rowWidget(QStringLiteral("EUR"));
    QWidget* usd = rowWidget(QStringLiteral("USD"));
    QWidget* heading = header();
    QWidget* message = messageWidget(QStringLiteral("More online"));
    ASSERT_TRUE(eur && usd && heading && message);
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    usd->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(usd->hasFocus());

    // A key that drops GBP, adds CHF and renames EUR.
    NotchSearchPanel::Row renamed = row(QStringLiteral("EUR"));
    renamed.name = QStringLiteral("Euro");
    build({renamed, row(QStringLiteral("USD")), row(QStringLiteral("CHF"))}, QStringLiteral("More online"));
    settle(1);
    ASSERT_EQ(rowWidget(QStringLiteral("EUR")), eur) << "a row listed again is the same widget";
    ASSERT_EQ(rowWidget(QStringLiteral("USD")), usd);
    EXPECT_EQ(header(), heading) << "so is a header of the same text";
    EXPECT_EQ(messageWidget(QStringLiteral("More online")), message) << "and a message";
    EXPECT_EQ(eur->accessibleName(), QStringLiteral("Euro, EUR")) << "updated in place";
    EXPECT_EQ(panel.listTexts(),
              (QStringList{QStringLiteral("FIAT"), QStringLiteral("Euro"), QStringLiteral("Currency USD"),
                           QStringLiteral("Currency CHF"), QStringLiteral("More online")}));
    ASSERT_TRUE(rowWidget(QStringLiteral("CHF")));
    EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("search.row.GBP")), nullptr)
        << "a row that went is gone";
    EXPECT_TRUE(usd->hasFocus()) << "the row with the keyboard keeps it";
}

// To a screen reader the rows listed again are the objects it knows (nothing to hear as new), a row chosen
// in place reads as selected, and the list reads in its new order.
TEST_F(NotchSearchPanelTest, AScreenReaderKnowsTheRowsThatStay)
{
    const auto accessibleID = [](QWidget* widget) {
        return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget));
    };
    show({row(QStringLiteral("A")), row(QStringLiteral("B")), row(QStringLiteral("C"))});
    QWidget* b = rowWidget(QStringLiteral("B"));
    QWidget* c = rowWidget(QStringLiteral("C"));
    ASSERT_TRUE(b && c);
    const QAccessible::Id bID = accessibleID(b);
    const QAccessible::Id cID = accessibleID(c);

    show({row(QStringLiteral("C"), true), row(QStringLiteral("B")), row(QStringLiteral("D"))});
    settle(1);
    ASSERT_EQ(rowWidget(QStringLiteral("B")), b);
    ASSERT_EQ(rowWidget(QStringLiteral("C")), c);
    EXPECT_EQ(accessibleID(b), bID);
    EXPECT_EQ(accessibleID(c), cID);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(c)->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(b)->state().selected);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel.list()->widget());
    ASSERT_TRUE(list);
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* child = list->child(i); child && !child->state().invisible)
            read.append(child->text(QAccessible::Name));
    EXPECT_EQ(read, (QStringList{QStringLiteral("Currency C, C"), QStringLiteral("Currency B, B"),
                                 QStringLiteral("Currency D, D")}));
}

// A row's click may rebuild the list with that row in it (the choice moves its check): the row's action,
// what it holds, and the row itself outlive the rebuild.
TEST_F(NotchSearchPanelTest, ARowsOwnClickMayRebuildTheListAroundIt)
{
    QStringList chosen;
    std::function<NotchSearchPanel::Row(bool)> chooser;
    chooser = [&](bool selected) {
        NotchSearchPanel::Row r = row(QStringLiteral("EUR"), selected);
        const QString held = QStringLiteral("chose %1").arg(selected ? 2 : 1);
        r.action = [this, &chooser, &chosen, held] {
            show({chooser(true), row(QStringLiteral("USD"))});
            chosen.append(held);
        };
        return r;
    };
    show({chooser(false), row(QStringLiteral("USD"))});
    QWidget* eur = rowWidget(QStringLiteral("EUR"));
    ASSERT_TRUE(eur);
    QTest::mouseClick(eur, Qt::LeftButton, {}, eur->rect().center());
    EXPECT_EQ(chosen, QStringList{QStringLiteral("chose 1")});
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(rowWidget(QStringLiteral("EUR")));
    ASSERT_TRUE(spoken && spoken->actionInterface());
    spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("chose 1"), QStringLiteral("chose 2")}));
    settle(1);
    EXPECT_TRUE(rowWidget(QStringLiteral("EUR")));
}

// A message shows its symbol before its text and reads as that text; a long one wraps onto more lines.
TEST_F(NotchSearchPanelTest, MessagesWrapAndReadAsTheirText)
{
    panel.clearList();
    panel.addMessage(QStringLiteral("No results"), QStringLiteral("magnifyingglass"));
    panel.finishList();
    EXPECT_EQ(panel.listTexts(), QStringList{QStringLiteral("No results")});
    auto* content = panel.list()->widget();
    QWidget* shortMessage = nullptr;
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            shortMessage = child;
    ASSERT_TRUE(shortMessage);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(shortMessage);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->role(), QAccessible::StaticText);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("No results"));
    const int oneLine = shortMessage->height();

    panel.clearList();
    panel.addMessage(QStringLiteral("Nothing matches this search. Try the coin's symbol, its full name, or "
                                    "another spelling of either."));
    panel.finishList();
    settle(0);
    QWidget* longMessage = nullptr;
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            longMessage = child;
    ASSERT_TRUE(longMessage);
    EXPECT_GT(longMessage->height(), oneLine + 8) << "wrapped onto more lines";
    EXPECT_LE(longMessage->width(), panel.list()->viewport()->width());
}

// The panel's shadow as the surface's shape, 8 lower in black at 40 %, blurred whole by 22.
QImage wholeShadow(const QSize& size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(), QSizeF(size)).adjusted(6, 2, -6, -4),
                         NotchSearchPanel::kSurfaceRadius, NotchSearchPanel::kSurfaceRadius);
    painter.fillPath(shape.translated(0, 8), QColor(0, 0, 0, 102));
    painter.end();
    blurImage(image, 22 * ratio / 2);
    return image;
}

// The shadow is blurred over a tile of its corners and edges, the same for every panel on whole device
// pixels at a ratio, and stretched to the panel: the very pixels of the shape blurred whole, at whole and
// fractional ratios, with the tile made ahead or on the spot, down to panels too small for straight edges.
TEST(NotchSearchPanelShadow, IsTheWholeShapeBlurredFromATileOfItsCornersAndEdges)
{
    struct Case {
        QSize size;
        qreal ratio;
    };
    // The picker's size; whole and fractional ratios, on whole device pixels and not; straight edges one
    // way only; none at all.
    const Case cases[] = {{{478, 214}, 1},    {{230, 150}, 2},   {{252, 132}, 1.25},
                          {{251, 131}, 1.25}, {{301, 110}, 1.5}, {{600, 90}, 1},
                          {{130, 96}, 1},     {{40, 30}, 1},     {{12, 10}, 2}};
    // Ahead, as a panel asks on its screen (1.5's tile is made on the first call instead).
    NotchSearchPanel::prepareShadow(2);
    NotchSearchPanel::prepareShadow(1.25);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " at " << c.ratio);
        const QImage shadow = NotchSearchPanel::shadowImage(c.size, c.ratio);
        const QImage expected = wholeShadow(c.size, c.ratio);
        ASSERT_EQ(shadow.size(), expected.size());
        EXPECT_EQ(shadow.devicePixelRatio(), c.ratio);
        EXPECT_TRUE(shadow == expected) << "the shadow differs from the shape blurred whole";
    }
    const QImage tile = NotchSearchPanel::shadowTile(1);
    ASSERT_FALSE(tile.isNull());
    EXPECT_LT(tile.width() * tile.height(), 478 * 214 / 6) << tile.width() << "x" << tile.height();
}

// A panel asks for its shadow's tile as it is made, before it is ever shown: the tile is made on a worker
// thread, and the first picture of the panel (the converter's picker, coming up on a click) blurs nothing.
TEST(NotchSearchPanelShadow, ItsTileIsMadeAheadOffTheGuiThread)
{
    test::TestMarketLogos logos;
    const NotchSearchPanel hidden(QStringLiteral("To"), QStringLiteral("Search currencies"), logos);
    const qreal ratio = hidden.devicePixelRatioF();
    for (int i = 0; i < 5000 && NotchSearchPanel::shadowTile(ratio).isNull(); ++i)
        QTest::qWait(2);
    EXPECT_FALSE(NotchSearchPanel::shadowTile(ratio).isNull()) << "no tile made ahead";
}

} // namespace
} // namespace lumrik
