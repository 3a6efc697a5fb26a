/*
 * Pins down how a clipboard item is built, named and recognised again, by feeding fixed input to
 * the static functions of ClipboardItem and to parseHexColor and comparing the results. Small
 * helpers make text, file and encoded picture input, all stamped with one constant time, so no
 * result hangs on the wall clock. Most tests walk a table of input and expected output and print
 * the input on a mismatch. Picture tests go in two steps: inspectImage turns bytes and a claimed
 * type into thumbnail, pixel size and fingerprint, and forImage builds the item from that
 * inspection.
 */
#include "clipboard/ClipboardItem.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// The result of save is not checked: where Qt has no writer for the format, the returned array is
// empty. The TIFF case further down relies on that.
QByteArray encoded(const QSize& size, const char* format)
{
    // A QImage made from a size starts with uninitialised pixels, so it is filled before it is
    // encoded.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Names PNG outright rather than leaving it to the path's suffix, and hands back the result so
// that the caller can stop when no picture was written.
bool writeImage(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image.save(path, "PNG");
}

ClipboardItem textItem(const QString& text)
{
    return ClipboardItem::forText(text, kNow);
}

// Keeps the paths in the order given, which matters: the order is part of the fingerprint, and the
// first path names the item.
ClipboardItem filesItem(std::initializer_list<const char*> paths)
{
    QList<QUrl> urls;
    for (const char* path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromUtf8(path)));
    return ClipboardItem::forFiles(urls, kNow);
}

} // namespace

TEST(ClipboardItem, WebLinkTakesOneTrimmedHttpAddressWithAHost)
{
    // The prefix is 20 characters long, so 2029 letters bring the address to exactly 2049, a
    // length that must be refused.
    const QString long2049 = QStringLiteral("https://example.com/") + QString(2049 - 20, u'a');
    const struct {
        QString text;
        std::optional<QString> link;
    } cases[] = {
        {QStringLiteral("  https://example.com/a \n"), QStringLiteral("https://example.com/a")},
        {QStringLiteral("HTTPS://example.com"), QStringLiteral("HTTPS://example.com")},
        {QStringLiteral("http://example.com"), QStringLiteral("http://example.com")},
        {QStringLiteral("ftp://example.com"), std::nullopt},
        {QStringLiteral("https://exa mple.com"), std::nullopt},
        {QStringLiteral("example.com"), std::nullopt},
        {QStringLiteral("https://"), std::nullopt},
        {QStringLiteral("see https://example.com"), std::nullopt},
        {long2049, std::nullopt},
        {QStringLiteral("   "), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto link = ClipboardItem::webLink(c.text);
        EXPECT_EQ(link.has_value(), c.link.has_value()) << c.text.toStdString();
        // EXPECT lets the test run on after a mismatch, so both optionals are checked before they
        // are dereferenced.
        if (link && c.link) {
            EXPECT_EQ(link->toString(), QUrl(*c.link).toString());
        }
    }
}

TEST(ClipboardItem, TextOrLinkKeepsTextUntrimmedAndFingerprintsByKind)
{
    const ClipboardItem link = ClipboardItem::forTextOrLink(QStringLiteral(" https://example.com/x "), kNow);
    EXPECT_EQ(link.kind, ClipboardItem::Kind::Url);
    EXPECT_EQ(link.url, QUrl(QStringLiteral("https://example.com/x")));
    const ClipboardItem word = ClipboardItem::forTextOrLink(QStringLiteral("word"), kNow);
    const ClipboardItem padded = ClipboardItem::forTextOrLink(QStringLiteral(" word "), kNow);
    EXPECT_EQ(padded.kind, ClipboardItem::Kind::Text);
    EXPECT_EQ(padded.text, QStringLiteral(" word "));
    // Surrounding spaces count as content: a padded word is a different copy, not a duplicate of
    // the bare one.
    EXPECT_NE(word.fingerprint, padded.fingerprint);
    EXPECT_EQ(word.fingerprint, textItem(QStringLiteral("word")).fingerprint);
    // The fingerprint stands for the content, the id for the single item: two items of the same
    // text share the first and differ in the second.
    EXPECT_NE(word.id, textItem(QStringLiteral("word")).id);
    EXPECT_NE(filesItem({"/a", "/b"}).fingerprint, filesItem({"/b", "/a"}).fingerprint);
}

// Blank lines are skipped, inner runs of whitespace become one space and the result is cut at 200
// characters. The Unicode separators U+2028 and U+2029 end a line just as a newline does.
TEST(ClipboardItem, FirstLineTakesTheFirstLineWithAWord)
{
    const struct {
        QString text;
        QString line;
    } cases[] = {
        {QStringLiteral("\n\n  two \t  words  \nmore"), QStringLiteral("two words")},
        {QStringLiteral("  \n \r\n\u2028 "), QString()},
        {QString(300, u'x'), QString(200, u'x')},
        {QStringLiteral("a\tb"), QStringLiteral("a b")},
        {QStringLiteral("\r\nfirst\u2029second"), QStringLiteral("first")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardItem::firstLine(c.text), c.line) << c.text.toStdString();
}

TEST(ClipboardItem, TitlesAndLabels)
{
    const ClipboardItem root = ClipboardItem::forUrl(QUrl(QStringLiteral("https://example.com/")), kNow);
    const ClipboardItem page =
        ClipboardItem::forUrl(QUrl(QStringLiteral("http://example.com/a/b?q=1#f")), kNow);
    EXPECT_EQ(root.title(), QStringLiteral("example.com"));
    // Scheme, query and fragment are dropped from the title; the root's lone slash goes too.
    EXPECT_EQ(page.title(), QStringLiteral("example.com/a/b"));
    EXPECT_EQ(root.detailLine(), QStringLiteral("Secure web link"));
    EXPECT_EQ(page.detailLine(), QStringLiteral("Web link"));
    EXPECT_EQ(ClipboardItem::forUrl(QUrl(QStringLiteral("HTTPS://example.com")), kNow).detailLine(),
              QStringLiteral("Secure web link"));

    const ClipboardItem three = filesItem({"/home/u/Downloads/a.txt", "/home/u/b.txt", "/c"});
    EXPECT_EQ(three.title(), QStringLiteral("a.txt + 2 more"));
    EXPECT_EQ(three.kindLabel(), QStringLiteral("3 Items"));
    EXPECT_EQ(three.detailLine(), QStringLiteral("a.txt and 2 more"));
    const ClipboardItem one = filesItem({"/home/u/Downloads/a.txt"});
    EXPECT_EQ(one.title(), QStringLiteral("a.txt"));
    EXPECT_EQ(one.kindLabel(), QStringLiteral("File"));
    EXPECT_EQ(one.detailLine(), QStringLiteral("in Downloads"));
    // Built from a URL rather than through filesItem to keep the trailing slash, which marks the
    // folder here.
    EXPECT_EQ(ClipboardItem::forFiles({QUrl(QStringLiteral("file:///home/u/Music/"))}, kNow).kindLabel(),
              QStringLiteral("Folder"));
    // An empty list still gives an item: it is labelled as a single file and has no detail line.
    const ClipboardItem none = ClipboardItem::forFiles({}, kNow);
    EXPECT_EQ(none.kindLabel(), QStringLiteral("File"));
    EXPECT_FALSE(none.detailLine());

    const ClipboardItem empty = textItem(QString());
    EXPECT_EQ(empty.kindLabel(), QStringLiteral("Text"));
    EXPECT_EQ(empty.rowTitle(), QStringLiteral("Text"));
    EXPECT_EQ(empty.detailLine(), QStringLiteral("0 characters"));
    // Characters are counted as a reader sees them: three emoji joined by two zero-width joiners
    // take 8 UTF-16 units but count as 1.
    EXPECT_EQ(textItem(QStringLiteral("👩‍👩‍👧")).detailLine(), QStringLiteral("1 character"));
    EXPECT_EQ(textItem(QString(20000, u'a')).detailLine(),
              QLocale().toString(20000) + QStringLiteral(" characters"));
    // 20000 is the last length that is counted out; one more gives the fixed wording.
    EXPECT_EQ(textItem(QString(20001, u'a')).detailLine(), QStringLiteral("Long text"));
    // Whitespace filling the first 1000 characters names the row "Text" even with words after.
    EXPECT_EQ(textItem(QString(1000, u' ') + QStringLiteral("late")).rowTitle(), QStringLiteral("Text"));
    const ClipboardItem color = textItem(QStringLiteral(" #1e90ff\n"));
    EXPECT_EQ(color.kindLabel(), QStringLiteral("Color"));
    EXPECT_EQ(color.detailLine(), QStringLiteral("#1E90FF"));
}

TEST(ClipboardItem, HexColorsAreShortTrimmedCodes)
{
    // A short code doubles each digit, so "a" becomes 0xaa, or 170 of 255; without alpha digits
    // the colour is opaque.
    EXPECT_EQ(parseHexColor(QStringLiteral("#abc")), (HexColor{0xaa / 255.0, 0xbb / 255.0, 0xcc / 255.0, 1}));
    EXPECT_NEAR(parseHexColor(QStringLiteral("#1E90FF80"))->alpha, 128 / 255.0, 1e-9);
    EXPECT_TRUE(parseHexColor(QStringLiteral(" #1E90FF\n")));
    // The first text would be a valid colour once trimmed, but its 14 raw characters are too many,
    // while the 9 above pass. The last one uses full-width digits, which are not hex digits here.
    for (const QString& text :
         {QStringLiteral("    #1E90FF   "), QStringLiteral("#12345"), QStringLiteral("#GGG"),
          QStringLiteral("1E90FF"), QStringLiteral("#"), QStringLiteral("#１２３")})
        EXPECT_FALSE(parseHexColor(text)) << text.toStdString();
}

TEST(ClipboardItem, AgesFromNowToDays)
{
    // Ages round down: 3599 s is 59 min 59 s and reads "59m". A negative age is an item stamped
    // after now, and reads "now".
    const struct {
        double seconds;
        QString text;
    } cases[] = {{59.9, QStringLiteral("now")}, {60, QStringLiteral("1m")},     {3599, QStringLiteral("59m")},
                 {3600, QStringLiteral("1h")},  {86399, QStringLiteral("23h")}, {86400, QStringLiteral("1d")},
                 {-30, QStringLiteral("now")}};
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardItem::ageText(kNow.addMSecs(static_cast<qint64>(-c.seconds * 1000)), kNow), c.text)
            << c.seconds;
}

TEST(ClipboardItem, ImagesGetASmallThumbnailAndTheirPixelSize)
{
    const QByteArray png = encoded(QSize(1920, 1080), "PNG");
    const auto inspection = ClipboardItem::inspectImage(png, QStringLiteral("image/png"));
    EXPECT_EQ(inspection.pixelSize, QSizeF(1920, 1080));
    ASSERT_FALSE(inspection.thumbnail.isNull());
    // The longer side is scaled to 160, a twelfth of 1920.
    EXPECT_EQ(std::max(inspection.thumbnail.width(), inspection.thumbnail.height()), 160);
    EXPECT_EQ(inspection.fingerprint,
              ClipboardItem::inspectImage(png, QStringLiteral("image/png")).fingerprint);
    EXPECT_NE(inspection.fingerprint,
              ClipboardItem::inspectImage(encoded(QSize(1920, 1080), "BMP"), QStringLiteral("image/png"))
                  .fingerprint);
    const ClipboardItem item = ClipboardItem::forImage(png, QStringLiteral("image/png"), inspection, kNow);
    EXPECT_EQ(item.title(), QStringLiteral("Image 1920 × 1080"));
    EXPECT_EQ(item.detailLine(), QStringLiteral("1920 × 1080"));

    // A genuine PNG signature with junk behind it: the bytes look like the claimed type, yet
    // decoding fails.
    const auto broken = ClipboardItem::inspectImage(
        QByteArray("\x89PNG\r\n\x1a\n") + QByteArray("not an image"), QStringLiteral("image/png"));
    EXPECT_TRUE(broken.thumbnail.isNull());
    EXPECT_TRUE(broken.pixelSize.isEmpty());
    const ClipboardItem undecodable = ClipboardItem::forImage({}, QStringLiteral("image/png"), broken, kNow);
    EXPECT_EQ(undecodable.title(), QStringLiteral("Image"));
    EXPECT_FALSE(undecodable.detailLine());
}

// A copy may claim any type: only the format its type names is decoded, and never svg, whose renderer reads
// the files the picture names (a local picture would be drawn into the thumbnail).
TEST(ClipboardItem, PicturesAreDecodedOnlyInTheFormatTheirTypeNames)
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("private.png"));
    // The picture the svg names must really exist, or the svg cases would not show that a readable
    // local file stays out of the thumbnail.
    ASSERT_TRUE(writeImage(local, QSize(64, 64)));
    const QByteArray svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' "
                                          "xmlns:xlink='http://www.w3.org/1999/xlink' width='64' height='64'>"
                                          "<image xlink:href='file://%1' width='64' height='64'/></svg>")
                               .arg(local)
                               .toUtf8();
    const QByteArray png = encoded(QSize(32, 32), "PNG");
    // Empty when Qt's TIFF plugin is absent; the "tiff" case then expects no decoding instead of
    // failing.
    const QByteArray tiff = encoded(QSize(32, 32), "TIFF");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString type;
        bool decoded;
    } cases[] = {
        {"svg as png", svg, QStringLiteral("image/png"), false},
        {"svg as tiff", svg, QStringLiteral("image/tiff"), false},
        {"svg as svg", svg, QStringLiteral("image/svg+xml"), false},
        {"bmp as png", encoded(QSize(32, 32), "BMP"), QStringLiteral("image/png"), false},
        {"tiff as png", tiff, QStringLiteral("image/png"), false},
        {"png", png, QStringLiteral("image/png"), true},
        {"tiff", tiff, QStringLiteral("image/tiff"), !tiff.isEmpty()},
    };
    for (const Case& c : cases) {
        const auto inspection = ClipboardItem::inspectImage(c.bytes, c.type);
        EXPECT_EQ(!inspection.thumbnail.isNull(), c.decoded) << c.name;
        EXPECT_EQ(inspection.pixelSize.isValid() && !inspection.pixelSize.isEmpty(), c.decoded) << c.name;
        // Refused pictures still get a nonzero fingerprint, so it does not depend on decoding.
        EXPECT_NE(inspection.fingerprint, 0u) << c.name;
    }
    // The format is told from the bytes alone here, with no type given; svg yields an empty name.
    EXPECT_TRUE(ClipboardItem::pictureFormat(svg).isEmpty());
    EXPECT_EQ(ClipboardItem::pictureFormat(png), QByteArray("png"));
}
