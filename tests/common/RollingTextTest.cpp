#include "common/ui/RollingText.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <optional>

using namespace lumrik;

namespace {

const QRectF kLine(0, 10, 60, 20);

// The text as paintRollingText draws it mid-roll, on a black picture in white.
QImage rolled(const QString& text, const QString& previous, double progress, RollDirection direction)
{
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    paintRollingText(painter, kLine, Qt::AlignLeft, text, previous, progress, DigitWidths::tabular,
                     direction);
    return image;
}

// The middle of what is drawn, weighed by how bright it is; none on a black picture.
std::optional<double> inkMiddle(const QImage& image)
{
    double sum = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int level = qGray(image.pixel(x, y));
            sum += level * y;
            weight += level;
        }
    }
    return weight > 0 ? std::optional(sum / weight) : std::nullopt;
}

} // namespace

// A rising number's new digit comes from below and its old one leaves upwards; a falling number's the
// other way round; in place the digits only fade. (A space holds no ink, so each half of the roll is seen
// alone.)
TEST(RollingText, RollsEachWayAndFadesInPlace)
{
    const double atRest = *inkMiddle(rolled(QStringLiteral("8"), {}, 1, RollDirection::up));
    struct Case {
        RollDirection direction;
        int comesFrom; // +1 below, -1 above, 0 in place
    };
    for (const Case c :
         {Case{RollDirection::up, 1}, Case{RollDirection::down, -1}, Case{RollDirection::inPlace, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        const double coming = *inkMiddle(rolled(QStringLiteral("8"), QStringLiteral(" "), 0.5, c.direction));
        const double leaving = *inkMiddle(rolled(QStringLiteral(" "), QStringLiteral("8"), 0.5, c.direction));
        if (c.comesFrom == 0) {
            EXPECT_NEAR(coming, atRest, 0.5);
            EXPECT_NEAR(leaving, atRest, 0.5);
        } else {
            EXPECT_GT((coming - atRest) * c.comesFrom, 2.0) << "the new digit comes in from its side";
            EXPECT_LT((leaving - atRest) * c.comesFrom, -2.0) << "the old digit leaves the other way";
        }
    }
}
