/*
 * Draws a track's lyrics in a two-row strip and keeps them in step with playback. setTrack starts
 * a lookup whose answer becomes the shown lyrics, unless a sample stands in for it;
 * setPlaybackTime turns the time into a current line, and paintEvent draws what drawnRows gives. A
 * change of line saves the rows as drawn and runs m_slide from 0 to 1, by which drawnRows blends
 * old and new. followSpinner has to run after a change to anything its condition reads.
 */
#include "music/ui/MusicLyricsView.h"

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "platform/Clock.h"

#include <QPainter>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

namespace lumrik {

namespace {
const QString kNote = QStringLiteral("\u266A");
// The window slides to a new line on this spring.
const NotchAnimation kSlide = NotchAnimation::spring(0.5, 0.9);
// The lookup's spinner: twelve spokes, one turn a second, redrawn 24 times a second.
constexpr int kSpokes = 12;
constexpr double kSpinTick = 1.0 / 24;
} // namespace

std::vector<MusicLyricsView::Row> MusicLyricsView::syncedWindow(const std::vector<LyricLine>& lines,
                                                                double time)
{
    const int current = currentLineIndex(lines, time + 0.2).value_or(-1);
    const int count = static_cast<int>(lines.size());
    const int first = std::max(current - 1, -1);
    const int last = std::min(current + 2, count - 1);
    std::vector<Row> rows;
    for (int id = first; id <= last; ++id) {
        Row row;
        row.id = id;
        const QString text = id >= 0 ? lines[static_cast<size_t>(id)].text : QString();
        row.text = text.isEmpty() ? kNote : text;
        row.distance = id - current;
        row.scale = row.distance == 0 ? 1.0 : 0.8;
        // A note standing for an empty line or the lead-in is drawn faintly, while a line whose
        // own text is the note keeps full strength.
        if (row.distance == 0)
            row.opacity = row.text == kNote && text.isEmpty() ? 0.45 : 1.0;
        else
            row.opacity = row.distance == 1 ? 0.42 : 0.0;
        rows.push_back(row);
    }
    return rows;
}

MusicLyricsView::MusicLyricsView(Lookup lookup, QWidget* parent)
    : QWidget(parent), m_lookup(std::move(lookup))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Lyrics"));
}

MusicLyricsView::~MusicLyricsView() = default;

void MusicLyricsView::setTrack(std::optional<LyricsService::Track> track, std::optional<Lyrics> sample)
{
    if (track == m_track && sample == m_sample)
        return;
    m_track = std::move(track);
    m_sample = std::move(sample);
    load();
    update();
}

// Keeps plain pointers to both, so they must outlive their use here. A lookup may already be
// running, hence the spinner check at the end.
void MusicLyricsView::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_slideTween = std::make_unique<FrameTween>(clock, scheduler);
    m_clock = &clock;
    m_scheduler = &scheduler;
    followSpinner();
}

// Keeps one tick scheduled while the spinner shows: each tick repaints and calls this again, which
// schedules the next or lets the chain end. A tick already pending is left alone, so calling this
// often does not speed it up.
void MusicLyricsView::followSpinner()
{
    const bool spinning = m_scheduler && m_loading && !shown() && isVisible() && m_opacity > 0;
    if (!spinning) {
        m_spinTick.cancel();
        return;
    }
    if (m_spinTick.isPending())
        return;
    m_spinTick = ScheduledTask(*m_scheduler, m_scheduler->schedule(kSpinTick, [this] {
        update(QRect(0, 0, 20, 20));
        followSpinner();
    }));
}

void MusicLyricsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followSpinner();
}

void MusicLyricsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followSpinner();
}

void MusicLyricsView::paintSpinner(QPainter& painter)
{
    // A small ring of spokes at the strip's top left, the brightest one turning.
    const double turn = m_clock ? m_clock->uptime() : 0;
    // The head comes from the clock and not from a count of ticks, so late ticks do not slow the
    // turn. At 2.25 s it is 27 % 12 = 3: spoke 3 gets alpha 0.6, spoke 2 behind it 0.5625, and
    // spoke 4, 11 behind, 0.1875.
    const int head = static_cast<int>(turn * kSpokes) % kSpokes;
    const QPointF centre(8, 8);
    painter.save();
    painter.translate(centre);
    for (int i = 0; i < kSpokes; ++i) {
        const int behind = (head - i + kSpokes) % kSpokes;
        QColor colour = Qt::white;
        colour.setAlphaF(static_cast<float>(0.6 * (1.0 - 0.75 * behind / kSpokes)));
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -3.5), QPointF(0, -6.5));
        painter.rotate(360.0 / kSpokes);
    }
    painter.restore();
}

bool MusicLyricsView::isSliding() const
{
    return m_slideTween && m_slideTween->isRunning();
}

std::vector<MusicLyricsView::DrawnRow> MusicLyricsView::drawnRows() const
{
    std::vector<DrawnRow> rows;
    const auto& lyrics = shown();
    if (!lyrics || lyrics->kind != Lyrics::Kind::synced)
        return rows;
    for (const Row& row : syncedWindow(lyrics->lines, m_time))
        rows.push_back({row.id, row.text, static_cast<double>(row.distance), row.opacity, row.scale});
    if (m_slideFrom.empty())
        return rows;
    const double p = m_slide;
    const auto lerp = [p](double from, double to) { return from + (to - from) * p; };
    for (DrawnRow& row : rows) {
        const auto was = std::find_if(m_slideFrom.begin(), m_slideFrom.end(),
                                      [&row](const DrawnRow& old) { return old.id == row.id; });
        if (was == m_slideFrom.end()) {
            row.opacity = lerp(0, row.opacity); // coming in where it lands
            continue;
        }
        row.place = lerp(was->place, row.place);
        row.opacity = lerp(was->opacity, row.opacity);
        row.scale = lerp(was->scale, row.scale);
    }
    for (const DrawnRow& old : m_slideFrom) {
        if (std::none_of(rows.begin(), rows.end(),
                         [&old](const DrawnRow& row) { return row.id == old.id; })) {
            DrawnRow leaving = old;
            leaving.opacity = lerp(old.opacity, 0); // going where it was
            rows.push_back(leaving);
        }
    }
    return rows;
}

void MusicLyricsView::load()
{
    // Bumped before any return, so an answer still on its way is dropped also when a sample or no
    // track takes over.
    const int generation = ++*m_generation;
    if (m_slideTween)
        m_slideTween->stop();
    m_slideFrom.clear();
    m_slide = 1;
    m_plainScroll = 0;
    m_lyrics.reset();
    m_loading = false;
    if (m_sample || !m_track) {
        followSpinner();
        return;
    }
    // Set before the call, so that an answer given within the call itself can clear it.
    m_loading = true;
    std::weak_ptr<int> weak = m_generation;
    m_lookup(*m_track, [this, weak, generation](std::optional<Lyrics> answer) {
        // The view holds the only lasting reference to the counter, so a failed lock means it is
        // gone. Members may be touched only after this test.
        const auto current = weak.lock();
        if (!current || *current != generation)
            return; // the track changed (or the view went away) meanwhile
        m_lyrics = answer ? std::move(answer) : Lyrics::notFound();
        m_loading = false;
        followSpinner();
        update();
    });
    followSpinner();
}

// A slide starts only when the current line changes, as the same index gives the same rows. The
// time is stored for other lyrics too, so synced ones arriving mid-song open at the right line.
void MusicLyricsView::setPlaybackTime(double seconds)
{
    const auto& lyrics = shown();
    if (!lyrics || lyrics->kind != Lyrics::Kind::synced) {
        m_time = seconds;
        return;
    }
    const auto current = currentLineIndex(lyrics->lines, seconds + 0.2);
    if (current == m_current) {
        m_time = seconds;
        return;
    }
    // The rows slide up (or down, after a seek back) from where they are drawn now.
    const bool slides = m_slideTween && !m_reduceMotion && isVisible();
    // Must come before m_time changes, since drawnRows reads it. In the middle of a slide this
    // saves the blended rows, so the next slide goes on from there.
    if (slides)
        m_slideFrom = drawnRows();
    m_time = seconds;
    m_current = current;
    if (!slides) {
        m_slideFrom.clear();
        m_slide = 1;
        update();
        return;
    }
    m_slide = 0;
    m_slideTween->start(
        kSlide.settleTime(), [](double t) { return kSlide.progress(t); },
        [this](double value) {
            m_slide = value;
            update();
        },
        [this] { m_slideFrom.clear(); });
}

QString MusicLyricsView::currentText() const
{
    const auto& lyrics = shown();
    if (!lyrics)
        return m_loading ? tr("Loading lyrics") : tr("No lyrics");
    switch (lyrics->kind) {
    case Lyrics::Kind::notFound:
        return tr("No lyrics");
    case Lyrics::Kind::instrumental:
        return tr("Instrumental");
    case Lyrics::Kind::plain:
        return lyrics->text;
    case Lyrics::Kind::synced:
        for (const Row& row : syncedWindow(lyrics->lines, m_time))
            if (row.distance == 0)
                return row.text == kNote ? QString() : row.text;
        return {};
    }
    return {};
}

void MusicLyricsView::setOpacity(double opacity)
{
    if (m_opacity == opacity)
        return;
    m_opacity = opacity;
    followSpinner();
    update();
}

QFont MusicLyricsView::statusFont() const
{
    QFont font = this->font();
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    return font;
}

// Measures with the font, width and wrap flags that paintEvent draws with, so the scroll range
// fits the drawn text. Other kinds of lyrics give 0 and so do not scroll.
double MusicLyricsView::plainTextHeight() const
{
    const auto& lyrics = shown();
    if (!lyrics || lyrics->kind != Lyrics::Kind::plain)
        return 0;
    return QFontMetricsF(statusFont())
        .boundingRect(QRectF(0, 0, std::max(1, width()), 1e6),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lyrics->text)
        .height();
}

void MusicLyricsView::scrollPlainTo(double offset)
{
    // Text 100 high in a strip of 38 scrolls from 0 to 62. The inner max keeps the upper bound
    // from going below 0 for short text, which std::clamp does not allow.
    const double clamped = std::clamp(offset, 0.0, std::max(0.0, plainTextHeight() - height()));
    if (clamped == m_plainScroll)
        return;
    m_plainScroll = clamped;
    update();
}

void MusicLyricsView::wheelEvent(QWheelEvent* event)
{
    // Only plain lyrics taller than the strip scroll; any other wheel goes on to the page behind.
    const bool scrollable = plainTextHeight() > height();
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    const bool upright = pixels.isNull() ? std::abs(angle.y()) > std::abs(angle.x())
                                         : std::abs(pixels.y()) > std::abs(pixels.x());
    if (!scrollable || !upright) {
        event->ignore();
        return;
    }
    // A wheel notch moves two lines; a touchpad moves by its own pixels.
    const double step =
        pixels.isNull() ? angle.y() / 120.0 * 2 * QFontMetricsF(statusFont()).lineSpacing() : pixels.y();
    // A wheel turned down gives a negative delta: -120 makes the step minus two lines, and
    // subtracting it moves the text on by two.
    scrollPlainTo(m_plainScroll - step);
    event->accept();
}

void MusicLyricsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scrollPlainTo(m_plainScroll); // a wider strip may need less scrolling
}

void MusicLyricsView::paintEvent(QPaintEvent*)
{
    if (m_opacity <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(rect());
    QFont font = this->font();
    font.setStyleHint(QFont::SansSerif);
    const auto& lyrics = shown();
    const auto status = [&](const QString& text, double opacity) {
        font.setPixelSize(12);
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        painter.setPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity)));
        painter.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    };
    if (!lyrics && m_loading) {
        paintSpinner(painter);
        return;
    }
    if (!lyrics || lyrics->kind == Lyrics::Kind::notFound || lyrics->kind == Lyrics::Kind::instrumental) {
        status(currentText(), 0.4);
        return;
    }
    if (lyrics->kind == Lyrics::Kind::plain) {
        painter.setFont(statusFont());
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.75f));
        // The rectangle starts above the strip by the scrolled distance and is at least as high as
        // the text, because drawText clips to it.
        painter.drawText(QRectF(0, -m_plainScroll, width(), std::max<double>(height(), plainTextHeight())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lyrics->text);
        return;
    }
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    for (const DrawnRow& row : drawnRows()) {
        if (row.opacity <= 0)
            continue;
        painter.save();
        const double top = row.place * kRowHeight;
        // Scaling happens about the left end of the row's middle, so a dimmed row keeps its left
        // edge and centre line. Place 1 gives a top of 19 and an origin at 28.5.
        painter.translate(0, top + kRowHeight / 2);
        painter.scale(row.scale, row.scale);
        // Shrinks a long line to three quarters of its size before cutting it at its end.
        QFont rowFont = font;
        // Widths here are in units before scaling: 200 px at scale 0.8 leave 250. Text 300 wide
        // then gets 16 * 0.833, cut to 13 px; text 500 wide stops at 12 px and is elided.
        const double available = width() / row.scale;
        const double natural = QFontMetricsF(rowFont).horizontalAdvance(row.text);
        if (natural > available)
            rowFont.setPixelSize(std::max(12, static_cast<int>(16 * std::max(0.75, available / natural))));
        const QFontMetricsF metrics(rowFont);
        painter.setFont(rowFont);
        painter.setOpacity(m_opacity * row.opacity);
        painter.setPen(Qt::white);
        const QString text = metrics.elidedText(row.text, Qt::ElideRight, available);
        painter.drawText(QRectF(0, -kRowHeight / 2, available, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        painter.restore();
    }
}

} // namespace lumrik
