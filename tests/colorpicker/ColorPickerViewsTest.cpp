#include "clipboard/FakeClipboardMonitor.h"
#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ColorSwatch.h"
#include "colorpicker/ui/CompactColorPeekView.h"
#include "colorpicker/ui/RecentColorsStrip.h"
#include "common/ui/KeyboardRingElement.h"
#include "common/ui/NotchSymbol.h"
#include "notch/ClosedWingText.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "support/ProportionalDigitsFont.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

namespace {

const PickedColor kOrange{255, 128, 0};

QImage renderOf(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

} // namespace

TEST(ColorSwatch, ADotKeepsItsSizeWithItsBorderInside)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        ColorSwatch::paint(painter, QRectF(3, 3, 14, 14), PickedColor{255, 0, 0});
    }
    // Nothing outside the 14-point circle, the colour in its middle.
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(image.pixelColor(x, 2), QColor(Qt::black)) << x;
        EXPECT_EQ(image.pixelColor(x, 17), QColor(Qt::black)) << x;
    }
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(ColorSwatch(kOrange, 14).size(), QSize(14, 14));
}

TEST(CompactColorPeekView, ShowsTheHexAndCopiedWideAndADotWithACheckNarrow)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    settings.colorPickerFormat.set(ColorCopyFormat::Rgb);
    ColorHistory history{*defaults};
    test::FakeClipboardMonitor clipboard;
    ColorPickerController controller{{clock, scheduler, settings, {}, history, clipboard, {}, {}, {}}};
    CompactColorPeekView view(controller);
    view.resize(200, 32);
    controller.showPeek(kOrange);
    // Always hex, whatever the copy format.
    EXPECT_EQ(view.leadingText(), QStringLiteral("#FF8000"));
    EXPECT_EQ(view.trailingText(), QStringLiteral("Copied"));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Copied"));
    EXPECT_EQ(view.accessibleDescription(), QStringLiteral("#FF8000"));
    EXPECT_EQ(view.swatchRect(), QRectF(4, 9, 14, 14));
    const QImage wide = renderOf(view);
    EXPECT_EQ(wide.pixelColor(11, 16), QColor(255, 128, 0));

    view.setFit(ClosedWingFit::Compact);
    EXPECT_TRUE(view.leadingText().isEmpty());
    EXPECT_TRUE(view.trailingText().isEmpty());
    const QImage narrow = renderOf(view);
    EXPECT_EQ(narrow.pixelColor(view.swatchRect().center().toPoint()), QColor(255, 128, 0));

    // The last colour stays drawn while the notch takes the view away.
    scheduler.advance(ColorPickerController::kPeekDuration);
    EXPECT_EQ(controller.peek(), std::nullopt);
    EXPECT_EQ(view.color(), kOrange);
}

TEST(CompactColorPeekView, WidthsMakeRoomForTheText)
{
    const double hex = closedWingTextWidth(QStringLiteral("#FF8000"), QFont::DemiBold);
    const double black = closedWingTextWidth(QStringLiteral("#000000"), QFont::DemiBold);
    const double copied = closedWingTextWidth(QStringLiteral("Copied"), QFont::DemiBold);
    EXPECT_EQ(std::ceil(copied), copied);
    const ClosedPillSides notch = colorPeekWidths(kOrange, false);
    EXPECT_DOUBLE_EQ(notch.leading, hex + 25);
    EXPECT_DOUBLE_EQ(notch.trailing, copied + 5);
    const ClosedPillSides island = colorPeekWidths(std::nullopt, true);
    EXPECT_DOUBLE_EQ(island.leading, black + 25);
    EXPECT_DOUBLE_EQ(island.trailing, copied + 13);
}

// In a font whose digits differ in width, the hex text's digits are monospaced: every colour's peek is as
// wide as any other's, and its text stays inside the wing made for it.
TEST(CompactColorPeekView, HexDigitsAreMonospaced)
{
    test::ProportionalDigitsFont font;
    ASSERT_TRUE(font.isLoaded());
    ASSERT_NE(closedWingTextWidth(QStringLiteral("#111111"), QFont::DemiBold),
              closedWingTextWidth(QStringLiteral("#777777"), QFont::DemiBold))
        << "the font's own digits differ";
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ColorHistory history{*defaults};
    test::FakeClipboardMonitor clipboard;
    ColorPickerController controller{{clock, scheduler, settings, {}, history, clipboard, {}, {}, {}}};
    const PickedColor ones{0x11, 0x11, 0x11}, sevens{0x77, 0x77, 0x77};
    const double leading = colorPeekWidths(ones, false).leading;
    EXPECT_EQ(colorPeekWidths(sevens, false).leading, leading);
    EXPECT_EQ(colorPeekWidths(std::nullopt, false).leading, leading);
    for (const PickedColor& color : {ones, sevens}) {
        CompactColorPeekView view(controller);
        view.resize(200, 32);
        controller.showPeek(color);
        const QImage frame = renderOf(view);
        // The last column the hex text inks, left of the middle where "Copied" is not.
        int last = -1;
        for (int x = 20; x < 100; ++x)
            for (int y = 0; y < frame.height(); ++y)
                if (qGray(frame.pixel(x, y)) > 96)
                    last = x;
        EXPECT_GT(last, 20) << color.hexText().toStdString();
        EXPECT_LT(last, leading) << color.hexText().toStdString();
    }
}

namespace {

class StripTest : public ::testing::Test {
protected:
    StripTest()
    {
        history.add(PickedColor{150, 150, 150});
        history.add(PickedColor{255, 255, 0});
        history.add(kOrange);
        RecentColorsStrip::Services services;
        services.history = &history;
        services.text = [this](const PickedColor& color) { return color.text(format); };
        services.writeTransient = [this](const QString& text) { written.append(text); };
        services.showPeek = [this](const PickedColor& color) { peeked.append(color); };
        services.scheduler = &scheduler;
        strip = std::make_unique<RecentColorsStrip>(std::move(services));
        strip->resize(strip->sizeHint());
        strip->show();
    }
    QPoint centreOf(int index) const { return strip->itemRects().at(index).center().toPoint(); }
    QList<PickedColor> shown() const
    {
        QList<PickedColor> colors;
        for (const RecentColor& entry : strip->colors())
            colors.append(entry.color);
        return colors;
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    ColorHistory history{*defaults};
    ColorCopyFormat format = ColorCopyFormat::Hex;
    QStringList written;
    QList<PickedColor> peeked;
    std::unique_ptr<RecentColorsStrip> strip;
};

} // namespace

TEST_F(StripTest, AClickCopiesAgainMovesToTheFrontAndMarksTheDotForASecond)
{
    EXPECT_EQ(strip->sizeHint(), QSize(3 * 16 + 2 * 6, 16));
    format = ColorCopyFormat::Rgb;
    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(written, QStringList{QStringLiteral("rgb(255, 255, 0)")});
    EXPECT_EQ(peeked, QList<PickedColor>{PickedColor(255, 255, 0)});
    EXPECT_EQ(shown(), (QList<PickedColor>{{255, 255, 0}, kOrange, {150, 150, 150}}));
    EXPECT_EQ(history.latest(), (PickedColor{255, 255, 0}));
    EXPECT_EQ(strip->confirmed(), (PickedColor{255, 255, 0}));

    // Another dot half a second later takes the mark, and it ends a second after that click.
    scheduler.advance(0.5);
    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(2));
    EXPECT_EQ(strip->confirmed(), (PickedColor{150, 150, 150}));
    scheduler.advance(0.9);
    EXPECT_EQ(strip->confirmed(), (PickedColor{150, 150, 150}));
    scheduler.advance(0.1);
    EXPECT_EQ(strip->confirmed(), std::nullopt);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Light colours take a black mark, the others a white one.
    EXPECT_EQ(RecentColorsStrip::confirmationColor({255, 255, 0}), QColor(Qt::black));
    EXPECT_EQ(RecentColorsStrip::confirmationColor({150, 150, 150}), QColor(Qt::white));

    // A strip taken off the screen drops its mark and its timer.
    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(0));
    strip->hide();
    EXPECT_EQ(strip->confirmed(), std::nullopt);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(StripTest, HoverIsReportedAndTooltipsFollowTheFormat)
{
    QList<std::optional<PickedColor>> hovered;
    strip->onHover = [&](std::optional<PickedColor> color) { hovered.append(color); };
    QTest::mouseMove(strip.get(), QPoint(19, 8)); // between two dots
    QTest::mouseMove(strip.get(), centreOf(0));
    QTest::mouseMove(strip.get(), centreOf(1));
    EXPECT_EQ(hovered, (QList<std::optional<PickedColor>>{kOrange, std::nullopt, PickedColor{255, 255, 0}}));

    EXPECT_EQ(strip->toolTipFor(kOrange), QStringLiteral("#FF8000"));
    format = ColorCopyFormat::Rgb;
    EXPECT_EQ(strip->toolTipFor(kOrange), QStringLiteral("rgb(255, 128, 0)"));
}

TEST_F(StripTest, ThePinMenuPinsAndUnpinsWithoutCopying)
{
    history.add(PickedColor{1, 1, 1});
    history.add(PickedColor{2, 2, 2});
    ASSERT_EQ(strip->colors().size(), 5);
    // Pinning the last dot moves it to the front (behind nothing pinned yet).
    const RecentColor last = strip->colors().last();
    std::unique_ptr<QMenu> menu(strip->makePinMenu(last, nullptr));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Pin"));
    menu->actions().first()->trigger();
    EXPECT_EQ(strip->colors().first(), (RecentColor{last.color, true}));
    std::unique_ptr<QMenu> unpin(strip->makePinMenu(strip->colors().first(), nullptr));
    EXPECT_EQ(unpin->actions().first()->text(), QStringLiteral("Unpin"));
    // Each with its symbol: a pin, a struck-out pin; both drawn by the program, never the theme's dot.
    EXPECT_FALSE(menu->actions().first()->icon().isNull());
    EXPECT_FALSE(unpin->actions().first()->icon().isNull());
    EXPECT_TRUE(NotchSymbol::isDrawn(QStringLiteral("pin")));
    EXPECT_TRUE(NotchSymbol::isDrawn(QStringLiteral("pin.slash")));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(peeked.isEmpty());
}

TEST_F(StripTest, AssistiveTechnologiesSeeAGroupOfButtonsThatCopyAndPin)
{
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(strip.get());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Recent Colors"));
    ASSERT_EQ(group->childCount(), 3);

    format = ColorCopyFormat::Rgb;
    QAccessibleInterface* yellow = group->child(1);
    ASSERT_TRUE(yellow);
    EXPECT_EQ(yellow->role(), QAccessible::Button);
    EXPECT_EQ(group->indexOfChild(yellow), 1);
    // Named by hex whatever the format; described by the text a copy writes.
    EXPECT_EQ(yellow->text(QAccessible::Name), QStringLiteral("#FFFF00"));
    EXPECT_EQ(yellow->text(QAccessible::Description), QStringLiteral("rgb(255, 255, 0)"));
    const QRectF box = strip->itemRects().at(1);
    EXPECT_EQ(yellow->rect(), QRect(strip->mapToGlobal(box.topLeft().toPoint()), box.size().toSize()));
    const QPoint centre = strip->mapToGlobal(box.center().toPoint());
    EXPECT_EQ(group->childAt(centre.x(), centre.y()), yellow);
    // The notch's keyboard ring on the dot: it alone reads as focused; every dot is a stop of the ring.
    EXPECT_FALSE(yellow->state().focused);
    EXPECT_TRUE(yellow->state().focusable);
    setKeyboardRingElement(strip.get(), 1);
    EXPECT_TRUE(yellow->state().focused);
    EXPECT_TRUE(yellow->state().focusable);
    EXPECT_FALSE(group->child(0)->state().focused);
    setKeyboardRingElement(strip.get(), -1);
    EXPECT_FALSE(yellow->state().focused);

    QAccessibleActionInterface* actions = yellow->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), QStringLiteral("Pin")}));
    // Pressing copies again, as a click does; the button follows its colour to the front.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(written, QStringList{QStringLiteral("rgb(255, 255, 0)")});
    EXPECT_EQ(peeked, QList<PickedColor>{PickedColor(255, 255, 0)});
    EXPECT_EQ(strip->confirmed(), (PickedColor{255, 255, 0}));
    EXPECT_EQ(group->child(0), yellow);

    // Pinning from assistive technology: nothing copied, the action turns to "Unpin".
    actions->doAction(QStringLiteral("Pin"));
    EXPECT_EQ(written.size(), 1);
    EXPECT_EQ(strip->colors().first(), (RecentColor{PickedColor{255, 255, 0}, true}));
    EXPECT_EQ(actions->actionNames().at(1), QStringLiteral("Unpin"));
    actions->doAction(QStringLiteral("Unpin"));
    EXPECT_FALSE(strip->colors().first().isPinned);

    // A colour gone from the history leaves a button that does nothing.
    history.clear();
    EXPECT_EQ(group->childCount(), 0);
    EXPECT_FALSE(yellow->isValid());
    EXPECT_TRUE(actions->actionNames().isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(written.size(), 1);
}

TEST_F(StripTest, AChangeOfTheListMovesTheDotsOnlyWhileTheyMove)
{
    strip->setMotion(clock, scheduler, false);
    auto dotOf = [&](const PickedColor& color) {
        for (const RecentColorsStrip::DrawnDot& dot : strip->drawnDots())
            if (dot.color == color)
                return dot;
        return RecentColorsStrip::DrawnDot{color, {}, -1};
    };
    const PickedColor grey{150, 150, 150};
    const PickedColor yellow{255, 255, 0};
    // Orange, yellow, grey; pinning grey moves it to the front.
    history.togglePin(grey);
    ASSERT_TRUE(strip->isMoving());
    EXPECT_EQ(dotOf(grey).rect.left(), 44);
    EXPECT_EQ(dotOf(kOrange).rect.left(), 0);
    scheduler.advance(0.08);
    const double between = dotOf(grey).rect.left();
    EXPECT_GT(between, 0);
    EXPECT_LT(between, 44);
    EXPECT_GT(dotOf(kOrange).rect.left(), 0);
    scheduler.advance(1);
    EXPECT_FALSE(strip->isMoving());
    EXPECT_EQ(dotOf(grey).rect.left(), 0);
    EXPECT_EQ(dotOf(kOrange).rect.left(), 22);
    EXPECT_EQ(dotOf(yellow).rect.left(), 44);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // A new colour fades in; the dot trimmed away fades out where it stood.
    history.add(PickedColor{1, 1, 1});
    history.add(PickedColor{2, 2, 2});
    scheduler.advance(1);
    history.add(PickedColor{3, 3, 3});
    EXPECT_EQ(dotOf(PickedColor{3, 3, 3}).opacity, 0);
    EXPECT_EQ(dotOf(yellow).opacity, 1); // the last of five unpinned, trimmed away
    EXPECT_EQ(dotOf(yellow).rect.left(), 88);
    scheduler.advance(0.08);
    EXPECT_GT(dotOf(PickedColor{3, 3, 3}).opacity, 0);
    EXPECT_LT(dotOf(yellow).opacity, 1);
    scheduler.advance(1);
    EXPECT_EQ(dotOf(yellow).opacity, -1);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Hidden, a change moves nothing and runs no frame.
    strip->hide();
    history.togglePin(PickedColor{3, 3, 3});
    EXPECT_FALSE(strip->isMoving());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(StripTest, UnderReducedMotionADotFadesToItsNewPlace)
{
    strip->setMotion(clock, scheduler, true);
    const PickedColor grey{150, 150, 150};
    auto dotOf = [&](const PickedColor& color) {
        for (const RecentColorsStrip::DrawnDot& dot : strip->drawnDots())
            if (dot.color == color)
                return dot;
        return RecentColorsStrip::DrawnDot{color, {}, -1};
    };
    const double start = clock.uptime();
    history.togglePin(grey);
    // Never between the two places: out of the old one, then into the new one.
    const std::tuple<double, double, bool> frames[] = {{0.05, 44, true}, {0.15, 0, true}, {0.5, 0, false}};
    for (const auto& [at, left, fading] : frames) {
        scheduler.advance(start + at - clock.uptime());
        EXPECT_EQ(dotOf(grey).rect.left(), left) << at;
        EXPECT_EQ(dotOf(grey).opacity < 1, fading) << at;
    }
    EXPECT_FALSE(strip->isMoving());
    EXPECT_EQ(dotOf(grey).opacity, 1);
}

// On screen the check mark grows and fades in over its dot on a spring, moves to a second dot by leaving
// the first as it comes to the other, and shrinks away a second after the last click; a fade alone under
// reduced motion. Frames run only while it moves.
TEST_F(StripTest, TheCheckMarkComesAndGoesOnASpring)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "motion");
        strip->setMotion(clock, scheduler, reduce);
        const PickedColor first = shown().at(0);
        QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(0));
        scheduler.advance(0.03);
        EXPECT_GT(strip->markAmount(first), 0);
        EXPECT_LT(strip->markAmount(first), 1);
        scheduler.advance(0.5);
        EXPECT_EQ(strip->markAmount(first), 1);
        EXPECT_FALSE(strip->isMoving());

        const PickedColor second = shown().at(2);
        QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(2));
        scheduler.advance(0.03);
        EXPECT_LT(strip->markAmount(first), 1) << "the first mark leaves";
        EXPECT_GT(strip->markAmount(second), 0) << "the second comes";
        scheduler.advance(0.5);
        EXPECT_EQ(strip->markAmount(first), 0);
        EXPECT_EQ(strip->markAmount(second), 1);
        scheduler.advance(0.5);
        EXPECT_EQ(strip->confirmed(), std::nullopt);
        EXPECT_GT(strip->markAmount(second), 0) << "it fades out, not at once";
        scheduler.advance(1);
        EXPECT_EQ(strip->markAmount(second), 0);
        EXPECT_FALSE(strip->isMoving());
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

namespace {

// Where an image, drawn on black, is brighter than a dot's faint border: the white marks over the dot.
QList<QPoint> brightInk(const QImage& image, const QRect& area)
{
    QList<QPoint> ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) > 110)
                ink.append(QPoint(x, y));
    return ink;
}

QImage renderOnBlack(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// A widget that draws one symbol white at a size, centred in a box of its own.
class SymbolWidget : public QWidget {
public:
    SymbolWidget(QString name, const QRectF& box, double size)
        : m_name(std::move(name)), m_box(box), m_size(size)
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        NotchSymbol::paint(painter, m_box, m_name, Qt::white, m_size);
    }

private:
    QString m_name;
    QRectF m_box;
    double m_size;
};

} // namespace

// The check mark of a copied dot is drawn at 7 points and the pin badge of a pinned one at 5, the badge in a
// box at the dot's top trailing corner, 2 points out to the right and 2 up.
TEST_F(StripTest, TheCheckMarkAndThePinBadgeKeepTheirSmallSizes)
{
    const PickedColor black{0, 0, 0};
    history.add(black);
    strip->resize(strip->sizeHint());
    const QRectF item = strip->itemRects().at(0);
    const double side = RecentColorsStrip::kSwatchSize;
    const QRectF dot(item.center().x() - side / 2, item.center().y() - side / 2, side, side);
    const QRect area = item.adjusted(0, 0, 3, 0).toAlignedRect();
    // The ink of a symbol drawn alone where the strip draws it.
    const auto alone = [&](const char* name, const QRectF& box, double size) {
        SymbolWidget widget(QString::fromLatin1(name), box, size);
        widget.resize(strip->size());
        return brightInk(renderOnBlack(widget), area);
    };

    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(0));
    ASSERT_EQ(strip->confirmed(), black);
    const QList<QPoint> check = brightInk(renderOnBlack(*strip), area);
    EXPECT_FALSE(check.isEmpty());
    EXPECT_EQ(check, alone("checkmark", dot, 7));
    EXPECT_NE(check, alone("checkmark", dot, 8));
    strip->hide(); // drops the mark
    strip->show();

    history.togglePin(black);
    ASSERT_TRUE(strip->colors().first().isPinned);
    const QList<QPoint> pin = brightInk(renderOnBlack(*strip), area);
    EXPECT_FALSE(pin.isEmpty());
    EXPECT_EQ(pin, alone("pin.fill", QRectF(dot.right() + 2 - 5, dot.top() - 2, 5, 5), 5));
}
