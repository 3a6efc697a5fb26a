/*
 * Builds the made-up track, calendar events, clipboard items and tray files of the guided tour and
 * switches them on and off. activate() takes one moment as now and derives the event and clipboard
 * dates from it, so they fit together. The result is kept as one Content value that content()
 * exposes, while the optional m_pages receives its own selection made by m_slots. deactivate()
 * empties both again. The cover and the clipboard picture are painted at run time by drawArtwork,
 * so neither needs an image file.
 */
#include "onboarding/GuidedTourSamples.h"
#include "platform/FileThumbnails.h"

#include "common/ArtworkImage.h"
#include "notch/NotchTourSamples.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QMimeDatabase>
#include <QPainter>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumrik {

namespace {

constexpr int kArtworkSide = 140;
constexpr QSize kPictureSize(160, 100);

// An opaque picture of the given size drawn by drawArtwork.
QImage drawnImage(QSize size, const QList<QColor>& colors)
{
    // A QImage created from a size has uninitialised pixels, so it is filled before the painter
    // starts on it.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    GuidedTourSamples::drawArtwork(painter, colors, true, image.rect());
    return image;
}

// base plus minutes, raised to the next quarter hour when it falls between two.
QDateTime quarterHourAfter(const QDateTime& base, int minutes)
{
    // The remainder to the quarter is counted in whole minutes, so base must have no seconds for
    // the result to fall exactly on a quarter. With base 10:07 and 75 minutes, time is 11:22, 22 %
    // 15 is 7, and 8 more minutes give 11:30.
    const QDateTime time = base.addSecs(60LL * minutes);
    const int minute = time.time().minute();
    return minute % 15 == 0 ? time : time.addSecs(60LL * (15 - minute % 15));
}

CalendarEventItem sampleEvent(const char* id, const QString& title, const QDateTime& start, int seconds,
                              CalendarColor color)
{
    CalendarEventItem event;
    event.id = QString::fromLatin1(id);
    event.title = title;
    event.start = start;
    event.end = start.addSecs(seconds);
    event.color = color;
    event.calendarTitle = QCoreApplication::translate("GuidedTourSamples", "Sample");
    return event;
}

} // namespace

QUrl GuidedTourSamples::meetingURL()
{
    return QUrl(QStringLiteral("https://zoom.us/j/0000000000?lumrik-tour-sample"));
}

std::vector<CalendarEventItem> GuidedTourSamples::makeCalendarEvents(const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    // Drops seconds and milliseconds, so the events counted from base start on a whole minute and
    // quarterHourAfter lands exactly on a quarter.
    const QDateTime base(local.date(), QTime(local.time().hour(), local.time().minute()), local.timeZone());
    // Should 09:30 tomorrow not give a valid time in this zone, the stand-up moves to 24 hours
    // from now instead of carrying an invalid start.
    QDateTime standup(local.date().addDays(1), QTime(9, 30), local.timeZone());
    if (!standup.isValid())
        standup = local.addSecs(86400);

    CalendarEventItem review = sampleEvent("lumrik.tour.sample.review",
                                           QCoreApplication::translate("GuidedTourSamples", "Design review"),
                                           base.addSecs(360), 1800, {0.2, 0.56, 0.98});
    review.meetingLink = CalendarMeetingLink{CalendarMeetingLink::Provider::Zoom, meetingURL()};
    CalendarEventItem oneOnOne = sampleEvent(
        "lumrik.tour.sample.one-on-one", QCoreApplication::translate("GuidedTourSamples", "1:1 with Alex"),
        quarterHourAfter(base, 150), 1800, {0.3, 0.78, 0.42});
    oneOnOne.location = QCoreApplication::translate("GuidedTourSamples", "Room 4");
    oneOnOne.notes = QCoreApplication::translate("GuidedTourSamples",
                                                 "Bring the roadmap draft and questions for the offsite.");
    // Listed by start time. At 10:07 the review runs 10:13 to 10:43, focus time 11:30 to 12:30 and
    // the one-on-one starts at 12:45. The offsets 75 and 150 differ by a multiple of 15, so both
    // round up by the same amount and a quarter hour stays free between these two.
    return {review,
            sampleEvent("lumrik.tour.sample.focus",
                        QCoreApplication::translate("GuidedTourSamples", "Focus time"),
                        quarterHourAfter(base, 75), 3600, {0.69, 0.36, 0.9}),
            oneOnOne,
            sampleEvent("lumrik.tour.sample.standup",
                        QCoreApplication::translate("GuidedTourSamples", "Team standup"), standup, 900,
                        {1.0, 0.62, 0.2})};
}

void GuidedTourSamples::drawArtwork(QPainter& painter, const QList<QColor>& colors, bool sun,
                                    const QRectF& rect)
{
    // The render hint, pen and brush set below belong to the caller's painter, so they are put
    // back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double angle = -60.0 * std::numbers::pi / 180.0;
    // Upward in the drawing's terms is downward on the image.
    const QPointF direction(std::cos(angle), -std::sin(angle));
    // The length of rect measured along direction, which is about (0.5, 0.87), so the first and
    // last colours fall on the top-left and bottom-right corners whatever the proportions. A 160
    // by 100 picture gives 80 + 86.6, about 166.6.
    const double extent = std::abs(rect.width() * direction.x()) + std::abs(rect.height() * direction.y());
    QLinearGradient gradient(rect.center() - direction * extent / 2, rect.center() + direction * extent / 2);
    // Three colours land at 0, 0.5 and 1. A single colour goes to 0, since dividing by size() - 1
    // would divide by zero.
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(
            colors.size() > 1 ? static_cast<double>(i) / static_cast<double>(colors.size() - 1) : 0,
            colors.at(i));
    painter.fillRect(rect, gradient);
    if (sun) {
        // The sun scales with the shorter side. On a 140 by 140 cover it is 47.6 across, with 23.8
        // left free to its right and about 21.4 above it.
        const double side = 0.34 * std::min(rect.width(), rect.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.55F));
        painter.drawEllipse(QRectF(rect.right() - 1.5 * side, rect.top() + 0.45 * side, side, side));
    }
    painter.restore();
}

QList<ClipboardItem> GuidedTourSamples::makeClipboardItems(const QDateTime& now)
{
    // The pinned colour comes first although it is the oldest, at two hours. The others follow
    // from newest to oldest: 1, 6 and 18 minutes before now.
    ClipboardItem color = ClipboardItem::forText(QStringLiteral("#C8242F"), now.addSecs(-7200));
    color.isPinned = true;
    // The stated size of 1600 by 1000 has the same proportions as the 160 by 100 thumbnail; change
    // them together or the two stop matching.
    const ClipboardItem::ImageInspection picture{
        0,
        drawnImage(kPictureSize, {QColor::fromRgbF(0.4F, 0.7F, 0.98F), QColor::fromRgbF(0.98F, 0.8F, 0.56F)}),
        QSizeF(1600, 1000)};
    return {color,
            ClipboardItem::forText(
                QCoreApplication::translate(
                    "GuidedTourSamples",
                    "Let\u2019s move the design review to Thursday and keep the agenda short."),
                now.addSecs(-60)),
            ClipboardItem::forUrl(QUrl(QStringLiteral("https://www.example.com/notes/weekly-plan")),
                                  now.addSecs(-360)),
            ClipboardItem::forImage({}, QStringLiteral("image/png"), picture, now.addSecs(-1080))};
}

// Compares with the stored items rather than building new ones, because makeClipboardItems gives
// new ids on each call and a fresh list would match nothing.
bool GuidedTourSamples::isSampleClipboardItem(const QUuid& id) const
{
    const auto& current = content();
    return current && std::any_of(current->clipboardItems.begin(), current->clipboardItems.end(),
                                  [&id](const ClipboardItem& item) { return item.id == id; });
}

std::vector<GuidedTourSampleFile> GuidedTourSamples::makeTrayFiles()
{
    constexpr int kIconSide = 112;
    // A folder has no name to tell its type by: the desktop's folder icon.
    const QMimeType folder = QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory"));
    // The icon named by the MIME type may be absent from the theme, so the plain "folder" name is
    // tried next. If that is absent too, the file entry below gets a null image.
    QIcon folderIcon = QIcon::fromTheme(folder.iconName());
    if (folderIcon.isNull())
        folderIcon = QIcon::fromTheme(QStringLiteral("folder"));
    const QString brief = QCoreApplication::translate("GuidedTourSamples", "Brief.pdf");
    // The icon is looked up by the fixed name, not by the translated brief, so a translation that
    // changes the extension cannot change the icon.
    return {{brief, QStringLiteral("PDF \u00b7 2.4 MB"),
             FileThumbnails::typeIcon(QStringLiteral("Brief.pdf"), kIconSide)},
            {QCoreApplication::translate("GuidedTourSamples", "Moodboard"),
             QCoreApplication::translate("GuidedTourSamples", "12 items"),
             folderIcon.isNull() ? QImage() : folderIcon.pixmap(kIconSide, kIconSide).toImage()}};
}

// A second call while active returns at once and ignores its now, so the dates and clipboard ids
// stay the same until deactivate().
void GuidedTourSamples::activate(const QDateTime& now)
{
    if (m_isActive.peek())
        return;
    Content content{makeNowPlaying(), makeCalendarEvents(now), makeClipboardItems(now), makeTrayFiles()};
    // The slots are made from content before it is moved into m_content below, as it must not be
    // read after the move. Without a slots function the pages get an empty-constructed
    // NotchSamples.
    if (m_pages)
        m_pages->show(m_slots ? m_slots(content) : NotchSamples());
    // Content is set before the flag here, and deactivate() clears the flag before the content, so
    // whoever finds isActive() true also finds content present.
    m_content.set(std::move(content));
    m_isActive.set(true);
}

void GuidedTourSamples::deactivate()
{
    m_isActive.set(false);
    m_content.set(std::nullopt);
    if (m_pages)
        m_pages->clear();
}

void GuidedTourSamples::setActive(bool active)
{
    if (active)
        activate(QDateTime::currentDateTime());
    else
        deactivate();
}

NowPlayingInfo GuidedTourSamples::makeNowPlaying()
{
    NowPlayingInfo info;
    info.title = QCoreApplication::translate("GuidedTourSamples", "Sunlit Morning");
    info.artist = QCoreApplication::translate("GuidedTourSamples", "Sample Artist");
    info.album = QCoreApplication::translate("GuidedTourSamples", "Sample Album");
    info.duration = 214;
    // No player of this computer: a player without id, named by its title.
    info.app = MusicApp::make(QString(), QCoreApplication::translate("GuidedTourSamples", "Music"));
    info.artwork = drawnImage(QSize(kArtworkSide, kArtworkSide),
                              {QColor::fromRgbF(1.0F, 0.62F, 0.38F), QColor::fromRgbF(0.92F, 0.30F, 0.48F),
                               QColor::fromRgbF(0.36F, 0.24F, 0.70F)});
    // The tint is worked out from the cover, so this has to come after the artwork is drawn.
    info.tint = ArtworkImage::tint(info.artwork);
    return info;
}

} // namespace lumrik
