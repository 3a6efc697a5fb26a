/*
 * Lays out, fills and paints the open music page: cover, title and artist, progress, transport and
 * mode buttons, lyrics and volume. An observer reruns refresh, which picks the track to show (a
 * share card's sample, the player's own, or a tour sample), sets up the child widgets and hands
 * changes to the follow methods. Those compare against the last key or wish and start a fade only
 * on a real change. The fades write presence values that paintEvent turns into opacities, so
 * drawing itself decides nothing. Playback time has a separate observer, and the cover's position
 * and glow are reported outward through the hooks. Children, captions and tweens must exist before
 * the observers are set up.
 */
#include "music/ui/ExpandedMusicContent.h"

#include "audio/AudioOutputPicker.h"
#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "common/OutsideText.h"
#include "common/ui/NavigationSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPageState.h"
#include "music/MusicSampleSlot.h"
#include "music/ui/AudioOutputButton.h"
#include "music/ui/MusicArtworkTile.h"
#include "music/ui/MusicTransportButton.h"
#include "music/ui/MusicVolumeButton.h"
#include "music/ui/MusicVolumeSlider.h"
#include "music/ui/ProgressBarView.h"
#include "notch/NotchNudge.h"
#include "notch/NotchSamples.h"
#include "notch/NotchTourSamples.h"
#include "notch/ValueWatch.h"
#include "platform/AccessibilityAnnouncer.h"
#include "settings/SettingsManager.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace lumrik {

namespace {
constexpr double kSideInset = 16;
constexpr double kTopInset = 12;
constexpr double kArtwork = 72;
constexpr double kMaxWidth = 480;
constexpr double kEdgeButton = 33;
constexpr double kModeButton = 30;
constexpr double kVolumeButton = 33;
constexpr double kSliderHeight = 24;
// A new track's artwork and title block cross-fade over these springs; with reduce motion on, both over
// a short ease-in-out.
const NotchAnimation kArtworkFade = NotchAnimation::spring(0.4, 1.0);
const NotchAnimation kTitleFade = NotchAnimation::spring(0.35, 1.0);
const NotchAnimation kReducedFade = NotchAnimation::easeInOut(0.2);
// The lyrics and the title block trade places by a fade.
const NotchAnimation kLyricsSwitch = NotchAnimation::spring(0.3, 1.0);
const NotchAnimation kReducedLyricsSwitch = NotchAnimation::easeInOut(0.15);
// A mode caption drops in from 3 px above and rises away as it fades (with reduce motion it only fades).
const NotchAnimation kCaptionIn = NotchAnimation::spring(0.2, 1.0);
const NotchAnimation kCaptionOut = NotchAnimation::spring(0.3, 1.0);
constexpr double kCaptionDrop = 3;
constexpr double kCaptionHalfWidth = 80;
// Off mode buttons: white at half strength, brighter on the glass background.
constexpr double kOffSymbol = 0.5;
constexpr double kOffSymbolOnGlass = 0.92;

// Runs a cross-fade from 0 to 1 on a tween: frame gets each value.
void runFade(FrameTween& tween, const NotchAnimation& curve, std::function<void(double)> frame,
             std::function<void()> finished = {})
{
    // settleTime gives the tween its length and progress turns elapsed seconds into the fade
    // value. The curve is captured by value because it is called on later frames, after this
    // function and its reference argument are done.
    tween.start(
        curve.settleTime(), [curve](double seconds) { return curve.progress(seconds); }, std::move(frame),
        std::move(finished));
}

// The page's texts as a screen reader reads them: the title block ("Now playing, <title>, <artist>")
// while a track shows it, the empty state while nothing plays. Its controls are widgets of their own.
enum PageText { kTitleBlock, kEmptyState };

// Accessibility factory for the page. Qt calls it with the class names of other objects too, and
// nullptr tells Qt that this factory has nothing for the object.
QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    // The name is the meta-object's, so it carries the namespace; renaming the class or moving it
    // means changing this string. The match is also what the static_cast below relies on.
    if (className != QLatin1String("lumrik::ExpandedMusicContent") || !object || !object->isWidgetType())
        return nullptr;
    auto* page = static_cast<ExpandedMusicContent*>(object);
    PaintedElementAccessible::Description title;
    title.role = QAccessible::StaticText;
    // During a lyrics fade the block is still partly drawn, so it stays readable until the lyrics
    // are fully in (presence 1).
    title.exists = [page] { return page->displayTrack().has_value() && page->lyricsPresence() < 1; };
    title.name = [page] { return page->titleBlockText(); };
    // Asked anew on each call, so it follows resizes. The output button does not matter here: it
    // changes only the volume slot.
    title.rect = [page] { return ExpandedMusicContent::layoutFor(page->width()).titleBlock.toAlignedRect(); };
    PaintedElementAccessible::Description empty;
    empty.role = QAccessible::StaticText;
    empty.exists = [page] { return !page->displayTrack().has_value(); };
    empty.name = [] { return ExpandedMusicContent::tr("Nothing playing"); };
    empty.help = [] {
        return ExpandedMusicContent::emptyStateHint().replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    // Matches what paintEvent draws: the note starts 44 px above the middle and the hint's box
    // ends 38 px below it (6 + 32), 82 px in all. Change the two together.
    empty.rect = [page] { return QRect(0, page->height() / 2 - 44, page->width(), 82); };
    // Indexed by PageText, because followTitle names the changed text by the same numbers.
    std::vector<PaintedElementAccessible::Description> texts(2);
    texts[kTitleBlock] = std::move(title);
    texts[kEmptyState] = std::move(empty);
    return new PaintedElementsOwner(page, QAccessible::Client, std::move(texts));
}

// Where a mode caption under button may draw (page coordinates).
QRect captionArea(const QWidget* button)
{
    // A fixed strip, 160 by 20 px, so that a caption's fade can repaint its surroundings without
    // measuring the text.
    const QRect under = button->geometry();
    return QRectF(under.center().x() - kCaptionHalfWidth, under.bottom(), 2 * kCaptionHalfWidth, 20)
        .toAlignedRect();
}
} // namespace

// One caption, for the shuffle or the repeat button. shown says whether it counts as up and drops
// when the fade-out begins; presence is what gets painted and falls to 0 only as that fade runs.
// The text is kept after shown drops, since the fade still draws it.
struct ExpandedMusicContent::ModeCaption {
    MusicTransportButton* button = nullptr;
    QString text;
    bool shown = false;
    double presence = 0;
    std::unique_ptr<FrameTween> tween;
    // The pending hide. It waits while the caption stands and is cancelled by endCaption.
    ScheduledTask end;
};

// Computes all positions from the page's width alone, in page coordinates, so painting,
// accessibility, glow and cover reports agree with the placed widgets. outputButton affects only
// the volume slot. Example for width 400: a column of 368 px from x = 16, the artwork at 16 and
// the title block at 102, 282 px wide.
ExpandedMusicContent::Layout ExpandedMusicContent::layoutFor(double width, bool outputButton)
{
    // A column with 16 px on each side, never negative and at most 480 wide. At width 600 it stops
    // at 480 and is centred, so left is 60.
    const double content = std::min(std::max(width - 2 * kSideInset, 0.0), kMaxWidth);
    const double left = (width - content) / 2;
    Layout layout;
    layout.artwork = {left, kTopInset, kArtwork, kArtwork};
    const double infoLeft = left + kArtwork + 14;
    const double infoWidth = std::max(content - kArtwork - 14, 0.0);
    layout.titleBlock = {infoLeft, kTopInset, infoWidth, MusicLyricsView::kHeight};
    const double progressHeight = 28;
    // The bar's box ends 3 px below the artwork: its top is 12 + 72 + 3 - 28 = 59 and its bottom
    // 87. It shares the title block's left edge and width.
    layout.progress = {infoLeft, kTopInset + kArtwork + 3 - progressHeight, infoWidth, progressHeight};
    const double bandTop = kTopInset + kArtwork + 12;
    // The play button is 46 px high, so its middle is 23 px below the band's top. The smaller
    // buttons in the band are centred on this line.
    const double bandCentre = bandTop + 23;
    const double centre = width / 2;
    // The transport group is centred on the page and grows outward from here: previous and next
    // sit 10 px away, the mode buttons a further 14 px beyond those.
    layout.playPause = {centre - 23, bandTop, 46, 46};
    layout.previous = {centre - 23 - 10 - 40, bandCentre - 20, 40, 40};
    layout.next = {centre + 23 + 10, bandCentre - 20, 40, 40};
    layout.shuffle = {layout.previous.left() - 10 - 4 - kModeButton, bandCentre - kModeButton / 2,
                      kModeButton, kModeButton};
    layout.repeat = {layout.next.right() + 10 + 4, bandCentre - kModeButton / 2, kModeButton, kModeButton};
    // The edge buttons reach 9 px past the column on either side. At width 400 the lyrics button
    // starts at 7 and the output button ends at 393.
    layout.lyricsToggle = {left - 9, bandCentre - kEdgeButton / 2, kEdgeButton, kEdgeButton};
    layout.output = {left + content + 9 - kEdgeButton, bandCentre - kEdgeButton / 2, kEdgeButton,
                     kEdgeButton};
    // Without an output button the volume slot takes over its place up to the same right edge;
    // with one it stops 2 px short of it.
    const double slotRight = outputButton ? layout.output.left() - 2 : layout.output.right();
    // The slot starts 8 px after repeat, but gives up that gap before it gets narrower than the
    // volume button. At width 540 with an output button it runs from 395 to 484, 89 px; at 400 it
    // runs from 325 to 358, exactly the button's 33 px.
    const double slotLeft = std::min(layout.repeat.right() + 8, slotRight - kVolumeButton);
    layout.volumeSlot = {slotLeft, bandCentre - kVolumeButton / 2, slotRight - slotLeft, kVolumeButton};
    return layout;
}

QString ExpandedMusicContent::shuffleCaption(bool on)
{
    return on ? tr("Shuffle On") : tr("Shuffle Off");
}

// For Spotify the mode "all" reads as plain "On"; repeatStateText makes the same distinction, so
// keep the two in step. An unknown app gets "Repeat All".
QString ExpandedMusicContent::repeatCaption(RepeatMode mode, const std::optional<MusicApp>& app)
{
    switch (mode) {
    case RepeatMode::one:
        return tr("Repeat One");
    case RepeatMode::all:
        return app && app->kind == MusicApp::Kind::spotify ? tr("Repeat On") : tr("Repeat All");
    case RepeatMode::off:
        // Off leaves the switch instead of returning, so the function has a result after it, and
        // with no default case a compiler can warn about a new mode.
        break;
    }
    return tr("Repeat Off");
}

QString ExpandedMusicContent::repeatStateText(RepeatMode mode, const std::optional<MusicApp>& app)
{
    switch (mode) {
    case RepeatMode::one:
        //: The repeat button's mode as a screen reader reads it after "Repeat": the track repeats.
        return tr("One");
    case RepeatMode::all:
        //: The repeat button's mode as a screen reader reads it after "Repeat".
        return app && app->kind == MusicApp::Kind::spotify ? tr("On") : tr("All");
    case RepeatMode::off:
        break;
    }
    //: The repeat button's mode as a screen reader reads it after "Repeat".
    return tr("Off");
}

// The identity that decides whether the cover cross-fades. A track without a picture ends in
// "|none", so when the picture arrives the key changes (from "Song|Band|none" to one with app and
// album) and the cover fades in over the placeholder. A key is never empty for a track, which lets
// followArtwork use the empty string for no track.
QString ExpandedMusicContent::artworkKey(const NowPlayingInfo& track)
{
    const QChar bar(u'|');
    if (track.artwork.isNull())
        return track.title + bar + track.artist + QStringLiteral("|none");
    return track.app.name + bar + track.title + bar + track.artist + bar + track.album;
}

// Moves the cover's tint halfway to white, so dark covers still give a visible button: pure red
// (1, 0, 0) becomes (1, 0.5, 0.5). Alpha is lifted the same way, so an opaque tint stays opaque. A
// missing or invalid tint gives white.
QColor ExpandedMusicContent::buttonTint(const std::optional<QColor>& artworkTint)
{
    if (!artworkTint || !artworkTint->isValid())
        return Qt::white;
    const QColor rgb = artworkTint->toRgb();
    return QColor::fromRgbF((rgb.redF() + 1) / 2, (rgb.greenF() + 1) / 2, (rgb.blueF() + 1) / 2,
                            (rgb.alphaF() + 1) / 2);
}

// Builds the children first, then the captions and tweens, and sets up the page, time and flight
// observers last, because refresh uses the children and dereferences both captions.
ExpandedMusicContent::ExpandedMusicContent(MusicPlayerManager& player, SettingsManager& settings,
                                           Scheduler& scheduler, Services services, Hooks hooks,
                                           QWidget* parent)
    : QWidget(parent), m_player(player), m_settings(settings), m_services(std::move(services)),
      m_hooks(std::move(hooks)), m_scheduler(scheduler), m_volumeReveal(scheduler)
{
    // Before anything asks for the page's accessible interface.
    static const bool installed = [] {
        // Runs once per process, however many pages are built, through the static's
        // initialisation.
        QAccessible::installFactory(&pageAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    m_progress = new ProgressBarView(
        scheduler,
        [this](double seconds) {
            if (!isSample())
                m_player.seek(seconds);
        },
        this);
    m_lyrics = new MusicLyricsView(m_services.lyrics, this);
    // The lyrics start hidden and transparent; followLyrics is what brings them into view.
    m_lyrics->hide();
    m_lyrics->setOpacity(0);
    // A sample track's controls nudge the notch and send nothing.
    m_previous = new MusicTransportButton(
        19, 0.9,
        [this] {
            nudge(static_cast<int>(NotchNudge::Kind::Leading));
            if (!isSample())
                skip(false);
        },
        this);
    m_playPause = new MusicTransportButton(
        27, 1.0,
        [this] {
            nudge(static_cast<int>(NotchNudge::Kind::Press));
            if (!isSample())
                m_player.togglePlayPause();
        },
        this);
    m_next = new MusicTransportButton(
        19, 0.9,
        [this] {
            nudge(static_cast<int>(NotchNudge::Kind::Trailing));
            if (!isSample())
                skip(true);
        },
        this);
    m_lyricsToggle = new MusicTransportButton(
        15, kOffSymbol,
        [this] {
            // Only the shared page state changes here. refresh reads it and does the visible work,
            // so the same fade runs when something else changes the state, and the button also
            // works on a sample.
            MusicPageState& page = m_services.state;
            page.setShowsLyrics(!page.showsLyrics());
        },
        this);
    m_shuffle = new MusicTransportButton(
        13, kOffSymbol,
        [this] {
            // toggleShuffle reports whether it did anything; on false no caption appears, so none
            // claims a change that was not made.
            if (isSample() || !m_player.toggleShuffle())
                return;
            // Read after the toggle, so the caption names the mode as it stands after the click.
            // Without known modes it says off.
            const auto modes = m_player.playbackModes();
            showCaption(m_shuffle, shuffleCaption(modes && modes->shuffle));
        },
        this);
    m_repeat = new MusicTransportButton(
        13, kOffSymbol,
        [this] {
            if (isSample() || !m_player.cycleRepeat())
                return;
            const auto modes = m_player.playbackModes();
            showCaption(m_repeat,
                        repeatCaption(modes ? modes->repeatMode : RepeatMode::off, m_player.currentApp()));
        },
        this);
    // Shuffle is on or off: a check box. Repeat goes round three modes: a button described by its mode.
    m_shuffle->setSwitchesMode(true);
    // The slot exists even without a volume hook, so layout and visibility can treat it alike; it
    // is then simply empty.
    m_volumeSlot = new QWidget(this);
    m_volumeSlot->setAttribute(Qt::WA_TranslucentBackground);
    // Button and slider are made together or not at all, which is why later code tests only
    // m_volumeButton before using either.
    if (m_hooks.volume) {
        m_volumeButton = new MusicVolumeButton(*m_hooks.volume, m_volumeSlot);
        m_volumeSlider = new MusicVolumeSlider(*m_hooks.volume, m_volumeSlot);
        m_volumeSlider->hide();
        // The button and the slider only report pointer and drag state to m_volumeReveal. Whether
        // the slider shows is decided there and applied by the observer below.
        connect(m_volumeButton, &MusicVolumeButton::pointerOverChanged, this,
                [this](bool over) { m_volumeReveal.setOverButton(over); });
        connect(m_volumeButton, &MusicVolumeButton::tapped, this, [this] { m_volumeReveal.showNow(); });
        connect(m_volumeButton, &MusicVolumeButton::becameUnsettable, this, [this] {
            // Comes before hide() so that the slider is already closed, without animation, when
            // the reveal's own change reaches the observer.
            m_volumeSlider->setRevealed(false, false); // gone at once, without the wipe
            m_volumeReveal.hide();
        });
        connect(m_volumeSlider, &MusicVolumeSlider::pointerOverChanged, this,
                [this](bool over) { m_volumeReveal.setOverSlider(over); });
        connect(m_volumeSlider, &MusicVolumeSlider::draggingChanged, this,
                [this](bool dragging) { m_volumeReveal.setDragging(dragging); });
        m_revealObserver.follow([this] {
            const bool shown = m_volumeReveal.isShown();
            m_volumeSlider->setRevealed(shown);
            m_volumeButton->setRevealShown(shown);
        });
    }
    if (m_hooks.outputs) {
        m_outputButton = new AudioOutputButton(*m_hooks.outputs, this);
        m_outputButton->followCompositor(m_hooks.compositor);
        // The notch stays open while the picker (a window of its own) is open.
        m_outputObserver.follow([this] {
            // Read before the hook is tested, so the observer looks at the picker's state on every
            // run.
            const bool open = m_hooks.outputs->isOpen();
            if (m_hooks.choosingOutput)
                m_hooks.choosingOutput(open);
        });
    }
    // Runs after the output button's creation, because the volume slot's width depends on whether
    // there is one.
    placeChildren();
    // Index 0 belongs to shuffle, the other to repeat. The objects stay on the heap at fixed
    // addresses, so the fades and the hide task can hold references to them.
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i] = std::make_unique<ModeCaption>();
        m_captions[i]->button = i == 0 ? m_shuffle : m_repeat;
    }
    // Without a clock there are no tweens. Each fade on the page checks for its tween and
    // otherwise jumps straight to the end value.
    if (m_hooks.clock) {
        Clock& clock = *m_hooks.clock;
        m_artworkTween = std::make_unique<FrameTween>(clock, scheduler);
        m_titleTween = std::make_unique<FrameTween>(clock, scheduler);
        m_lyricsTween = std::make_unique<FrameTween>(clock, scheduler);
        m_lyrics->setTiming(clock, scheduler);
        m_progress->setClock(clock);
        for (auto& caption : m_captions)
            caption->tween = std::make_unique<FrameTween>(clock, scheduler);
        for (MusicTransportButton* button :
             {m_previous, m_playPause, m_next, m_lyricsToggle, m_shuffle, m_repeat})
            button->setTiming(clock, scheduler);
        if (m_volumeButton) {
            m_volumeButton->setTiming(clock, scheduler);
            m_volumeSlider->setTiming(clock, scheduler);
        }
        if (m_outputButton)
            m_outputButton->setTiming(clock, scheduler);
    }

    m_pageObserver.follow([this] { refresh(); });
    // Time is followed apart from the rest, so a moving playback position updates just the
    // progress bar and the lyrics and does not rerun refresh.
    m_timeObserver.follow([this] {
        const bool sample = isSample();
        const double time = sample ? kSamplePlaybackTime : m_player.playbackTime();
        const auto track = sample ? displayTrack() : std::nullopt;
        // A sample has its own length in the track. For the player's track the optional above is
        // left empty, and the length comes from the player.
        const double duration = track ? track->duration : m_player.duration();
        m_progress->setTimes(time, duration);
        m_lyrics->setPlaybackTime(time);
    });
    if (m_hooks.coverFlight) {
        // The notch's flight layer says when the cover flies and when the page rests.
        m_flightObserver.follow([this] {
            const MusicCoverFlight::Stage stage = m_hooks.coverFlight->stage();
            // Just the stage is meant to be followed here. reportCoverSlot also reads the player
            // and the samples, and tracked, those would rerun this observer on their changes,
            // which refresh already handles.
            runUntracked([&] {
                m_pageAtRest = stage.pageAtRest;
                if (m_coverInFlight != stage.inFlight) {
                    m_coverInFlight = stage.inFlight;
                    update(); // at once, without a fade
                }
                reportCoverSlot();
            });
        });
    }
}

// An output button is made only when there is an outputs hook, so testing the button is enough
// before the hook is dereferenced.
ExpandedMusicContent::~ExpandedMusicContent()
{
    // The button closes the picker as it goes; the notch hears it here, while the hooks still live.
    if (m_outputButton && m_hooks.outputs->isOpen() && m_hooks.choosingOutput)
        m_hooks.choosingOutput(false);
}

bool ExpandedMusicContent::isLyricsSwitching() const
{
    return m_lyricsTween && m_lyricsTween->isRunning();
}

// Brings the lyrics in or out, with the title block as their counterpart: paintEvent draws it at 1
// minus m_lyricsPresence, so both share one value and need one tween.
void ExpandedMusicContent::followLyrics(bool wanted, bool animated)
{
    // refresh calls this on each run; without this test every unrelated change would start the
    // fade over.
    if (wanted == m_lyricsWanted)
        return;
    m_lyricsWanted = wanted;
    const double target = wanted ? 1 : 0;
    if (wanted)
        m_lyrics->show();
    // Looks at the wish at the time it runs, not at the one that started the fade, so it does
    // nothing after a fade-in.
    const auto settled = [this] {
        // Gone from view: it stops looking anything up.
        if (!m_lyricsWanted) {
            m_lyrics->hide();
            m_lyrics->setTrack(std::nullopt);
        }
    };
    if (!animated || !m_lyricsTween) {
        // A fade still running would go on writing its own presence over the end value set below.
        if (m_lyricsTween)
            m_lyricsTween->stop();
        m_lyricsPresence = target;
        m_lyrics->setOpacity(target);
        settled();
        update(layoutFor(width()).titleBlock.toAlignedRect());
        return;
    }
    const NotchAnimation& curve = m_reduceMotion ? kReducedLyricsSwitch : kLyricsSwitch;
    // Starts from the present value, so a toggle halfway turns round without a jump. From 0.4
    // toward 0, halfway along the curve gives 0.4 - 0.4 * 0.5 = 0.2.
    const double from = m_lyricsPresence;
    runFade(
        *m_lyricsTween, curve,
        [this, from, target](double value) {
            m_lyricsPresence = std::clamp(from + (target - from) * value, 0.0, 1.0);
            m_lyrics->setOpacity(m_lyricsPresence);
            update(layoutFor(width()).titleBlock.toAlignedRect());
        },
        settled);
}

void ExpandedMusicContent::setIsland(bool island)
{
    if (m_island == island)
        return;
    m_island = island;
    reportCoverSlot();
    update();
}

// The sample to show, if any. When the share hook returns samples their answer is final, even if
// they hold no music, and the tour is not asked.
std::optional<NowPlayingInfo> ExpandedMusicContent::sampleTrack() const
{
    if (m_hooks.shareSamples) {
        if (const NotchSamples* samples = m_hooks.shareSamples()) {
            const NowPlayingInfo* track = samples->find<MusicSampleSlot>();
            return track ? std::optional(*track) : std::nullopt;
        }
    }
    // A tour sample fills in only while nothing plays; real music takes its place as soon as there
    // is some.
    if (m_player.nowPlaying())
        return std::nullopt;
    if (const NowPlayingInfo* tour = m_services.tour.find<MusicSampleSlot>())
        return *tour;
    return std::nullopt;
}

// A share card without a music sample falls through to the player's track, which isSample still
// counts as a picture.
std::optional<NowPlayingInfo> ExpandedMusicContent::displayTrack() const
{
    // The share card's sample track stands in for the one playing: the user's own never reaches the card.
    if (m_hooks.shareSamples) {
        if (const NotchSamples* samples = m_hooks.shareSamples();
            samples && samples->contains<MusicSampleSlot>())
            return *samples->find<MusicSampleSlot>();
    }
    if (const auto& track = m_player.nowPlaying())
        return track;
    return sampleTrack();
}

// Whether the controls must leave the player alone. On a share card this is true even if
// displayTrack returns the player's track or nothing, so do not replace it by a check on
// sampleTrack alone.
bool ExpandedMusicContent::isSample() const
{
    // Everything on a share card is a picture, the song playing now included: no control reaches a player.
    if (m_hooks.shareSamples && m_hooks.shareSamples())
        return true;
    return sampleTrack().has_value();
}

void ExpandedMusicContent::nudge(int kind)
{
    if (m_hooks.nudge)
        m_hooks.nudge->trigger(static_cast<NotchNudge::Kind>(kind));
}

// Called on refresh, show, move, resize and stage changes, since each of them can turn one of the
// conditions below or shift the cover; calling it too often does no more than repeat the report.
void ExpandedMusicContent::reportCoverSlot()
{
    // Measured only where it rests, for the player's own track (never a sample's).
    if (!m_hooks.coverFlight || !m_pageAtRest || !isVisible() || !m_player.nowPlaying() || isSample())
        return;
    // In the window's coordinates, unlike the glow's rectangle, which is in the parent's.
    const QRectF artwork = layoutFor(width()).artwork.translated(QPointF(mapTo(window(), QPoint(0, 0))));
    m_hooks.coverFlight->reportOpenSlot({artwork, artworkCornerRadius()},
                                        m_hooks.coverFlight->stage().openWidth);
}

void ExpandedMusicContent::followArtwork(const std::optional<NowPlayingInfo>& track)
{
    const QString key = track ? artworkKey(*track) : QString();
    // Updated before the key is compared: a picture replaced under an unchanged key is shown
    // without a fade, yet it must be the one that fades out at the next change.
    const QImage outgoing = std::exchange(m_shownArtwork, track ? track->artwork : QImage());
    if (key == m_artworkKey)
        return;
    // Fades only from one track to another. The first track and the end of the music switch at
    // once, as there is nothing to fade from or to.
    const bool fades = m_artworkTween && !m_artworkKey.isEmpty() && !key.isEmpty();
    m_artworkKey = key;
    m_previousArtwork = outgoing;
    if (!fades) {
        if (m_artworkTween)
            m_artworkTween->stop();
        m_artworkFade = 1;
        // Dropped here and at the end of a fade, so the old picture is not kept in memory longer
        // than it is drawn.
        m_previousArtwork = QImage();
        return;
    }
    m_artworkFade = 0;
    runFade(
        *m_artworkTween, m_reduceMotion ? kReducedFade : kArtworkFade,
        [this](double value) {
            m_artworkFade = value;
            // The repaint reaches past the 72 px square, 6 px on three sides and 8 below. Anything
            // the tile drew farther out would keep its old pixels during the fade.
            update(layoutFor(width()).artwork.adjusted(-6, -6, 6, 8).toAlignedRect());
        },
        [this] { m_previousArtwork = QImage(); });
}

// Keyed by title and artist alone, so a cover or album that arrives late fades the tile and leaves
// the text still.
void ExpandedMusicContent::followTitle(const std::optional<NowPlayingInfo>& track)
{
    const QString key = track ? track->title + u'|' + track->artist : QString();
    if (key == m_titleKey)
        return;
    // The block that was on screen (mid-fade: the one fading in) fades out under the new one.
    const QString oldKey = std::exchange(m_titleKey, key);
    QString oldTitle = std::exchange(m_shownTitle, track ? track->title : QString());
    QString oldArtist = std::exchange(m_shownArtist, track ? track->artist : QString());
    // Reports the text that exists now: the empty state when the track has gone, the title block
    // otherwise.
    PaintedElementsOwner::tellChanged(this, key.isEmpty() ? kEmptyState : kTitleBlock,
                                      QAccessible::NameChanged);
    const bool fades = m_titleTween && !oldKey.isEmpty() && !key.isEmpty();
    if (!fades) {
        if (m_titleTween)
            m_titleTween->stop();
        // A fade of 1 with cleared old texts is the resting state: paintEvent then skips the old
        // block and draws the new one in full.
        m_titleFade = 1;
        m_previousTitle.clear();
        m_previousArtist.clear();
        return;
    }
    m_previousTitle = std::move(oldTitle);
    m_previousArtist = std::move(oldArtist);
    m_titleFade = 0;
    runFade(
        *m_titleTween, m_reduceMotion ? kReducedFade : kTitleFade,
        [this](double value) {
            m_titleFade = value;
            update(layoutFor(width()).titleBlock.toAlignedRect());
        },
        [this] {
            m_previousTitle.clear();
            m_previousArtist.clear();
        });
}

bool ExpandedMusicContent::isTitleFading() const
{
    return m_titleTween && m_titleTween->isRunning();
}

// Passes the setting on to the children. The page's own fades pick their curve when they start, so
// one already running keeps its curve; only a caption's drop follows the setting at the next
// paint.
void ExpandedMusicContent::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    for (MusicTransportButton* button :
         {m_previous, m_playPause, m_next, m_lyricsToggle, m_shuffle, m_repeat})
        button->setReduceMotion(reduce);
    m_lyrics->setReduceMotion(reduce);
    m_progress->setReduceMotion(reduce);
    if (m_volumeButton) {
        m_volumeButton->setReduceMotion(reduce);
        m_volumeSlider->setReduceMotion(reduce);
    }
    if (m_outputButton)
        m_outputButton->setReduceMotion(reduce);
}

// Brings the whole page in line with the models and may run at any time: the follow methods and
// publishGlow ignore values they have already handled. Everything it reads from the models is read
// afresh, nothing is passed in.
void ExpandedMusicContent::refresh()
{
    const std::optional<NowPlayingInfo> track = displayTrack();
    const bool hasTrack = track.has_value();
    const bool sample = isSample();
    // Narrower than sample, which is also true in the tour: a share card hides the lyrics and the
    // output button, a tour sample keeps both.
    const bool sharing = m_hooks.shareSamples && m_hooks.shareSamples();
    const bool lyricsButton = m_settings.musicShowLyricsButton();
    const bool lyricsOn = m_services.state.showsLyrics();
    const bool lyricsVisible = hasTrack && !sharing && lyricsButton && lyricsOn;
    // A sample always looks as if it were playing, so its button shows the pause symbol.
    const bool playing = sample || m_player.isPlaying();
    // Asked for the forward direction only, and the answer sets the symbols of both skip buttons.
    // skip asks again with the direction clicked.
    const bool steps =
        !sample &&
        MusicPlayerManager::skipStep(true, m_player.remoteCommands(), m_player.duration()).has_value();
    const bool modesShown = hasTrack && (sample || m_player.supportsPlaybackModes());
    // A sample, or a player that tells no modes, gets default-constructed modes.
    const PlaybackModes modes = sample ? PlaybackModes{} : m_player.playbackModes().value_or(PlaybackModes{});
    const std::optional<MusicApp> modesApp = sample ? std::nullopt : m_player.currentApp();
    const QColor tint = buttonTint(hasTrack ? track->tint : std::nullopt);

    m_progress->setVisible(hasTrack);
    m_previous->setVisible(hasTrack);
    m_playPause->setVisible(hasTrack);
    m_next->setVisible(hasTrack);
    m_lyricsToggle->setVisible(hasTrack && lyricsButton);
    m_volumeSlot->setVisible(hasTrack);
    if (m_outputButton)
        m_outputButton->setVisible(hasTrack && !sharing);
    // The toggle fades the lyrics in or out; anything else (the setting, the track going) switches at once.
    const bool toggled = lyricsOn != std::exchange(m_lyricsToggleOn, lyricsOn);
    // Must come before the setTrack calls below: it shows the view for a fade-in, and after an
    // instant hide the isVisible test there already sees the view gone.
    followLyrics(lyricsVisible, toggled && hasTrack && isVisible());
    // A sample hands over a finished "not found" result along with the track, and 0 as its length.
    if (lyricsVisible && sample)
        m_lyrics->setTrack(LyricsService::Track{track->title, track->artist, track->album, 0},
                           Lyrics::notFound());
    else if (lyricsVisible)
        m_lyrics->setTrack(
            LyricsService::Track{track->title, track->artist, track->album, m_player.duration()});
    else if (!m_lyrics->isVisible())
        m_lyrics->setTrack(std::nullopt); // (while it fades out it keeps what it shows)
    followArtwork(track);
    followTitle(track);

    // When the player is to jump by seconds instead of tracks, symbol and name say so, matching
    // the choice skip makes on a click.
    m_previous->setSymbol(steps ? QStringLiteral("gobackward.15") : QStringLiteral("backward.fill"),
                          steps ? tr("Back 15 seconds") : tr("Previous track"));
    m_playPause->setSymbol(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"),
                           playing ? tr("Pause") : tr("Play"));
    m_next->setSymbol(steps ? QStringLiteral("goforward.15") : QStringLiteral("forward.fill"),
                      steps ? tr("Forward 15 seconds") : tr("Next track"));
    m_lyricsToggle->setSymbol(lyricsOn ? QStringLiteral("quote.bubble.fill") : QStringLiteral("quote.bubble"),
                              lyricsOn ? tr("Hide lyrics") : tr("Show lyrics"));
    m_lyricsToggle->setOn(lyricsOn);

    m_shuffle->setVisible(modesShown);
    m_repeat->setVisible(modesShown);
    // Named by what they switch; shuffle's state is its checked state, repeat's mode its description ("Off",
    // "All", "One"). Their tooltips are the captions a click shows ("Shuffle On", "Repeat All").
    const std::optional<MusicApp> app = m_player.currentApp();
    m_shuffle->setSymbol(QStringLiteral("shuffle"), tr("Shuffle"));
    m_shuffle->setOn(modes.shuffle);
    m_shuffle->setTint(tint);
    m_shuffle->setToolTipText(shuffleCaption(modes.shuffle));
    m_repeat->setSymbol(modes.repeatMode == RepeatMode::one ? QStringLiteral("repeat.1")
                                                            : QStringLiteral("repeat"),
                        tr("Repeat"));
    // Both "one" and "all" count as on; the symbol tells them apart.
    m_repeat->setOn(modes.repeatMode != RepeatMode::off);
    m_repeat->setTint(tint);
    m_repeat->setAccessibleDescription(repeatStateText(modes.repeatMode, app));
    m_repeat->setToolTipText(repeatCaption(modes.repeatMode, app));
    // Sets the opacity of buttons that are off: 0.92 on the glass background, 0.5 elsewhere. Read
    // on each refresh, so a change of background reaches the buttons.
    const double offSymbol =
        m_settings.notchBackground() == NotchBackground::LiquidGlass ? kOffSymbolOnGlass : kOffSymbol;
    for (MusicTransportButton* button : {m_lyricsToggle, m_shuffle, m_repeat})
        button->setOffOpacity(offSymbol);
    if (m_outputButton)
        m_outputButton->setOffOpacity(offSymbol);
    // Without their buttons the captions go at once, with no fade; a pending hide is cancelled
    // too, so nothing is left over when the buttons return.
    if (!modesShown) {
        for (auto& caption : m_captions)
            endCaption(*caption, false);
    }
    publishGlow();
    reportCoverSlot();
    update();
}

// Jumps within the track when skipStep gives a number of seconds, else changes the track. The step
// is added in both directions, so a step back is negative.
void ExpandedMusicContent::skip(bool forward)
{
    const auto step = MusicPlayerManager::skipStep(forward, m_player.remoteCommands(), m_player.duration());
    if (step) {
        // Kept inside the track: 8 s in, a step of -15 gives 0, not -7; 190 s into a 200 s track,
        // a step of 15 gives 200.
        m_player.seek(std::clamp(m_player.playbackTime() + *step, 0.0, m_player.duration()));
        return;
    }
    if (forward)
        m_player.nextTrack();
    else
        m_player.previousTrack();
}

// Gives nullptr for a button that has no caption, and also copes with the array before the
// constructor has filled it.
ExpandedMusicContent::ModeCaption* ExpandedMusicContent::captionOf(const MusicTransportButton* button) const
{
    for (const auto& caption : m_captions)
        if (caption && caption->button == button)
            return caption.get();
    return nullptr;
}

// Goes empty as soon as the caption starts to leave, while captionPresence still falls toward 0.
QString ExpandedMusicContent::captionUnder(const MusicTransportButton* button) const
{
    const ModeCaption* caption = captionOf(button);
    return caption && caption->shown ? caption->text : QString();
}

double ExpandedMusicContent::captionPresence(const MusicTransportButton* button) const
{
    const ModeCaption* caption = captionOf(button);
    return caption ? caption->presence : 0;
}

// True as well while a caption merely stands and waits for its hide, not just during its fades.
bool ExpandedMusicContent::isCaptionMoving() const
{
    return std::any_of(m_captions.begin(), m_captions.end(), [](const auto& caption) {
        return caption->end.isPending() || (caption->tween && caption->tween->isRunning());
    });
}

// Takes only the shuffle or repeat button, since captionOf's result is dereferenced unchecked. The
// text is announced as well as drawn, so the change is also heard by screen reader users.
void ExpandedMusicContent::showCaption(MusicTransportButton* button, const QString& text)
{
    ModeCaption& caption = *captionOf(button);
    const QRect area = captionArea(button);
    caption.text = text;
    caption.shown = true;
    m_services.announcer.announce(text);
    // A click while the caption shows changes its text in place and restarts its time.
    if (caption.tween && caption.presence < 1) {
        // Starts from what is visible, so a click during the fade-out brings the caption back
        // without a jump: from 0.5, half the curve gives 0.75.
        const double from = caption.presence;
        runFade(*caption.tween, kCaptionIn, [this, &caption, from, area](double value) {
            caption.presence = from + (1 - from) * value;
            update(area);
        });
    } else {
        caption.presence = 1;
    }
    // Set on every call, so the time counts from the last click. The captured reference holds
    // because the task is a member of the caption it refers to.
    caption.end = ScheduledTask(
        m_scheduler, m_scheduler.schedule(kCaptionSeconds, [this, &caption] { endCaption(caption, true); }));
    // Needed even when no fade runs: with the caption already in place, this alone makes the new
    // text appear.
    update(area);
}

// Ends a caption with a fade when its time is up, or at once when refresh takes the mode buttons
// away.
void ExpandedMusicContent::endCaption(ModeCaption& caption, bool animated)
{
    // First, so that an early end leaves no task behind that would end a later caption too soon.
    caption.end.cancel();
    caption.shown = false;
    // The usual case when refresh calls this again and again for a player without modes: nothing
    // is drawn, so no repaint is asked for.
    if (caption.presence <= 0)
        return;
    const QRect area = captionArea(caption.button);
    if (!animated || !caption.tween) {
        if (caption.tween)
            caption.tween->stop();
        caption.presence = 0;
        update(area);
        return;
    }
    const double from = caption.presence;
    runFade(*caption.tween, kCaptionOut, [this, &caption, from, area](double value) {
        // Scales down from the starting presence: from 0.6, half the curve leaves 0.3. The lower
        // bound holds it at 0 should the curve pass 1.
        caption.presence = std::max(from * (1 - value), 0.0);
        update(area);
    });
}

// The button keeps the slot's right end and the slider fills what is left of it, so the button
// does not move when the slider opens.
void ExpandedMusicContent::placeVolume()
{
    if (!m_volumeButton)
        return;
    const QSize slot = m_volumeSlot->size();
    m_volumeButton->setGeometry(slot.width() - static_cast<int>(kVolumeButton), 0,
                                static_cast<int>(kVolumeButton), slot.height());
    // 4 px stay free between the two. A slot of 89 px leaves 52 for the slider; one of 33 px would
    // leave -4, so it is held at 0.
    const int sliderWidth = std::max(slot.width() - static_cast<int>(kVolumeButton) - 4, 0);
    m_volumeSlider->setGeometry(0, (slot.height() - static_cast<int>(kSliderHeight)) / 2, sliderWidth,
                                static_cast<int>(kSliderHeight));
}

void ExpandedMusicContent::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Otherwise the slider could still be open when the page comes back.
    m_volumeReveal.hide();
}

void ExpandedMusicContent::placeChildren()
{
    // Passes on whether there is an output button, which the other callers leave out because they
    // do not use the volume slot.
    const Layout layout = layoutFor(width(), m_outputButton != nullptr);
    m_progress->setGeometry(layout.progress.toRect());
    // The lyrics get the very rectangle of the title block, as the two trade places there.
    m_lyrics->setGeometry(layout.titleBlock.toRect());
    m_previous->setGeometry(layout.previous.toRect());
    m_playPause->setGeometry(layout.playPause.toRect());
    m_next->setGeometry(layout.next.toRect());
    m_lyricsToggle->setGeometry(layout.lyricsToggle.toRect());
    m_shuffle->setGeometry(layout.shuffle.toRect());
    m_repeat->setGeometry(layout.repeat.toRect());
    m_volumeSlot->setGeometry(layout.volumeSlot.toRect());
    if (m_outputButton)
        m_outputButton->setGeometry(layout.output.toRect());
    placeVolume();
}

// Tells the glow where the cover is and which tint it has. An empty source is sent as well, when
// the track goes.
void ExpandedMusicContent::publishGlow()
{
    if (!m_hooks.glow)
        return;
    std::optional<MusicGlowSource> source;
    if (const auto track = displayTrack()) {
        // The glow fades out while the output picker is open (a share card keeps it).
        const bool sharing = m_hooks.shareSamples && m_hooks.shareSamples();
        const bool picking = m_hooks.outputs && m_hooks.outputs->isOpen() && !sharing;
        // pos() puts the rectangle in the parent's coordinates, which is why moveEvent publishes
        // too. While the picker is open the place stays and just the tint is withheld.
        source = MusicGlowSource{layoutFor(width()).artwork.translated(pos()),
                                 picking ? std::nullopt : track->tint};
    }
    // refresh, moves and resizes all come through here, so repeats are dropped and the hook hears
    // changes only.
    if (source == m_lastGlow)
        return;
    // Stored before the call, so if the hook leads back here with the same source, the test above
    // ends it.
    m_lastGlow = source;
    m_hooks.glow(source);
}

void ExpandedMusicContent::resizeEvent(QResizeEvent*)
{
    placeChildren();
    publishGlow();
    reportCoverSlot();
}

void ExpandedMusicContent::moveEvent(QMoveEvent*)
{
    publishGlow();
    reportCoverSlot();
}

void ExpandedMusicContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // While the page is hidden reportCoverSlot returns early, so the slot is reported once it
    // shows. Qt marks the widget visible before it sends this event.
    reportCoverSlot();
}

void ExpandedMusicContent::enterEvent(QEnterEvent*)
{
    if (m_hooks.hoveringList)
        m_hooks.hoveringList(true);
}

void ExpandedMusicContent::leaveEvent(QEvent*)
{
    if (m_hooks.hoveringList)
        m_hooks.hoveringList(false);
}

// Paints the empty state or the cover, captions and title block; the buttons, lyrics and progress
// bar are child widgets and paint themselves. Each fading pair draws the old content first and the
// new one over it.
void ExpandedMusicContent::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = this->font();
    font.setStyleHint(QFont::SansSerif);
    const std::optional<NowPlayingInfo> track = displayTrack();
    if (!track) {
        const QPixmap note = NavigationSymbol::pixmap(QStringLiteral("music.note"), 22,
                                                      QColor(255, 255, 255, 102), devicePixelRatioF());
        // Everything in the empty state hangs from the page's middle; the 22 px note is centred by
        // starting 11 px left of it.
        const double centre = height() / 2.0;
        if (!note.isNull())
            painter.drawPixmap(QPointF(width() / 2.0 - 11, centre - 44), note);
        font.setPixelSize(13);
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 255, 204));
        painter.drawText(QRectF(0, centre - 16, width(), 18), Qt::AlignCenter, tr("Nothing playing"));
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 255, 107));
        painter.drawText(QRectF(0, centre + 6, width(), 32), Qt::AlignHCenter | Qt::AlignTop,
                         emptyStateHint());
        return;
    }

    const Layout layout = layoutFor(width());
    // While the cover flies only the tile is left out. Its fade keeps running, so it is up to date
    // when the flight ends.
    if (!m_coverInFlight) {
        // A new track's tile fades in over the old one.
        const double radius = artworkCornerRadius();
        if (m_artworkFade < 1) {
            // The two opacities add up to 1: at a fade of 0.25 the old tile is drawn at 0.75 and
            // the new one at 0.25.
            painter.setOpacity(1 - m_artworkFade);
            paintArtworkTile(painter, layout.artwork, radius, m_previousArtwork, 26);
        }
        painter.setOpacity(m_artworkFade);
        paintArtworkTile(painter, layout.artwork, radius, track->artwork, 26);
        painter.setOpacity(1);
    }

    // Before the title block, whose early return under full lyrics would skip them.
    for (const auto& caption : m_captions)
        paintCaption(painter, *caption);

    // The title block gives way to the lyrics by a fade.
    const double titleShown = 1 - m_lyricsPresence;
    if (titleShown <= 0)
        return;
    // A new title and artist fade in over the old ones.
    if (m_titleFade < 1) {
        // Both fades multiply. With the lyrics half in and the title fade at 0.25, the old text is
        // drawn at 0.5 * 0.75 = 0.375 and the new at 0.125.
        painter.setOpacity(titleShown * (1 - m_titleFade));
        paintTitleBlock(painter, layout.titleBlock, m_previousTitle, m_previousArtist);
    }
    painter.setOpacity(titleShown * m_titleFade);
    paintTitleBlock(painter, layout.titleBlock, track->title, track->artist);
}

// Shared by the painted page and its screen reader text, which turns the line break into a space.
QString ExpandedMusicContent::emptyStateHint()
{
    return tr("Play something in a music player\nand it shows up here.");
}

QString ExpandedMusicContent::titleBlockText() const
{
    const std::optional<NowPlayingInfo> track = displayTrack();
    if (!track)
        return {};
    // Spoken, not drawn: line breaks and runs of spaces fold, nothing is added around the player's texts.
    const QString title = track->title.simplified();
    const QString artist = track->artist.simplified();
    if (artist.isEmpty())
        return tr("Now playing, %1").arg(title);
    // Both values go into one arg call, which fills the places in a single pass. Chained calls
    // would treat a "%2" inside a title as a place for the artist.
    return tr("Now playing, %1, %2").arg(title, artist);
}

void ExpandedMusicContent::paintCaption(QPainter& painter, const ModeCaption& caption)
{
    // The button test keeps a caption from hanging under a hidden button.
    if (caption.presence <= 0 || caption.text.isEmpty() || !caption.button->isVisible())
        return;
    // It hangs just below its button, as wide as it needs.
    QFont font = this->font();
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(9);
    font.setWeight(QFont::DemiBold);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.75f));
    painter.setOpacity(std::clamp(caption.presence, 0.0, 1.0));
    // The text starts 3 px higher and sinks as its presence grows: at 0.5 it is 1.5 px above its
    // place. On the way out the same formula lifts it again.
    const double drop = m_reduceMotion ? 0 : kCaptionDrop * (1 - caption.presence);
    const QRectF under = caption.button->geometry();
    // Measured with the font it is drawn in, plus 4 px to spare, and centred under the button
    // whatever the text's length.
    const double width = QFontMetricsF(font).horizontalAdvance(caption.text) + 4;
    painter.drawText(QRectF(under.center().x() - width / 2, under.bottom() + 1 - drop, width, 12),
                     Qt::AlignCenter, caption.text);
    // Gives back the opacity, font and pen, so a half-faded caption does not affect what is
    // painted next.
    painter.restore();
}

// Called twice during a title fade, for the old and the new texts. It uses the opacity the caller
// has set, so it must not set one itself.
void ExpandedMusicContent::paintTitleBlock(QPainter& painter, const QRectF& block, const QString& title,
                                           const QString& artist)
{
    // Title and artist, one line each, as plain text.
    QFont font = this->font();
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetricsF titleMetrics(font);
    painter.drawText(QRectF(block.left(), block.top(), block.width(), 19), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(OutsideText::forOneLine(title), Qt::ElideRight, block.width()));
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 140));
    // A new object, because the title's metrics belong to the larger font and would cut the artist
    // too early.
    const QFontMetricsF artistMetrics(font);
    painter.drawText(
        QRectF(block.left(), block.top() + 20, block.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
        artistMetrics.elidedText(OutsideText::forOneLine(artist), Qt::ElideRight, block.width()));
}

} // namespace lumrik
