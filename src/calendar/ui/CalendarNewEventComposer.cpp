/*
 * Lays out, paints and runs the inline form for a new event. Only the title is a real child
 * widget; the heading, buttons, time and message are rectangles computed from the form's width and
 * the span's text. Painting, hit testing, tooltips and the accessibility elements read the same
 * rectangles, so they agree at rest. Mouse clicks and assistive presses meet in activate, which
 * calls cancel or add or goes on to step. Typing and steps change the local copy of the draft
 * first and then report it through edited; show brings state in from outside and opens the form
 * without motion if called while it is hidden.
 */
#include "calendar/ui/CalendarNewEventComposer.h"

#include "calendar/CalendarEventItem.h"
#include "calendar/ui/CalendarPainting.h"
#include "calendar/ui/CalendarPillButtonStyle.h"
#include "calendar/ui/CalendarPressEffect.h"
#include "common/Spring.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/RollingText.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <utility>

namespace lumrik {

namespace {

using Button = CalendarNewEventComposer::Button;

// Each spring is played as a timed tween: settleTime gives the duration and progress the curve.
// The rolling digits and the gliding later button share this one, so they start and finish
// together.
const Spring kStepSpring{CalendarNewEventComposer::kStepResponse, CalendarNewEventComposer::kStepDamping};
const Spring kMessageSpring{CalendarNewEventComposer::kMessageResponse,
                            CalendarNewEventComposer::kMessageDamping};

// The form to assistive technologies: its title field, then its heading, its four painted buttons (each
// pressed as a click presses it) with the time between the two steps, a spin box that the arrow keys and
// its increase and decrease actions step, and the page's message while there is one. The notch's keyboard
// ring reaches the controls in this order.
QAccessibleInterface* composerAccessible(const QString& className, QObject* object)
{
    // Qt tries a factory with the class names along an object's inheritance chain. The exact name
    // match is what makes the static_cast below valid, and nullptr leaves other objects to other
    // factories.
    if (className != QLatin1String("lumrik::CalendarNewEventComposer") || !object || !object->isWidgetType())
        return nullptr;
    // An assistive client may still hold the interface when the form is destroyed. The QPointer
    // turns null then, and the lambdas that use it test it first.
    QPointer<CalendarNewEventComposer> composer(static_cast<CalendarNewEventComposer*>(object));
    const auto shows = [composer] { return composer && composer->isVisible(); };
    std::vector<PaintedElementAccessible::Description> elements;
    PaintedElementAccessible::Description heading;
    heading.role = QAccessible::Heading;
    heading.exists = shows;
    heading.name = [] { return QCoreApplication::translate("CalendarNewEventComposer", "New Event"); };
    heading.rect = [composer] { return composer ? composer->headingRect().toAlignedRect() : QRect(); };
    elements.push_back(std::move(heading));
    const auto button = [composer, shows](Button which) {
        PaintedElementAccessible::Description element;
        element.role = QAccessible::Button;
        element.exists = shows;
        element.name = [which] { return CalendarNewEventComposer::buttonName(which); };
        element.help = [which] { return CalendarNewEventComposer::buttonHelp(which); };
        element.rect = [composer, which] {
            return composer ? composer->buttonRect(which).toAlignedRect() : QRect();
        };
        element.press = [composer, which] {
            if (composer)
                composer->activate(which);
        };
        return element;
    };
    elements.push_back(button(Button::Close));
    elements.push_back(button(Button::Earlier));
    PaintedElementAccessible::Description time;
    time.role = QAccessible::SpinBox;
    time.exists = shows;
    time.name = [] { return CalendarNewEventComposer::timeName(); };
    // What the time reads now ("10:30 – 11:30"): its value, and its description for readers that read no
    // value of an element without numbers.
    time.value = [composer] { return composer ? composer->spanText() : QString(); };
    // Copied after value is assigned; taken any earlier, this would copy an empty function.
    time.help = time.value;
    time.rect = [composer] { return composer ? composer->timeRect().toAlignedRect() : QRect(); };
    const auto step = [composer](int steps) {
        return [composer, steps] {
            if (composer)
                composer->step(steps);
        };
    };
    time.actions = {{[] { return QAccessibleActionInterface::increaseAction(); }, step(1)},
                    {[] { return QAccessibleActionInterface::decreaseAction(); }, step(-1)}};
    time.keyboardFocus = [composer](bool ringed) {
        if (composer)
            composer->setTimeRinged(ringed);
    };
    // The order of these pushes matters: heading 0, close 1, earlier 2, time 3, and 3 is the index
    // kTimeElement hands to tellChanged. Putting an element in front of the time means raising
    // that constant too.
    elements.push_back(std::move(time));
    elements.push_back(button(Button::Later));
    elements.push_back(button(Button::Add));
    PaintedElementAccessible::Description message;
    message.role = QAccessible::StaticText;
    // message() is empty as soon as the message is withdrawn, so this element goes at once, while
    // the text is still painted until its fade ends.
    message.exists = [composer] { return composer && composer->isVisible() && composer->message(); };
    message.name = [composer] { return composer ? composer->message().value_or(QString()) : QString(); };
    message.rect = [composer] { return composer ? composer->messageRect().toAlignedRect() : QRect(); };
    elements.push_back(std::move(message));
    return new PaintedElementsOwner(composer, QAccessible::Grouping, std::move(elements));
}

} // namespace

// Moving reduceMotion out of motion leaves its clock and frames references usable for the
// initialisers that follow. Both faders start at 0, which means no message showing and the later
// button at its resting place. They repaint through the callback given here, while m_span gets its
// repaint callback with each roll in step.
CalendarNewEventComposer::CalendarNewEventComposer(Actions actions, Motion motion, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)), m_reduceMotion(std::move(motion.reduceMotion)),
      m_press(std::make_unique<CalendarPressEffect>(motion.clock, motion.frames, [this] { update(); })),
      m_field(new QLineEdit(this)),
      m_messageOpacity(std::make_unique<Fader>(motion.clock, motion.frames, 0.0, [this] { update(); })),
      m_span(std::make_unique<RollingText>(motion.clock, motion.frames)),
      m_laterShift(std::make_unique<Fader>(motion.clock, motion.frames, 0.0, [this] { update(); }))
{
    // The function-local static installs the factory once, with the first composer built, however
    // many follow.
    static const bool accessible = [] {
        QAccessible::installFactory(&composerAccessible);
        return true;
    }();
    (void)accessible;
    setObjectName(QStringLiteral("CalendarNewEventComposer"));
    setFocusPolicy(Qt::NoFocus);
    m_field->setObjectName(QStringLiteral("CalendarComposerTitle"));
    m_field->setPlaceholderText(QCoreApplication::translate("CalendarNewEventComposer", "Event title"));
    m_field->setFrame(false);
    m_field->setFont(CalendarPainting::typeface(14, QFont::DemiBold));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: rgba(255,255,255,20); color: white;"
                                          " border-radius: 8px; padding: 0 10px; }"));
    m_field->setAccessibleName(QCoreApplication::translate("CalendarNewEventComposer", "Event title"));
    // textEdited fires for the user's edits and not for setText, so the setText in show does not
    // come back through edited as if the user had typed.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_draft.title = text;
        if (m_actions.edited)
            m_actions.edited(m_draft);
    });
    // Return in the field calls the same action as the Add button, without the press feedback.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (m_actions.add)
            m_actions.add();
    });
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
CalendarNewEventComposer::~CalendarNewEventComposer() = default;

// Takes in the outside state but, despite hiding QWidget::show, does not make the widget visible;
// the caller does that. Calls made while the form is hidden count as opening and skip the motions.
void CalendarNewEventComposer::show(const CalendarNewEvent& draft, const std::optional<QString>& message)
{
    const bool opening = !isVisible();
    m_draft = draft;
    // setText moves the cursor to the end, so setting equal text while the user types in the
    // middle of a title would throw the cursor out of place.
    if (m_field->text() != draft.title)
        m_field->setText(draft.title);
    // A start set from outside (the form opening) shows at once; the steps roll.
    if (opening || m_span->text() != spanText())
        m_span->setText(spanText(), std::nullopt, {});
    // An unchanged message on a visible form leaves a running fade alone. Opening goes through
    // even when nothing changed, so that the opacity lands on its target at once.
    if (message != m_message || opening) {
        m_message = message;
        // Only a real message replaces the drawn text. When the message is withdrawn the old words
        // stay, so there is something to fade out.
        if (message)
            m_shownMessage = *message;
        const double target = message ? 1 : 0;
        if (opening)
            m_messageOpacity->jumpTo(target);
        else
            m_messageOpacity->animateTo(target, kMessageSpring.settleTime(),
                                        [](double t) { return kMessageSpring.progress(t); });
    }
    update();
}

double CalendarNewEventComposer::spanRoll() const
{
    return m_span->progress();
}

double CalendarNewEventComposer::messageOpacity() const
{
    return m_messageOpacity->value();
}

// The resting place plus the current shift, used for painting. Hit testing and the accessibility
// elements use laterRect, so a click during the glide is judged by where the button will end up.
QRectF CalendarNewEventComposer::drawnLaterRect() const
{
    return laterRect().translated(m_laterShift->value(), 0);
}

void CalendarNewEventComposer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_field->setGeometry(0, static_cast<int>(kFieldTop), width(), static_cast<int>(kFieldHeight));
}

QRectF CalendarNewEventComposer::closeRect() const
{
    return {width() - 18.0, 0, 18, 18};
}

QRectF CalendarNewEventComposer::earlierRect() const
{
    return {0, kRowTop + 2, 20, 20};
}

// Depends on the span's text, so it moves whenever the draft's start changes. The earlier button
// ends at 20, the text begins at 24 and a gap of 4 follows it: a span 70 wide puts this button at
// 98. The font must match the one paintEvent sets for the span, or the gap comes out wrong.
QRectF CalendarNewEventComposer::laterRect() const
{
    const double spanWidth =
        CalendarPainting::textWidth(spanText(), CalendarPainting::typeface(11.5, QFont::Medium));
    return {24 + spanWidth + 4, kRowTop + 2, 20, 20};
}

QRectF CalendarNewEventComposer::addRect() const
{
    const double pillWidth = CalendarPillButtonStyle::width(
        QCoreApplication::translate("CalendarNewEventComposer", "Add"), CalendarPainting::Glyph::Plus);
    return {width() - pillWidth, kRowTop, pillWidth, kRowHeight};
}

QRectF CalendarNewEventComposer::headingRect() const
{
    return {0, 0, width() - 24.0, 18};
}

// Works back from the later button to the text's own width: with that button at 98, 98 - 4 - 24
// gives 70.
QRectF CalendarNewEventComposer::timeRect() const
{
    return {24, kRowTop, laterRect().left() - 4 - 24, kRowHeight};
}

// The line starts 8 below the row, at 62 + 24 + 8 = 94, and ends at 126. The form has to be at
// least that tall for the whole message area to show.
QRectF CalendarNewEventComposer::messageRect() const
{
    return {0, kRowTop + kRowHeight + 8, static_cast<double>(width()), 32};
}

QString CalendarNewEventComposer::timeName()
{
    return QCoreApplication::translate("CalendarNewEventComposer", "Time");
}

// Only stores the flag that timeHasRing reports. Nothing painted here depends on it, so no repaint
// is asked for.
void CalendarNewEventComposer::setTimeRinged(bool ringed)
{
    m_timeRinged = ringed;
}

// Arrow keys, assistive actions and the two step buttons share this path. The draft changes before
// the text and the geometry are read again, since spanText and laterRect both derive from it.
void CalendarNewEventComposer::step(int steps)
{
    if (steps == 0)
        return;
    // Taken before the draft changes, and from the drawn place, so that a second step during a
    // glide carries on from where the button is seen.
    const double laterBefore = drawnLaterRect().left();
    m_draft = m_draft.stepped(steps);
    // The digits roll up (whichever way the step went) and the later step glides to the span's new end.
    const bool reduce = m_reduceMotion && m_reduceMotion();
    // Left empty under reduced motion, which makes the text change at once, as in show.
    std::optional<TweenMotion> roll;
    if (!reduce)
        roll = TweenMotion{kStepSpring.settleTime(), [](double t) { return kStepSpring.progress(t); }};
    m_span->setText(spanText(), roll, [this] { update(); });
    // Offsets the button so that it does not jump when its resting place moves. Drawn at 98 with a
    // new resting place of 104, it gets a shift of -6, is still drawn at 98, and glides to 0.
    // Under reduced motion the shift is 0 from the start, so the animation below has no distance
    // to cover.
    m_laterShift->jumpTo(reduce ? 0 : laterBefore - laterRect().left());
    m_laterShift->animateTo(0, kStepSpring.settleTime(), [](double t) { return kStepSpring.progress(t); });
    // The listener may answer by calling show with this same draft. The span already holds the new
    // text by now, so show leaves the roll running. The widget must outlive this call, because the
    // lines below still use it.
    if (m_actions.edited)
        m_actions.edited(m_draft);
    update();
    // The time's description is what it reads: a reader that follows it hears the new time.
    PaintedElementsOwner::tellChanged(this, kTimeElement, QAccessible::DescriptionChanged);
}

QString CalendarNewEventComposer::spanText() const
{
    // The hour ahead as the locale writes an interval of hours and minutes (no seconds).
    CalendarEventItem span;
    span.start = m_draft.start;
    span.end = m_draft.start.addSecs(CalendarNewEvent::kLengthSeconds);
    return span.timeText(QLocale());
}

// Draws from m_draft, the faders and the press effect, and changes none of them. The braces end
// each button's Look before the next element is drawn, so one button's press feedback does not
// carry over to its neighbour.
void CalendarNewEventComposer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    using namespace CalendarPainting;
    const QColor header = white(0.5);
    NotchSymbol::paint(painter, QRectF(0, 0, 14, 18), QStringLiteral("calendar.badge.plus"), header, 10.5);
    QFont headerFont = typeface(10, QFont::Bold);
    headerFont.setCapitalization(QFont::AllUppercase);
    headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    drawText(painter, QRectF(20, 0, width() - 44, 18),
             QCoreApplication::translate("CalendarNewEventComposer", "New Event"), headerFont, header);
    using Look = CalendarPressEffect::Look;
    {
        const Look look(painter, *m_press, static_cast<int>(Button::Close), closeRect());
        drawCloseButton(painter, closeRect(), false);
    }
    {
        const Look look(painter, *m_press, static_cast<int>(Button::Earlier), earlierRect());
        drawGlyph(painter, earlierRect(), Glyph::ChevronBack, white(0.7), white(0.1));
    }
    {
        painter.save();
        painter.setFont(typeface(11.5, QFont::Medium));
        painter.setPen(white(0.78));
        // The width follows the drawn later button, so the digits keep their gap of 4 from it
        // during the glide. The lower bound of 0 prevents a negative width.
        m_span->paint(painter,
                      QRectF(24, kRowTop, std::max(drawnLaterRect().left() - 4 - 24, 0.0), kRowHeight),
                      Qt::AlignLeft);
        painter.restore();
    }
    {
        const Look look(painter, *m_press, static_cast<int>(Button::Later), drawnLaterRect());
        drawGlyph(painter, drawnLaterRect(), Glyph::ChevronForward, white(0.7), white(0.1));
    }
    {
        const Look look(painter, *m_press, static_cast<int>(Button::Add), addRect());
        CalendarPillButtonStyle::paint(
            painter, addRect(), QCoreApplication::translate("CalendarNewEventComposer", "Add"), Glyph::Plus);
    }

    // The opacity is held to the range 0 to 1, and a message that has faded out completely is not
    // drawn at all.
    if (const double shown = std::clamp(m_messageOpacity->value(), 0.0, 1.0); shown > 0) {
        painter.save();
        painter.setOpacity(shown);
        painter.setFont(typeface(11, QFont::Medium));
        painter.setPen(softRed());
        painter.drawText(messageRect(), Qt::TextWordWrap | Qt::AlignLeft, m_shownMessage);
        painter.restore();
    }
}

std::optional<CalendarNewEventComposer::Button> CalendarNewEventComposer::buttonAt(const QPointF& point) const
{
    if (closeRect().contains(point))
        return Button::Close;
    if (earlierRect().contains(point))
        return Button::Earlier;
    if (laterRect().contains(point))
        return Button::Later;
    if (addRect().contains(point))
        return Button::Add;
    return std::nullopt;
}

// m_pressStart alone is not enough: the button counts as pressed only while the press effect also
// holds a press.
std::optional<CalendarNewEventComposer::Button> CalendarNewEventComposer::pressedButton() const
{
    return m_press->pressed() ? m_pressStart : std::nullopt;
}

double CalendarNewEventComposer::buttonScale(Button button) const
{
    return m_press->scale(static_cast<int>(button));
}

double CalendarNewEventComposer::buttonOpacity(Button button) const
{
    return m_press->opacity(static_cast<int>(button));
}

void CalendarNewEventComposer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressStart = buttonAt(event->position());
    if (m_pressStart)
        m_press->press(static_cast<int>(*m_pressStart), m_reduceMotion && m_reduceMotion());
}

void CalendarNewEventComposer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Comes before the tests below, so the feedback ends even when the pointer was dragged off the
    // button and no click follows.
    m_press->release();
    // Emptied before activate runs, because the action may hide the form or call back into it, and
    // no stale press should remain by then.
    const std::optional<Button> started = std::exchange(m_pressStart, std::nullopt);
    // A click acts only on the button it began on.
    if (!started || buttonAt(event->position()) != started)
        return;
    activate(*started);
}

QRectF CalendarNewEventComposer::buttonRect(Button button) const
{
    switch (button) {
    case Button::Close:
        return closeRect();
    case Button::Earlier:
        return earlierRect();
    case Button::Later:
        return laterRect();
    case Button::Add:
        return addRect();
    }
    return {};
}

QString CalendarNewEventComposer::buttonName(Button button)
{
    switch (button) {
    case Button::Close:
        return QCoreApplication::translate("CalendarNewEventComposer", "Cancel");
    case Button::Earlier:
        return QCoreApplication::translate("CalendarNewEventComposer", "15 minutes earlier");
    case Button::Later:
        return QCoreApplication::translate("CalendarNewEventComposer", "15 minutes later");
    case Button::Add:
        return QCoreApplication::translate("CalendarNewEventComposer", "Add");
    }
    return {};
}

// Only Add has a text of its own. The others repeat their name, so the close button's tooltip
// reads "Cancel".
QString CalendarNewEventComposer::buttonHelp(Button button)
{
    if (button == Button::Add)
        return QCoreApplication::translate("CalendarNewEventComposer",
                                           "Adds the event to your default calendar");
    return buttonName(button);
}

bool CalendarNewEventComposer::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<Button> button = buttonAt(help->pos()))
            QToolTip::showText(help->globalPos(), buttonHelp(*button), this);
        else
            QToolTip::hideText();
        // Handled even with no button under the pointer; the tooltip left by a button has just
        // been hidden in that case.
        return true;
    }
    return QWidget::event(event);
}

// Cancel and add may be unset and are then skipped. Nothing here touches the form after its
// callback returns, so those two may close it.
void CalendarNewEventComposer::activate(Button button)
{
    switch (button) {
    case Button::Close:
        if (m_actions.cancel)
            m_actions.cancel();
        break;
    case Button::Earlier:
    case Button::Later:
        step(button == Button::Earlier ? -1 : 1);
        break;
    case Button::Add:
        if (m_actions.add)
            m_actions.add();
        break;
    }
}

// A form hidden during a press may not see the release. Clearing the press and the ring here keeps
// the next opening from starting with either still set.
void CalendarNewEventComposer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_press->release();
    m_pressStart.reset();
    m_timeRinged = false;
}

} // namespace lumrik
