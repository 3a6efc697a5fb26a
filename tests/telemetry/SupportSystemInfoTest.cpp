#include "support/SupportSystemInfo.h"

#include <QDir>
#include <QMessageAuthenticationCode>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

const QString kFixtures = QStringLiteral(LUMRIK_FIXTURES_DIR "/telemetry");

TEST(SupportSystemInfo, VersionSystemAndModelTexts)
{
    EXPECT_EQ(SupportSystemInfo::appVersionText(QStringLiteral("1.4.0"), QStringLiteral("212")),
              QStringLiteral("1.4.0 (212)"));
    EXPECT_EQ(SupportSystemInfo::appVersionText(QStringLiteral("1.4.0"), QStringLiteral("1.4.0")),
              QStringLiteral("1.4.0"));
    EXPECT_EQ(SupportSystemInfo::appVersionText(QStringLiteral("1.4.0"), std::nullopt),
              QStringLiteral("1.4.0"));
    EXPECT_EQ(SupportSystemInfo::appVersionText(std::nullopt, QStringLiteral("212")), QStringLiteral("dev"));

    SupportSystemSources sources;
    sources.osRelease = kFixtures + QStringLiteral("/os-release");
    sources.dmiFolder = kFixtures + QStringLiteral("/dmi");
    sources.kernelRelease = QStringLiteral("6.1.0-18-amd64");
    EXPECT_EQ(SupportSystemInfo::osVersionText(sources),
              QStringLiteral("Debian GNU/Linux 12 (bookworm) (6.1.0-18-amd64)"));
    const QString model = SupportSystemInfo::modelText(sources);
    EXPECT_EQ(model, QStringLiteral("LENOVO 20XW0055GE"));
    EXPECT_FALSE(model.contains(QStringLiteral("PF2ABCDE")));

    // Nothing readable: "Linux" with the kernel, and "PC".
    sources.osRelease = sources.fallbackOsRelease = kFixtures + QStringLiteral("/missing");
    sources.dmiFolder = kFixtures + QStringLiteral("/missing");
    EXPECT_EQ(SupportSystemInfo::osVersionText(sources), QStringLiteral("Linux (6.1.0-18-amd64)"));
    EXPECT_EQ(SupportSystemInfo::modelText(sources), QStringLiteral("PC"));
}

TEST(SupportSystemInfo, DeviceHashIsTheKeyedDigestAndNeverTheId)
{
    const QString file = kFixtures + QStringLiteral("/machine-id");
    const auto hash = deviceHash({file});
    ASSERT_TRUE(hash);
    EXPECT_EQ(*hash, QStringLiteral("757a6bb9fc64d0bad570658e8567be6b4b405ac4ed98883552df4b35a4c33510"));
    // The same digest by another implementation: HMAC-SHA256 keyed with the id's 16 bytes.
    const QByteArray key = QByteArray::fromHex("3f1c2a9b8e7d4c6f9a0b1c2d3e4f5a6b");
    EXPECT_EQ(*hash, QString::fromLatin1(QMessageAuthenticationCode::hash("lumrik-device-hash/v1", key,
                                                                          QCryptographicHash::Sha256)
                                             .toHex()));
    EXPECT_FALSE(hash->contains(QStringLiteral("3f1c2a9b8e7d4c6f9a0b1c2d3e4f5a6b")));
    // Spaces and upper case give the same hash; a missing or malformed id gives none.
    EXPECT_EQ(makeDeviceHash(QStringLiteral(" 3F1C2A9B8E7D4C6F9A0B1C2D3E4F5A6B\n")), hash);
    EXPECT_FALSE(makeDeviceHash(QStringLiteral("3f1c2a9b")));
    EXPECT_FALSE(makeDeviceHash(QString(32, QLatin1Char('0'))));
    EXPECT_FALSE(makeDeviceHash(QStringLiteral("zz1c2a9b8e7d4c6f9a0b1c2d3e4f5a6b")));
    EXPECT_FALSE(deviceHash({kFixtures + QStringLiteral("/missing")}));
    // The first readable file wins.
    EXPECT_EQ(deviceHash({kFixtures + QStringLiteral("/missing"), file}), hash);
}

TEST(SupportSystemInfo, HomePathsAreScrubbed)
{
    const QStringList homes{QStringLiteral("/srv/users/jane"), QStringLiteral("/data/jane")};
    const QString login = QStringLiteral("jane");
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"/home/jane/Projects/x and /home/bob/y", "~/Projects/x and ~/y"},
        {"/var/home/jane/.config", "~/.config"},
        {"/Users/jane/Library/Logs", "~/Library/Logs"},
        {"\"/home/jane\" 'x'", "\"~\" 'x'"},
        {"/home/ and /home/", "/home/ and /home/"},
        {"/run/media/jane/USB/file", "/run/media/~/USB/file"},
        {"/media/jane/disk", "/media/~/disk"},
        {"/srv/users/jane/notes.txt and /data/jane", "~/notes.txt and ~"},
        {"/srv/users/janet", "/srv/users/janet"},
        {"user jane logged in; janet did not", "user <user> logged in; janet did not"},
        {"nothing here", "nothing here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scrubHomePaths(QString::fromUtf8(c.in), homes, login), QString::fromUtf8(c.out)) << c.in;
    // The running user's own home, as found.
    EXPECT_FALSE(scrubHomePaths(QDir::homePath() + QStringLiteral("/x")).contains(QDir::homePath()));
}

} // namespace
} // namespace lumrik
