/*
 * Checks the share card's fixed-size picture, its repeatable grain, the notch's place and the
 * footer text, then the raw page values, the post link and the choice of pages. Most tests pass
 * plain values to static functions and compare the results exactly, often from a table of cases.
 * Whole images are compared too, which relies on the same input giving the same pixels.
 */
#include "share/ShareCard.h"
#include "share/ShareNotchModel.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

const QUrl kSite(QStringLiteral("https://lumrik.example/download"));

// A made-up picture of the notch: a flat colour of size points at scale 2.
ShareNotchImage picture(QSizeF size, QColor color)
{
    // A notch of 540 by 240 points becomes 1080 by 480 pixels, while the size handed on stays in
    // points.
    QImage image((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return {image, size, 2};
}

} // namespace

TEST(ShareCard, IsAnOpaque1600By900PictureThatRendersTheSameBytesEveryTime)
{
    const QImage first = ShareCard::render(ShareCardPage::Music, std::nullopt, kSite);
    EXPECT_EQ(first.size(), QSize(1600, 900));
    EXPECT_FALSE(first.hasAlphaChannel());
    const QImage second = ShareCard::render(ShareCardPage::Music, std::nullopt, kSite);
    // Must stop the test on a mismatch: memcmp below reads this many bytes from both pictures.
    ASSERT_EQ(first.sizeInBytes(), second.sizeInBytes());
    EXPECT_EQ(0,
              std::memcmp(first.constBits(), second.constBits(), static_cast<size_t>(first.sizeInBytes())));
    // The placeholders differ by page (the notch's height) and nowhere else.
    EXPECT_NE(first, ShareCard::render(ShareCardPage::Calendar, std::nullopt, kSite));
}

TEST(ShareCard, GrainIsSplitMix64FromItsSeed)
{
    ShareCard::Grain grain;
    EXPECT_EQ(grain.next(), 0x34661af8136e8783ULL);
    ShareCard::Grain again;
    again.next();
    for (int i = 0; i < 1000; ++i) {
        const double unit = again.nextUnit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LE(unit, 1.0);
    }
    // Two canvases of grain are identical.
    QImage a(200, 100, QImage::Format_ARGB32_Premultiplied), b(200, 100, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so both need the same start before the grain can be
    // compared.
    a.fill(Qt::black);
    b.fill(Qt::black);
    for (QImage* canvas : {&a, &b}) {
        QPainter painter(canvas);
        ShareCard::paintGrain(painter, canvas->size());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a.pixel(0, 0) | a.pixel(100, 50), 0u) << "the grain lightens some pixels";
}

TEST(ShareCard, NotchHangsFromTheTopCentreAtItsPlaceholderOrPictureSize)
{
    struct Case {
        ShareCardPage page;
        std::optional<QSizeF> picture;
        QRectF expected;
    };
    // The card is 800 points wide, so a 540 point notch starts at (800 - 540) / 2 = 130 and a 600
    // point one at 100. Without a picture the page sets the height; with one, the picture's size
    // wins.
    const Case cases[] = {
        {ShareCardPage::Crypto, std::nullopt, {130, 0, 540, 240}},
        {ShareCardPage::Music, std::nullopt, {130, 0, 540, 200}},
        {ShareCardPage::Calendar, std::nullopt, {130, 0, 540, 256}},
        {ShareCardPage::Music, QSizeF(540, 240), {130, 0, 540, 240}},
        {ShareCardPage::Crypto, QSizeF(600, 190), {100, 0, 600, 190}},
    };
    for (const Case& c : cases) {
        std::optional<ShareNotchImage> notch;
        if (c.picture)
            notch = picture(*c.picture, Qt::red);
        EXPECT_EQ(ShareCard::notchRect(c.page, notch), c.expected)
            << ShareCardPages::rawValue(c.page).toStdString();
    }
    // The picture fills its frame: its middle shows on the card at 2 pixels per point.
    const QImage card =
        ShareCard::render(ShareCardPage::Crypto, picture({540, 240}, QColor(0, 200, 0)), kSite);
    // Pixel (800, 240) is point (400, 120), the very middle of a 540 by 240 notch.
    EXPECT_EQ(QColor(card.pixel(800, 240)), QColor(0, 200, 0));
    // Without one, the placeholder notch is black there.
    const QImage placeholder = ShareCard::render(ShareCardPage::Crypto, std::nullopt, kSite);
    EXPECT_EQ(QColor(placeholder.pixel(800, 240)), QColor(Qt::black));
}

TEST(ShareCard, FooterNamesTheSitesHostOrItsWholeAddress)
{
    EXPECT_EQ(ShareCard::siteText(kSite), QStringLiteral("lumrik.example"));
    // A mailto address has no host, so the whole address is shown instead.
    EXPECT_EQ(ShareCard::siteText(QUrl(QStringLiteral("mailto:hello"))), QStringLiteral("mailto:hello"));
    EXPECT_EQ(ShareCard::siteText(QUrl()), QString());
}

TEST(ShareCardPage, RawValuesRoundTrip)
{
    for (ShareCardPage page : ShareCardPages::all)
        EXPECT_EQ(ShareCardPages::fromRawValue(ShareCardPages::rawValue(page)), page);
    EXPECT_EQ(ShareCardPages::fromRawValue(QStringLiteral("stocks")), std::nullopt);
}

TEST(SharePostIntent, EncodesAllButTheUnreservedCharacters)
{
    struct Case {
        QString text;
        QUrl link;
        QString expected;
    };
    // A bare & or # would end the text parameter early, and a bare + is often read back as a
    // space. The bird is four UTF-8 bytes, each escaped on its own. An empty link leaves the url
    // parameter out.
    const Case cases[] = {
        {QStringLiteral("a-b._~Z9"), QUrl(), QStringLiteral("https://x.com/intent/post?text=a-b._~Z9")},
        {QStringLiteral("Tom & Jerry #1"), QUrl(),
         QStringLiteral("https://x.com/intent/post?text=Tom%20%26%20Jerry%20%231")},
        {QStringLiteral("🐦 ok"), QUrl(QStringLiteral("https://lumrik.example/a?b=c")),
         QStringLiteral("https://x.com/intent/"
                        "post?text=%F0%9F%90%A6%20ok&url=https%3A%2F%2Flumrik.example%2Fa%3Fb%3Dc")},
        {QStringLiteral("100%+/="), QUrl(), QStringLiteral("https://x.com/intent/post?text=100%25%2B%2F%3D")},
    };
    // FullyEncoded keeps the escapes as the link carries them; the default form decodes some for
    // display.
    for (const Case& c : cases)
        EXPECT_EQ(ShareNotchModel::postIntentURL(c.text, c.link).toString(QUrl::FullyEncoded), c.expected)
            << c.text.toStdString();
}

TEST(ShareNotchModelPages, FollowTheModuleSwitches)
{
    using P = ShareCardPage;
    struct Case {
        bool crypto, music, calendar;
        std::vector<P> expected;
    };
    // The order stays crypto, music, calendar whichever are on. With all three off crypto remains,
    // so there is still a page to show.
    const Case cases[] = {
        {true, true, true, {P::Crypto, P::Music, P::Calendar}},
        {false, true, true, {P::Music, P::Calendar}},
        {false, false, true, {P::Calendar}},
        {false, false, false, {P::Crypto}},
        {true, false, false, {P::Crypto}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareNotchModel::pagesFor(c.crypto, c.music, c.calendar), c.expected);
}
