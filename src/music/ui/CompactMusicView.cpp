/*
 * Paints the closed notch's music row, with the cover in one wing and the playing bars or play
 * symbol in the other, and the track strip beneath. One observer runs refresh(), which passes the
 * player's state to the follow methods; each compares it with what it last took and jumps or
 * starts a fader, whose steps repaint the wings. A second observer watches for a new track and
 * lets pulse() raise the player's expansion flag, which returns through refresh() as a visible
 * strip. place() lays everything out and reports the cover's slot to the flight layer.
 */
#include "music/ui/CompactMusicView.h"

#include "common/NotchAnimation.h"
#include "common/OutsideText.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/NavigationSymbol.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPlayerManager.h"
#include "music/ui/PlayingBars.h"
#include "notch/ValueWatch.h"
#include "platform/Clock.h"
#include "platform/Observation.h"
#include "settings/SettingsManager.h"

#include <QAccessibleWidget>
#include <QDynamicPropertyChangeEvent>
#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace {

// The control wing's face grows in from 0.7 and fades as the pointer comes, and goes the same way; the
// glyph beneath (the playing bars or the play symbol) fades out and in against it.
constexpr double kControlHoverSeconds = 0.18;
constexpr double kFaceSmallest = 0.7;
// Playing and paused trade the bars and the play symbol by a fade.
constexpr double kPlayingSeconds = 0.2;
// A new track's cover cross-fades over the old one.
const NotchAnimation kCoverFade = NotchAnimation::spring(0.4, 1.0);
// A new track's accent takes over from the last one on the same spring.
const NotchAnimation kAccentSpring = NotchAnimation::spring(0.4, 1.0);
// The strip under the row rises in from the bottom edge as it fades in, and sinks away as it fades out, on
// the spring every show and hide of the strip shares (with reduce motion it only fades).
const NotchAnimation kStripSpring = NotchAnimation::spring(0.4, 0.75);

// A spring's curve as a fader's timing.
std::function<double(double)> springTiming(const NotchAnimation& spring)
{
    // The spring is captured by value, so the returned function does not depend on the argument's
    // lifetime.
    return [spring](double seconds) { return spring.progress(seconds); };
}

// A wing: paints itself and reports hover and clicks.
class Wing final : public QWidget {
public:
    using Paint = std::function<void(QPainter&)>;
    // Only tap may be empty. The paint and hover callbacks are called without a check, so a wing
    // that ignores hover still passes an empty lambda, as the strip does.
    Wing(Paint paint, std::function<void(bool)> hover, std::function<void()> tap, QWidget* parent)
        : QWidget(parent), m_paint(std::move(paint)), m_hover(std::move(hover)), m_tap(std::move(tap))
    {
        setAttribute(Qt::WA_TranslucentBackground);
        if (m_tap)
            setCursor(Qt::PointingHandCursor);
    }
    bool taps() const { return static_cast<bool>(m_tap); }
    void tap()
    {
        if (m_tap)
            m_tap();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_paint(painter);
    }
    void enterEvent(QEnterEvent*) override { m_hover(true); }
    void leaveEvent(QEvent*) override { m_hover(false); }
    // A wing without a tap ignores the press, and Qt offers it to the parent widget instead. An
    // accepted press also brings the matching release here.
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(static_cast<bool>(m_tap)); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release outside the wing does nothing, so a press can be called off by dragging away.
        if (m_tap && rect().contains(event->position().toPoint()))
            m_tap();
    }

private:
    Paint m_paint;
    std::function<void(bool)> m_hover;
    std::function<void()> m_tap;
};

// A wing to assistive technologies: one that takes clicks is a push button, another that has a name the
// picture it shows.
class WingAccessible final : public QAccessibleWidget {
public:
    explicit WingAccessible(Wing* wing) : QAccessibleWidget(wing) {}
    QAccessible::Role role() const override
    {
        if (wing()->taps())
            return QAccessible::Button;
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Graphic;
    }
    QStringList actionNames() const override
    {
        return wing()->taps() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }
    // Pressing through an assistive tool runs the same callback as a mouse click.
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            wing()->tap();
    }

private:
    // The cast holds because the constructor accepts nothing but a Wing.
    Wing* wing() const { return static_cast<Wing*>(widget()); }
};

// Wing has no Q_OBJECT, so the class name Qt passes is that of a plain QWidget and cannot identify
// it; the dynamic_cast does. Null for other objects leaves them to Qt's other factories.
QAccessibleInterface* wingAccessible(const QString&, QObject* object)
{
    auto* wing = dynamic_cast<Wing*>(object);
    return wing ? new WingAccessible(wing) : nullptr;
}

void drawSymbol(QPainter& painter, const QString& name, double size, const QColor& color, QPointF centre)
{
    const double ratio = painter.device()->devicePixelRatioF();
    QPixmap symbol = NavigationSymbol::pixmap(name, size, color, ratio);
    if (symbol.isNull())
        return;
    symbol.setDevicePixelRatio(ratio);
    // A pixmap's size() is in device pixels, while the painter works in logical units: a symbol 28
    // pixels wide at ratio 2 takes 14 units. Without the division it would be centred wrongly on
    // dense screens.
    const QSizeF drawn = QSizeF(symbol.size()) / ratio;
    painter.drawPixmap(QPointF(centre.x() - drawn.width() / 2, centre.y() - drawn.height() / 2), symbol);
}

// The cover filling its rounded square, a grey gradient with a note until one has loaded.
void paintCover(QPainter& painter, const QRectF& box, double radius, const QImage& artwork)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.save();
    painter.setClipPath(path);
    if (!artwork.isNull()) {
        // The picture covers the whole box and the clip cuts off the excess: 200 × 100 in a 20 ×
        // 20 box becomes 40 × 20, losing 10 on the left and on the right.
        const QSizeF size = QSizeF(artwork.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                            size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, artwork);
    } else {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, QColor::fromRgbF(0.3f, 0.3f, 0.3f));
        gradient.setColorAt(1, QColor::fromRgbF(0.18f, 0.18f, 0.18f));
        painter.fillPath(path, gradient);
        drawSymbol(painter, QStringLiteral("music.note"), 10, QColor::fromRgbF(1, 1, 1, 0.6f), box.center());
    }
    painter.restore();
}

QString elided(const QFont& font, const QString& text, double width)
{
    // A negative width, left when the fixed pieces already fill the strip, counts as 0.
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, std::max(width, 0.0));
}

// The strip's line, centred: "Now Playing • title • artist" where there is room, else the title alone.
void paintStrip(QPainter& painter, const QRectF& box, const NowPlayingInfo& info, bool rich)
{
    constexpr double kSpacing = 6;
    QFont caption = painter.font();
    caption.setPixelSize(8);
    caption.setWeight(QFont::Medium);
    QFont dot = caption;
    dot.setWeight(QFont::Bold);
    QFont title = painter.font();
    title.setPixelSize(9);
    title.setWeight(QFont::DemiBold);
    QFont artist = title;
    artist.setWeight(QFont::Medium);
    const QColor faint = QColor::fromRgbF(1, 1, 1, 0.3f);
    struct Piece {
        QString text;
        QFont font;
        QColor color;
    };
    // The code below addresses the pieces by index. In the rich form 0 is the label, 1 and 3 the
    // bullets, 2 the title and 4 the artist; in the plain form 0 is the title.
    std::vector<Piece> pieces;
    const QString shownTitle = OutsideText::forOneLine(info.title);
    const QString bullet = CompactMusicView::tr("•");
    if (rich)
        pieces = {{CompactMusicView::tr("Now Playing"), caption, QColor::fromRgbF(1, 1, 1, 0.5f)},
                  {bullet, dot, faint},
                  {shownTitle, title, QColor::fromRgbF(1, 1, 1, 0.9f)},
                  {bullet, dot, faint},
                  {OutsideText::forOneLine(info.artist), artist, QColor::fromRgbF(1, 1, 1, 0.6f)}};
    else
        pieces = {{shownTitle, title, QColor::fromRgbF(1, 1, 1, 0.9f)}};
    const auto advance = [](const Piece& piece) {
        return QFontMetricsF(piece.font).horizontalAdvance(piece.text);
    };
    // Room for text once the gaps are taken off: five pieces have four gaps, 24 in all. The plain
    // form has no gap but keeps 8 free at the sides.
    double room = box.width() - (rich ? 0 : 8) - kSpacing * static_cast<double>(pieces.size() - 1);
    if (rich) {
        room -= advance(pieces[0]) + advance(pieces[1]) + advance(pieces[3]);
        // The title keeps at least 60 % of what is left, more when the artist is short.
        const double titleRoom = std::max(room * 0.6, room - advance(pieces[4]));
        // With 100 left and an artist 30 wide the title may take 70; with an artist 80 wide it may
        // take 60. The title is cut first, because the artist then gets what the title really
        // uses: a title only 40 wide leaves the artist 60.
        pieces[2].text = elided(title, pieces[2].text, titleRoom);
        pieces[4].text = elided(artist, pieces[4].text, room - advance(pieces[2]));
    } else {
        pieces[0].text = elided(title, pieces[0].text, room);
    }
    // Measured after the cutting, so the line is centred by the width it really has.
    double total = kSpacing * static_cast<double>(pieces.size() - 1);
    for (const Piece& piece : pieces)
        total += advance(piece);
    double x = box.center().x() - total / 2;
    for (const Piece& piece : pieces) {
        // Each piece gets its own baseline, so that the different sizes share one middle: with an
        // ascent of 8 and a descent of 2 the baseline lies 3 below the centre, and the text
        // reaches 5 up and 5 down.
        const QFontMetricsF metrics(piece.font);
        painter.setFont(piece.font);
        painter.setPen(piece.color);
        // Plain text: the characters are drawn as they are.
        painter.drawText(QPointF(x, box.center().y() + (metrics.ascent() - metrics.descent()) / 2),
                         piece.text);
        x += advance(piece) + kSpacing;
    }
}

} // namespace

// The widgets, observers and faders behind the view. The widget pointers do not own: the wings are
// children of the view and the bars a child of the control wing. They are null until the view's
// constructor fills them, and the fader callbacks dereference them unchecked, so no fader may step
// before that.
struct CompactMusicView::Parts {
    Parts(Clock& clock, Scheduler& scheduler, std::function<void()> glyphsChanged)
        : hover(clock, scheduler, 0, glyphsChanged), playing(clock, scheduler, 0, glyphsChanged),
          accentChange(clock, scheduler, 1, glyphsChanged),
          coverFade(clock, scheduler, 1, [this] { cover->update(); }),
          stripAmount(clock, scheduler, 0, [this] { strip->update(); })
    {}
    Wing* cover = nullptr;
    Wing* control = nullptr;
    Wing* strip = nullptr;
    PlayingBars* bars = nullptr;
    Observer observer;
    Observer trackObserver;
    // How far the control face has come in (0 to 1), and the playing glyph against the paused one.
    Fader hover;
    Fader playing;
    // The state last taken by followGlyphs(), not how far the fade has come.
    bool playingShown = false;
    // The accent drawn now goes from accentFrom to accentTo as accentChange runs 0 to 1.
    QColor accentFrom;
    QColor accentTo;
    // False until the first accent is taken, which then appears without easing.
    bool accentKnown = false;
    Fader accentChange;
    // The cover being drawn and, while a new one fades in over it, the one before (fade runs 0 to 1).
    QImage shownCover;
    // The cache key of shownCover, which spares comparing pixels.
    qint64 coverKey = 0;
    // Needed beside the key, because a null image has the key 0, the same as the initial value:
    // without it a missing first cover would look like one already taken.
    bool coverKnown = false;
    QImage fadingCover;
    Fader coverFade;
    // The strip's presence (0 gone, 1 in place; the spring may pass 1 a little).
    Fader stripAmount;
    // Where the strip is heading. The widget itself stays visible until a leaving strip has faded
    // out.
    bool stripShown = false;
    bool reduceMotion = false;
};

CompactMusicView::CompactMusicView(MusicPlayerManager& musicPlayer, SettingsManager& settings,
                                   std::function<void(bool)> onArtworkHoverChanged,
                                   std::function<void(bool)> onPlaybackControlHoverChanged,
                                   std::function<void()> onPlaybackControlTap, Timing timing, QWidget* parent)
    : QWidget(parent), m_player(musicPlayer), m_settings(settings), m_timing(timing),
      m_onArtworkHover(std::move(onArtworkHoverChanged)),
      m_onControlHover(std::move(onPlaybackControlHoverChanged)),
      m_parts(std::make_unique<Parts>(timing.clock, timing.scheduler, [this] {
          // The bars are a widget with a colour of their own, so each step of the hover, playing
          // or accent fader has to hand them a new one; the rest of the control wing is repainted.
          showBars();
          m_parts->control->update();
      }))
{
    // A local static is initialised once per process, so further views do not install the factory
    // again.
    static const bool accessible = [] {
        QAccessible::installFactory(&wingAccessible);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Now Playing"));
    m_parts->cover = new Wing(
        [this](QPainter& painter) {
            const auto& info = m_player.nowPlaying();
            // While the cover is in flight its place in the row stays empty, so that it is not
            // seen twice.
            if (!info || m_coverInFlight)
                return;
            // coverRect() is in the view's coordinates and the painter in the wing's, hence the
            // shift by the wing's position.
            const QRectF cover = coverRect().translated(-m_parts->cover->pos());
            const double fade = std::clamp(m_parts->coverFade.value(), 0.0, 1.0);
            // The old cover is drawn in full and the new one over it at the fade's opacity. Fading
            // both would let the background show through halfway.
            if (fade < 1) {
                paintCover(painter, cover, m_geometry.coverCornerRadius(), m_parts->fadingCover);
                painter.setOpacity(fade);
            }
            paintCover(painter, cover, m_geometry.coverCornerRadius(), info->artwork);
        },
        [this](bool on) { setHoveringArtwork(on); }, {}, this);
    m_parts->control = new Wing(
        [this](QPainter& painter) {
            const QRectF box = m_parts->control->rect();
            const double lift = m_geometry.lift();
            // The glyph is centred in the height left above the lift: with a height of 32 and a
            // lift of 2 it sits at 15.
            const QPointF centre(box.center().x(), (box.height() - lift) / 2);
            const bool playing = m_player.isPlaying();
            const double hover = std::clamp(m_parts->hover.value(), 0.0, 1.0);
            if (hover > 0) {
                const double d = m_geometry.controlDiameter();
                QColor face = shownAccent();
                // The accent's own alpha is scaled, not replaced: the default accent at 0.7 gives
                // a face of about 0.15.
                face.setAlphaF(face.alphaF() * 0.22f);
                painter.save();
                painter.setOpacity(hover);
                const double scale = kFaceSmallest + (1 - kFaceSmallest) * hover;
                // Moving the origin to the centre and back makes the face scale about its middle;
                // halfway through the hover the scale is 0.85.
                painter.translate(centre);
                painter.scale(scale, scale);
                painter.translate(-centre);
                painter.setPen(Qt::NoPen);
                painter.setBrush(face);
                painter.drawEllipse(centre, d / 2, d / 2);
                // The play triangle is moved right by 4 % of the diameter, 1 unit at a diameter of
                // 25; the pause sign stays centred.
                drawSymbol(painter, playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"),
                           0.45 * d * 1.4, QColor::fromRgbF(1, 1, 1, 0.95f),
                           centre + QPointF(playing ? 0 : 0.04 * d, 0));
                painter.restore();
            }
            // This weight, the face's and the bars' in showBars() add up to 1. With hover at 0.25
            // and playing at 0.4 the face has 0.25, the bars 0.3 and this symbol 0.45.
            if (const double paused = (1 - hover) * (1 - std::clamp(m_parts->playing.value(), 0.0, 1.0));
                paused > 0) {
                painter.setOpacity(paused);
                drawSymbol(painter, QStringLiteral("play.fill"), 14, QColor::fromRgbF(1, 1, 1, 0.6f), centre);
            }
        },
        [this](bool on) { setHoveringControl(on); }, std::move(onPlaybackControlTap), this);
    m_parts->control->setAccessibleName(tr("Play"));
    m_parts->bars = new PlayingBars(timing.clock, timing.scheduler, m_parts->control);
    m_parts->strip = new Wing(
        [this](QPainter& painter) {
            const double presence = m_parts->stripAmount.value();
            // Only the opacity is clamped. The offset below uses the raw value, so a spring that
            // passes 1 carries the strip slightly above its place before it settles.
            painter.setOpacity(std::clamp(presence, 0.0, 1.0));
            if (!m_parts->reduceMotion)
                painter.translate(0, (1 - presence) * kStripHeight);
            if (const auto& info = m_player.nowPlaying())
                paintStrip(painter, m_parts->strip->rect(), *info,
                           CompactMusicGeometry::isWide(m_geometry.fit) && !m_geometry.layout.isIsland);
        },
        [](bool) {}, {}, this);
    // Pointer events pass through the strip to what lies beneath, so it neither takes hover nor
    // blocks clicks.
    m_parts->strip->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The observers start last, because refresh() and the methods it calls use all the wings and
    // the bars.
    m_parts->observer.follow([this] { refresh(); });
    m_parts->trackObserver.follow([this] { onTrackChanged(trackID(m_player)); });
}

// The observers stop first, so that nothing the hover callbacks change can run refresh() on a view
// being destroyed. The artwork flag is shared with timers from pulse() that may outlive the view;
// once it is false, a timer still waiting can hide the strip.
CompactMusicView::~CompactMusicView()
{
    m_parts->observer.stop();
    m_parts->trackObserver.stop();
    // Going away ends both hovers.
    if (*m_hoveringArtwork) {
        *m_hoveringArtwork = false;
        if (m_onArtworkHover)
            m_onArtworkHover(false);
    }
    if (m_hoveringControl && m_onControlHover)
        m_onControlHover(false);
}

std::optional<QString> CompactMusicView::trackID(const MusicPlayerManager& player)
{
    const auto& info = player.nowPlaying();
    if (!info)
        return std::nullopt;
    return MusicPlayerManager::trackID(*info);
}

QColor CompactMusicView::accent(const std::optional<QColor>& tint)
{
    if (!tint || !tint->isValid())
        return QColor::fromRgbF(1, 1, 1, 0.7f);
    const QColor rgb = tint->toRgb();
    // Moves each channel 35 % of the way to white, so dark tints stay visible on the notch: 0.2
    // becomes 0.48, while 1 stays 1. Alpha is kept.
    const auto blend = [](float value) { return value + (1 - value) * 0.35f; };
    return QColor::fromRgbF(blend(rgb.redF()), blend(rgb.greenF()), blend(rgb.blueF()), rgb.alphaF());
}

bool CompactMusicView::showsTrack() const
{
    return m_player.nowPlaying().has_value();
}

PlayingBars* CompactMusicView::playingBars() const
{
    // isVisibleTo() ignores whether the view itself is on screen, so this tells whether the row as
    // set up has bars.
    return m_parts->bars->isVisibleTo(this) ? m_parts->bars : nullptr;
}

bool CompactMusicView::showsStrip() const
{
    // Tells whether the strip is wanted; stripPresence() tells how much of it is drawn, which lags
    // behind during the fade.
    return showsTrack() && m_player.showNowPlayingExpansion();
}

void CompactMusicView::setClosedLayout(const ClosedNotchLayout& layout)
{
    if (m_geometry.layout == layout)
        return;
    // Stored before refresh(), which takes the bar count and all positions from the geometry.
    m_geometry.layout = layout;
    refresh();
}

void CompactMusicView::setWingFit(ClosedWingFit fit)
{
    if (m_geometry.fit == fit)
        return;
    m_geometry.fit = fit;
    refresh();
}

void CompactMusicView::setTucked(bool tucked)
{
    m_parts->bars->setTucked(tucked);
}

void CompactMusicView::setReduceMotion(bool reduceMotion)
{
    m_parts->reduceMotion = reduceMotion;
    m_parts->bars->setReduceMotion(reduceMotion);
}

void CompactMusicView::setCoverFlight(MusicCoverFlight* flight)
{
    m_flight = flight;
    // The old observer is stopped before anything else, since its callback reads m_flight, which
    // may now be null. Without a flight the cover must be drawn here again, so the in-flight flag
    // is cleared.
    m_flightStage.stop();
    if (!m_flight) {
        setCoverInFlight(false);
        return;
    }
    // The notch's flight layer says when the cover flies and when the row rests.
    m_flightStage.follow([this] {
        const MusicCoverFlight::Stage stage = m_flight->stage();
        // Only stage() is read outside this call. The setters read the player too, through
        // showsTrack(), and those reads are not meant to make this observer run again.
        runUntracked([&] {
            setCoverInFlight(stage.inFlight);
            setRowAtRest(stage.rowAtRest);
        });
    });
}

void CompactMusicView::setCoverInFlight(bool inFlight)
{
    if (m_coverInFlight == inFlight)
        return;
    m_coverInFlight = inFlight;
    m_parts->cover->update(); // at once, without a fade
}

// Reports even when the value has not changed; reportCoverSlot() itself drops the call while the
// row is moving, when the position would be a passing one.
void CompactMusicView::setRowAtRest(bool atRest)
{
    m_rowAtRest = atRest;
    reportCoverSlot();
}

QRectF CompactMusicView::coverRect() const
{
    // The geometry knows only the row. place() moves the wing down to centre it, so the wing's y
    // is added to get view coordinates.
    return m_geometry.coverRect().translated(0, m_parts->cover->y());
}

QRectF CompactMusicView::controlRect() const
{
    return QRectF(m_parts->control->geometry());
}

// Hovering the cover holds the strip open, and leaving hides it at once, without waiting for a
// timer from pulse(). The guard keeps repeated enter or leave events from reaching the callback
// twice.
void CompactMusicView::setHoveringArtwork(bool hovering)
{
    if (*m_hoveringArtwork == hovering)
        return;
    *m_hoveringArtwork = hovering;
    if (m_onArtworkHover)
        m_onArtworkHover(hovering);
    m_player.setShowNowPlayingExpansion(hovering);
}

void CompactMusicView::setHoveringControl(bool hovering)
{
    if (m_hoveringControl == hovering)
        return;
    m_hoveringControl = hovering;
    if (m_onControlHover)
        m_onControlHover(hovering);
    // The face and the glyphs follow this one fader, so a pointer that leaves midway turns them
    // back together.
    m_parts->hover.animateTo(hovering ? 1 : 0, kControlHoverSeconds, easeOutTiming(kControlHoverSeconds));
    refresh();
}

double CompactMusicView::controlFacePresence() const
{
    return m_parts->hover.value();
}

double CompactMusicView::playingBarsOpacity() const
{
    // The bars' colour carries the accent's alpha times their share, and dividing by the accent's
    // alpha gives the share back: 0.35 / 0.7 = 0.5.
    return m_parts->bars->isVisibleTo(this) ? m_parts->bars->color().alphaF() / shownAccent().alphaF() : 0;
}

// The accent as drawn at this moment, mixed channel by channel: halfway from 0.2 to 0.6 gives 0.4.
// An invalid start colour means there is nothing to ease from.
QColor CompactMusicView::shownAccent() const
{
    const double t = std::clamp(m_parts->accentChange.value(), 0.0, 1.0);
    const QColor& from = m_parts->accentFrom;
    const QColor& to = m_parts->accentTo;
    if (t >= 1 || !from.isValid())
        return to;
    const auto mix = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

void CompactMusicView::followAccent()
{
    const auto& info = m_player.nowPlaying();
    const QColor target = accent(info ? info->tint : std::nullopt).toRgb();
    if (m_parts->accentKnown && target == m_parts->accentTo)
        return;
    // Seen the first time (or unseen), the accent is simply there; a change while shown eases from the
    // colour drawn now.
    const bool eases = m_parts->accentKnown && isVisible();
    // Taken before accentTo and the fader change, because shownAccent() is computed from both.
    // Read later, a change in the middle of a transition would make the colour jump.
    m_parts->accentFrom = eases ? shownAccent() : QColor();
    m_parts->accentTo = target;
    m_parts->accentKnown = true;
    // At 1 shownAccent() returns the new accent straight away; at 0 the easing starts from the
    // colour just saved.
    m_parts->accentChange.jumpTo(eases ? 0 : 1);
    if (eases)
        m_parts->accentChange.animateTo(1, kAccentSpring.settleTime(), springTiming(kAccentSpring));
}

double CompactMusicView::coverFade() const
{
    return m_parts->coverFade.value();
}

void CompactMusicView::followGlyphs(bool playing)
{
    // refresh() also runs for hover and layout changes; without this check each of them would
    // start the fade anew.
    if (m_parts->playingShown == playing)
        return;
    m_parts->playingShown = playing;
    if (!isVisible())
        m_parts->playing.jumpTo(playing ? 1 : 0);
    else
        m_parts->playing.animateTo(playing ? 1 : 0, kPlayingSeconds, easeOutTiming(kPlayingSeconds));
}

// Gives the bars the accent with its alpha scaled by their share: playing at 1 and the control
// half hovered leave 0.5 of it. Runs from refresh() and on the fader steps; at a share of 0 the
// bars are hidden altogether.
void CompactMusicView::showBars()
{
    // The bars stand for playing: they fade against the paused symbol and under the control face.
    const auto& info = m_player.nowPlaying();
    const double shown = info ? std::clamp(m_parts->playing.value(), 0.0, 1.0) *
                                    (1 - std::clamp(m_parts->hover.value(), 0.0, 1.0))
                              : 0;
    QColor colour = shownAccent();
    colour.setAlphaF(static_cast<float>(colour.alphaF() * shown));
    m_parts->bars->setColor(colour);
    m_parts->bars->setVisible(shown > 0);
}

double CompactMusicView::stripPresence() const
{
    return m_parts->stripAmount.value();
}

void CompactMusicView::followStrip(bool shown)
{
    if (m_parts->stripShown == shown)
        return;
    m_parts->stripShown = shown;
    const double target = shown ? 1 : 0;
    // An unseen view takes the final state directly, so it does not open with a leftover
    // animation.
    if (!isVisible()) {
        m_parts->stripAmount.jumpTo(target);
        m_parts->strip->setVisible(shown);
        return;
    }
    // Visible before the fade in either direction, since a hidden widget would paint none of it.
    // The end callback reads stripShown afresh instead of the captured value, so a strip called
    // back while leaving is not hidden.
    m_parts->strip->setVisible(true);
    m_parts->stripAmount.animateTo(target, kStripSpring.settleTime(), springTiming(kStripSpring),
                                   [this] { m_parts->strip->setVisible(m_parts->stripShown); });
}

void CompactMusicView::followCover()
{
    const auto& info = m_player.nowPlaying();
    const QImage artwork = info ? info->artwork : QImage();
    // Copies of an image share its key, so the same cover reported again starts no fade, while a
    // newly loaded picture has a key of its own.
    const qint64 key = artwork.cacheKey();
    const bool known = m_parts->coverKnown;
    if (known && key == m_parts->coverKey)
        return;
    // Kept before shownCover is overwritten; it is the picture the new one fades in over.
    const QImage before = m_parts->shownCover;
    m_parts->shownCover = artwork;
    m_parts->coverKey = key;
    m_parts->coverKnown = true;
    // The first cover and one that comes while the view is not on screen show at once.
    if (!known || !isVisible() || !info) {
        m_parts->coverFade.jumpTo(1);
        m_parts->fadingCover = QImage();
        return;
    }
    m_parts->fadingCover = before;
    m_parts->coverFade.jumpTo(0);
    m_parts->coverFade.animateTo(1, kCoverFade.settleTime(), springTiming(kCoverFade),
                                 [this] { m_parts->fadingCover = QImage(); });
}

// Decides whether a new track deserves a pulse. m_seenTrack is the last value seen, including
// none, and m_previousTrack the last track pulsed for. If a pulsed track disappears and comes
// back, it differs from the seen value but equals the previous track, so the strip stays closed.
void CompactMusicView::onTrackChanged(const std::optional<QString>& id)
{
    const QDateTime now = m_timing.clock.now();
    if (!m_appeared) {
        // Appearing: only a view that has just appeared because of the change (the closed notch shows
        // activities only) greets it.
        m_appeared = true;
        m_seenTrack = id;
        // On appearing, a track that is not fresh is only remembered, so rebuilding the view does
        // not announce the same music again.
        if (id && m_player.isFreshTrackChange(*id, now) &&
            m_settings.closedNotchWidth() == ClosedNotchWidthPreference::ActivitiesOnly) {
            pulse();
            m_previousTrack = id;
        }
        return;
    }
    if (id == m_seenTrack)
        return;
    m_seenTrack = id;
    if (!id || id == m_previousTrack)
        return;
    (void)m_player.isFreshTrackChange(*id, now); // uses the news up
    pulse();
    m_previousTrack = id;
}

void CompactMusicView::pulse()
{
    // Written on the next turn, out of the observation that saw the change (the notch may rebuild its
    // closed content for it). The hiding timer belongs to no view: each pulse hides the strip 2.5 s later
    // unless the cover is hovered then.
    MusicPlayerManager* player = &m_player;
    Scheduler* scheduler = &m_timing.scheduler;
    // The lambdas capture this shared flag, the player and the scheduler, but not the view, which
    // may be gone when they run; the player and the scheduler must live on. The flag is read when
    // the time is up, so a pointer resting on the cover then keeps the strip, and leaving the
    // cover hides it.
    std::shared_ptr<bool> hovering = m_hoveringArtwork;
    scheduler->schedule(0, [player, scheduler, hovering] {
        player->setShowNowPlayingExpansion(true);
        scheduler->schedule(kStripLifetime, [player, hovering] {
            if (!*hovering)
                player->setShowNowPlayingExpansion(false);
        });
    });
}

void CompactMusicView::refresh()
{
    const auto& info = m_player.nowPlaying();
    const bool playing = m_player.isPlaying();
    const bool strip = m_player.showNowPlayingExpansion() && info.has_value();
    m_parts->cover->setVisible(info.has_value());
    m_parts->control->setVisible(info.has_value());
    // The follow methods come before showBars() and place(), which read what they set: the faders,
    // the accent and stripShown.
    followStrip(strip);
    followGlyphs(playing);
    followCover();
    followAccent();
    showBars();
    // Set before place(), which takes the bars' size from sizeHint().
    m_parts->bars->setCount(m_geometry.layout.isIsland ? 4 : 3);
    m_parts->control->setAccessibleName(playing ? tr("Pause") : tr("Play"));
    if (info)
        m_parts->cover->setAccessibleName(tr("Now playing, %1, %2").arg(info->title, info->artist));
    place();
    m_parts->cover->update();
    m_parts->control->update();
    m_parts->strip->update();
}

// Sets all positions from the current size, layout and stripShown. With a height of 40, a row of
// 32 and no strip, the row starts at 4. The max keeps the top at 0 when the view is lower than its
// content.
void CompactMusicView::place()
{
    const double h = m_geometry.layout.notchHeight;
    // The row takes the place it has with the strip shown or not at once; a leaving strip fades in its slot.
    const bool strip = m_parts->stripShown;
    const double stripHeight = strip ? kStripHeight : 0;
    // The row and the strip are centred together; an island keeps them at the top.
    const double top =
        m_geometry.layout.isIsland && strip ? 0 : std::max((height() - h - stripHeight) / 2, 0.0);
    // toAlignedRect() rounds outwards to whole pixels, so fractional geometry does not cut off an
    // edge.
    m_parts->cover->setGeometry(m_geometry.coverWingRect().translated(0, top).toAlignedRect());
    m_parts->control->setGeometry(m_geometry.controlWingRect(width()).translated(0, top).toAlignedRect());
    const QSize bars = m_parts->bars->sizeHint();
    const QRectF control = m_parts->control->rect();
    // On an island the bars are centred in a square as high as the row at the wing's right end,
    // otherwise in the whole wing. With a wing 50 wide, a row of 32 and bars 12 wide that is 28 or
    // 19.
    const double glyphLeft = m_geometry.layout.isIsland ? control.width() - h + (h - bars.width()) / 2
                                                        : (control.width() - bars.width()) / 2;
    m_parts->bars->setGeometry(
        QRectF(glyphLeft, (h - m_geometry.lift() - bars.height()) / 2, bars.width(), bars.height())
            .toAlignedRect());
    // The slot directly below the row is kept even when the strip is leaving, so it fades where it
    // was.
    m_parts->strip->setGeometry(QRectF(0, top + h, width(), kStripHeight).toAlignedRect());
    // Comes last, because the slot is computed from the cover wing's new position.
    reportCoverSlot();
}

void CompactMusicView::reportCoverSlot()
{
    if (!m_flight || !m_rowAtRest || !showsTrack() || !window())
        return;
    const QRectF cover = coverRect();
    // The slot is reported in the window's coordinates, so the view's own offset in the window is
    // added.
    const QPointF origin = mapTo(window(), QPoint(0, 0));
    m_flight->reportClosedSlot({cover.translated(origin), m_geometry.coverCornerRadius()}, m_geometry.fit);
}

void CompactMusicView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new size changes positions only, so the follow methods are not needed here.
    place();
}

bool CompactMusicView::event(QEvent* event)
{
    // The row's container can pass values as dynamic properties, without knowing this class. The
    // event carries only the name, so the value is read back from the property.
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (name == "isClosedLabelCovered")
            m_parts->bars->setCovered(property("isClosedLabelCovered").toBool());
        else if (name == "closedWingFit")
            setWingFit(static_cast<ClosedWingFit>(property("closedWingFit").toInt()));
    }
    // The base class still gets the event, whether or not the name was one handled here.
    return QWidget::event(event);
}

} // namespace lumrik
