#include "clipboard/ui/ClipboardNotchView.h"

#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardSampleSlot.h"
#include "clipboard/ClipboardScreenShare.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ui/ClipboardItemPainter.h"
#include "clipboard/ui/ClipboardResultText.h"
#include "colorpicker/ui/RecentColorsStrip.h"
#include "common/NotchAnimation.h"
#include "common/Spring.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/RollingText.h"
#include "notch/NotchPageMotion.h"
#include "notch/NotchTourSamples.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QToolTip>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace lumrik {

namespace {

// The quiet "Clear" button's hover and its coming and going.
constexpr double kClearSeconds = 0.15;

} // namespace

namespace {

// The page to assistive technologies: a list of its painted controls. Each control is an element of its own
// that follows what it is, not its place: a copy's row and pin stay the same elements when the list reorders
// (a pinned copy goes to the top), so that the keyboard's ring and a screen reader stay on them.
class ClipboardPageAccessible final : public QAccessibleWidget {
public:
    using Control = ClipboardNotchView::Control;
    using Key = ClipboardNotchView::ControlKey;

    explicit ClipboardPageAccessible(ClipboardNotchView* page) : QAccessibleWidget(page, QAccessible::List) {}
    ~ClipboardPageAccessible() override
    {
        for (const auto& element : m_elements)
            QAccessible::deleteAccessibleInterface(element.second);
        for (const QAccessible::Id text : m_texts)
            if (text)
                QAccessible::deleteAccessibleInterface(text);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + static_cast<int>(page()->controls().size()) +
               static_cast<int>(shownTexts().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const QList<Control> controls = page()->controls();
        const int at = index - widgets;
        if (at < controls.size())
            return element(page()->keyOf(controls.at(at)));
        const std::vector<int> texts = shownTexts();
        const auto text = static_cast<size_t>(at - controls.size());
        return text < texts.size() ? textElement(texts[text]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<int> texts = shownTexts();
        for (size_t i = 0; i < texts.size(); ++i)
            if (m_texts[size_t(texts[i])] &&
                QAccessible::accessibleInterface(m_texts[size_t(texts[i])]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(page()->controls().size()) +
                       static_cast<int>(i);
        for (const auto& [key, id] : m_elements)
            if (QAccessible::accessibleInterface(id) == child) {
                const std::optional<int> place = page()->placeOf(key);
                return place ? QAccessibleWidget::childCount() + *place : -1;
            }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QList<Control> controls = page()->controls();
        const QPointF local = page()->mapFromGlobal(QPointF(x, y));
        for (const Control& control : controls)
            if (page()->controlRect(control).contains(local))
                return element(page()->keyOf(control));
        return QAccessibleWidget::childAt(x, y);
    }

private:
    ClipboardNotchView* page() const { return static_cast<ClipboardNotchView*>(widget()); }

    QAccessibleInterface* element(const Key& key) const
    {
        // Controls no longer shown give up their elements.
        for (auto it = m_elements.begin(); it != m_elements.end();) {
            if (!page()->placeOf(it->first)) {
                QAccessible::deleteAccessibleInterface(it->second);
                it = m_elements.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& [kept, id] : m_elements)
            if (kept == key)
                return QAccessible::accessibleInterface(id);
        const QAccessible::Id id =
            QAccessible::registerAccessibleInterface(new PaintedElementAccessible(page(), describe(key)));
        m_elements.emplace_back(key, id);
        return QAccessible::accessibleInterface(id);
    }

    PaintedElementAccessible::Description describe(const Key& key) const
    {
        using Kind = Control::Kind;
        QPointer<ClipboardNotchView> page(this->page());
        const auto control = [page, key]() -> std::optional<Control> {
            const std::optional<int> place = page ? page->placeOf(key) : std::nullopt;
            return place ? std::optional(page->controls().at(*place)) : std::nullopt;
        };
        PaintedElementAccessible::Description description;
        // Rows are the list's items; a pin is a switch.
        description.role = key.kind == Kind::Row   ? QAccessible::ListItem
                           : key.kind == Kind::Pin ? QAccessible::CheckBox
                                                   : QAccessible::Button;
        description.exists = [control] { return control().has_value(); };
        description.name = [page, control] {
            const auto shown = control();
            return shown ? page->controlName(*shown) : QString();
        };
        description.rect = [page, control] {
            const auto shown = control();
            return shown ? page->controlRect(*shown).toAlignedRect() : QRect();
        };
        description.help = [page, control] {
            const auto shown = control();
            return shown ? page->controlHint(*shown) : QString();
        };
        description.press = [page, control] {
            if (const auto shown = control())
                page->pressControl(*shown);
        };
        // A row pins or unpins its copy by name too, as its pin button does (a tour's sample has none).
        if (key.kind == Kind::Row) {
            const auto pin = [page, key]() -> std::optional<Control> {
                if (!page)
                    return std::nullopt;
                for (const Control& shown : page->controls())
                    if (shown.kind == Kind::Pin && page->keyOf(shown).item == key.item)
                        return shown;
                return std::nullopt;
            };
            description.actions.push_back(
                {[page, pin] {
                     const auto shown = pin();
                     if (!shown)
                         return QString();
                     const QList<ClipboardItem> items = page->visibleItems();
                     return shown->index < items.size() && items.at(shown->index).isPinned
                                ? QCoreApplication::translate("lumrik::ClipboardNotchView", "Unpin")
                                : QCoreApplication::translate("lumrik::ClipboardNotchView", "Pin");
                 },
                 [page, pin] {
                     if (const auto shown = pin())
                         page->pressControl(*shown);
                 }});
        }
        description.value = [page, control] {
            const auto shown = control();
            return shown ? page->controlValue(*shown) : QString();
        };
        description.enabled = [page, control] {
            const auto shown = control();
            return !shown || page->controlEnabled(*shown);
        };
        if (key.kind == Kind::Chip)
            description.selected = [page, control] {
                const auto shown = control();
                return shown && page->controlSelected(*shown).value_or(false);
            };
        description.keyboardFocus = [page, key](bool focused) {
            if (page)
                page->setKeyboardControl(key, focused);
        };
        if (key.kind == Kind::Pin)
            description.checked = [page, key] {
                const QList<ClipboardItem> items = page ? page->visibleItems() : QList<ClipboardItem>{};
                return std::any_of(items.begin(), items.end(), [&key](const ClipboardItem& item) {
                    return item.id == key.item && item.isPinned;
                });
            };
        return description;
    }

    // The texts the page draws besides its controls, after them: the header's "Recent" (a heading) and its
    // count ("3 items"), or the empty or hidden state as one text.
    enum Text { Heading, Count, State, TextCount };
    std::vector<int> shownTexts() const
    {
        std::vector<int> shown;
        const auto state = page()->state();
        if (state == ClipboardNotchView::State::Items || state == ClipboardNotchView::State::Colors)
            shown.push_back(Heading);
        if (!page()->countText().isEmpty())
            shown.push_back(Count);
        if (!page()->stateText().isEmpty())
            shown.push_back(State);
        return shown;
    }
    QAccessibleInterface* textElement(int text) const
    {
        QAccessible::Id& id = m_texts[size_t(text)];
        if (!id) {
            QPointer<ClipboardNotchView> page(this->page());
            PaintedElementAccessible::Description description;
            description.role = text == Heading ? QAccessible::Heading : QAccessible::StaticText;
            description.exists = [this, text] {
                const std::vector<int> shown = shownTexts();
                return std::find(shown.begin(), shown.end(), text) != shown.end();
            };
            description.name = [page, text] {
                if (!page)
                    return QString();
                if (text == Heading)
                    return QCoreApplication::translate("lumrik::ClipboardNotchView", "Recent");
                return text == Count ? page->countText() : page->stateText();
            };
            description.rect = [page, text] {
                if (!page)
                    return QRect();
                using View = ClipboardNotchView;
                const QRectF inner =
                    QRectF(page->rect())
                        .adjusted(View::kPaddingX, View::kPaddingY, -View::kPaddingX, -View::kPaddingY);
                if (text == State)
                    return inner.toAlignedRect();
                return page->headerRect().toAlignedRect();
            };
            id = QAccessible::registerAccessibleInterface(new PaintedElementAccessible(page, description));
        }
        return QAccessible::accessibleInterface(id);
    }

    mutable std::vector<std::pair<Key, QAccessible::Id>> m_elements;
    mutable std::array<QAccessible::Id, TextCount> m_texts{};
};

QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::ClipboardNotchView") || !object || !object->isWidgetType())
        return nullptr;
    return new ClipboardPageAccessible(static_cast<ClipboardNotchView*>(object));
}

} // namespace

ClipboardNotchView::ClipboardNotchView(ClipboardHistory& history, ClipboardScreenShare& screenShare,
                                       ClipboardSuggestions& suggestions, NotchTourSamples& tourSamples,
                                       Clock& clock, QWidget* parent)
    : QWidget(parent), m_history(history), m_screenShare(screenShare), m_suggestions(suggestions),
      m_tourSamples(tourSamples), m_clock(clock)
{
    static const bool accessible = [] {
        QAccessible::installFactory(&pageAccessible);
        return true;
    }();
    (void)accessible;
    setAccessibleName(tr("Clipboard"));
    setObjectName(QStringLiteral("ClipboardNotchView"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    m_resultText = new ClipboardResultText(this);
    m_resultText->hide();
    m_ageTimer.setInterval(kAgeRefreshMs);
    connect(&m_ageTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    followModels();
}

void ClipboardNotchView::followModels()
{
    m_observer.follow([this] {
        m_history.items();
        m_tourSamples.samples();
        m_history.confirmedItemID();
        m_screenShare.hidesClipboard();
        m_suggestions.focusRequest();
        m_suggestions.revision();
        colorsAvailable();
        modelChanged();
    });
}

void ClipboardNotchView::setRecentColors(RecentColors colors)
{
    m_colors = std::move(colors);
    delete m_strip;
    RecentColorsStrip::Services services;
    services.history = m_colors.history;
    services.text = m_colors.text;
    services.writeTransient = m_colors.writeTransient;
    services.showPeek = m_colors.showPeek;
    services.scheduler = &m_history.scheduler();
    m_strip = new RecentColorsStrip(std::move(services), this);
    if (m_motionClock && m_motionFrames)
        m_strip->setMotion(*m_motionClock, *m_motionFrames, m_reduceMotion);
    m_strip->hide();
    // The colour under the pointer shows in the card of the colour state.
    m_strip->onHover = [this](std::optional<PickedColor> color) {
        m_previewedColor = color;
        update();
    };
    m_strip->onConfirmationChanged = [this] { update(); };
    followModels();
}

void ClipboardNotchView::placeStrip()
{
    if (!m_strip)
        return;
    const QList<RecentColor> colors = stripColors();
    const State shown = state();
    if (colors.isEmpty() || (shown != State::Items && shown != State::Colors)) {
        m_strip->hide();
        return;
    }
    const QSize size = m_strip->sizeHint();
    const qreal right = (showsClearButton() ? clearButtonRect().left() : width() - kPaddingX) - 8;
    const qreal top = kPaddingY + (kHeaderHeight - RecentColorsStrip::kItemSize) / 2;
    m_strip->setGeometry(QRectF(right - size.width(), top, size.width(), size.height()).toAlignedRect());
    m_strip->show();
}

bool ClipboardNotchView::colorsAvailable() const
{
    return m_colors.history && m_colors.isShownInNotch && m_colors.isShownInNotch() &&
           !m_colors.history->visibleColors().isEmpty();
}

QList<RecentColor> ClipboardNotchView::stripColors() const
{
    return colorsAvailable() ? m_colors.history->visibleColors() : QList<RecentColor>{};
}

QList<QRectF> ClipboardNotchView::swatchRects() const
{
    if (!m_strip || m_strip->isHidden() || !colorsAvailable())
        return {};
    QList<QRectF> rects;
    for (const QRectF& item : m_strip->itemRects())
        rects.append(item.translated(m_strip->pos()));
    return rects;
}

std::optional<RecentColor> ClipboardNotchView::selectedColor() const
{
    const QList<RecentColor> colors = stripColors();
    if (colors.isEmpty())
        return std::nullopt;
    if (m_previewedColor)
        for (const RecentColor& entry : colors)
            if (entry.color == *m_previewedColor)
                return entry;
    return colors.first();
}

ClipboardItem ClipboardNotchView::colorItem(const PickedColor& color)
{
    // One item per colour, so that redraws keep its identity; emptied past 64 rather than tracking use.
    static QHash<PickedColor, ClipboardItem> cache;
    const PickedColor& key = color;
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    if (cache.size() > 64)
        cache.clear();
    const ClipboardItem item = ClipboardItem::forText(color.hexText(), QDateTime::currentDateTimeUtc());
    cache.insert(key, item);
    return item;
}

void ClipboardNotchView::copyColor(const PickedColor& color)
{
    if (!m_colors.history)
        return;
    if (m_colors.writeTransient && m_colors.text)
        m_colors.writeTransient(m_colors.text(color));
    m_colors.history->add(color);
    if (m_colors.showPeek)
        m_colors.showPeek(color);
    // A second copy within the confirmation keeps the first one's end.
    if (!m_colorConfirmation.isPending() || m_confirmedColor != color) {
        Scheduler& scheduler = m_history.scheduler();
        m_colorConfirmation = ScheduledTask(scheduler, scheduler.schedule(kColorConfirmationSeconds, [this] {
            m_colorConfirmation = {};
            m_confirmedColor.reset();
            followColorConfirmation();
            update();
        }));
    }
    m_confirmedColor = color;
    followColorConfirmation();
    update();
}

ClipboardNotchView::~ClipboardNotchView()
{
    if (m_shown)
        m_suggestions.pageDisappeared();
}

ClipboardNotchView::State ClipboardNotchView::state() const
{
    if (m_screenShare.hidesClipboard())
        return State::Hidden;
    if (visibleItems().isEmpty())
        return colorsAvailable() ? State::Colors : State::Empty;
    return State::Items;
}

QList<ClipboardItem> ClipboardNotchView::visibleItems() const
{
    const QList<ClipboardItem>& items = m_history.items();
    if (!items.isEmpty())
        return items.mid(0, 30);
    const QList<ClipboardItem>* samples = m_tourSamples.find<ClipboardSampleSlot>();
    return samples ? *samples : QList<ClipboardItem>{};
}

bool ClipboardNotchView::isSample(const QUuid& id) const
{
    return ClipboardSampleSlot::holds(m_tourSamples.find<ClipboardSampleSlot>(), id);
}

std::optional<ClipboardItem> ClipboardNotchView::selectedItem() const
{
    const QList<ClipboardItem> items = visibleItems();
    if (items.isEmpty())
        return std::nullopt;
    if (m_focusedID)
        for (const ClipboardItem& item : items)
            if (item.id == *m_focusedID)
                return item;
    return items.first();
}

QRectF ClipboardNotchView::cardRect() const
{
    return QRectF(kPaddingX, kPaddingY, kCardWidth, std::max(0.0, height() - 2 * kPaddingY));
}

QRectF ClipboardNotchView::listRect() const
{
    const qreal left = kPaddingX + kCardWidth + kColumnSpacing;
    const qreal top = kPaddingY + kHeaderHeight + kHeaderSpacing;
    return QRectF(left, top, std::max(0.0, width() - kPaddingX - left),
                  std::max(0.0, height() - kPaddingY - top));
}

QRectF ClipboardNotchView::rowRect(int index) const
{
    const QRectF list = listRect();
    return QRectF(list.left(), list.top() + index * kRowHeight - m_offset, list.width(), kRowHeight);
}

QRectF ClipboardNotchView::pinRect(int index) const
{
    return ClipboardItemPainter::pinRect(rowRect(index));
}

QRectF ClipboardNotchView::clearButtonRect() const
{
    const QFontMetricsF metrics(notchBannerFont(11, QFont::Medium));
    const qreal w = metrics.horizontalAdvance(tr("Clear")) + 16;
    return QRectF(width() - kPaddingX - w, kPaddingY, w, kHeaderHeight);
}

QList<ClipboardAction> ClipboardNotchView::chipActions() const
{
    if (state() != State::Items)
        return {};
    const std::optional<ClipboardItem> item = selectedItem();
    return item ? m_suggestions.actions(*item) : QList<ClipboardAction>{};
}

ClipboardItemPainter::ChipStates ClipboardNotchView::chipStates() const
{
    ClipboardItemPainter::ChipStates states;
    const std::optional<ClipboardItem> item = selectedItem();
    const ClipboardSuggestion* suggestion =
        item && !isSample(item->id) ? m_suggestions.suggestion(item->fingerprint) : nullptr;
    if (!suggestion)
        return states;
    states.busy = suggestion->busyAction;
    states.busyOpacity = m_pulse.opacity();
    // An added event is done: its chip is no longer lit as if the proposal still waited.
    if (suggestion->result &&
        !std::holds_alternative<ClipboardActionResult::EventAdded>(suggestion->result->value))
        states.active = ClipboardSuggestions::actionOf(*suggestion->result);
    return states;
}

QList<QRectF> ClipboardNotchView::chipRects() const
{
    const std::optional<ClipboardItem> item = selectedItem();
    const QList<ClipboardAction> actions = chipActions();
    if (!item || actions.isEmpty())
        return {};
    QList<QRectF> rects = ClipboardItemPainter::chipRects(
        cardRect(), *item, actions, ClipboardItemPainter::chipHintHeight(cardRect(), chipHint()));
    if (resultPanel())
        for (QRectF& rect : rects)
            rect.translate(0, ClipboardItemPainter::cardFooterHeight(*item) + 6);
    return rects;
}

QString ClipboardNotchView::chipHint() const
{
    if (chipActions() != QList<ClipboardAction>{ClipboardAction::TextFromImage} || resultPanel())
        return {};
    return ClipboardItemPainter::textFromImageHint();
}

std::optional<ClipboardResultPanel::Content> ClipboardNotchView::resultPanel() const
{
    if (state() != State::Items)
        return std::nullopt;
    const std::optional<ClipboardItem> item = selectedItem();
    // A sample's card never shows a result.
    const ClipboardSuggestion* suggestion =
        item && !isSample(item->id) ? m_suggestions.suggestion(item->fingerprint) : nullptr;
    if (!suggestion || !suggestion->result)
        return std::nullopt;
    return ClipboardResultPanel::content(*suggestion->result);
}

QRectF ClipboardNotchView::resultPanelRect() const
{
    const QRectF inner = cardRect().adjusted(10, 10, -10, -10);
    const QList<QRectF> chips = chipRects();
    const qreal bottom = chips.isEmpty() ? inner.bottom() : chips.first().top() - 8;
    return QRectF(inner.left(), inner.top(), inner.width(), std::max<qreal>(0, bottom - inner.top()));
}

void ClipboardNotchView::pressPanelButton(ClipboardResultPanel::Button button)
{
    const std::optional<ClipboardItem> item = selectedItem();
    const std::optional<ClipboardResultPanel::Content> panel = resultPanel();
    if (!item || !panel)
        return;
    using Button = ClipboardResultPanel::Button;
    switch (button) {
    case Button::Close:
    case Button::Cancel:
        m_suggestions.closeResult(item->fingerprint);
        break;
    case Button::Copy:
        m_suggestions.copyResult(item->fingerprint);
        break;
    case Button::Add:
        m_suggestions.confirmEvent(item->fingerprint);
        break;
    case Button::OpenSettings:
        if (panel->settingsURL)
            QDesktopServices::openUrl(*panel->settingsURL);
        break;
    }
}

bool ClipboardNotchView::showsClearButton() const
{
    if (state() != State::Items)
        return false;
    const QList<ClipboardItem>& items = m_history.items();
    return std::any_of(items.begin(), items.end(), [](const ClipboardItem& item) { return !item.isPinned; });
}

std::optional<int> ClipboardNotchView::rowAt(const QPointF& point) const
{
    if (state() != State::Items || !listRect().contains(point))
        return std::nullopt;
    const int index = static_cast<int>((point.y() - listRect().top() + m_offset) / kRowHeight);
    if (index < 0 || index >= visibleItems().size())
        return std::nullopt;
    return index;
}

qreal ClipboardNotchView::contentHeight() const
{
    return static_cast<qreal>(visibleItems().size()) * kRowHeight;
}

void ClipboardNotchView::clampOffset()
{
    m_offset = std::clamp(m_offset, 0.0, std::max(0.0, contentHeight() - listRect().height()));
}

void ClipboardNotchView::setMotion(Clock& clock, Scheduler& frames, bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    m_motionClock = &clock;
    m_motionFrames = &frames;
    if (m_strip)
        m_strip->setMotion(clock, frames, reduceMotion);
    m_listTween = std::make_unique<FrameTween>(clock, frames);
    m_stateTween = std::make_unique<FrameTween>(clock, frames);
    m_cardTween = std::make_unique<FrameTween>(clock, frames);
    m_lastShown = {state(), visibleItems()};
    m_pulse.setScheduler(&frames);
    m_pulse.setReduceMotion(reduceMotion);
    m_rowMotion.setMotion(clock, frames, reduceMotion);
    m_press.setMotion(clock, frames, reduceMotion);
    m_clearPresence =
        std::make_unique<Fader>(clock, frames, showsClearButton() ? 1.0 : 0.0, [this] { update(); });
    m_clearHover = std::make_unique<Fader>(clock, frames, 0.0, [this] { update(); });
    m_count = std::make_unique<RollingText>(clock, frames);
    followCount();
    m_topFade = std::make_unique<Fader>(clock, frames, 0.0, [this] { update(); });
    m_bottomFade = std::make_unique<Fader>(clock, frames, 0.0, [this] { update(); });
    m_fadesFollowScroll = false;
    followEdgeFades();
    m_colorConfirm =
        std::make_unique<Fader>(clock, frames, m_confirmedColor ? 1.0 : 0.0, [this] { update(); });
    followRowLooks();
}

double ClipboardNotchView::colorConfirmation() const
{
    return m_colorConfirm ? m_colorConfirm->value() : (m_confirmedColor ? 1 : 0);
}

void ClipboardNotchView::followColorConfirmation()
{
    if (!m_colorConfirm)
        return;
    const double target = m_confirmedColor ? 1 : 0;
    if (!m_shown || m_reduceMotion) {
        m_colorConfirm->jumpTo(target);
        return;
    }
    const PageMotionCurve curve = PageMotionCurve::spring(0.2, 0.85);
    m_colorConfirm->animateTo(target, curve.settleTime(), [curve](double t) { return curve.progress(t); });
}

double ClipboardNotchView::clearButtonAlpha() const
{
    const double presence = m_clearPresence ? m_clearPresence->value() : (showsClearButton() ? 1 : 0);
    const double hover = m_clearHover ? m_clearHover->value() : (m_clearHovered ? 1 : 0);
    return (0.5 + 0.35 * hover) * presence;
}

void ClipboardNotchView::followClearButton()
{
    // Both ease out over 0.15 s while the list stays; a page not on screen, or switching to another state
    // (which shows or hides at once, or fades as a whole), jumps.
    const bool sameState = std::exchange(m_clearFollowedState, state()) == state();
    const auto moveTo = [this, sameState](Fader* fader, bool on) {
        if (!fader)
            return;
        if (m_shown && sameState)
            fader->animateTo(on ? 1 : 0, kClearSeconds, easeOutTiming(kClearSeconds));
        else
            fader->jumpTo(on ? 1 : 0);
    };
    moveTo(m_clearPresence.get(), showsClearButton());
    moveTo(m_clearHover.get(), m_clearHovered && showsClearButton());
}

namespace {

struct EdgeFades {
    bool top = false;
    bool bottom = false;
};

// A list that scrolls fades at an edge beyond which more rows lie.
EdgeFades edgeFades(double contentHeight, double listHeight, double offset)
{
    const bool scrollable = contentHeight > listHeight + 0.5;
    return {scrollable && offset > 1, scrollable && contentHeight - listHeight - 1 > offset};
}

} // namespace

double ClipboardNotchView::topFade() const
{
    if (m_topFade)
        return m_topFade->value();
    return edgeFades(contentHeight(), listRect().height(), m_offset).top ? 1 : 0;
}

double ClipboardNotchView::bottomFade() const
{
    if (m_bottomFade)
        return m_bottomFade->value();
    return edgeFades(contentHeight(), listRect().height(), m_offset).bottom ? 1 : 0;
}

QString ClipboardNotchView::countText() const
{
    const int count = state() == State::Items ? static_cast<int>(visibleItems().size()) : 0;
    return count > 0 ? tr("%n item(s)", nullptr, count) : QString();
}

QString ClipboardNotchView::shownCount() const
{
    if (m_count)
        return m_count->text();
    const int count = state() == State::Items ? static_cast<int>(visibleItems().size()) : 0;
    return count > 0 ? QLocale().toString(count) : QString();
}

double ClipboardNotchView::countProgress() const
{
    return m_count ? m_count->progress() : 1;
}

void ClipboardNotchView::followCount()
{
    if (!m_count)
        return;
    const int count = state() == State::Items ? static_cast<int>(visibleItems().size()) : 0;
    const QString text = count > 0 ? QLocale().toString(count) : QString();
    if (text == m_count->text())
        return;
    // A number that comes or goes with the whole header shows at once; one that changes rolls up.
    static const Spring roll{0.25, 1.0};
    std::optional<TweenMotion> motion;
    if (m_shown && !m_reduceMotion && !text.isEmpty() && !m_count->text().isEmpty())
        motion = TweenMotion{roll.settleTime(), [](double t) { return roll.progress(t); }};
    m_count->setText(text, motion, [this] { update(); });
    update();
}

void ClipboardNotchView::followEdgeFades()
{
    if (!m_topFade || !m_bottomFade)
        return;
    const bool listed = state() == State::Items;
    const EdgeFades fades = edgeFades(listed ? contentHeight() : 0, listRect().height(), m_offset);
    // A list that only now shows, or a page not on screen, has its fades at once.
    const bool eases = m_shown && m_fadesFollowScroll && listed;
    for (const auto& [fader, on] :
         {std::pair{m_topFade.get(), fades.top}, std::pair{m_bottomFade.get(), fades.bottom}}) {
        if (eases)
            fader->animateTo(on ? 1 : 0, kClearSeconds, easeOutTiming(kClearSeconds));
        else
            fader->jumpTo(on ? 1 : 0);
    }
    m_fadesFollowScroll = listed;
}

bool ClipboardNotchView::isMoving() const
{
    for (const auto* tween : {&m_listTween, &m_stateTween, &m_cardTween})
        if (*tween && (*tween)->isRunning())
            return true;
    for (const auto* fader : {&m_clearPresence, &m_clearHover, &m_colorConfirm, &m_topFade, &m_bottomFade})
        if (*fader && (*fader)->isRunning())
            return true;
    if (m_count && m_count->isRolling())
        return true;
    return m_rowMotion.isMoving() || m_press.isMoving();
}

void ClipboardNotchView::followRowLooks()
{
    const QList<ClipboardItem> items = state() == State::Items ? visibleItems() : QList<ClipboardItem>{};
    const std::optional<QUuid> confirmed = m_history.confirmedItemID();
    QList<std::pair<QUuid, ClipboardRowMotion::Target>> rows;
    // A row whose row or pin has the keyboard's ring shows its pin, as under the pointer: the pin is the
    // keyboard's only way to pin.
    const std::optional<int> keyboard = keyboardRow();
    for (int i = 0; i < items.size(); ++i) {
        const bool hovered = m_hoveredRow == i;
        const bool pinShown = hovered || keyboard == i || items[i].isPinned;
        rows.append({items[i].id, {hovered, confirmed == items[i].id, pinShown}});
    }
    m_rowMotion.follow(rows);
}

ClipboardNotchView::ControlKey ClipboardNotchView::keyOf(const Control& control) const
{
    if (control.kind == Control::Kind::Row || control.kind == Control::Kind::Pin) {
        const QList<ClipboardItem> items = visibleItems();
        return {control.kind, control.index < items.size() ? items.at(control.index).id : QUuid(), 0};
    }
    return {control.kind, QUuid(), control.index};
}

std::optional<int> ClipboardNotchView::placeOf(const ControlKey& key) const
{
    const QList<Control> shown = controls();
    for (int i = 0; i < shown.size(); ++i)
        if (shown.at(i).kind == key.kind && keyOf(shown.at(i)) == key)
            return i;
    return std::nullopt;
}

void ClipboardNotchView::setKeyboardControl(const ControlKey& key, bool focused)
{
    if (focused)
        m_keyboardControl = key;
    else if (m_keyboardControl == key)
        m_keyboardControl.reset();
    else
        return;
    followRowLooks();
    update();
}

std::optional<int> ClipboardNotchView::keyboardRow() const
{
    if (!m_keyboardControl)
        return std::nullopt;
    const std::optional<int> place = placeOf(*m_keyboardControl);
    if (!place)
        return std::nullopt;
    const Control control = controls().at(*place);
    if (control.kind != Control::Kind::Row && control.kind != Control::Kind::Pin)
        return std::nullopt;
    return control.index;
}

qreal ClipboardNotchView::arrivingScale(const QUuid& id) const
{
    return m_reduceMotion ? 1.0 : 0.96 + 0.04 * arrivingOpacity(id);
}

qreal ClipboardNotchView::animatedTop(const QUuid& id, qreal target) const
{
    const auto from = m_rowsFrom.constFind(id);
    return from == m_rowsFrom.constEnd() ? target : *from + (target - *from) * m_listProgress;
}

qreal ClipboardNotchView::arrivingOpacity(const QUuid& id) const
{
    return m_listProgress < 1 && !m_rowsFrom.contains(id) ? std::clamp(m_listProgress, 0.0, 1.0) : 1.0;
}

std::optional<ClipboardNotchView::RowPlace> ClipboardNotchView::rowPlace(const QUuid& id) const
{
    const QList<ClipboardItem> items = visibleItems();
    for (int i = 0; i < items.size(); ++i)
        if (items[i].id == id)
            return RowPlace{
                listRect().top() - m_offset + animatedTop(id, i * kRowHeight), arrivingOpacity(id),
                arrivingScale(id) *
                    (m_pressTarget == PressTarget{PressTarget::Kind::Row, id} ? m_press.scale() : 1.0)};
    return std::nullopt;
}

void ClipboardNotchView::fadeIn(FrameTween& tween, qreal& opacity, const NotchAnimation& curve)
{
    tween.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this, &opacity](double value) {
            opacity = std::clamp(value, 0.0, 1.0);
            update();
        });
}

void ClipboardNotchView::startMotion()
{
    Shown now{state(), visibleItems()};
    const Shown before = std::exchange(m_lastShown, now);
    if (!m_listTween || !m_shown)
        return;
    // The page: hiding is at once, every other switch fades the new state in (none with reduced motion).
    if (now.state != before.state) {
        if (now.state == State::Hidden || m_reduceMotion) {
            m_stateTween->stop();
            m_stateOpacity = 1;
        } else {
            fadeIn(*m_stateTween, m_stateOpacity, NotchAnimation::spring(0.3, 1.0));
        }
    }
    // The list: order and pins changed while items show; rows move from where they were drawn, new rows
    // fade in, removed rows fade out where they stood.
    const auto order = [](const QList<ClipboardItem>& items) {
        QList<std::pair<QUuid, bool>> ids;
        for (const ClipboardItem& item : items)
            ids.append({item.id, item.isPinned});
        return ids;
    };
    if (now.state != State::Items || before.state != State::Items || order(now.items) == order(before.items))
        return;
    QHash<QUuid, qreal> from;
    for (int i = 0; i < before.items.size(); ++i) {
        // A row still on its way moves on from where it is drawn.
        const QUuid& id = before.items[i].id;
        from.insert(id, animatedTop(id, i * kRowHeight));
    }
    QList<Leaving> leaving;
    QSet<QUuid> kept;
    for (const ClipboardItem& item : now.items)
        kept.insert(item.id);
    for (const ClipboardItem& item : before.items)
        if (!kept.contains(item.id))
            leaving.append({item, from.value(item.id)});
    m_rowsFrom = std::move(from);
    m_leaving = std::move(leaving);
    const NotchAnimation curve =
        m_reduceMotion ? NotchAnimation::easeInOut(0.2) : NotchAnimation::spring(0.38, 0.88);
    m_listTween->start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this](double value) {
            m_listProgress = value;
            update();
        },
        [this] {
            m_rowsFrom.clear();
            m_leaving.clear();
            m_listProgress = 1;
            update();
        });
}

void ClipboardNotchView::followCardItem()
{
    const std::optional<ClipboardItem> item = state() == State::Items ? selectedItem() : std::nullopt;
    const std::optional<QUuid> id = item ? std::optional(item->id) : std::nullopt;
    const std::optional<QUuid> before = std::exchange(m_cardID, id);
    // A switch of the page's state has a fade of its own.
    if (id == before || !id || !before || !m_cardTween || !m_shown || m_reduceMotion)
        return;
    fadeIn(*m_cardTween, m_cardOpacity, NotchAnimation::spring(0.2, 1.0));
}

void ClipboardNotchView::modelChanged()
{
    placeStrip();
    clampOffset();
    startMotion();
    followRowLooks();
    followClearButton();
    followEdgeFades();
    followCount();
    followCardItem();
    handleFocusRequest();
    noteCardItem();
    update();
}

void ClipboardNotchView::followResult()
{
    const std::optional<ClipboardItem> item = m_shown ? selectedItem() : std::nullopt;
    const ClipboardSuggestion* suggestion =
        item && !isSample(item->id) ? m_suggestions.suggestion(item->fingerprint) : nullptr;
    m_pulse.setActive(suggestion && suggestion->busyAction && state() == State::Items);
    const std::optional<ClipboardResultPanel::Content> panel = m_shown ? resultPanel() : std::nullopt;
    if (!panel || panel->event) {
        m_resultText->hide();
        return;
    }
    m_resultText->setContent(panel->text, ClipboardResultPanel::textFont(*panel),
                             ClipboardResultPanel::textColor(*panel));
    m_resultText->setGeometry(ClipboardResultPanel::bodyRect(resultPanelRect(), *panel).toAlignedRect());
    m_resultText->show();
}

void ClipboardNotchView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeStrip();
    clampOffset();
    followEdgeFades();
    followResult();
}

void ClipboardNotchView::noteCardItem()
{
    followResult();
    const std::optional<ClipboardItem> item = m_shown ? selectedItem() : std::nullopt;
    const std::optional<size_t> fingerprint = item ? std::optional(item->fingerprint) : std::nullopt;
    if (fingerprint == m_cardFingerprint)
        return;
    m_cardFingerprint = fingerprint;
    if (item)
        m_suggestions.itemAppeared(*item, isSample(item->id));
}

void ClipboardNotchView::handleFocusRequest()
{
    const std::optional<size_t> request = m_suggestions.focusRequest();
    if (!request)
        return;
    for (const ClipboardItem& item : visibleItems()) {
        if (item.fingerprint == *request) {
            m_focusedID = item.id;
            m_suggestions.setFocusRequest(std::nullopt);
            return;
        }
    }
}

void ClipboardNotchView::setHoveredRow(std::optional<int> row)
{
    if (row == m_hoveredRow)
        return;
    m_hoveredRow = row;
    // Entering a row focuses its item; leaving the list keeps the focus.
    if (row)
        m_focusedID = visibleItems().at(*row).id;
    followRowLooks();
    followCardItem();
    noteCardItem();
    update();
}

void ClipboardNotchView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // A held button looks pressed only while the pointer stays on what it pressed.
    if (m_pressPoint && m_pressTarget)
        m_press.setPressed(sameClickTarget(*m_pressPoint, point));
    setHoveredRow(rowAt(point));
    // The page sees the pointer only off the strip: no colour is under it.
    if (m_previewedColor) {
        m_previewedColor.reset();
        update();
    }
    const bool clear = showsClearButton() && clearButtonRect().contains(point);
    const bool card = (state() == State::Items || state() == State::Colors) && cardRect().contains(point);
    std::optional<qsizetype> chip;
    const QList<QRectF> chips = card ? chipRects() : QList<QRectF>{};
    for (qsizetype i = 0; i < chips.size(); ++i)
        if (chips.at(i).contains(point))
            chip = i;
    std::optional<ClipboardResultPanel::Button> panelButton;
    if (const auto panel = card ? resultPanel() : std::nullopt)
        panelButton = ClipboardResultPanel::buttonAt(resultPanelRect(), *panel, point);
    if (clear != m_clearHovered || card != m_cardHovered || chip != m_hoveredChip ||
        panelButton != m_hoveredPanelButton) {
        m_clearHovered = clear;
        m_cardHovered = card;
        m_hoveredChip = chip;
        m_hoveredPanelButton = panelButton;
        followClearButton();
        update();
    }
}

std::optional<ClipboardNotchView::PressTarget> ClipboardNotchView::pressTargetAt(const QPointF& point) const
{
    using Kind = PressTarget::Kind;
    const State shown = state();
    if (shown == State::Items && showsClearButton() && clearButtonRect().contains(point))
        return PressTarget{Kind::Clear, {}};
    if (const auto row = rowAt(point)) {
        const ClipboardItem& item = visibleItems().at(*row);
        const bool pinShown = item.isPinned || m_hoveredRow == row;
        return PressTarget{pinShown && pinRect(*row).contains(point) ? Kind::Pin : Kind::Row, item.id};
    }
    // The card is one button while it shows its item; a result panel and the chips have buttons of their own.
    if (shown == State::Items && cardRect().contains(point) && !resultPanel()) {
        for (const QRectF& chip : chipRects())
            if (chip.contains(point))
                return std::nullopt;
        return PressTarget{Kind::Card, {}};
    }
    return std::nullopt;
}

bool ClipboardNotchView::sameClickTarget(const QPointF& press, const QPointF& release) const
{
    const auto indexAt = [](const QList<QRectF>& rects, const QPointF& point) -> std::optional<qsizetype> {
        for (qsizetype i = 0; i < rects.size(); ++i)
            if (rects.at(i).contains(point))
                return i;
        return std::nullopt;
    };
    const QList<QRectF> swatches = swatchRects();
    const QList<QRectF> chips = chipRects();
    const auto panel = resultPanel();
    const auto panelButtonAt = [&](const QPointF& point) {
        return panel ? ClipboardResultPanel::buttonAt(resultPanelRect(), *panel, point) : std::nullopt;
    };
    return pressTargetAt(press) == pressTargetAt(release) &&
           indexAt(swatches, press) == indexAt(swatches, release) &&
           indexAt(chips, press) == indexAt(chips, release) &&
           panelButtonAt(press) == panelButtonAt(release) &&
           cardRect().contains(press) == cardRect().contains(release);
}

void ClipboardNotchView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPoint = event->position();
    const std::optional<PressTarget> target = pressTargetAt(event->position());
    if (target != m_pressTarget) {
        // Another button: the one still easing back jumps to rest.
        m_press.setPressed(false);
        m_press.finish();
        m_pressTarget = target;
    }
    m_press.setPressed(target.has_value());
}

void ClipboardNotchView::leaveEvent(QEvent* event)
{
    setHoveredRow(std::nullopt);
    m_previewedColor.reset();
    m_clearHovered = m_cardHovered = false;
    m_hoveredChip.reset();
    m_hoveredPanelButton.reset();
    followClearButton();
    update();
    QWidget::leaveEvent(event);
}

QList<ClipboardNotchView::Control> ClipboardNotchView::controls() const
{
    QList<Control> controls;
    if (state() == State::Colors) {
        if (selectedColor())
            controls.append({Control::Kind::Card, 0});
        return controls;
    }
    if (state() != State::Items)
        return controls;
    if (showsClearButton())
        controls.append({Control::Kind::Clear, 0});
    const std::optional<ClipboardItem> item = selectedItem();
    const bool acts = item && !isSample(item->id);
    if (const auto panel = resultPanel()) {
        for (int i = 0; i <= panel->buttons.size(); ++i)
            controls.append({Control::Kind::PanelButton, i});
    } else if (acts) {
        controls.append({Control::Kind::Card, 0});
    }
    if (acts)
        for (int i = 0; i < chipRects().size(); ++i)
            controls.append({Control::Kind::Chip, i});
    const QList<ClipboardItem> items = visibleItems();
    for (int i = 0; i < items.size(); ++i) {
        controls.append({Control::Kind::Row, i});
        if (!isSample(items.at(i).id))
            controls.append({Control::Kind::Pin, i});
    }
    return controls;
}

QString ClipboardNotchView::controlName(const Control& control) const
{
    const QList<ClipboardItem> items = visibleItems();
    switch (control.kind) {
    case Control::Kind::Clear:
        return tr("Clear");
    case Control::Kind::Card:
        if (state() == State::Colors)
            return m_colors.text && selectedColor() ? m_colors.text(selectedColor()->color) : QString();
        return selectedItem()
                   ? selectedItem()->kindLabel() + QStringLiteral(", ") + selectedItem()->rowTitle()
                   : QString();
    case Control::Kind::PanelButton: {
        const auto panel = resultPanel();
        if (!panel)
            return {};
        return ClipboardResultPanel::buttonTitle(control.index == 0
                                                     ? ClipboardResultPanel::Button::Close
                                                     : panel->buttons.value(control.index - 1));
    }
    case Control::Kind::Chip:
        return control.index < chipActions().size() ? ClipboardActions::title(chipActions().at(control.index))
                                                    : QString();
    case Control::Kind::Row: {
        if (control.index >= items.size())
            return {};
        // Its kind, its title and its age (the age even while the row says "Copied"), and whether it is
        // pinned.
        const ClipboardItem& item = items.at(control.index);
        QString name =
            QStringList{item.kindLabel(), item.rowTitle(), ClipboardItem::ageText(item.date, m_clock.now())}
                .join(QStringLiteral(", "));
        if (item.isPinned)
            name += tr(", pinned");
        return name;
    }
    case Control::Kind::Pin: {
        // Named with its row, so that a list of pins reads apart.
        if (control.index >= items.size())
            return {};
        const ClipboardItem& item = items.at(control.index);
        return item.isPinned ? tr("Unpin “%1”").arg(item.title()) : tr("Pin “%1”").arg(item.title());
    }
    }
    return {};
}

QString ClipboardNotchView::controlHint(const Control& control) const
{
    if (state() != State::Items)
        return {};
    switch (control.kind) {
    case Control::Kind::Card:
    case Control::Kind::Row:
        return tr("Copies it to the clipboard");
    case Control::Kind::Chip:
        return control.index < chipActions().size() &&
                       chipActions().at(control.index) == ClipboardAction::TextFromImage
                   ? ClipboardItemPainter::textFromImageHint()
                   : QString();
    case Control::Kind::PanelButton: {
        const auto panel = resultPanel();
        if (!panel || control.index == 0)
            return {};
        switch (panel->buttons.value(control.index - 1)) {
        case ClipboardResultPanel::Button::Copy:
            return tr("Copies it to the clipboard as a new item");
        case ClipboardResultPanel::Button::Add:
            return tr("Adds the event to your default calendar");
        default:
            return {};
        }
    }
    default:
        return {};
    }
}

QString ClipboardNotchView::controlValue(const Control& control) const
{
    if (control.kind != Control::Kind::Chip || control.index >= chipActions().size())
        return {};
    return chipStates().busy == chipActions().at(control.index) ? tr("In progress") : QString();
}

std::optional<bool> ClipboardNotchView::controlSelected(const Control& control) const
{
    if (control.kind != Control::Kind::Chip)
        return std::nullopt;
    return control.index < chipActions().size() && chipStates().active == chipActions().at(control.index);
}

bool ClipboardNotchView::controlEnabled(const Control& control) const
{
    if (control.kind != Control::Kind::Chip || control.index >= chipActions().size())
        return true;
    // While one action runs the other chips wait; the running one stays as it is.
    const std::optional<ClipboardAction> busy = chipStates().busy;
    return !busy || *busy == chipActions().at(control.index);
}

QString ClipboardNotchView::controlToolTip(const Control& control) const
{
    const QList<ClipboardItem> items = visibleItems();
    switch (control.kind) {
    case Control::Kind::Clear:
        return tr("Clear everything but pinned items");
    case Control::Kind::Card:
        return state() == State::Items ? tr("Copy") : QString();
    case Control::Kind::Row:
        return tr("Copy");
    case Control::Kind::Pin:
        if (control.index >= items.size())
            return {};
        return items.at(control.index).isPinned ? tr("Unpin") : tr("Pin to the top");
    case Control::Kind::Chip:
        if (const QString hint = controlHint(control); !hint.isEmpty())
            return hint;
        return controlName(control);
    case Control::Kind::PanelButton:
        return control.index == 0 ? controlName(control) : QString();
    }
    return {};
}

std::optional<ClipboardNotchView::Control> ClipboardNotchView::controlAt(const QPointF& point) const
{
    // A pin lies over its row: it is asked first.
    const QList<Control> shown = controls();
    for (const Control::Kind kind : {Control::Kind::Pin, Control::Kind::Clear, Control::Kind::PanelButton,
                                     Control::Kind::Chip, Control::Kind::Row, Control::Kind::Card}) {
        for (const Control& control : shown) {
            if (control.kind != kind || !controlRect(control).contains(point))
                continue;
            // A pin shows only on a pinned copy or the row under the pointer.
            if (kind == Control::Kind::Pin) {
                const QList<ClipboardItem> items = visibleItems();
                if (control.index >= items.size() ||
                    !(items.at(control.index).isPinned || m_hoveredRow == control.index))
                    continue;
            }
            return control;
        }
    }
    return std::nullopt;
}

bool ClipboardNotchView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const auto control = controlAt(help->pos());
        const QString tip = control ? controlToolTip(*control) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, controlRect(*control).toAlignedRect());
        }
        return true;
    }
    return QWidget::event(event);
}

QRectF ClipboardNotchView::controlRect(const Control& control) const
{
    switch (control.kind) {
    case Control::Kind::Clear:
        return clearButtonRect();
    case Control::Kind::Card:
        return cardRect();
    case Control::Kind::PanelButton: {
        const auto panel = resultPanel();
        if (!panel)
            return {};
        if (control.index == 0)
            return ClipboardResultPanel::closeRect(resultPanelRect());
        return ClipboardResultPanel::buttonRects(resultPanelRect(), *panel).value(control.index - 1);
    }
    case Control::Kind::Chip:
        return chipRects().value(control.index);
    case Control::Kind::Row:
        return rowRect(control.index);
    case Control::Kind::Pin:
        return pinRect(control.index);
    }
    return {};
}

void ClipboardNotchView::pressControl(const Control& control)
{
    // Only what the page lists now: a press from a list read before a change does nothing.
    if (!controls().contains(control))
        return;
    const QList<ClipboardItem> items = visibleItems();
    const std::optional<ClipboardItem> item = selectedItem();
    switch (control.kind) {
    case Control::Kind::Clear:
        m_history.clearUnpinned();
        break;
    case Control::Kind::Card:
        if (state() == State::Colors) {
            if (const auto color = selectedColor())
                copyColor(color->color);
        } else if (item) {
            m_history.copy(*item);
        }
        break;
    case Control::Kind::PanelButton:
        if (const auto panel = resultPanel())
            pressPanelButton(control.index == 0 ? ClipboardResultPanel::Button::Close
                                                : panel->buttons.at(control.index - 1));
        break;
    case Control::Kind::Chip:
        if (item)
            m_suggestions.perform(*item, chipActions().at(control.index));
        break;
    case Control::Kind::Row:
        if (!isSample(items.at(control.index).id))
            m_history.copy(items.at(control.index));
        break;
    case Control::Kind::Pin:
        m_history.togglePin(items.at(control.index).id);
        break;
    }
}

void ClipboardNotchView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press.setPressed(false);
    const QPointF point = event->position();
    const std::optional<QPointF> pressed = std::exchange(m_pressPoint, std::nullopt);
    if (!pressed || !sameClickTarget(*pressed, point))
        return;
    if (state() == State::Colors) {
        if (const auto color = selectedColor(); color && cardRect().contains(point))
            copyColor(color->color);
        return;
    }
    if (state() != State::Items)
        return;
    if (showsClearButton() && clearButtonRect().contains(point)) {
        m_history.clearUnpinned();
        return;
    }
    // The tour's samples are only shown: nothing is copied, pinned or run for them.
    if (const auto row = rowAt(point)) {
        const ClipboardItem item = visibleItems().at(*row);
        const bool pinShown = item.isPinned || m_hoveredRow == row;
        if (isSample(item.id))
            return;
        if (pinShown && pinRect(*row).contains(point))
            m_history.togglePin(item.id);
        else
            m_history.copy(item);
        return;
    }
    const QList<QRectF> chips = chipRects();
    for (qsizetype i = 0; i < chips.size(); ++i)
        if (chips.at(i).contains(point)) {
            if (const auto item = selectedItem(); item && !isSample(item->id))
                m_suggestions.perform(*item, chipActions().at(i));
            return;
        }
    // A shown result takes the card's clicks: only its buttons act.
    if (const auto panel = resultPanel()) {
        if (const auto button = ClipboardResultPanel::buttonAt(resultPanelRect(), *panel, point))
            pressPanelButton(*button);
        return;
    }
    if (cardRect().contains(point))
        if (const auto item = selectedItem(); item && !isSample(item->id))
            m_history.copy(*item);
}

void ClipboardNotchView::wheelEvent(QWheelEvent* event)
{
    if (state() != State::Items)
        return;
    const qreal before = m_offset;
    const QPoint pixels = event->pixelDelta();
    m_offset -= pixels.isNull() ? event->angleDelta().y() / 120.0 * kRowHeight : pixels.y();
    clampOffset();
    if (m_offset != before) {
        setHoveredRow(rowAt(event->position()));
        followEdgeFades();
        update();
    }
    event->accept();
}

void ClipboardNotchView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // The hidden state is right from the first frame, not from the next look at the clipboard.
        m_screenShare.poll(m_clock.now());
        m_suggestions.pageAppeared();
        handleFocusRequest();
    }
    m_ageTimer.start();
    noteCardItem();
}

void ClipboardNotchView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_ageTimer.stop();
    // Nothing moves unseen: a hidden page shows its end state when it comes back.
    for (FrameTween* tween : {m_listTween.get(), m_stateTween.get(), m_cardTween.get()})
        if (tween)
            tween->finish();
    for (Fader* fader : {m_topFade.get(), m_bottomFade.get()})
        if (fader)
            fader->finish();
    if (m_count)
        m_count->finish();
    m_press.setPressed(false);
    m_press.finish();
    m_pressPoint.reset();
    m_rowMotion.finish();
    for (Fader* fader : {m_clearPresence.get(), m_clearHover.get()})
        if (fader)
            fader->finish();
    if (m_shown) {
        m_shown = false;
        m_suggestions.pageDisappeared();
    }
    m_cardFingerprint.reset();
    followResult();
}

QRectF ClipboardNotchView::headerRect() const
{
    return QRectF(kPaddingX + kCardWidth + kColumnSpacing + 8, kPaddingY, 200, kHeaderHeight);
}

void ClipboardNotchView::paintHeader(QPainter& painter, int count)
{
    QFont font = notchBannerFont(10, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    font.setCapitalization(QFont::AllUppercase);
    const QRectF header = headerRect();
    painter.setFont(font);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.4f));
    const QString recent = tr("Recent");
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, recent);
    if (count > 0) {
        const qreal recentWidth = QFontMetricsF(font).horizontalAdvance(recent);
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.26f));
        const QRectF place = header.adjusted(recentWidth + 6, 0, 0, 0);
        if (m_count && !m_count->text().isEmpty()) {
            painter.save();
            painter.setClipRect(place);
            m_count->paint(painter, place, Qt::AlignLeft, DigitWidths::tabular);
            painter.restore();
        } else {
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, QLocale().toString(count));
        }
    }
    paintStrip(painter);
    if (const double alpha = clearButtonAlpha(); alpha > 0) {
        const QRectF clear = clearButtonRect();
        painter.save();
        if (m_pressTarget == PressTarget{PressTarget::Kind::Clear, {}})
            m_press.apply(painter, clear);
        painter.setFont(notchBannerFont(11, QFont::Medium));
        painter.setPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(alpha)));
        painter.drawText(clear, Qt::AlignCenter, tr("Clear"));
        painter.restore();
    }
}

QString ClipboardNotchView::stripNote() const
{
    return m_strip && m_strip->confirmed() && state() == State::Items && !swatchRects().isEmpty()
               ? tr("Copied")
               : QString();
}

void ClipboardNotchView::paintStrip(QPainter& painter)
{
    // The dots are the strip's own; the page writes "Copied" beside them.
    const QList<QRectF> rects = swatchRects();
    painter.save();
    if (const QString note = stripNote(); !note.isEmpty() && !rects.isEmpty()) {
        const QFont font = notchBannerFont(11, QFont::Medium);
        const qreal width = QFontMetricsF(font).horizontalAdvance(note) + 2;
        const QRectF first = rects.first();
        painter.setFont(font);
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.8f));
        painter.drawText(QRectF(first.left() - 6 - width, first.center().y() - 8, width, 16),
                         Qt::AlignRight | Qt::AlignVCenter, note);
    }
    painter.restore();
}

void ClipboardNotchView::paintColorState(QPainter& painter)
{
    if (const auto color = selectedColor())
        ClipboardItemPainter::paintCard(
            painter, cardRect(), colorItem(color->color), QString(),
            (m_confirmedColor == color->color || !m_confirmedColor) ? colorConfirmation() : 0, m_cardHovered);
    paintHeader(painter, 0);
    QFont font = notchBannerFont(12, QFont::Medium);
    painter.setFont(font);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.45f));
    const QRectF list = listRect();
    painter.drawText(QRectF(list.left() + 8, list.top(), list.width() - 16, kRowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Nothing copied yet"));
}

void ClipboardNotchView::paintRows(QPainter& painter, const QList<ClipboardItem>& items)
{
    const QRectF list = listRect();
    // Rows fade out in a 12-point band at an edge beyond which more rows lie.
    QImage layer(list.size().toSize() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(devicePixelRatioF());
    layer.fill(Qt::transparent);
    {
        QPainter rows(&layer);
        rows.translate(-list.topLeft());
        const QDateTime now = m_clock.now();
        const std::optional<ClipboardItem> selected = selectedItem();
        const std::optional<QUuid> confirmed = m_history.confirmedItemID();
        for (const Leaving& row : std::as_const(m_leaving)) {
            rows.setOpacity(1 - std::clamp(m_listProgress, 0.0, 1.0));
            const QRectF rect(list.left(), list.top() - m_offset + row.top, list.width(), kRowHeight);
            ClipboardItemPainter::RowLook look;
            look.age = ClipboardItem::ageText(row.item.date, now);
            ClipboardItemPainter::paintRow(rows, rect, row.item, look);
        }
        for (int i = 0; i < items.size(); ++i) {
            QRectF rect = rowRect(i);
            rect.moveTop(list.top() - m_offset + animatedTop(items[i].id, i * kRowHeight));
            if (rect.bottom() < list.top() || rect.top() > list.bottom())
                continue;
            const QUuid& id = items[i].id;
            rows.save();
            rows.setOpacity(arrivingOpacity(id));
            // An arriving row grows from its top edge.
            const qreal arriving = arrivingScale(id);
            rows.translate(rect.center().x(), rect.top());
            rows.scale(arriving, arriving);
            rows.translate(-rect.center().x(), -rect.top());
            ClipboardItemPainter::RowLook look;
            look.age = ClipboardItem::ageText(items[i].date, now);
            look.isConfirmed = confirmed == id;
            look.isFocused = selected && selected->id == id;
            look.isHovered = m_hoveredRow == i;
            const ClipboardRowMotion::Look motion = m_rowMotion.look(id);
            look.hover = motion.hover;
            look.confirm = motion.confirm;
            look.pin = motion.pin;
            if (m_pressTarget == PressTarget{PressTarget::Kind::Row, id})
                m_press.apply(rows, rect);
            if (m_pressTarget == PressTarget{PressTarget::Kind::Pin, id}) {
                look.pinScale = m_press.scale();
                look.pinOpacity = m_press.opacity();
            }
            ClipboardItemPainter::paintRow(rows, rect, items[i], look);
            rows.restore();
        }
        rows.setOpacity(1);
        const double top = std::clamp(topFade(), 0.0, 1.0);
        const double bottom = std::clamp(bottomFade(), 0.0, 1.0);
        if (top > 0 || bottom > 0) {
            const qreal band = list.height() > 1 ? std::min(kFade / list.height(), 0.5) : 0.5;
            QLinearGradient mask(list.topLeft(), list.bottomLeft());
            mask.setColorAt(0, QColor(0, 0, 0, qRound(255 * (1 - top))));
            mask.setColorAt(band, Qt::black);
            mask.setColorAt(1 - band, Qt::black);
            mask.setColorAt(1, QColor(0, 0, 0, qRound(255 * (1 - bottom))));
            rows.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            rows.fillRect(list, mask);
        }
    }
    painter.drawImage(list.topLeft(), layer);
}

namespace {

struct StateTexts {
    QString icon;
    QString title;
    QString body;
};

StateTexts stateTexts(ClipboardNotchView::State state)
{
    if (state == ClipboardNotchView::State::Hidden)
        return {
            QStringLiteral("eye.slash"),
            QCoreApplication::translate("lumrik::ClipboardNotchView", "Hidden while your screen is shared"),
            QCoreApplication::translate("lumrik::ClipboardNotchView",
                                        "Your clipboard comes back when sharing or recording stops.")};
    return {QStringLiteral("doc.on.clipboard"),
            QCoreApplication::translate("lumrik::ClipboardNotchView", "Nothing copied yet"),
            QCoreApplication::translate("lumrik::ClipboardNotchView",
                                        "Text, links, images and files you copy show up here.\nCopies "
                                        "marked as secret are never kept.")};
}

} // namespace

QString ClipboardNotchView::stateText() const
{
    const State shown = state();
    if (shown != State::Hidden && shown != State::Empty)
        return {};
    const StateTexts texts = stateTexts(shown);
    return texts.title + QStringLiteral("\n") + texts.body;
}

void ClipboardNotchView::paintState(QPainter& painter, State state)
{
    const QRectF area = rect().adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    const StateTexts texts = stateTexts(state);
    ClipboardItemPainter::paintState(painter, area, texts.icon, texts.title, texts.body);
}

void ClipboardNotchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(m_stateOpacity);
    const State shown = state();
    if (shown == State::Colors) {
        paintColorState(painter);
        return;
    }
    if (shown != State::Items) {
        paintState(painter, shown);
        return;
    }
    const QList<ClipboardItem> items = visibleItems();
    painter.setOpacity(m_stateOpacity * m_cardOpacity);
    if (const auto item = selectedItem()) {
        const QList<ClipboardAction> actions = chipActions();
        const QList<QRectF> chips = chipRects();
        const ClipboardItemPainter::ChipStates states = chipStates();
        if (const auto panel = resultPanel()) {
            ClipboardItemPainter::paintCardSurface(painter, cardRect(), m_cardHovered);
            ClipboardResultPanel::paint(painter, resultPanelRect(), *panel, m_hoveredPanelButton, false);
        } else {
            painter.save();
            if (m_pressTarget == PressTarget{PressTarget::Kind::Card, {}})
                m_press.apply(painter, cardRect());
            const QString hint = chipHint();
            const qreal hintHeight = ClipboardItemPainter::chipHintHeight(cardRect(), hint);
            ClipboardItemPainter::paintCard(
                painter, cardRect(), *item, ClipboardItem::ageText(item->date, m_clock.now()),
                m_history.confirmedItemID() == item->id ? 1 : 0, m_cardHovered, !chips.isEmpty(), hintHeight);
            if (!chips.isEmpty() && hintHeight > 0)
                ClipboardItemPainter::paintChipHint(
                    painter, ClipboardItemPainter::chipHintRect(cardRect(), *item, hintHeight), hint);
            painter.restore();
        }
        ClipboardItemPainter::paintChips(painter, chips, actions, m_hoveredChip, states);
        if (chips != m_loggedChips && log::app().isDebugEnabled()) {
            // Where the chips are drawn on the screen (journeys click them).
            m_loggedChips = chips;
            for (qsizetype i = 0; i < chips.size(); ++i) {
                const QPoint centre = mapToGlobal(chips.at(i).center().toPoint());
                qCDebug(log::app).noquote() << QStringLiteral("Clipboard chip %1 at %2 %3")
                                                   .arg(ClipboardActions::rawValue(actions.at(i)))
                                                   .arg(centre.x())
                                                   .arg(centre.y());
            }
        }
    }
    painter.setOpacity(m_stateOpacity);
    paintHeader(painter, static_cast<int>(items.size()));
    paintRows(painter, items);
}

} // namespace lumrik
