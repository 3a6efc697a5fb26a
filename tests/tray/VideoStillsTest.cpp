#include "platform/VideoStills.h"
#include "platform/FileThumbnails.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

using namespace lumrik;

namespace {

// Videos made for each test by the ffmpeg program (scripts/deps.sh installs it) in a folder of their own.
class VideoStillsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            GTEST_SKIP() << "no ffmpeg";
        ASSERT_TRUE(m_dir.isValid());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // ffmpeg -f lavfi -i GRAPH ARGUMENTS… NAME
    QString make(const QString& name, const QString& graph, const QStringList& arguments = {})
    {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), graph} +
                         arguments + QStringList{path(name)});
        EXPECT_TRUE(ffmpeg.waitForFinished(60'000) && ffmpeg.exitCode() == 0)
            << name.toStdString() << ": " << ffmpeg.readAllStandardError().toStdString();
        return path(name);
    }

    // Red for the first second, blue after, 25 frames a second, a keyframe every `keyframes` frames.
    QString redThenBlue(const QString& name, int keyframes)
    {
        const QString every = QString::number(keyframes);
        return make(name,
                    QStringLiteral("color=red:s=64x48:r=25:d=1 [a]; color=blue:s=64x48:r=25:d=1 [b]; "
                                   "[a][b] concat [out0]"),
                    {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-x264-params"),
                     QStringLiteral("keyint=%1:min-keyint=%1:scenecut=0").arg(every),
                     QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString& file) const
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    QTemporaryDir m_dir;
};

bool isRed(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

bool isBlue(const QColor& colour)
{
    return colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
}

QColor middleOf(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// The still is the frame at a second in when the keyframe before it is at most a few frames away, else that
// keyframe itself (never thirty frames decoded for one still); a video shorter than a second gives its first
// frame. Never enlarged; fitted into the side keeping its shape.
TEST_F(VideoStillsTest, TakesTheFrameASecondInWhenItIsAFewFramesFromAKeyframe)
{
    struct Case {
        const char* name;
        int keyframes;
        bool blue;
    };
    for (const Case& c : std::vector<Case>{{"keyframe at the second.mp4", 5, true},
                                           {"keyframe three frames before.mp4", 22, true},
                                           {"keyframe only at the start.mp4", 300, false}}) {
        const QString video = redThenBlue(QString::fromLatin1(c.name), c.keyframes);
        VideoStillOutcome outcome{};
        const QImage still = VideoStills::still(video, 112, {}, &outcome);
        ASSERT_EQ(outcome, VideoStillOutcome::Made) << c.name;
        EXPECT_EQ(still.size(), QSize(64, 48)) << c.name;
        EXPECT_TRUE(c.blue ? isBlue(middleOf(still)) : isRed(middleOf(still)))
            << c.name << middleOf(still).name().toStdString();
        EXPECT_EQ(VideoStills::still(video, 32).size(), QSize(32, 24)) << c.name;
    }
    const QString brief = make(QStringLiteral("brief.mp4"), QStringLiteral("color=c=red:s=96x64:d=0.4"),
                               {QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
    const QImage still = FileThumbnails::load(brief, 48);
    EXPECT_EQ(still.size(), QSize(48, 32));
    EXPECT_TRUE(isRed(middleOf(still)));
    EXPECT_EQ(still.pixel(0, 0) >> 24, 0xffu) << "opaque";
}

// A video recorded turned (a phone's) stands upright: its display matrix turns it a quarter clockwise, so the
// red corner at the top left of the picture as coded is at the top right.
TEST_F(VideoStillsTest, TurnsAStillUprightAsTheVideoPlays)
{
    const QString coded = make(QStringLiteral("coded.mp4"),
                               QStringLiteral("color=green:s=64x32:r=25:d=2,drawbox=w=16:h=16:c=red:t=fill"),
                               {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                                QStringLiteral("yuv420p")});
    QByteArray bytes = read(coded);
    const qsizetype header = bytes.indexOf("tkhd");
    ASSERT_GT(header, 0);
    // The track header's matrix (after version, flags, two times, track, reserved, duration, reserved, layer,
    // group, volume and reserved): a quarter turn.
    const qint32 quarter[9] = {0, 0x10000, 0, -0x10000, 0, 0, 0, 0, 0x40000000};
    for (int i = 0; i < 9; ++i)
        qToBigEndian<qint32>(quarter[i], bytes.data() + header + 4 + 40 + 4 * i);
    write(QStringLiteral("turned.mp4"), bytes);
    const QImage still = VideoStills::still(path(QStringLiteral("turned.mp4")), 112);
    ASSERT_EQ(still.size(), QSize(32, 64));
    EXPECT_TRUE(isRed(still.pixelColor(28, 3)));
    EXPECT_FALSE(isRed(still.pixelColor(3, 3)));
}

// Whatever the file holds, it gives a still of itself or none: nothing else is read, nothing crashes.
TEST_F(VideoStillsTest, FilesThatAreNoWholeVideoGiveNoStill)
{
    const QString whole = make(QStringLiteral("whole.mp4"), QStringLiteral("testsrc=s=160x120:d=2:r=25"),
                               {QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                QStringLiteral("-movflags"), QStringLiteral("+faststart")});
    const QByteArray bytes = read(whole);
    const QString blue = redThenBlue(QStringLiteral("blue.mp4"), 5);
    // Its header whole, its pictures cut off.
    const qsizetype pictures = bytes.indexOf("mdat");
    ASSERT_GT(pictures, 0);
    write(QStringLiteral("cut short.mp4"), bytes.left(pictures + 64));
    // Garbage where the pictures were.
    QByteArray scrambled = bytes;
    for (qsizetype i = pictures + 8; i < scrambled.size(); ++i)
        scrambled[i] = char(i * 131);
    write(QStringLiteral("scrambled.mp4"), scrambled);
    write(QStringLiteral("text.mp4"), "not a video");
    write(QStringLiteral("empty.mp4"), {});
    // Lists that name another video: a still of that one would show a file the tray does not hold.
    write(QStringLiteral("list.mp4"), "ffconcat version 1.0\nfile blue.mp4\n");
    write(QStringLiteral("playlist.mp4"),
          "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nblue.mp4\n#EXT-X-ENDLIST\n");
    make(QStringLiteral("sound.mkv"), QStringLiteral("sine=d=1"));
    // A picture that claims more pixels than any screen has.
    make(QStringLiteral("huge.mkv"), QStringLiteral("color=green:s=9000x2:r=5:d=0.4"),
         {QStringLiteral("-c:v"), QStringLiteral("rawvideo")});
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.mp4"));
    struct Case {
        const char* name;
        std::vector<VideoStillOutcome> outcomes;
    };
    using O = VideoStillOutcome;
    for (const Case& c : std::vector<Case>{{"cut short.mp4", {O::Damaged}},
                                           {"scrambled.mp4", {O::Damaged, O::Made}},
                                           {"text.mp4", {O::NoVideo}},
                                           {"empty.mp4", {O::NoVideo}},
                                           {"list.mp4", {O::NoVideo, O::Damaged}},
                                           {"playlist.mp4", {O::NoVideo, O::Damaged}},
                                           {"sound.mkv", {O::NoVideo}},
                                           {"huge.mkv", {O::TooLarge}},
                                           {"folder.mp4", {O::NoVideo}},
                                           {"missing.mp4", {O::NoVideo}}}) {
        VideoStillOutcome outcome{};
        const QImage still = VideoStills::still(path(QString::fromLatin1(c.name)), 112, {}, &outcome);
        EXPECT_NE(std::find(c.outcomes.begin(), c.outcomes.end(), outcome), c.outcomes.end())
            << c.name << " gave " << int(outcome);
        EXPECT_EQ(still.isNull(), outcome != O::Made) << c.name;
        if (!still.isNull())
            EXPECT_FALSE(isBlue(middleOf(still))) << c.name;
        EXPECT_EQ(FileThumbnails::videoFrame(path(QString::fromLatin1(c.name)), 112).isNull(), still.isNull())
            << c.name;
    }
}

// A name is only a name: one that reads as one of libav's protocols (a concatenation of other files, a web
// address) is the file of that name, wherever the program runs.
TEST_F(VideoStillsTest, ANameLikeAProtocolIsTheFileOfThatName)
{
    const QString red = redThenBlue(QStringLiteral("red.mp4"), 300);
    redThenBlue(QStringLiteral("blue.mp4"), 5);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    for (const QString& name : {QStringLiteral("concat:blue.mp4|blue.mp4"), QStringLiteral("http:blue.mp4"),
                                QStringLiteral("file:blue.mp4"), QStringLiteral("-i blue.mp4")}) {
        ASSERT_TRUE(QFile::copy(red, name)) << name.toStdString();
        const QImage still = VideoStills::still(name, 112);
        EXPECT_TRUE(isRed(middleOf(still))) << name.toStdString();
    }
    QDir::setCurrent(previous);
}

// Each still is bounded: past its time, or past the bytes it may read, it is given up.
TEST_F(VideoStillsTest, GivesUpAtItsLimits)
{
    const QString video = make(QStringLiteral("noise.mp4"), QStringLiteral("testsrc2=s=320x240:d=2:r=25"),
                               {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                                QStringLiteral("yuv420p")});
    ASSERT_GT(QFileInfo(video).size(), 64 * 1024);
    VideoStillOutcome outcome{};
    EXPECT_TRUE(
        VideoStills::still(video, 112, {std::chrono::milliseconds(0), 64LL << 20}, &outcome).isNull());
    EXPECT_EQ(outcome, VideoStillOutcome::TimedOut);
    EXPECT_TRUE(VideoStills::still(video, 112, {std::chrono::seconds(30), 16 * 1024}, &outcome).isNull());
    EXPECT_EQ(outcome, VideoStillOutcome::TooLarge);
    EXPECT_FALSE(VideoStills::still(video, 112, {std::chrono::seconds(30), 64LL << 20}, &outcome).isNull());
    EXPECT_EQ(outcome, VideoStillOutcome::Made);
}

// Without its module (a broken installation) the program takes no stills and carries on.
TEST_F(VideoStillsTest, AMissingOrDamagedModuleGivesNoStill)
{
    const QString video = redThenBlue(QStringLiteral("video.mp4"), 5);
    write(QStringLiteral("liblumrik-video.so"), "not a library");
    for (const QString& module :
         {path(QStringLiteral("nowhere/liblumrik-video.so")), path(QStringLiteral("liblumrik-video.so"))}) {
        VideoStills::setModulePathForTesting(module);
        VideoStillOutcome outcome{};
        EXPECT_TRUE(VideoStills::still(video, 112, {}, &outcome).isNull());
        EXPECT_EQ(outcome, VideoStillOutcome::Unavailable);
    }
    VideoStills::setModulePathForTesting({});
    EXPECT_TRUE(isBlue(middleOf(VideoStills::still(video, 112))));
}
