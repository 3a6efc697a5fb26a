/*
 * Checks the one-line summary of a file's details against hand-built values, and then the loading
 * of such details from a real temporary folder. The summary cases touch no disk; the loading test
 * writes a file of known size, then also loads a folder and a path that was never created.
 */
#include "tray/TrayFileDetails.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace Qt::StringLiterals;

TEST(TrayFileDetails, DetailsLines)
{
    // Built with QLocale, since the decimal sign and unit follow the machine's locale: "1.2 MB" in
    // an English one.
    const QString mb = QLocale().formattedDataSize(1'234'567, 1, QLocale::DataSizeSIFormat);
    struct Case {
        TrayFileDetails details;
        QString line;
    };
    const Case cases[] = {
        {{true, false, false, 1'234'567, std::nullopt, u"pdf"_s}, QStringLiteral("PDF \u00b7 ") + mb},
        {{true, false, false, std::nullopt, std::nullopt, u"pdf"_s}, u"PDF"_s},
        {{true, false, false, std::nullopt, std::nullopt, u""_s}, u"File"_s},
        {{true, false, false, 1'234'567, std::nullopt, u""_s}, mb},
        {{true, true, true, std::nullopt, std::nullopt, u"app"_s}, u"APP"_s},
        {{true, true, false, std::nullopt, std::nullopt, u""_s}, u"Folder"_s},
        {{true, true, true, std::nullopt, std::nullopt, u""_s}, u"Folder"_s},
        {{false, false, false, std::nullopt, std::nullopt, u"png"_s}, u"Not found"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.details.summary(), c.line);
}

TEST(TrayFileDetails, LoadsFilesFoldersAndMissingFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(1000, 'x'));
    // Closing flushes QFile's buffer; before that the size on disk could still read 0.
    out.close();
    const TrayFileDetails details = TrayFileDetails::load(file);
    EXPECT_TRUE(details.exists);
    EXPECT_EQ(details.byteCount, 1000);
    EXPECT_EQ(details.pathExtension, QStringLiteral("pdf"));
    ASSERT_TRUE(details.modified);
    EXPECT_EQ(TrayFileDetails::load(dir.path()).summary(), QStringLiteral("Folder"));
    const TrayFileDetails gone = TrayFileDetails::load(dir.filePath(QStringLiteral("gone.png")));
    // The extension is taken from the path, so a missing file still has "png" while its size and
    // date stay empty.
    EXPECT_EQ(gone, (TrayFileDetails{false, false, false, std::nullopt, std::nullopt, u"png"_s}));
}
