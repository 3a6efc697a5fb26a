#include "notch/NotchTrayHandover.h"
#include "notch/NotchTrayList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

const QDateTime kNow(QDate(2026, 12, 29), QTime(10, 0), QTimeZone::utc());

NotchTrayHandover::Trays sample()
{
    NotchTrayHandover::Trays trays;
    trays[QStringLiteral("screen-1")] = {
        {QUrl::fromLocalFile(QStringLiteral("/home/me/Report final.pdf")),
         QUrl::fromLocalFile(QStringLiteral("/home/me/photo.jpg"))},
        {{QStringLiteral("/home/me/photo.jpg"), QStringLiteral("Holiday.jpg")}}};
    trays[QStringLiteral("screen-2")] = {{QUrl::fromLocalFile(QStringLiteral("/tmp/ünïcode ✓.txt"))}, {}};
    return trays;
}

} // namespace

// The trays of every display come back as they were, once: the file is gone after it was taken.
TEST(NotchTrayHandover, TheTraysComeBackOnceAfterARestart)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("restart-tray.json"));
    ASSERT_TRUE(NotchTrayHandover::save(path, sample(), kNow));
    EXPECT_EQ(NotchTrayHandover::take(path, kNow.addSecs(3)), sample());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(NotchTrayHandover::take(path, kNow.addSecs(3)), std::nullopt);

    NotchTrayList list;
    NotchTrayHandover::restore(list, sample().at(QStringLiteral("screen-1")));
    EXPECT_EQ(NotchTrayHandover::of(list), sample().at(QStringLiteral("screen-1")));
}

// Only a fresh, whole document of local files is taken; a stale, damaged or foreign one is thrown away.
TEST(NotchTrayHandover, StaleDamagedOrForeignHandoversAreThrownAway)
{
    const QByteArray good = NotchTrayHandover::encode(sample(), kNow);
    EXPECT_TRUE(NotchTrayHandover::decode(good, kNow.addSecs(59)).has_value());
    EXPECT_FALSE(NotchTrayHandover::decode(good, kNow.addSecs(61)).has_value()) << "from a run long gone";
    EXPECT_FALSE(NotchTrayHandover::decode(good, kNow.addSecs(-60)).has_value()) << "from the future";
    EXPECT_FALSE(NotchTrayHandover::decode(good.left(good.size() / 2), kNow).has_value());
    EXPECT_FALSE(NotchTrayHandover::decode(QByteArray(NotchTrayHandover::kMaximumBytes + 1, ' '), kNow));
    const QByteArray remote = QByteArrayLiteral(R"({"version":1,"savedAt":"2026-12-29T10:00:00.000Z",)"
                                                R"("displays":{"s":[{"url":"https://example.org/x"},)"
                                                R"({"url":"file:///home/me/a.txt"}]}})");
    const auto decoded = NotchTrayHandover::decode(remote, kNow);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->at(QStringLiteral("s")).files.size(), 1) << "only local files";
    EXPECT_EQ(decoded->at(QStringLiteral("s")).files.front(),
              QUrl::fromLocalFile(QStringLiteral("/home/me/a.txt")));
    // Nothing to hand over writes nothing.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("restart-tray.json"));
    ASSERT_TRUE(NotchTrayHandover::save(path, {{QStringLiteral("screen-1"), {}}}, kNow));
    EXPECT_FALSE(QFile::exists(path));
}
