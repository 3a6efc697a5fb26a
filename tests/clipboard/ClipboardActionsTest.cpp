#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardTextRecognizer.h"
#include "clipboard/ClipboardTranslator.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;
using namespace std::chrono_literals;

namespace {

QString fixture(const char* name)
{
    // The two literals are joined at compile time, so LUMRIK_FIXTURES_DIR has to be a quoted
    // string and not a runtime value.
    return QStringLiteral(LUMRIK_FIXTURES_DIR "/clipboard/") + QString::fromLatin1(name);
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array holds the whole PNG once save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage rendered(const QStringList& lines)
{
    // Height grows with the text: two lines give 220 pixels with baselines at 80 and 150, which
    // leaves 70 below the last baseline for descenders.
    QImage image(900, 80 + 70 * int(lines.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(40, 80 + 70 * int(i), lines.at(i));
    return image;
}

} // namespace

TEST(ClipboardAction, RawValuesTitlesAndLanguageNames)
{
    EXPECT_EQ(ClipboardActions::rawValue(ClipboardAction::TextFromImage), QStringLiteral("textFromImage"));
    EXPECT_EQ(ClipboardActions::fromRawValue(QStringLiteral("tidy")), ClipboardAction::Tidy);
    // Raw values are matched by exact case, so a capitalised name gives an empty optional instead
    // of the action.
    EXPECT_FALSE(ClipboardActions::fromRawValue(QStringLiteral("Tidy")));
    EXPECT_EQ(ClipboardActions::title(ClipboardAction::TextFromImage), QStringLiteral("Copy Text"));

    // A default-constructed QLocale copies the current default. That default is shared by the
    // whole process, so it is put back at the end; EXPECT checks carry on after a failure, so the
    // restore is still reached.
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(ClipboardActions::languageName(QStringLiteral("de")), QStringLiteral("German"));
    EXPECT_EQ(ClipboardActions::languageName(QStringLiteral("pt-BR")),
              QStringLiteral("Brazilian Portuguese"));
    // A tag with no known name comes back unchanged, so the caller still has something to display.
    EXPECT_EQ(ClipboardActions::languageName(QStringLiteral("qq-ZZ")), QStringLiteral("qq-ZZ"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(ClipboardActions::languageName(QStringLiteral("fr")), QStringLiteral("Französisch"));
    QLocale::setDefault(previous);
}

TEST(ClipboardTextRecognizer, ReadsLinesAndTellsBrokenFromBlankImages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty())
        GTEST_SKIP() << "tesseract is not installed";
    const ClipboardTextRecognizer recognizer;
    const ClipboardTextRecognizer::Outcome read = recognizer.recognize(
        png(rendered({QStringLiteral("Meeting on Friday"), QStringLiteral("Room 42 at noon")})));
    EXPECT_EQ(read.kind, ClipboardTextRecognizer::Kind::Text);
    // The lines are joined by one newline, with none left at the end.
    EXPECT_EQ(read.text, QStringLiteral("Meeting on Friday\nRoom 42 at noon"));

    // A valid picture without writing is NoText. Unreadable is kept for bytes that don't decode,
    // as the next two cases show.
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(recognizer.recognize(png(blank)).kind, ClipboardTextRecognizer::Kind::NoText);
    // Half of a real PNG still starts with a valid header, so this covers data that breaks off
    // partway, unlike the plain text below, which never looks like an image.
    const QByteArray whole = png(rendered({QStringLiteral("cut short")}));
    EXPECT_EQ(recognizer.recognize(whole.left(whole.size() / 2)).kind,
              ClipboardTextRecognizer::Kind::Unreadable);
    EXPECT_EQ(recognizer.recognize(QByteArray("not an image")).kind,
              ClipboardTextRecognizer::Kind::Unreadable);
}

TEST(ClipboardTextRecognizer, MissingOrSlowProgramsAreUnreadable)
{
    const QByteArray image = png(rendered({QStringLiteral("text")}));
    EXPECT_EQ(ClipboardTextRecognizer(QStringLiteral("/nonexistent/tesseract")).recognize(image).kind,
              ClipboardTextRecognizer::Kind::Unreadable);
    QElapsedTimer timer;
    // The timer covers just the slow program. The 10 s ceiling is far above the 300 ms limit, to
    // leave slack for a busy machine.
    timer.start();
    EXPECT_EQ(ClipboardTextRecognizer(fixture("slow_program.sh"), 300ms).recognize(image).kind,
              ClipboardTextRecognizer::Kind::Unreadable);
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST(ClipboardTranslator, CutsLongTextsAtABlankInTheSecondHalf)
{
    // 3,989 + 1 + 10 is exactly 4,000 characters, the longest text that is returned whole.
    const QString whole = QString(3989, u'a') + u' ' + QString(10, u'b');
    EXPECT_EQ(ClipboardTranslator::cutForTranslation(whole), whole);
    const QString late =
        QString(3990, u'a') + u' ' + QString(10, u'b'); // 4,001 characters, the last blank at 3,990
    // The cut falls at the blank and drops it, leaving 3,990 characters and no half word.
    EXPECT_EQ(ClipboardTranslator::cutForTranslation(late), QString(3990, u'a'));
    // Also 4,001 characters, but the only blank is at 100, in the first half. Cutting there would
    // lose nearly everything, so the text is cut hard at 4,000.
    const QString early = QString(100, u'a') + u' ' + QString(3900, u'b');
    EXPECT_EQ(ClipboardTranslator::cutForTranslation(early), early.left(4000));
    const QString none = QString(4001, u'a');
    EXPECT_EQ(ClipboardTranslator::cutForTranslation(none), none.left(4000));
}

TEST(ClipboardTranslator, SendsTheTextOnStdinOnly)
{
    QTemporaryDir dir;
    const QString argsFile = dir.filePath(QStringLiteral("args"));
    // The child process inherits this variable, so it must be set before translate starts the
    // script. It is unset right after, so the later calls don't inherit it.
    qputenv("FAKE_APERTIUM_ARGS", argsFile.toUtf8());
    const ClipboardTranslator translator(fixture("fake_apertium.sh"));
    const QString secret = QStringLiteral("hello; $(touch pwned) world\n");
    const ClipboardTranslator::Outcome outcome =
        translator.translate(secret, QStringLiteral("en"), QStringLiteral("es-ES"));
    qunsetenv("FAKE_APERTIUM_ARGS");
    EXPECT_EQ(outcome.kind, ClipboardTranslator::Kind::Translated);
    // The shell syntax comes back as plain characters, and the final newline of the input is gone.
    EXPECT_EQ(outcome.text, QStringLiteral("[eng-spa]hello; $(touch pwned) world"));
    QFile args(argsFile);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // One call lists the installed pairs and one translates. The copied text is in neither, and
    // es-ES has been reduced to spa.
    EXPECT_EQ(args.readAll(), QByteArray("-l\n-u eng-spa\n"));

    EXPECT_EQ(translator.availability(QStringLiteral("es"), QStringLiteral("en")),
              ClipboardTranslator::Availability::Installed);
    // A pair that is known but not installed is NeedsDownload, and translate reports the same
    // kind. A pair with no package, such as en to ja below, is Unsupported.
    EXPECT_EQ(translator.availability(QStringLiteral("en"), QStringLiteral("ca")),
              ClipboardTranslator::Availability::NeedsDownload);
    EXPECT_EQ(translator.translate(QStringLiteral("x"), QStringLiteral("en"), QStringLiteral("ca")).kind,
              ClipboardTranslator::Kind::NeedsDownload);
    // The package name has one fixed order, so ca to en gives the same package as en to ca.
    EXPECT_EQ(ClipboardTranslator::packageFor(QStringLiteral("ca"), QStringLiteral("en")),
              QStringLiteral("apertium-eng-cat"));
    EXPECT_TRUE(ClipboardTranslator::needsDownloadMessage(QStringLiteral("en"), QStringLiteral("ca"))
                    .contains(u"apertium-eng-cat"));
    EXPECT_EQ(translator.availability(QStringLiteral("en"), QStringLiteral("ja")),
              ClipboardTranslator::Availability::Unsupported);
    // Only languages with an installed pair are listed, so ca is absent although it could be
    // downloaded.
    EXPECT_EQ(translator.supportedLanguages(), (QStringList{QStringLiteral("en"), QStringLiteral("es")}));
    EXPECT_TRUE(translator.hasInstalledTranslation(QStringLiteral("es")));
    EXPECT_FALSE(translator.hasInstalledTranslation(QStringLiteral("fr")));

    // Without the program even en to es is Unsupported, as a language package alone would not
    // help.
    const ClipboardTranslator missing(QStringLiteral("/nonexistent/apertium"));
    EXPECT_EQ(missing.availability(QStringLiteral("en"), QStringLiteral("es")),
              ClipboardTranslator::Availability::Unsupported);
    EXPECT_EQ(missing.translate(QStringLiteral("x"), QStringLiteral("en"), QStringLiteral("es")).kind,
              ClipboardTranslator::Kind::Unsupported);
}

TEST(ClipboardTranslator, TranslatesEnglishIntoSpanishWithApertium)
{
    if (QStandardPaths::findExecutable(QStringLiteral("apertium")).isEmpty())
        GTEST_SKIP() << "apertium is not installed";
    const ClipboardTranslator translator;
    if (translator.availability(QStringLiteral("en"), QStringLiteral("es")) !=
        ClipboardTranslator::Availability::Installed)
        GTEST_SKIP() << "apertium-eng-spa is not installed";
    const ClipboardTranslator::Outcome outcome = translator.translate(
        QStringLiteral("The house is very big."), QStringLiteral("en"), QStringLiteral("es"));
    EXPECT_EQ(outcome.kind, ClipboardTranslator::Kind::Translated);
    // Only one word is checked, because the full sentence depends on the installed language data.
    EXPECT_TRUE(outcome.text.contains(u"casa")) << outcome.text.toStdString();
}
