/*
 * Still pictures are played as camera frames by a task that schedules itself anew. start() loads
 * the folder on first use, cancels a running playback and schedules next(), which picks the
 * picture at m_index, arms the following tick and delivers the frame. Unpaced, next() moves
 * m_index on; paced, frameTaken() does, so the same picture repeats until it is taken. m_index
 * survives stop() and start(), so playback resumes where it was.
 */
#include "platform/FolderFrameSource.h"

#include <QDir>
#include <QImageReader>

namespace lumrik {

namespace {

// Shrinks a picture to the camera's size and keeps its proportions: 1280 × 960 becomes 640 × 480,
// 1000 × 1000 becomes 480 × 480. Smaller pictures are not enlarged.
QImage fitted(const QImage& picture)
{
    if (picture.width() <= FolderFrameSource::kWidth && picture.height() <= FolderFrameSource::kHeight)
        return picture.convertToFormat(QImage::Format_RGB32);
    return picture
        .scaled(FolderFrameSource::kWidth, FolderFrameSource::kHeight, Qt::KeepAspectRatio,
                Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

FolderFrameSource::FolderFrameSource(QString folder, Clock& clock, Scheduler& scheduler,
                                     double framesPerSecond)
    : m_folder(std::move(folder)), m_clock(clock), m_scheduler(scheduler), m_interval(1.0 / framesPerSecond)
{}

FolderFrameSource::FolderFrameSource(std::vector<QImage> pictures, Clock& clock, Scheduler& scheduler,
                                     double framesPerSecond)
    : m_loaded(true), m_clock(clock), m_scheduler(scheduler), m_interval(1.0 / framesPerSecond)
{
    for (const QImage& picture : pictures) {
        if (!picture.isNull())
            m_pictures.push_back(fitted(picture));
    }
}

void FolderFrameSource::load()
{
    if (m_loaded)
        return;
    // Set before reading, so a folder that yields nothing is not searched again by the next start.
    m_loaded = true;
    const QStringList names =
        QDir(m_folder).entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")},
                                 QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        if (static_cast<int>(m_pictures.size()) >= kMaxPictures)
            break;
        QImageReader reader(QDir(m_folder).filePath(name));
        // In megabytes, and static in QImageReader: it holds for the whole process. A picture of
        // 4096 × 4096 at four bytes a pixel comes to exactly 64 MiB.
        reader.setAllocationLimit(64);
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > kFrameMaxSide || size.height() > kFrameMaxSide)
            continue;
        const QImage picture = reader.read();
        if (!picture.isNull())
            m_pictures.push_back(fitted(picture));
    }
}

void FolderFrameSource::start(const QString&, Done done)
{
    load();
    stop();
    // next() takes the index modulo the number of pictures, so it must not run with none.
    const bool ok = !m_pictures.empty();
    m_running = ok;
    if (ok) {
        ++m_opened;
        m_tick = ScheduledTask(m_scheduler, m_scheduler.schedule(m_interval, [this] { next(); }));
    }
    // Every start completes, also one replaced by a later start.
    m_scheduler.schedule(
        0, [done = std::move(done), ok] { done(ok ? std::nullopt : std::optional(StartError::noCamera)); });
}

void FolderFrameSource::stop()
{
    m_running = false;
    m_tick.cancel();
}

void FolderFrameSource::frameTaken()
{
    if (!m_paced)
        return;
    ++m_index;
    // Runs what is due on the pictures' own time: at 15 pictures a second, 30 taken pictures make
    // two seconds, however long they really took.
    m_pictureScheduler.advance(m_interval);
}

void FolderFrameSource::next()
{
    if (!m_running)
        return;
    const QImage& picture = m_pictures[m_index % m_pictures.size()];
    if (!m_paced)
        ++m_index;
    // Armed before the frame is handed over, so that a handler calling stop() cancels this tick;
    // armed afterwards, it would undo the stop.
    m_tick = ScheduledTask(m_scheduler, m_scheduler.schedule(m_interval, [this] { next(); }));
    deliver(CameraFrame::fromImage(picture, m_clock.uptime()));
}

} // namespace lumrik
