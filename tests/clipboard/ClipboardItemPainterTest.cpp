#include "clipboard/ui/ClipboardItemPainter.h"
#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardItem.h"
#include "common/ui/NotchSymbol.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace lumrik;

namespace {

// How wide a drawing is, magnified three times: the dot drawn for a symbol that is missing stays small.
int paintedWidth(const std::function<void(QPainter&, const QRectF&)>& draw)
{
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(3, 3);
    draw(painter, QRectF(2, 2, 16, 16));
    painter.end();
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 24) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

int symbolWidth(const QString& name)
{
    return paintedWidth([&](QPainter& painter, const QRectF& box) {
        NotchSymbol::paint(painter, box, name, Qt::white, 10.5);
    });
}

} // namespace

TEST(ClipboardItemPainterTest, EveryKindGlyphIsDrawnNotTheFallbackDot)
{
    const int dot = symbolWidth(QStringLiteral("no.such.symbol"));
    ASSERT_GT(dot, 0);
    ASSERT_LT(dot, 18);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QList<std::pair<const char*, ClipboardItem>> items{
        {"text", ClipboardItem::forText(QStringLiteral("plain words"), now)},
        {"colour", ClipboardItem::forText(QStringLiteral("#1E90FF"), now)},
        {"link", ClipboardItem::forUrl(QUrl(QStringLiteral("https://example.org/a")), now)},
        {"image without thumbnail", ClipboardItem::forImage({}, QStringLiteral("image/png"), {}, now)},
        {"one file", ClipboardItem::forFiles({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))}, now)},
        {"two files", ClipboardItem::forFiles({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")),
                                               QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt"))},
                                              now)},
    };
    for (const auto& [name, item] : items) {
        const int width = paintedWidth([&item](QPainter& painter, const QRectF& box) {
            ClipboardItemPainter::paintGlyph(painter, box, item);
        });
        EXPECT_GT(width, dot + 6) << name;
    }
    // The symbols a row and the page's states draw besides the glyph: the check mark of a copy, the pins,
    // the empty and the hidden state.
    // The suggestion chips' symbols and the sparkle that leads their row.
    for (const char* name :
         {"checkmark", "pin", "pin.fill", "doc.on.clipboard", "eye.slash", "sparkles", "calendar.badge.plus",
          "translate", "text.append", "text.viewfinder", "wand.and.sparkles"})
        EXPECT_GT(symbolWidth(QString::fromUtf8(name)), dot + 6) << name;
}

// A picture's lone "Copy Text" chip has its hint under it: at most two lines, between the chip and the
// footer, and the chip moves up to make room; without a hint the chip keeps its place over the footer.
TEST(ClipboardItemPainterTest, TheCopyTextHintSitsBetweenTheChipAndTheFooter)
{
    const QRectF card(16, 12, 176, 162);
    const ClipboardItem image =
        ClipboardItem::forImage({}, QStringLiteral("image/png"), {}, QDateTime::currentDateTimeUtc());
    const QList<ClipboardAction> actions{ClipboardAction::TextFromImage};
    const QString hint = ClipboardItemPainter::textFromImageHint();
    const qreal height = ClipboardItemPainter::chipHintHeight(card, hint);
    const qreal line = QFontMetricsF(notchBannerFont(10, QFont::Medium)).lineSpacing();
    EXPECT_GT(height, line - 1) << "the hint wraps into the card's width";
    EXPECT_LE(height, std::ceil(2 * line)) << "at most two lines";
    EXPECT_EQ(ClipboardItemPainter::chipHintHeight(card, QString()), 0);

    const QRectF plain = ClipboardItemPainter::chipRects(card, image, actions).value(0);
    const QRectF chip = ClipboardItemPainter::chipRects(card, image, actions, height).value(0);
    const QRectF place = ClipboardItemPainter::chipHintRect(card, image, height);
    ASSERT_FALSE(plain.isNull());
    EXPECT_DOUBLE_EQ(chip.top(), plain.top() - height - 4);
    EXPECT_LE(chip.bottom(), place.top());
    EXPECT_LE(place.bottom(), card.bottom() - 10 - ClipboardItemPainter::cardFooterHeight(image));
}

// A card too narrow for its only chip's title (a long language) keeps the chip, cut to the card; a second
// chip that does not fit whole is still left out.
TEST(ClipboardItemPainterTest, AChipAloneIsCutToANarrowCardNotLeftOut)
{
    const ClipboardItem image =
        ClipboardItem::forImage({}, QStringLiteral("image/png"), {}, QDateTime::currentDateTimeUtc());
    const QList<ClipboardAction> one{ClipboardAction::TextFromImage};
    const QRectF wide(0, 0, 400, 162);
    const QRectF whole = ClipboardItemPainter::chipRects(wide, image, one).value(0);
    ASSERT_FALSE(whole.isNull());
    const QRectF narrow(0, 0, whole.width() + 20 - 12, 162); // 12 short of the chip's whole width
    const QList<QRectF> cut = ClipboardItemPainter::chipRects(narrow, image, one);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_DOUBLE_EQ(cut[0].left(), narrow.left() + 10 + 12 + 4) << "after the row's sparkle";
    EXPECT_LE(cut[0].right(), narrow.right() - 10 + 0.5);

    // Side by side the chips are 26-point symbols: room for one and a half keeps one.
    const QList<ClipboardAction> two{ClipboardAction::Translate, ClipboardAction::Tidy};
    EXPECT_EQ(ClipboardItemPainter::chipRects(QRectF(0, 0, 20 + 16 + 26 + 4 + 13, 162), image, two).size(),
              1);
}

// Chips side by side show their symbols and a caption names the one under the pointer (or the running one);
// a chip alone shows its title too and needs no caption.
TEST(ClipboardItemPainterTest, ChipsShowSymbolsAndTheCaptionNamesTheHoveredOrRunningOne)
{
    const ClipboardItem item = ClipboardItem::forText(QStringLiteral("Hola, ¿cómo estás?"), QDateTime());
    const QRectF card(0, 0, 400, 150);
    const QList<ClipboardAction> two{ClipboardAction::Translate, ClipboardAction::Tidy};
    const QList<QRectF> chips = ClipboardItemPainter::chipRects(card, item, two);
    ASSERT_EQ(chips.size(), 2);
    for (const QRectF& chip : chips) {
        EXPECT_EQ(chip.width(), 26) << "a symbol alone";
        EXPECT_EQ(chip.height(), ClipboardItemPainter::kChipHeight);
    }
    EXPECT_EQ(chips[1].left() - chips[0].right(), 4);
    EXPECT_GE(chips[0].left(), 10 + 12 + 4) << "after the row's sparkle";
    const std::optional<QRectF> caption = ClipboardItemPainter::chipCaptionRect(card, chips);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->left(), chips[1].right() + 4);
    const auto captionDrawn = [&](std::optional<qsizetype> hovered,
                                  const ClipboardItemPainter::ChipStates& states) {
        QImage image(card.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        ClipboardItemPainter::paintChips(painter, chips, two, hovered, states, caption);
        painter.end();
        const QImage shown = image.copy(caption->toAlignedRect());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) > 40)
                    return true;
        return false;
    };
    EXPECT_FALSE(captionDrawn(std::nullopt, {})) << "nothing hovered, nothing running";
    EXPECT_TRUE(captionDrawn(0, {}));
    ClipboardItemPainter::ChipStates running;
    running.busy = ClipboardAction::Tidy;
    EXPECT_TRUE(captionDrawn(std::nullopt, running));

    const QList<ClipboardAction> one{ClipboardAction::TextFromImage};
    const QList<QRectF> alone = ClipboardItemPainter::chipRects(card, item, one);
    ASSERT_EQ(alone.size(), 1);
    const QFontMetricsF metrics(notchBannerFont(10.5, QFont::DemiBold));
    EXPECT_GE(alone[0].width(), 8 + 10 + 4 + metrics.horizontalAdvance(QStringLiteral("Reading Text…")) + 8)
        << "room for its title, and for what it says while it reads";
    EXPECT_FALSE(ClipboardItemPainter::chipCaptionRect(card, alone));
}

// While a chip's action runs, its symbol pulses and its title stays as bright as it was.
TEST(ClipboardItemPainterTest, TheRunningChipsSymbolPulsesNotItsTitle)
{
    const ClipboardItem item = ClipboardItem::forText(QStringLiteral("words"), QDateTime());
    const QRectF card(0, 0, 400, 150);
    const QList<ClipboardAction> one{ClipboardAction::TextFromImage};
    const QList<QRectF> chips = ClipboardItemPainter::chipRects(card, item, one);
    ASSERT_EQ(chips.size(), 1);
    const auto drawn = [&](qreal pulse) {
        QImage image(card.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        ClipboardItemPainter::ChipStates states;
        states.busy = ClipboardAction::TextFromImage;
        states.busyOpacity = pulse;
        ClipboardItemPainter::paintChips(painter, chips, one, std::nullopt, states);
        painter.end();
        return image;
    };
    const QImage dim = drawn(0.3);
    const QImage bright = drawn(0.9);
    const QRect symbol = QRectF(chips[0].left() + 4, chips[0].top(), 20, chips[0].height()).toAlignedRect();
    const QRect title = QRectF(chips[0].left() + 30, chips[0].top(), chips[0].width() - 30, chips[0].height())
                            .toAlignedRect();
    EXPECT_NE(dim.copy(symbol), bright.copy(symbol)) << "the symbol pulses";
    EXPECT_EQ(dim.copy(title), bright.copy(title)) << "the title holds";
}
