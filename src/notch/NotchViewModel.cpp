/*
 * Holds the state of one display's notch: whether it is open, its current page, and the footprint
 * it takes up in either state. expand and collapse switch the presentation, setting the new
 * footprint first and announcing the change last. The two update methods adjust footprints between
 * those switches. The closed-notch methods derive, from the current page, the settings and the
 * playback state, what a collapsed notch shows and how tall it is.
 */
#include "notch/NotchViewModel.h"

#include "common/NotchStateChanges.h"
#include "notch/NotchModules.h"
#include "notch/NotchScreenMetrics.h"
#include "settings/SettingsManager.h"

#include <QScreen>

#include <cmath>

namespace lumrik {

NotchViewModel::NotchViewModel(std::optional<QString> screenID, SettingsManager& settings,
                               NotchStateChanges* stateChanges,
                               std::function<QSizeF(const std::optional<QString>&)> closedNotchSize)
    : m_settings(settings), m_stateChanges(stateChanges),
      m_closedNotchSize(closedNotchSize ? std::move(closedNotchSize) : &NotchViewModel::closedNotchSize),
      m_screenID(m_notchRegistrar, std::move(screenID))
{
    // The notch starts out closed, so both footprints begin at the closed size.
    setFootprints(m_closedNotchSize(m_screenID.peek()));
}

NotchViewModel::~NotchViewModel() = default;

// Presentation and footprint.

void NotchViewModel::setFootprints(QSizeF size)
{
    m_currentFootprint.set(size);
    m_collapsedFootprint.set(size);
}

double NotchViewModel::openHeight(NotchMode mode)
{
    switch (mode) {
    case NotchMode::Crypto:
    case NotchMode::Clipboard:
    case NotchMode::Stocks:
        return 228;
    case NotchMode::Music:
        return 188;
    case NotchMode::Converter:
        return 256;
    case NotchMode::Tray:
        return 232;
    case NotchMode::Calendar:
        return 244;
    }
    // Reached only by a value outside the enumeration; the switch has no default, so the compiler
    // can warn about a mode left out.
    return 228;
}

double NotchViewModel::openHeight() const
{
    return openHeight(m_currentMode.get());
}

void NotchViewModel::announce(bool open)
{
    // stateChanges may be null, in which case the model works without announcing anything.
    if (m_announcesStateChanges && m_stateChanges)
        m_stateChanges->announce(m_screenID.peek(), open);
}

void NotchViewModel::expand()
{
    const NotchModules modules = notchModules(m_settings);
    // The remembered page may no longer be available under the present settings, so it is settled
    // first; the height below is read from the result. Opening on Music, for example, gives a
    // footprint of kOpenWidth by 188.
    m_currentMode.set(modules.availableMode(m_currentMode.peek()));
    m_currentFootprint.set(QSizeF(kOpenWidth, openHeight(m_currentMode.peek())));
    m_openedAt = uptime();
    m_presentation.set(NotchPresentation::Expanded);
    announce(true);
}

void NotchViewModel::collapse()
{
    // Runs first, while the presentation and footprints still describe the open notch.
    willCollapse();
    // Asks for the closed size afresh, which replaces a collapsed footprint set earlier through
    // updateCollapsedFootprint.
    setFootprints(m_closedNotchSize(m_screenID.peek()));
    m_presentation.set(NotchPresentation::Collapsed);
    announce(false);
}

void NotchViewModel::updateExpandedFootprint()
{
    // Does nothing while collapsed, because the current footprint is then the closed one and
    // expand will work out the open size itself.
    if (m_presentation.peek() == NotchPresentation::Expanded)
        m_currentFootprint.set(QSizeF(kOpenWidth, openHeight(m_currentMode.peek())));
}

void NotchViewModel::updateCollapsedFootprint(double width, double height)
{
    const QSizeF size(width, height);
    if (size == m_collapsedFootprint.peek())
        return;
    // Stored even while the notch is open; the current footprint follows only when it is
    // collapsed, so an open panel does not shrink.
    m_collapsedFootprint.set(size);
    if (m_presentation.peek() == NotchPresentation::Collapsed)
        m_currentFootprint.set(size);
}

QSizeF NotchViewModel::closedNotchSize(const std::optional<QString>& screenID)
{
    Q_UNUSED(screenID); // every Linux display has the same metrics: no camera housing
    const NotchScreenMetrics metrics;
    return QSizeF(metrics.closedWidth(), metrics.closedHeight());
}

QString NotchViewModel::screenIDForFrame(const QRectF& frame)
{
    // Widened outward to whole units.
    const qint64 left = static_cast<qint64>(std::floor(frame.left()));
    // Rounding the edges, not the size, keeps the whole frame covered: left 0.5 with width 1919.2
    // ends at 1919.7, so it spans 0 to 1920. With top 0 and height 1080 the ID is
    // screen-0-0-1920x1080.
    const qint64 top = static_cast<qint64>(std::floor(frame.top()));
    const qint64 right = static_cast<qint64>(std::ceil(frame.left() + frame.width()));
    const qint64 bottom = static_cast<qint64>(std::ceil(frame.top() + frame.height()));
    return QStringLiteral("screen-%1-%2-%3x%4").arg(left).arg(top).arg(right - left).arg(bottom - top);
}

// The ID comes from the geometry alone, so a display that is moved or resized gets a different
// one.
QString NotchViewModel::screenID(const QScreen& screen)
{
    return screenIDForFrame(QRectF(screen.geometry()));
}

// Closed-notch content.

std::optional<NotchMode> NotchViewModel::closedNotchPage() const
{
    // Crypto and Music keep their own page without a look at the settings. Tray, Clipboard and
    // Calendar have no closed form and fall through to the choice at the end: music first, then
    // the ticker, then nothing.
    const SettingsManager& settings = m_settings;
    const NotchMode mode = m_currentMode.get();
    const bool music = settings.musicEnabled();
    const bool crypto = settings.cryptoEnabled();
    const bool playing = hasNowPlaying();
    const bool coinsShown = crypto && settings.cryptoShowInClosedNotch();
    // Coins and stocks share one closed page, reported as Crypto, so either setting is enough to
    // show it.
    const bool stocksShown = coinsShown || settings.effectiveStocksShowInClosedNotch();
    switch (mode) {
    case NotchMode::Crypto:
        return NotchMode::Crypto;
    case NotchMode::Stocks:
    case NotchMode::Converter:
        // A page that goes on in the closed notch (the converter's result, the stocks' ticker) keeps it, but
        // when the closed notch follows music by itself, music shows while it plays, and the page after.
        if (music && settings.musicAutoDetect() &&
            notchModules(settings).effectiveDisplayMode(
                settings.notchDisplayMode(), settings.cryptoShowInClosedNotch()) == NotchDisplayMode::Auto &&
            isMusicPlaying())
            return NotchMode::Music;
        // With the converter open last, music takes its place while playing under the automatic
        // mode, and the converter's result returns when it stops.
        return mode == NotchMode::Converter ? NotchMode::Converter : NotchMode::Crypto;
    case NotchMode::Music:
        return NotchMode::Music;
    case NotchMode::Tray:
    case NotchMode::Clipboard:
    case NotchMode::Calendar:
        break;
    }
    if (music && playing)
        return NotchMode::Music;
    if (stocksShown)
        return NotchMode::Crypto;
    return std::nullopt;
}

double NotchViewModel::closedNotchHeight() const
{
    double height = m_collapsedFootprint.get().height();
    // An empty page compares unequal to Music, so it needs no check of its own. The 28 is added to
    // the returned height only: a collapsed height of 32 gives 60, and the stored footprint stays
    // 32.
    if (closedNotchPage() == NotchMode::Music && showsNowPlayingExpansion())
        height += 28;
    return height;
}

} // namespace lumrik
