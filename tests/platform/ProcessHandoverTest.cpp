#include "platform/linux/ProcessHandover.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace lumrik;

namespace {

bool closesOnExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && (flags & FD_CLOEXEC);
}

bool isOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) >= 0;
}

} // namespace

// What one image offers reaches the next through a sealed memory file open across exec: each part once,
// the argument taken out of the command line, the file closed once read.
TEST(ProcessHandover, PartsReachTheProgramStartedAgainOnce)
{
    ProcessHandover::offer(QStringLiteral("a"), [] { return QByteArray("first part"); });
    ProcessHandover::offer(QStringLiteral("b"), [] { return QByteArray(1 << 20, 'x'); });
    ProcessHandover::offer(QStringLiteral("nothing"), [] { return QByteArray(); });
    const std::optional<int> fd = ProcessHandover::seal();
    ASSERT_TRUE(fd);
    EXPECT_FALSE(closesOnExec(*fd)) << "the file is kept open across exec";
    EXPECT_EQ(::write(*fd, "more", 4), -1) << "sealed";
    EXPECT_FALSE(ProcessHandover::seal()) << "offers are used once";

    QStringList arguments{QStringLiteral("lumrik"), ProcessHandover::argument(*fd),
                          QStringLiteral("--verbose")};
    ASSERT_TRUE(ProcessHandover::receive(arguments));
    EXPECT_EQ(arguments, (QStringList{QStringLiteral("lumrik"), QStringLiteral("--verbose")}));
    EXPECT_FALSE(isOpen(*fd));
    EXPECT_EQ(ProcessHandover::take(QStringLiteral("a")), QByteArray("first part"));
    EXPECT_EQ(ProcessHandover::take(QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(ProcessHandover::take(QStringLiteral("b"))->size(), 1 << 20);
    EXPECT_EQ(ProcessHandover::take(QStringLiteral("nothing")), std::nullopt);
}

// Only a sealed memory file is read: a plain file, an unsealed memory file, standard input or a number
// that is no descriptor gives nothing, and what was named is not handed on to the programs this one starts.
TEST(ProcessHandover, NothingButASealedMemoryFileIsRead)
{
    const QByteArray good = ProcessHandover::encode({{QStringLiteral("a"), QByteArray("secret")}});
    QTemporaryFile plain;
    ASSERT_TRUE(plain.open());
    plain.write(good);
    plain.flush();
    const int unsealed = ::memfd_create("test", MFD_ALLOW_SEALING);
    ASSERT_GE(unsealed, 0);
    ASSERT_EQ(::write(unsealed, good.constData(), static_cast<size_t>(good.size())), good.size());
    const int plainCopy = ::dup(plain.handle());
    for (const int fd : {plainCopy, unsealed, 0, 987}) {
        QStringList arguments{QStringLiteral("lumrik"), ProcessHandover::argument(fd)};
        EXPECT_FALSE(ProcessHandover::receive(arguments)) << fd;
        EXPECT_EQ(arguments, QStringList{QStringLiteral("lumrik")});
        EXPECT_EQ(ProcessHandover::take(QStringLiteral("a")), std::nullopt) << fd;
    }
    EXPECT_TRUE(closesOnExec(plainCopy));
    EXPECT_TRUE(closesOnExec(unsealed));
    EXPECT_FALSE(closesOnExec(0)) << "standard input is left alone";
    ::close(plainCopy);
    ::close(unsealed);

    EXPECT_FALSE(ProcessHandover::decode(QByteArray("\xa1\x61")));
    EXPECT_FALSE(ProcessHandover::decode(QByteArray("not cbor at all")));
    EXPECT_TRUE(ProcessHandover::decode(good));
}
