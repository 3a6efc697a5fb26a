/*
 * Derives the notch's drawn size, outline, shadow and springs from one NotchSizeInput. For the
 * closed width, fullClosedWidth() and shortClosedWidth() propose candidates, closedWidths() and
 * clearanceInput() package them, and MenuBarClearance::fit() chooses. wingContentWidth() turns the
 * choice into a content width, to which drawnClosedNotchSize() adds the side insets and the
 * height. The conditions at the top decide which branch applies, with the lock screen ahead of a
 * file drop and a file drop ahead of the wings. Results belong together only when they come from
 * the same input, as each function recomputes what it needs.
 */
#include "notch/NotchSizes.h"

#include "notch/LockNotchMetrics.h"

#include <algorithm>
#include <cmath>

namespace lumrik::NotchSizes {

namespace {

bool isIsland(const NotchSizeInput& in)
{
    return in.metrics.isIsland();
}

bool isCollapsed(const NotchSizeInput& in)
{
    return in.presentation == NotchPresentation::Collapsed;
}

// The housing width plus the 16-point margin unless flush; nothing without a camera housing.
std::optional<double> housingWithMargin(const NotchSizeInput& in)
{
    if (!in.metrics.housingWidth)
        return std::nullopt;
    return *in.metrics.housingWidth + (in.metrics.sizePreference.isFlush ? 0 : 16);
}

// A closed content width from a drawn width: the closed side insets come off, an island adds 16.
double wingWidthFrom(const NotchSizeInput& in, double drawnWidth)
{
    // The 28 is twice the closed notch inset of 14 in sideInset(), and 28 - 16 is twice the
    // island's 6. Adding the insets back restores the drawn width: 360 becomes 332 and then 360,
    // and an island's 260 becomes 248 and then 260. Change these numbers together.
    return std::max(drawnWidth - 28, 0.0) + (isIsland(in) ? 16 : 0);
}

bool showsWings(const NotchSizeInput& in)
{
    // The guided tour can ask for the closed width without any live activity.
    return hasClosedActivity(in) || in.showsClosedWidthForTour;
}

} // namespace

// Closed-notch conditions.

std::optional<ClosedActivity> closedActivity(const NotchSizeInput& in)
{
    return closedNotchActivity(in.signals);
}

bool hasClosedActivity(const NotchSizeInput& in)
{
    return closedNotchHasActivity(in.closedNotchWidth, in.showNowPlayingExpansion, in.signals);
}

bool isLockScreenShown(const NotchSizeInput& in)
{
    return !in.lockPhase.isHidden();
}

bool showsCompactFileDrop(const NotchSizeInput& in)
{
    return isCollapsed(in) && in.isFileDragTargeted;
}

bool showsFileDragApproach(const NotchSizeInput& in)
{
    // A targeted drop takes precedence over an approaching one, so the two states never hold
    // together.
    return isCollapsed(in) && in.isFileDragApproaching && !showsCompactFileDrop(in);
}

bool showsLockBlinkHint(const NotchSizeInput& in)
{
    return isLockScreenShown(in) && in.lockShowsBlinkHint && !in.lockExpandsNotch;
}

bool isEnlarged(const NotchSizeInput& in)
{
    // Covers states that look large although the presentation is still collapsed. Insets, outline
    // and glass follow this instead of the presentation.
    return !isCollapsed(in) || showsCompactFileDrop(in) || in.lockExpandsNotch;
}

bool showsGlass(const NotchSizeInput& in)
{
    return in.background == NotchBackground::LiquidGlass && isEnlarged(in);
}

bool isAtHousing(const NotchSizeInput& in)
{
    // The lock screen and the file drop have sizes of their own, so they never count as resting at
    // the housing.
    if (!isCollapsed(in) || isLockScreenShown(in) || showsCompactFileDrop(in))
        return false;
    // The first two tests cannot be left to closedWingFit(), which answers Full, not Housing, when
    // there are no wings or the notch is held.
    return !showsWings(in) || in.isHeldAtHousing || closedWingFit(in) == ClosedWingFit::Housing;
}

bool showsClosedMusicArtwork(const NotchSizeInput& in)
{
    // A live activity or the lock screen takes the artwork's place. Under ActivitiesOnly the
    // artwork needs the now-playing expansion, since the page alone does not earn wings there.
    return in.closedNotchPage == NotchMode::Music && !closedActivity(in) && !isLockScreenShown(in) &&
           !in.isHeldAtHousing && closedWingFit(in) != ClosedWingFit::Housing &&
           !(in.closedNotchWidth == ClosedNotchWidthPreference::ActivitiesOnly &&
             !in.showNowPlayingExpansion);
}

bool allowsCoverFlight(const NotchSizeInput& in)
{
    if (in.reduceMotion || in.hasShareSamples)
        return false;
    // While collapsed the last open page decides, not currentMode. With no last page the
    // comparison is false.
    const std::optional<NotchMode> page = isCollapsed(in) ? in.lastOpenPage : in.currentMode;
    return page == NotchMode::Music;
}

bool shouldTuck(const NotchSizeInput& in)
{
    // A running timer, a keep-awake session and the track do not hold the notch out of its tuck.
    return in.isFullScreenHidden && !in.isGuidedTourActive && isCollapsed(in) && !in.isHovering &&
           !isLockScreenShown(in) && !in.isFileDragTargeted && !in.isFileDragApproaching &&
           !in.signals.showsBrightness && !in.signals.showsVolume && !in.signals.showsCharging &&
           !in.signals.hasAccessory && !in.signals.hasColorPeek && !in.hasCurrentBanner;
}

// Open notch.

QList<NotchMode> navigationPages(const NotchSizeInput& in)
{
    static const NotchMode order[] = {NotchMode::Crypto,   NotchMode::Stocks, NotchMode::Music,
                                      NotchMode::Calendar, NotchMode::Tray,   NotchMode::Clipboard,
                                      NotchMode::Converter};
    QList<NotchMode> pages;
    for (NotchMode page : order) {
        // The tray is kept by its file count and not by the module switches, so an empty tray has
        // no page.
        const bool kept = page == NotchMode::Tray ? in.trayFileCount > 0 : in.modules.isAvailable(page);
        if (kept)
            pages.push_back(page);
    }
    return pages;
}

double navigationCentreWidth(const NotchSizeInput& in)
{
    if (isIsland(in))
        return 126;
    // Matches the drawn housing widths of housingSize(), without the 16-point margin that
    // housingBase() includes.
    return in.metrics.housingWidth.value_or(180);
}

NotchNavigationLayout navigationBar(const NotchSizeInput& in)
{
    const NotchIconArrangement visible = NotchIconArrangement::visibleItems(
        navigationPages(in), in.modules.colorPicker, in.arrangement.leading, in.arrangement.trailing);
    return NotchNavigationLayout::balanced(visible.leading, visible.trailing, isIsland(in),
                                           navigationCentreWidth(in));
}

double navigationLayout(const NotchSizeInput& in)
{
    // The bar must be measured with the same centre width it was balanced for. Rounding up comes
    // first so that a fractional bar is not cut, then the limits apply.
    const double bar = std::ceil(navigationBar(in).barWidth(navigationCentreWidth(in)));
    return std::clamp(bar, NotchNavigationLayout::narrowestBar(isIsland(in)),
                      NotchNavigationLayout::kWidestBar);
}

std::optional<double> contentWidth(const NotchSizeInput& in)
{
    // For an island the 24 is its two enlarged insets of 12. A notch gives up 62, more than its
    // two insets of 19, so a 600-point bar leaves 576 or 538.
    if (!isCollapsed(in))
        return navigationLayout(in) - (isIsland(in) ? 24 : 62);
    return closedFrameWidth(in);
}

double openHeight(const NotchSizeInput& in)
{
    return in.currentFootprint.height() + (isIsland(in) ? 8 : 0);
}

double sideInset(const NotchSizeInput& in)
{
    // Uses isEnlarged(), so a file drop or an expanded lock screen gets the wide insets while the
    // presentation is collapsed.
    const bool enlarged = isEnlarged(in);
    if (isIsland(in))
        return enlarged ? 12 : 6;
    return enlarged ? 19 : 14;
}

// Closed notch.

double housingBase(const NotchSizeInput& in)
{
    if (isIsland(in))
        return 126;
    // Without a housing this is the 180-point drawn width plus the same 16-point margin, and the
    // flush setting has no effect.
    return housingWithMargin(in).value_or(196);
}

// An empty result means no width of its own, and closedWidths() then uses the collapsed footprint.
// A live activity hides the page entirely: if its wings are unmeasured the result is empty, even
// when the page has a width. Pass false for includesActivity to measure the page as if no activity
// were live.
std::optional<double> fullClosedWidth(const NotchSizeInput& in, bool includesActivity)
{
    if (includesActivity && closedActivity(in)) {
        if (!in.activityWings)
            return std::nullopt;
        return in.metrics.closedWidthForWings(in.activityWings->leading, in.activityWings->trailing);
    }
    if (in.closedNotchPage == NotchMode::Music) {
        if (!isIsland(in))
            return std::nullopt;
        const double h = in.metrics.closedContentHeight();
        // Scales before rounding up, so a label width of 201 becomes 261.3 and then 262.
        return std::ceil(in.metrics.closedWidthForLabels(h, h + 4) * 1.3);
    }
    if (in.closedNotchPage == NotchMode::Converter && in.converterTextWidths)
        return in.metrics.closedWidthForLabels(in.converterTextWidths->leading,
                                               in.converterTextWidths->trailing);
    return std::nullopt;
}

std::optional<double> shortClosedWidth(const NotchSizeInput& in, bool includesActivity)
{
    if (includesActivity && closedActivity(in))
        return std::nullopt;
    // Also guards the dereference below. Music has no short form, and neither does a live
    // activity.
    if (!in.closedNotchPage || *in.closedNotchPage == NotchMode::Music)
        return std::nullopt;
    if (*in.closedNotchPage == NotchMode::Converter) {
        if (!in.converterLabelWidths)
            return std::nullopt;
        return in.metrics.closedWidthForLabels(in.converterLabelWidths->leading,
                                               in.converterLabelWidths->trailing);
    }
    // Reached by pages other than music and the converter. The short width needs market prices
    // switched on as well as measured sides.
    const bool showsMarkets =
        (in.cryptoEnabled && in.cryptoShowInClosedNotch) || in.effectiveStocksShowInClosedNotch;
    if (!showsMarkets || !in.coinShortSides)
        return std::nullopt;
    return in.metrics.closedWidthForLabels(in.coinShortSides->leading, in.coinShortSides->trailing);
}

ClosedNotchWidths closedWidths(const NotchSizeInput& in, bool includesActivity)
{
    ClosedNotchWidths widths;
    // The full width always has a value, while the short width may stay empty.
    widths.full = fullClosedWidth(in, includesActivity).value_or(in.collapsedFootprint.width());
    widths.shortWidth = shortClosedWidth(in, includesActivity);
    widths.compact = in.metrics.compactWidth();
    widths.housing = housingBase(in);
    return widths;
}

MenuBarClearance::Input clearanceInput(const NotchSizeInput& in, bool includesActivity)
{
    MenuBarClearance::Input input = MenuBarClearance::Input::make(
        in.metrics, in.menuBar, closedWidths(in, includesActivity), in.closedNotchWidth);
    // With includesActivity false this applies to a music page even under a live activity, because
    // the page is then being measured for itself.
    if (in.closedNotchPage == NotchMode::Music && (!includesActivity || !closedActivity(in))) {
        // The closed track needs room: a narrow display keeps it at the compact width.
        if (isIsland(in)) {
            input.widestFit = ClosedWingFit::Full;
        } else {
            // The menu-bar snapshot's width wins over displayWidth. An unknown width counts as
            // narrow: 1728 or nothing limits the track to Compact, 1920 allows Full.
            const std::optional<double> screenWidth =
                in.menuBar ? std::optional<double>(in.menuBar->screenSize.width()) : in.displayWidth;
            input.widestFit =
                screenWidth && *screenWidth >= 1800 ? ClosedWingFit::Full : ClosedWingFit::Compact;
        }
    }
    return input;
}

ClosedWingFit closedWingFit(const NotchSizeInput& in)
{
    // Full here only means that nothing had to be narrowed. Callers that need to know whether
    // wings are drawn must test showsWings() and isHeldAtHousing themselves.
    if (!showsWings(in) || in.isHeldAtHousing)
        return ClosedWingFit::Full;
    return MenuBarClearance::fit(clearanceInput(in, true)).fit;
}

// The frame that the page's own content would get. Without a live activity it equals the drawn
// wings, and with one the fit is repeated without the activity, so the page keeps its own width
// underneath.
ClosedLabelFrame pageWingFit(const NotchSizeInput& in)
{
    if (!closedActivity(in))
        return {wingContentWidth(in), closedWingFit(in)};
    const MenuBarClearance::Fit fit = MenuBarClearance::fit(clearanceInput(in, false));
    // A fit of Housing means the wings were dropped, so the housing's width is used instead of the
    // fit's.
    const double drawn = fit.fit != ClosedWingFit::Housing ? fit.width : housingBase(in);
    return {wingWidthFrom(in, drawn), fit.fit};
}

double wingContentWidth(const NotchSizeInput& in)
{
    // Skips the fit when there are no wings or the notch is held, and also falls through when the
    // fit is Housing. All three end at the bare housing widths below.
    if (showsWings(in) && !in.isHeldAtHousing) {
        const MenuBarClearance::Fit fit = MenuBarClearance::fit(clearanceInput(in, true));
        if (fit.fit != ClosedWingFit::Housing)
            return wingWidthFrom(in, fit.width);
    }
    // The bare housing.
    if (isIsland(in))
        return 98 + 16;
    if (const std::optional<double> housing = housingWithMargin(in))
        return std::max(*housing - 28, 0.0);
    // The bare widths are what wingWidthFrom() gives for housingBase(): 196 - 28 here, and 126 -
    // 28 + 16 for an island.
    return 168;
}

double lockScreenClosedWidth(const NotchSizeInput& in)
{
    const QSizeF housing = in.metrics.housingSize();
    const double w = housing.width();
    const double h = housing.height();
    // A 180-point housing gives 272, and an island's 126 is raised from 218 to 236. Side insets
    // are not included, so the expanded notch of 272 is drawn 310 wide.
    const double expanded = std::max(w + 92, 236.0);
    if (!isIsland(in))
        return in.lockExpandsNotch ? expanded : w + 52;
    if (in.lockExpandsNotch)
        return expanded + 14;
    // Follows the glyph position in LockNotchMetrics, so a change to that layout also changes this
    // width.
    return 2 * (LockNotchMetrics{w, h, true}.lockGlyphX(0) + h / 2);
}

std::optional<double> closedFrameWidth(const NotchSizeInput& in)
{
    if (!isCollapsed(in))
        return std::nullopt;
    // The lock screen is tested before the file drop here and in closedHeight(). Keep both orders
    // alike, or the width and height would describe different states.
    if (isLockScreenShown(in))
        return lockScreenClosedWidth(in);
    // Both come out 530 wide once the enlarged insets are added: 506 + 2 * 12 and 492 + 2 * 19.
    if (showsCompactFileDrop(in))
        return isIsland(in) ? 506 : 492;
    return wingContentWidth(in) + (showsFileDragApproach(in) ? 28 : 0);
}

double fileDropTopInset(const NotchSizeInput& in)
{
    if (isIsland(in))
        return 12;
    // Keeps the drop area below the closed notch, with at least 32 points: a footprint of 24 gives
    // 32, one of 38 stays 38.
    return std::max(in.collapsedFootprint.height(), 32.0);
}

double closedHeight(const NotchSizeInput& in)
{
    if (isLockScreenShown(in)) {
        const double housing = in.metrics.housingSize().height();
        if (in.lockExpandsNotch)
            return housing + 112;
        // The hint's 28 points never add to the expanded 112, because showsLockBlinkHint() is
        // false while the lock screen expands the notch.
        return housing + (showsLockBlinkHint(in) ? 28 : 0);
    }
    if (showsCompactFileDrop(in))
        return fileDropTopInset(in) + kCompactFileDropHeight;
    // Resting at the housing ignores the view model's height, which can be taller than the
    // settings alone give.
    if (isAtHousing(in))
        return in.metrics.closedHeight();
    return in.viewModelClosedHeight + (showsFileDragApproach(in) ? 6 : 0);
}

std::optional<QSizeF> drawnClosedNotchSize(const NotchSizeInput& in)
{
    const std::optional<double> width = closedFrameWidth(in);
    // Empty while the notch is open, whose size comes from navigationLayout() and openHeight()
    // instead.
    if (!width)
        return std::nullopt;
    return QSizeF(*width + 2 * sideInset(in), closedHeight(in));
}

QList<QRectF> menuBarItemRects(const NotchSizeInput& in)
{
    if (!in.menuBar)
        return {};
    // Moves items from screen coordinates into a panel centred on the screen. On a 1440-point
    // screen the shift is -380, so an item at x 1000 lands at 620.
    const double shift = (kPanelWidth - in.menuBar->screenSize.width()) / 2;
    const QRectF panel(0, 0, kPanelWidth, kPanelHeight);
    QList<QRectF> rects;
    for (const QRectF& item : MenuBarClearance::fit(clearanceInput(in, true)).items) {
        // Clips items to the panel, and those wholly outside become empty and are dropped.
        const QRectF visible = item.translated(shift, 0).intersected(panel);
        if (!visible.isNull() && !visible.isEmpty())
            rects.push_back(visible);
    }
    return rects;
}

// Shape and shadow.

double closedIslandCornerRadius(const NotchSizeInput& in)
{
    if (showsLockBlinkHint(in))
        return in.metrics.housingSize().height() / 2;
    // The closed height the settings alone give; a taller closed island (the track expansion) keeps
    // corners of that height instead of becoming a capsule.
    const double base = in.metrics.closedContentHeight();
    // With a settings height of 38 and a view model height of 60 the radius is 19, not 30. The
    // excluded states take their height from elsewhere, so the comparison would mean nothing for
    // them.
    if (in.viewModelClosedHeight > base && !isLockScreenShown(in) && !showsCompactFileDrop(in) &&
        !isAtHousing(in))
        return base / 2;
    return 100;
}

// A closed notch's foot radius scales with the camera housing, 10 points at a width of 185, so 222
// gives 12. The island and no-housing cases come before that branch because it dereferences
// housingWidth.
NotchOutline outline(const NotchSizeInput& in)
{
    const bool enlarged = isEnlarged(in);
    NotchOutline shape;
    shape.flareRadius = enlarged ? 19 : 6;
    if (enlarged)
        shape.footRadius = 24;
    else if (isIsland(in) || !in.metrics.housingWidth)
        shape.footRadius = 10;
    else
        shape.footRadius = *in.metrics.housingWidth * 10 / 185;
    shape.island = isIsland(in) ? 1 : 0;
    shape.islandCornerRadius = enlarged ? 31 : closedIslandCornerRadius(in);
    shape.omitsFlares = false;
    return shape;
}

NotchShadowStyle shadowStyle(const NotchSizeInput& in)
{
    // Quiet means neither enlarged nor hovered, so hovering alone is enough to strengthen the
    // shadow.
    const bool quiet = isCollapsed(in) && !in.isHovering && !showsCompactFileDrop(in) && !in.lockExpandsNotch;
    const auto black = [](double opacity) {
        QColor color(Qt::black);
        color.setAlphaF(static_cast<float>(opacity));
        return color;
    };
    if (isIsland(in))
        return quiet ? NotchShadowStyle{black(0.4), 5, 0} : NotchShadowStyle{black(0.5), 14, 4};
    // The quiet notch keeps the radius and offset of the strong shadow, so only the colour differs
    // between the two.
    return quiet ? NotchShadowStyle{QColor(Qt::transparent), 6, 0} : NotchShadowStyle{black(0.7), 6, 0};
}

// Motion.

double speedDivisor(double animationSpeed)
{
    // A speed that is not a number (a damaged store) runs the springs at their base pace.
    if (!std::isfinite(animationSpeed))
        return 1;
    // The floor also keeps zero and negative speeds out of the divisions below. At the slowest,
    // 0.42 becomes 0.84.
    return std::max(animationSpeed, 0.5);
}

NotchAnimation reducedMotionSpring()
{
    static const NotchAnimation spring = NotchAnimation::spring(0.3, 1.0);
    return spring;
}

NotchAnimation openAnimation(const NotchSizeInput& in)
{
    // Reduced motion comes first and gives the same spring for every style and speed, for opening
    // and closing alike.
    if (in.reduceMotion)
        return reducedMotionSpring();
    const double divisor = speedDivisor(in.animationSpeed);
    return isIsland(in) ? NotchAnimation::spring(0.46 / divisor, 0.78)
                        : NotchAnimation::spring(0.42 / divisor, 0.8);
}

NotchAnimation closeAnimation(const NotchSizeInput& in)
{
    if (in.reduceMotion)
        return reducedMotionSpring();
    const double divisor = speedDivisor(in.animationSpeed);
    return isIsland(in) ? NotchAnimation::spring(0.4 / divisor, 0.92)
                        : NotchAnimation::spring(0.45 / divisor, 1.0);
}

NotchAnimation fileDropSpring()
{
    // Fixed values, built once: neither the animation speed nor the style changes this spring.
    static const NotchAnimation spring = NotchAnimation::spring(0.32, 0.88);
    return spring;
}

NotchAnimation pointerSpring(const NotchSizeInput& in)
{
    // Takes the speed through hoverSettings(), so it uses the value the hover logic reads. A speed
    // of 2 turns 0.38 into 0.19.
    return NotchAnimation::spring(0.38 / speedDivisor(hoverSettings(in).animationSpeed), 0.8);
}

NotchAnimation lockMorph(const NotchSizeInput& in)
{
    return NotchAnimation::spring(0.5 / speedDivisor(in.animationSpeed), 0.8);
}

NotchHoverSettings hoverSettings(const NotchSizeInput& in)
{
    // Both fields are doubles filled by position, so swapping them would compile without an error.
    return {in.hoverOpenDelay, in.animationSpeed};
}

} // namespace lumrik::NotchSizes
