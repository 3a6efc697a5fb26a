/*
 * Shows the converter page: two painted sides, an amount field on one of them, buttons, a currency
 * strip, a rate line and a detail line, with the picker layered on top. Input goes to the model,
 * and modelChanged(), run by the observer and when the page is shown, compares the model's values
 * with those last shown and starts tweens for the differences. The tweens write levels into
 * members, which the paint methods read. Placement, painting and hit testing share the geometry
 * from layout(), so they agree. On a hidden page the sides, currencies, captions and picker jump
 * to their end values, and hideEvent() ends the motion still under way.
 */
#include "markets/converter/ui/ExpandedConverterContent.h"

#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedButton.h"
#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/RollingText.h"
#include "markets/MarketLogos.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/converter/ui/ConverterCurrencyCarousel.h"
#include "markets/converter/ui/CurrencyIconView.h"
#include "markets/converter/ui/CurrencyPickerOverlay.h"
#include "markets/converter/ui/RecentPairChip.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/crypto/ui/StalePriceAgeView.h"
#include "net/RemoteImageCache.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "platform/Clock.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Log.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace lumrik {

namespace {

using Side = ConverterViewModel::Side;

// The stand-in of one painted side (see the constructor).
class SideName final : public QWidget {
public:
    // The widget only holds the two callbacks; sideNameAccessible() hands them to the accessible
    // object, which asks for the state and triggers the choice.
    SideName(std::function<bool()> active, std::function<void()> choose, QWidget* parent)
        : QWidget(parent), isActive(std::move(active)), activate(std::move(choose))
    {}
    const std::function<bool()> isActive;
    const std::function<void()> activate;
};

// Qt offers an installed factory objects of other classes too, and a null answer leaves those to
// others. The class name is no help, as SideName has no meta-object of its own, so the cast
// decides.
QAccessibleInterface* sideNameAccessible(const QString&, QObject* object)
{
    auto* side = dynamic_cast<SideName*>(object);
    if (!side)
        return nullptr;
    return new SelfDrawnButtonAccessible(side, side->activate, side->isActive, QAccessible::RadioButton);
}

// The opacity has to lie in 0 to 1, since QColor takes channels of 0 to 255: 0.08 gives an alpha
// of 20.
QColor white(double opacity)
{
    return QColor(255, 255, 255, qRound(255 * opacity));
}

QFont amountFont(double size)
{
    return notchBannerFont(size, QFont::Medium);
}

// The left part of a side's row: the 36-point icon, then the text column.
constexpr double kIconSize = 36;
constexpr double kSidePadding = 10;
constexpr double kRowSpacing = 10;

// The column starts 56 points in (10 + 36 + 10) and stands 58 tall about the side's middle: 16 for
// the badge, a gap of 4 and 38 for the amount. A side 200 wide leaves 134 for it; one under 66
// gives a width of zero, not a negative one.
QRectF textColumn(const QRectF& side)
{
    const double left = side.left() + kSidePadding + kIconSize + kRowSpacing;
    return QRectF(left, side.center().y() - 29, std::max(0.0, side.right() - kSidePadding - left), 58);
}

// Places both the amount field and the painted result, which keeps the two sides' figures at the
// same height.
QRectF amountLine(const QRectF& side)
{
    const QRectF column = textColumn(side);
    return QRectF(column.left(), column.top() + 16 + 4, column.width(), 38);
}

// Used by placeDetailLine() and by the caption's painting, which work out the same row separately
// and have to agree.
constexpr double kDetailSpacing = 8;

// The caption is measured with this font in placeDetailLine() and drawn with it in paintEvent();
// two different fonts would shift it against the chips.
QFont captionFont()
{
    return notchBannerFont(9.5, QFont::Medium);
}

// A magnifying glass about 12 points tall on a faint 30-point disc.
void paintSearchGlyph(QPainter& painter, const QRectF& bounds, bool)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(0.08));
    painter.drawEllipse(bounds);
    // The lens sits 1.2 up and left to make room for the handle: the lens reaches 5 points left of
    // the middle, the handle 4.2 to the right. The handle starts about 3.96 from the lens's
    // centre, just at its rim of 3.8.
    const QPointF centre = bounds.center() + QPointF(-1.2, -1.2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(white(0.7), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(centre, 3.8, 3.8);
    painter.drawLine(centre + QPointF(2.8, 2.8), centre + QPointF(5.4, 5.4));
}

// The ease-out of the rolling digits.
double easeOut(double x)
{
    // Clamped, so a time past the duration holds the end value. Halfway through, 0.5 gives 0.75.
    x = std::clamp(x, 0.0, 1.0);
    return 1 - (1 - x) * (1 - x);
}

} // namespace

// The button actions read the model when pressed, so the search button opens the picker for the
// slot that searchSlot() gives at that moment. The reduced motion flag starts from the desktop's
// setting, and the call to setReduceMotion() in the body passes it on to the children.
ExpandedConverterContent::ExpandedConverterContent(ConverterViewModel& model, Clock& clock,
                                                   Scheduler& scheduler, const MarketLogos& logos,
                                                   std::function<void(bool)> hoveringList, QWidget* parent)
    : QWidget(parent), m_model(model), m_clock(clock), m_scheduler(scheduler), m_logos(logos),
      m_hoveringList(std::move(hoveringList)), m_amount(new QLineEdit(this)),
      m_swap(new PaintedButton(
          QSize(36, 36), tr("Swap currencies"),
          [this](QPainter& painter, const QRectF& bounds, bool) { paintSwap(painter, bounds); },
          [this] { m_model.swapSides(); }, this)),
      m_search(new PaintedButton(
          QSize(qRound(ConverterPageRules::kSearchButtonSize), qRound(ConverterPageRules::kSearchButtonSize)),
          tr("Search currencies"),
          [](QPainter& painter, const QRectF& bounds, bool hovered) {
              paintSearchGlyph(painter, bounds, hovered);
          },
          [this] { m_model.openPicker(ConverterPageRules::searchSlot(m_model)); }, this)),
      m_carousel(new ConverterCurrencyCarousel(model, clock, scheduler, logos, this)),
      m_picker(new CurrencyPickerOverlay(model, clock, scheduler, logos, this)),
      m_captionTween(clock, scheduler), m_staleTween(clock, scheduler), m_rateText(clock, scheduler),
      m_spinTween(clock, scheduler), m_swapTween(clock, scheduler), m_swapHoverTween(clock, scheduler),
      m_resultTween(clock, scheduler), m_sideTween(clock, scheduler),
      m_currencyChanges{CurrencyChange(clock, scheduler), CurrencyChange(clock, scheduler)},
      m_pickerPresentation(clock, scheduler, [this](double presence) { setPickerPresence(presence); }),
      m_reduceMotion(DesktopAccessibility::current().reduceMotion)
{
    // The swap and search buttons shrink while pressed; only the search button's circle takes presses.
    m_swap->setPressable(kSwapPressedScale, clock, scheduler);
    m_search->setPressable(kSearchPressedScale, clock, scheduler);
    m_search->setRound(true);
    // The swap button's hover eases in and out over 0.15 s.
    m_swap->setHoverChanged([this](bool hovered) {
        // Starts from the level reached so far: a pointer that leaves at 0.75 fades from there to
        // 0 without a jump.
        const double from = m_swapHover;
        const double to = hovered ? 1.0 : 0.0;
        m_swapHoverTween.start(
            kSwapHoverDuration, [](double seconds) { return easeOut(seconds / kSwapHoverDuration); },
            [this, from, to](double value) {
                m_swapHover = from + (to - from) * value;
                m_swap->update();
            });
    });
    // The picker comes up over the page: a screen reader finds it there, not the page's controls beneath.
    announceAsLayers(this);
    // The painted sides are named for accessibility by children that neither draw nor take the pointer:
    // radio buttons, checked while their side is the active one, that make their side active when pressed.
    static const bool accessible = [] {
        // Inside the initialiser of a static local, so the factory is installed once however many
        // pages are made.
        QAccessible::installFactory(&sideNameAccessible);
        return true;
    }();
    (void)accessible;
    // Each lowered beneath the others, the "from" side last: it comes first, as it reads.
    for (Side side : {Side::To, Side::From}) {
        // Index 0 is the from side and 1 the to side, here as in m_currencyChanges.
        QWidget*& name = m_sideNames[side == Side::From ? 0 : 1];
        name = new SideName([this, side] { return m_model.activeSide() == side; },
                            [this, side] { m_model.setActiveSide(side); }, this);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        name->setFocusPolicy(Qt::NoFocus);
        name->lower();
    }
    setReduceMotion(m_reduceMotion);
    m_picker->hide();
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    m_amount->setFrame(false);
    m_amount->setPlaceholderText(QStringLiteral("0"));
    m_amount->setFocusPolicy(Qt::ClickFocus);
    m_amount->setAccessibleName(tr("Amount"));
    m_amount->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: white; padding: 0; "
                                           "selection-background-color: rgba(255,255,255,70); }"));
    QPalette palette = m_amount->palette();
    palette.setColor(QPalette::PlaceholderText, white(0.3));
    m_amount->setPalette(palette);
    m_amount->installEventFilter(this);
    // textEdited is sent for the user's edits only, so the setText() calls here and in
    // modelChanged() do not come back as new input.
    connect(m_amount, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.updateAmountText(text);
        // The model may keep the text as it was (a letter typed): the field shows the model's text.
        if (m_amount->text() != m_model.amountText())
            m_amount->setText(m_model.amountText());
    });
    // Follows only now, since modelChanged() writes to the field, the side names and the picker,
    // which have to be set up first.
    m_observer.follow([this] { modelChanged(); });
    // A coin's picture arrives later.
    connect(&logos.images, &RemoteImageCache::loaded, this, qOverload<>(&QWidget::update));
    placeField();
}

ExpandedConverterContent::~ExpandedConverterContent() = default;

// The result, the currencies, the active side, the rotation and the caption are each compared with
// what was last shown, so a second run with the same values starts no motion for them. This
// matters because the observer and showEvent() may both run it for one state.
void ExpandedConverterContent::modelChanged()
{
    const QString amount = m_model.amountText();
    const QString pairKey = m_model.fromCurrency().id + m_model.toCurrency().id;
    const QString result = ConverterPageRules::resultText(m_model);
    if (result != m_result) {
        const QString before = m_result;
        // Stored before the roll starts, since painting takes the new text from here and the old
        // one from m_previousResult. The very first result has nothing to roll from and simply
        // appears.
        m_result = result;
        if (isVisible() && !before.isEmpty())
            rollResult(before);
    }
    m_sideNames[0]->setAccessibleName(tr("Convert from %1").arg(m_model.fromCurrency().name));
    m_sideNames[1]->setAccessibleName(tr("Convert to %1").arg(m_model.toCurrency().name));
    followCurrency(m_currencyChanges[0], m_model.fromCurrency());
    followCurrency(m_currencyChanges[1], m_model.toCurrency());
    // One number serves both sides: the to side's level is 1 minus it, so one look gains exactly
    // what the other loses.
    const double fromLevel = m_model.activeSide() == Side::From ? 1.0 : 0.0;
    if (!m_sideTarget || !isVisible()) {
        m_sideTween.stop();
        m_fromActiveLevel = fromLevel;
    } else if (*m_sideTarget != fromLevel) {
        // The sides trade their active look on the page spring, under reduced motion too.
        const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.32, 0.85, false);
        // Taken from the level on screen, not from the old target, so a change back in the middle
        // of a move turns round without a jump.
        const double from = m_fromActiveLevel;
        m_sideTween.start(motion.duration, motion.curve, [this, from, fromLevel](double value) {
            m_fromActiveLevel = from + (fromLevel - from) * value;
            update();
        });
    }
    m_sideTarget = fromLevel;
    // The first value is taken over as it is, so a page made after some swaps does not open with
    // spinning arrows.
    const double rotation = m_model.swapRotation();
    if (!m_shownRotationTarget) {
        m_shownRotation = rotation;
    } else if (*m_shownRotationTarget != rotation) {
        // Each swap turns the arrows half a turn with the swap spring (a short ease-out under reduced
        // motion); the frames tick only while they turn.
        const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.5, 0.78, m_reduceMotion);
        // A swap during a turn goes on from the current angle: with the arrows at 100 and the
        // target moving from 180 to 360, they run from 100 to 360.
        const double from = m_shownRotation;
        m_swapTween.start(motion.duration, motion.curve, [this, from, rotation](double value) {
            m_shownRotation = from + (rotation - from) * value;
            m_swap->update();
        });
    }
    m_shownRotationTarget = rotation;
    // The value itself is dropped; reading it within the observed pass is what ties the page to
    // the pair's quote state.
    m_model.pairQuoteState();
    updateDetailLine(ConverterPageRules::rateDetail(m_model));
    // Only a rate rolls to a new rate, on a quick spring; the reasons for none simply replace it.
    std::optional<ConverterPageRules::Motion> roll;
    if (isVisible() && !m_reduceMotion)
        roll = ConverterPageRules::motion(0.28, 1.0, false);
    m_rateText.setText(m_model.rateText().value_or(QString()), roll,
                       [this] { update(layout().rateLine.toAlignedRect()); });
    updateSpinner();
    updatePicker();
    // QLineEdit::setText() moves the cursor to the end and clears the undo history, so it is
    // called only when the text really differs; otherwise each pass would disturb someone typing
    // in the middle of the number.
    if (m_amount->text() != amount)
        m_amount->setText(amount);
    const QFont font = amountFont(ConverterPageRules::amountFontSize(amount));
    if (m_amount->font() != font)
        m_amount->setFont(font);
    m_swap->update();
    // On a hidden page only the key is recorded; showEvent() starts the quote loop later.
    if (pairKey != m_pairKey) {
        m_pairKey = pairKey;
        // A new pair restarts the quote loop at once.
        if (isVisible())
            m_quotes.restart();
    } else {
        m_quotes.follow();
    }
    const QString line = m_model.fromCurrency().symbol + QLatin1Char(' ') + amount + QStringLiteral(" -> ") +
                         m_model.toCurrency().symbol + QLatin1Char(' ') + m_result;
    if (line != m_shownLine && isVisible()) {
        m_shownLine = line;
        qCDebug(log::crypto) << "Converter shows" << line;
    }
    update();
}

// Has a value only while the side's change is in motion, as the tween's end and the jump on a
// hidden page both clear the previous currency.
std::optional<QString> ExpandedConverterContent::replacedCurrencyId(Side side) const
{
    const CurrencyChange& change = m_currencyChanges[side == Side::From ? 0 : 1];
    if (!change.previous)
        return std::nullopt;
    return change.previous->id;
}

// Moves one side from the currency it shows to the given one. The same id only refreshes the
// stored data, so a new name or icon address causes no fade.
void ExpandedConverterContent::followCurrency(CurrencyChange& change, const ConvertibleCurrency& currency)
{
    if (change.shown && change.shown->id == currency.id) {
        change.shown = currency;
        return;
    }
    const std::optional<ConvertibleCurrency> before = std::exchange(change.shown, currency);
    if (!before || !isVisible()) {
        change.tween->stop();
        change.previous.reset();
        change.progress = 1;
        return;
    }
    const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.32, 0.85, m_reduceMotion);
    // Only one currency can be leaving. If A changes to B and then quickly to C, A is dropped at
    // once and B fades out as C comes in.
    change.previous = before;
    change.progress = 0;
    // The callbacks keep a reference to the entry in m_currencyChanges, so the entries must stay
    // where they are as long as the tween may run.
    change.tween->start(
        motion.duration, motion.curve,
        [this, &change](double value) {
            change.progress = value;
            update();
        },
        [this, &change] {
            change.previous.reset();
            update();
        });
}

// Null from the moment of closing, although the widget may stay on screen until it has left.
CurrencyPickerOverlay* ExpandedConverterContent::picker() const
{
    return m_pickerOpen ? m_picker : nullptr;
}

// Acts only when the picker opens or closes. The other passes return early, so they neither
// restart the presentation nor take the keyboard again.
void ExpandedConverterContent::updatePicker()
{
    const bool open = m_model.pickingSlot() != ConverterViewModel::PickingSlot::None;
    if (open == m_pickerOpen)
        return;
    m_pickerOpen = open;
    // The picker comes up over the page and leaves the same way, on the page spring (a fade alone under
    // reduced motion), while the page behind dims and shrinks; a hidden page jumps to the end.
    if (open) {
        m_picker->setGeometry(rect());
        m_picker->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // Chips and stale ages are created after the picker and would otherwise be stacked above
        // it.
        m_picker->raise();
        m_picker->show();
        if (isVisible())
            m_pickerPresentation.animateTo(true);
        else
            m_pickerPresentation.jumpTo(true);
        // The picker was opened by the user: its field takes the keyboard.
        m_picker->panel()->takeKeyboard();
        qCDebug(log::crypto) << "Converter picker opened";
    } else {
        qCDebug(log::crypto) << "Converter picker closed";
        m_picker->panel()->releaseKeyboard();
        // Leaving, it takes no more clicks; the page takes them again.
        m_picker->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // The picker may be opened again before it has finished leaving, so the flag is checked at
        // the end; without that an open picker would be hidden.
        const auto gone = [this] {
            if (!m_pickerOpen)
                m_picker->hide();
        };
        if (isVisible()) {
            m_pickerPresentation.animateTo(false, gone);
        } else {
            m_pickerPresentation.jumpTo(false);
            gone();
        }
    }
}

// Runs for each step of the presentation. The picker is anchored at the bottom centre and the page
// at its top centre. Only direct children get the page's look, as deeper ones are drawn with their
// parents and would be shrunk twice. The look is kept in m_contentLook for paintEvent() and for
// children created while it applies.
void ExpandedConverterContent::setPickerPresence(double presence)
{
    const double w = width();
    LayerLookEffect::apply(m_picker, OverlayPresentation::overlayLook(presence, height(), m_reduceMotion),
                           QPointF(w / 2, height()));
    m_contentLook = OverlayPresentation::behindLook(presence);
    const QPointF topCentre(w / 2, 0);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != m_picker)
            LayerLookEffect::apply(child, m_contentLook, topCentre);
    }
    update();
}

// Starts the roll from the result shown before; under reduced motion the level goes straight to 1.
// A result that changes again during a roll begins a new one from the last full text.
void ExpandedConverterContent::rollResult(const QString& from)
{
    if (m_reduceMotion) {
        m_resultTween.stop();
        m_resultRoll = 1;
        return;
    }
    m_previousResult = from;
    m_resultRoll = 0;
    m_resultTween.start(
        kResultRollDuration, [](double seconds) { return easeOut(seconds / kResultRollDuration); },
        [this](double value) {
            m_resultRoll = value;
            update(layout().toSide.toAlignedRect());
        },
        [this] { m_previousResult.clear(); });
}

void ExpandedConverterContent::updateSpinner()
{
    // Visibility is part of the condition, so the loop that restarts itself below cannot keep
    // ticking on a hidden page.
    const bool turning = isVisible() && ConverterPageRules::rateLine(m_model).isLoading;
    if (!turning) {
        m_spinTween.stop();
        return;
    }
    // A turn under way is left alone; starting again on each model change would throw the angle
    // back to the top.
    if (m_spinTween.isRunning())
        return;
    // One turn a second, started anew at the end of each while prices are still loading.
    m_spinTween.start(
        1.0, [](double seconds) { return seconds; },
        [this](double value) {
            m_spinAngle = 360 * value;
            update(layout().rateLine.toAlignedRect());
        },
        [this] { updateSpinner(); });
}

void ExpandedConverterContent::updateDetailLine(const ConverterPageRules::RateDetail& detail)
{
    QStringList shown;
    for (const RecentPairChip* chip : std::as_const(m_chips))
        shown.append(chip->pair().id());
    QStringList wanted;
    for (const ConversionPair& pair : detail.pairs)
        wanted.append(pair.id());
    // The ids are compared in order, so a mere change of order also remakes the chips. From A, B
    // to B, C, the chip of A shrinks away, B is replaced without motion and C comes in.
    if (shown != wanted) {
        // A pair gone from a shown line shrinks away; the rest are made anew.
        for (RecentPairChip* chip : std::as_const(m_chips))
            removeChip(chip, isVisible() && !wanted.contains(chip->pair().id()));
        m_chips.clear();
        for (const ConversionPair& pair : detail.pairs) {
            auto* chip = new RecentPairChip(
                pair, [this, pair] { ConverterPageRules::applyRecentPair(m_model, pair); }, m_clock,
                m_scheduler, this);
            chip->setReduceMotion(m_reduceMotion);
            chip->show();
            // Only a pair new to a shown line comes in; the rest were there already.
            if (isVisible() && !shown.contains(pair.id()))
                chip->appear(m_reduceMotion);
            // Behind an open picker a new chip is dimmed like the rest of the page.
            LayerLookEffect::apply(chip, m_contentLook, QPointF(width() / 2.0, 0));
            m_chips.append(chip);
        }
        qCDebug(log::crypto) << "Converter recent pairs:" << wanted.join(QLatin1Char(' '));
    }
    followStaleAge(detail.staleSince);
    followCaption(detail.caption);
    placeDetailLine();
}

// The caller clears m_chips afterwards, so a leaving chip no longer counts in the row's width. It
// stays a child of the page until it is deleted.
void ExpandedConverterContent::removeChip(RecentPairChip* chip, bool animated)
{
    // Deleted later, as a chip's own click may have led here.
    if (!animated) {
        chip->hide();
        chip->deleteLater();
        return;
    }
    // The mark by which leavingChips() tells this chip from those still in the line.
    chip->setProperty("leaving", true);
    chip->disappear(m_reduceMotion, [chip] {
        chip->hide();
        chip->deleteLater();
    });
}

QList<RecentPairChip*> ExpandedConverterContent::leavingChips() const
{
    QList<RecentPairChip*> leaving;
    for (RecentPairChip* chip : findChildren<RecentPairChip*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() is true only for a chip hidden itself, so one that has finished and waits for
        // deletion is left out, while one on a merely hidden page still counts.
        if (chip->property("leaving").toBool() && !chip->isHidden())
            leaving.append(chip);
    }
    return leaving;
}

// Swaps the view of the stale price's age when its time changes, appears or goes away. The old
// view fades out as the new one fades in, and either may be missing.
void ExpandedConverterContent::followStaleAge(const std::optional<QDateTime>& staleSince)
{
    const QDateTime asOf = staleSince.value_or(QDateTime());
    // With an age shown, an equal time means no change; with none shown, a missing time does. A
    // missing time becomes a null QDateTime, which differs from the valid one on screen and so
    // leads on to the removal.
    if (m_staleAge ? m_staleAge->asOf() == asOf : !staleSince)
        return;
    // The age fades in and out with the caption's spring (a short ease-out under reduced motion).
    delete m_leavingStaleAge;
    // An age still fading out was deleted just before, so only one is leaving at a time and its
    // pointer is not lost.
    m_leavingStaleAge = std::exchange(m_staleAge, nullptr);
    if (staleSince) {
        m_staleAge = new StalePriceAgeView(asOf, 9.5, 0.3, m_clock, this);
        LayerLookEffect::apply(m_staleAge, m_contentLook, QPointF(width() / 2.0, 0));
        m_staleAge->show();
    }
    // Shared by the jump on a hidden page and the end of the fade, so the old view is deleted on
    // both ways.
    const auto settle = [this] {
        delete m_leavingStaleAge;
        m_leavingStaleAge = nullptr;
    };
    if (!isVisible()) {
        m_staleTween.stop();
        m_staleLevel = 1;
        if (m_staleAge)
            m_staleAge->setFade(1);
        settle();
        return;
    }
    const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.28, 1.0, m_reduceMotion);
    // At a value of 0.25 the new age is a quarter visible and the old one three quarters. Both are
    // checked for null, since an age may come in with none before it or go with none after it.
    m_staleTween.start(
        motion.duration, motion.curve,
        [this](double value) {
            m_staleLevel = value;
            if (m_staleAge)
                m_staleAge->setFade(value);
            if (m_leavingStaleAge)
                m_leavingStaleAge->setFade(1 - value);
        },
        settle);
}

// Two missing captions compare equal, so a line without one starts no fade.
void ExpandedConverterContent::followCaption(const std::optional<QString>& caption)
{
    if (caption == m_caption)
        return;
    const std::optional<QString> before = std::exchange(m_caption, caption);
    if (!isVisible()) {
        m_captionTween.stop();
        m_leavingCaption.reset();
        m_captionLevel = 1;
        return;
    }
    // A new caption fades in as the old one fades out, on a quick spring (a short ease-out under reduced
    // motion).
    m_leavingCaption = before;
    // The level is 0 before the first frame, so a repaint before then still shows the old caption
    // whole and the new one not at all.
    m_captionLevel = 0;
    const ConverterPageRules::Motion motion = ConverterPageRules::motion(0.28, 1.0, m_reduceMotion);
    m_captionTween.start(
        motion.duration, motion.curve,
        [this](double value) {
            m_captionLevel = value;
            update(layout().detailLine.toAlignedRect());
        },
        [this] { m_leavingCaption.reset(); });
}

void ExpandedConverterContent::placeDetailLine()
{
    // One centred row: the stale age or the caption, then the chips, 8 points apart.
    const QRectF line = layout().detailLine;
    // A caption 100 wide with two chips of 60 makes 104 + 120 + 16 = 240. The row then starts 120
    // left of the centre, and the first chip stands 112 after that start. Without chips the
    // padding is left out, so a lone caption is centred exactly.
    const double padding = m_chips.isEmpty() ? 0 : 4;
    double total = 0;
    int items = 0;
    if (m_staleAge) {
        total += m_staleAge->sizeHint().width() + padding;
        ++items;
    } else if (m_caption) {
        total += QFontMetricsF(captionFont()).horizontalAdvance(*m_caption) + padding;
        ++items;
    }
    for (const RecentPairChip* chip : std::as_const(m_chips))
        total += chip->width();
    items += static_cast<int>(m_chips.size());
    total += kDetailSpacing * std::max(0, items - 1);
    double x = line.center().x() - total / 2;
    if (m_staleAge) {
        const QSize size = m_staleAge->sizeHint();
        m_staleAge->setGeometry(qRound(x), qRound(line.center().y() - size.height() / 2.0), size.width(),
                                size.height());
        x += size.width() + padding + kDetailSpacing;
    } else if (m_caption) {
        // The caption is no widget, so only its space is skipped here; paintEvent() works out the
        // same start and draws it.
        x += QFontMetricsF(captionFont()).horizontalAdvance(*m_caption) + padding + kDetailSpacing;
    }
    for (RecentPairChip* chip : std::as_const(m_chips)) {
        chip->move(qRound(x), qRound(line.center().y() - chip->height() / 2.0));
        x += chip->width() + kDetailSpacing;
    }
}

// Places the fixed children from the current layout. The side names cover the painted sides, so a
// screen reader finds them where they are seen.
void ExpandedConverterContent::placeField()
{
    const ConverterPageRules::Layout parts = layout();
    m_amount->setGeometry(amountLine(parts.fromSide).toAlignedRect());
    m_sideNames[0]->setGeometry(parts.fromSide.toAlignedRect());
    m_sideNames[1]->setGeometry(parts.toSide.toAlignedRect());
    m_swap->move(parts.swapButton.topLeft().toPoint());
    m_search->move(parts.searchButton.topLeft().toPoint());
    // An empty rectangle in the layout means there is no search button; the strip then keeps its
    // full width.
    m_search->setVisible(!parts.searchButton.isEmpty());
    // The carousel takes the row beside the search button.
    QRectF strip = parts.carousel;
    if (!parts.searchButton.isEmpty())
        strip.setRight(parts.searchButton.left() - 6);
    m_carousel->setGeometry(strip.toAlignedRect());
    // On a narrow page, cutting the strip short of the button can leave it no width or a negative
    // one, and it is hidden.
    m_carousel->setVisible(strip.width() > 0 && strip.height() > 0);
    m_picker->setGeometry(rect());
    placeDetailLine();
}

void ExpandedConverterContent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeField();
}

void ExpandedConverterContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    qCDebug(log::crypto) << "Converter page shown at" << origin.x() << origin.y() << width() << height();
    // Emptied so that modelChanged() logs the line once for this showing, even if nothing has
    // changed since the last.
    m_shownLine.clear();
    // isVisible() already holds during a show event, so this pass can start the spinner and log,
    // which a hidden page does not do.
    modelChanged();
    m_quotes.start();
}

// Tweens pick their motion when they start, so the flag counts from the next one on. Chips made
// later get it in updateDetailLine().
void ExpandedConverterContent::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    m_carousel->setReduceMotion(reduceMotion);
    m_pickerPresentation.setReduceMotion(reduceMotion);
    m_picker->setReduceMotion(reduceMotion);
    m_swap->setReduceMotion(reduceMotion);
    m_search->setReduceMotion(reduceMotion);
    for (RecentPairChip* chip : std::as_const(m_chips))
        chip->setReduceMotion(reduceMotion);
}

void ExpandedConverterContent::setStripEnvironment(StripInteractionSink* sink, bool liquidGlass)
{
    m_carousel->setStripEnvironment(sink, liquidGlass);
}

// Moves under way are finished so that the page does not come back halfway through one. The
// spinner repeats and has no end to reach, so it is stopped; the quote loop rests until the page
// is shown again.
void ExpandedConverterContent::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_swapTween.finish();
    m_swapHoverTween.finish();
    m_resultTween.finish();
    m_sideTween.finish();
    for (CurrencyChange& change : m_currencyChanges)
        change.tween->finish();
    m_pickerPresentation.finish();
    m_captionTween.finish();
    m_staleTween.finish();
    m_rateText.finish();
    m_spinTween.stop();
    m_quotes.stop();
}

// The callback may be absent, and calling an empty std::function throws.
void ExpandedConverterContent::enterEvent(QEnterEvent*)
{
    if (m_hoveringList)
        m_hoveringList(true);
}

void ExpandedConverterContent::leaveEvent(QEvent*)
{
    if (m_hoveringList)
        m_hoveringList(false);
}

void ExpandedConverterContent::mousePressEvent(QMouseEvent* event)
{
    const ConverterPageRules::Layout parts = layout();
    if (parts.fromSide.contains(event->position()))
        m_model.setActiveSide(Side::From);
    else if (parts.toSide.contains(event->position()))
        m_model.setActiveSide(Side::To);
    event->accept();
}

bool ExpandedConverterContent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_amount) {
        if (event->type() == QEvent::FocusIn) {
            // Tells a click into the field from focus that came another way; the event itself is
            // passed on, so the field still gets its focus.
            const bool byPointer = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            ConverterPageRules::amountFocused(m_model, m_clock.now(), byPointer);
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Escape leaves the field and is consumed here, so the parents do not act on the same
            // key press.
            m_amount->clearFocus();
            KeyboardRequestEvent::send(m_amount, false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ExpandedConverterContent::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Behind the picker the page is dimmed and shrunk about its top centre, like its child widgets.
    if (!m_contentLook.isIdentity()) {
        painter.setOpacity(m_contentLook.opacity);
        painter.setTransform(m_contentLook.transform(QPointF(width() / 2.0, 0)));
    }
    const ConverterPageRules::Layout parts = layout();
    paintSide(painter, Side::From, parts.fromSide);
    paintSide(painter, Side::To, parts.toSide);

    // The rate line: the rate, rolling its digits to a new one, or why there is none.
    const ConverterPageRules::RateLine rate = ConverterPageRules::rateLine(m_model);
    painter.setFont(notchBannerFont(12, QFont::Medium));
    painter.setPen(white(rate.opacity));
    const QFontMetricsF metrics(painter.font());
    // A rate too wide for the line no longer equals the full text and is drawn plainly with its
    // ellipsis instead of rolling. A reason for having no rate is drawn plainly as well, as
    // m_rateText is empty then.
    QString text = metrics.elidedText(rate.text, Qt::ElideRight, parts.rateLine.width());
    QRectF textRect = parts.rateLine;
    if (rate.isLoading) {
        // A small spinner ahead of the text, turning while shown.
        const double width = metrics.horizontalAdvance(text);
        // Ring and text are centred as one group: 10 for the ring and a gap of 6 ahead of the
        // text. With a text 80 wide, the ring starts 48 left of the centre and the text 32.
        const QRectF ring(parts.rateLine.center().x() - (width + 16) / 2, parts.rateLine.center().y() - 5, 10,
                          10);
        painter.save();
        painter.setPen(QPen(white(rate.opacity), 1.5, Qt::SolidLine, Qt::RoundCap));
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting from 90, the top, and subtracting the angle turns the arc clockwise; 270
        // degrees leave a quarter open.
        painter.drawArc(ring, qRound((90 - m_spinAngle) * 16), 270 * 16);
        painter.restore();
        textRect.setLeft(ring.right() + 6);
        textRect.setWidth(width + 2);
    }
    if (text == rate.text && m_rateText.text() == rate.text)
        m_rateText.paint(painter, textRect, Qt::AlignHCenter);
    else
        painter.drawText(textRect, Qt::AlignCenter, text);

    // The rates' caption heads the detail line (the chips and a stale age are widgets of their own); a
    // caption that changes fades over to the new one.
    const QRectF line = parts.detailLine;
    painter.setFont(captionFont());
    painter.setPen(white(0.3));
    const QFontMetricsF captionMetrics(painter.font());
    // Kept because the page may already be dimmed behind the picker; the captions' levels multiply
    // it rather than replace it.
    const double opacity = painter.opacity();
    const auto paintCaption = [&](const QString& caption, double level) {
        // Has to give the same total as placeDetailLine(), or the caption would run into the chips
        // or stand apart from them.
        double total = captionMetrics.horizontalAdvance(caption) + (m_chips.isEmpty() ? 0 : 4);
        for (const RecentPairChip* chip : std::as_const(m_chips))
            total += chip->width() + kDetailSpacing;
        painter.setOpacity(opacity * level);
        painter.drawText(QRectF(line.center().x() - total / 2, line.top(), total + 1, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, caption);
    };
    if (m_leavingCaption)
        paintCaption(*m_leavingCaption, 1 - m_captionLevel);
    // A stale age takes the caption's place at the head of the line. A leaving caption is still
    // drawn, so it fades out while the age comes in.
    if (m_caption && !m_staleAge)
        paintCaption(*m_caption, m_captionLevel);
    painter.setOpacity(opacity);
}

// Draws one side from the model and the tweens' levels. At a from level of 0.25 the from side
// looks a quarter active and the to side three quarters. The value is clamped, since a spring may
// run past its ends and white() needs 0 to 1.
void ExpandedConverterContent::paintSide(QPainter& painter, Side side, const QRectF& rect) const
{
    if (rect.isEmpty())
        return;
    // 0 … 1 of the way to the active look.
    const double active =
        std::clamp(side == Side::From ? m_fromActiveLevel : 1 - m_fromActiveLevel, 0.0, 1.0);
    const ConvertibleCurrency& currency = side == Side::From ? m_model.fromCurrency() : m_model.toCurrency();
    const QRectF icon(rect.left() + kSidePadding, rect.center().y() - kIconSize / 2, kIconSize, kIconSize);

    // The glow behind an active side.
    if (active > 0) {
        // The gradient is fully transparent at its radius of 40, so the square filled around it
        // shows no edges.
        QRadialGradient glow(icon.center(), 40);
        glow.setColorAt(0, white(0.1 * active));
        glow.setColorAt(1, Qt::transparent);
        painter.fillRect(QRectF(icon.center().x() - 40, icon.center().y() - 40, 80, 80), glow);
    }

    // A new currency grows in from 80 % while fading in, and the one it replaces leaves the same way.
    const CurrencyChange& change = m_currencyChanges[side == Side::From ? 0 : 1];
    // Without a change under way the arrival is 1, and the current currency is drawn whole.
    const double arrival = change.previous ? std::clamp(change.progress, 0.0, 1.0) : 1.0;
    const auto paintIcon = [&](const ConvertibleCurrency& shown, double presence) {
        if (presence <= 0)
            return;
        painter.save();
        painter.setOpacity(painter.opacity() * presence);
        // At an arrival of 0.25 the new icon is drawn at 0.85 of its size and the old one, with a
        // presence of 0.75, at 0.95. The moves before and after the scaling keep both on the
        // icon's centre.
        const double scale = 0.8 + 0.2 * presence;
        painter.translate(icon.center());
        painter.scale(scale, scale);
        painter.translate(-icon.center());
        CurrencyIconView::paint(painter, icon, shown, white(0.14 + 0.86 * active), 1.0 + 0.5 * active,
                                m_logos);
        painter.restore();
    };
    if (change.previous)
        paintIcon(*change.previous, 1 - arrival);
    paintIcon(currency, arrival);

    // The badge and the symbol.
    const QRectF column = textColumn(rect);
    const QString title = side == Side::From ? tr("FROM") : tr("TO");
    QFont badgeFont = notchBannerFont(9, QFont::Bold);
    badgeFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    painter.setFont(badgeFont);
    // The 12 points leave 6 on either side of the title; the badge's width then decides where the
    // symbol starts.
    const double badgeWidth = painter.fontMetrics().horizontalAdvance(title) + 12;
    const QRectF badge(column.left(), column.top(), badgeWidth, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(0.06 + 0.1 * active));
    painter.drawRoundedRect(badge, 8, 8);
    painter.setPen(white(0.36 + 0.64 * active));
    painter.drawText(badge, Qt::AlignCenter, title);
    // The symbol cross-fades to the new currency's.
    painter.setFont(notchBannerFont(12, QFont::DemiBold));
    painter.setPen(white(0.7));
    const QRectF symbolRect(badge.right() + 6, column.top(),
                            std::max(0.0, column.right() - badge.right() - 6), 16);
    const double opacity = painter.opacity();
    if (change.previous) {
        painter.setOpacity(opacity * (1 - arrival));
        painter.drawText(symbolRect, Qt::AlignLeft | Qt::AlignVCenter, change.previous->symbol);
    }
    // Both symbols share one place, so their opacities add up to the full one throughout the fade.
    painter.setOpacity(opacity * arrival);
    painter.drawText(symbolRect, Qt::AlignLeft | Qt::AlignVCenter, currency.symbol);
    painter.setOpacity(opacity);

    if (side == Side::From)
        return; // the amount field draws itself

    // The result: dimmed when there is none, half transparent while a coin price is stale; it shrinks to
    // half its size before it is cut.
    const QRectF line = amountLine(rect);
    const bool present = m_model.convertedAmount().has_value();
    // Goes down a point at a time until the text fits: from 30 it tries 29, 28 and so on, with 15
    // as the lowest. What is still too wide then is cut by paintResult().
    double size = ConverterPageRules::amountFontSize(m_result);
    QFont font = amountFont(size);
    while (size > ConverterPageRules::amountFontSize(m_result) / 2 &&
           QFontMetricsF(font).horizontalAdvance(m_result) > line.width()) {
        size -= 1;
        font = amountFont(size);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * (m_model.staleSince() ? 0.5 : 1.0));
    painter.setFont(font);
    painter.setPen(present ? white(1) : white(0.3));
    paintResult(painter, line, font);
    painter.restore();
}

void ExpandedConverterContent::paintResult(QPainter& painter, const QRectF& line, const QFont& font) const
{
    const QFontMetricsF metrics(font);
    const QString text = metrics.elidedText(m_result, Qt::ElideRight, line.width());
    // A cut result does not roll, as the roll works on the full old and new texts and would draw
    // beyond the line.
    if (text != m_result) {
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    paintRollingText(painter, line, Qt::AlignLeft, m_result, m_previousResult, m_resultRoll);
}

void ExpandedConverterContent::paintSwap(QPainter& painter, const QRectF& bounds) const
{
    // Drawn half a point inside, so the one-point outline is not cut off at the button's edge.
    const QRectF circle = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    // Hovering raises the fill from 0.08 to 0.13 and the outline below from 0.14 to 0.24, in step
    // with the eased level.
    painter.setBrush(white(0.08 + 0.05 * m_swapHover));
    painter.setPen(QPen(white(0.14 + 0.1 * m_swapHover), 1));
    painter.drawEllipse(circle);
    // Two opposed arrows, turned by the model's swap rotation.
    painter.save();
    // The arrows are drawn about the origin, so it is moved to the button's centre first; they
    // then turn in place.
    painter.translate(bounds.center());
    painter.rotate(m_shownRotation);
    const QPainterPath arrows = ConverterPageRules::swapArrows(6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrows);
    painter.restore();
}

} // namespace lumrik
