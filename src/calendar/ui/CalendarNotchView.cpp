/*
 * Switches the calendar's notch page between the agenda, a child widget filling the view, and a
 * painted prompt with at most one button. showsAgenda makes that choice, and painting, hit testing
 * and the accessible button all follow it. Changes in access or in the tour arrive through the
 * observer and composer changes through a signal; both end in showAgendaOrPrompt. A completed
 * click or an assistive press on the prompt's button asks the calendar service for access.
 */
#include "calendar/ui/CalendarNotchView.h"

#include "calendar/CalendarPageGeometry.h"
#include "calendar/ui/CalendarAgendaPage.h"
#include "calendar/ui/CalendarPainting.h"
#include "calendar/ui/CalendarPillButtonStyle.h"
#include "calendar/ui/CalendarPressEffect.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "notch/NotchTourSamples.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace lumrik {

namespace {

// With room for the full text the prompt is 52 + 16 + 320 = 388 wide. In a view 600 wide it starts
// at 106 and its text at 174.
constexpr double kBadge = 52, kPromptSpacing = 16, kPromptTextWidth = 320;
// The prompt's one button, as the press feedback names it.
constexpr int kPromptButton = 0;

// The page to assistive technologies: the agenda while it shows, else the prompt's button.
QAccessibleInterface* viewAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::CalendarNotchView") || !object || !object->isWidgetType())
        return nullptr;
    QPointer<CalendarNotchView> view(static_cast<CalendarNotchView*>(object));
    PaintedElementAccessible::Description button;
    // An empty rectangle stands for no button, either because the agenda shows or because the
    // access state offers none.
    button.exists = [view] { return view && !view->promptButtonRect().isEmpty(); };
    button.name = [view] {
        return view ? CalendarNotchView::buttonTitle(view->access()).value_or(QString()) : QString();
    };
    button.rect = [view] { return view ? view->promptButtonRect().toAlignedRect() : QRect(); };
    button.press = [view] {
        // Tested again at the press, since the prompt may have gone after the client last looked
        // at the element.
        if (view && !view->promptButtonRect().isEmpty())
            view->pressPromptButton();
    };
    return new SinglePaintedElementOwner(view, QAccessible::Pane, std::move(button));
}

} // namespace

// The agenda is created in the initialiser list because follow and the signal below both lead to
// showAgendaOrPrompt, which uses it.
CalendarNotchView::CalendarNotchView(double width, double height, Services services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_agenda(new CalendarAgendaPage({services.calendar, services.defaults, services.clock, services.frames,
                                       services.announcer, services.tour, services.samples,
                                       services.calendarSystem, services.reduceMotion},
                                      this)),
      m_press(std::make_unique<CalendarPressEffect>(services.clock, services.frames, [this] { update(); }))
{
    static const bool accessible = [] {
        QAccessible::installFactory(&viewAccessible);
        return true;
    }();
    (void)accessible;
    setObjectName(QStringLiteral("CalendarNotchView"));
    setFocusPolicy(Qt::NoFocus);
    resize(static_cast<int>(width), static_cast<int>(height));
    // Both values are read and dropped so that the observer sees each of them. showsAgenda stops
    // at its first true condition, so with access granted it would not reach the tour.
    m_observer.follow([this] {
        m_services.calendar.access();
        m_services.tour.isActive();
        showAgendaOrPrompt();
    });
    // Composing is not among the observed reads above, so its changes come by signal. This is what
    // brings up the prompt once a composer that held the agenda open has closed.
    connect(m_agenda, &CalendarAgendaPage::composingChanged, this, &CalendarNotchView::showAgendaOrPrompt);
}

// The repaint is needed even when the visibility stays the same: going from not determined to
// denied changes the prompt's words, symbol and button.
void CalendarNotchView::showAgendaOrPrompt()
{
    m_agenda->setVisible(showsAgenda());
    update();
}

// The agenda is a child that the QWidget base destroys after this class's own members are gone, so
// a late signal would reach a half-destroyed view.
CalendarNotchView::~CalendarNotchView()
{
    // Closing the window below hides the agenda, which may close its composer: nobody here listens then.
    disconnect(m_agenda, nullptr, this, nullptr);
}

bool CalendarNotchView::showsAgenda() const
{
    // An open composer keeps the agenda until it closes: an add refused because the folders can no
    // longer be read keeps the title, the start and the composer's message in view; the prompt follows.
    return m_services.calendar.access() == CalendarAccess::Granted || m_services.tour.isActive() ||
           m_services.samples || m_agenda->composing();
}

void CalendarNotchView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_agenda->setGeometry(rect());
}

// Granted shares the inviting text with the undetermined state; paintEvent does not get this far
// while access is granted.
QString CalendarNotchView::headline(CalendarAccess access)
{
    switch (access) {
    case CalendarAccess::Denied:
        return QCoreApplication::translate("CalendarNotchView", "Calendar folders can’t be read");
    case CalendarAccess::Unavailable:
        return QCoreApplication::translate("CalendarNotchView", "Calendar isn’t available");
    case CalendarAccess::NotDetermined:
    case CalendarAccess::Granted:
        break;
    }
    return QCoreApplication::translate("CalendarNotchView", "See your day in the notch");
}

QString CalendarNotchView::detail(CalendarAccess access)
{
    switch (access) {
    case CalendarAccess::Denied:
        return QCoreApplication::translate(
            "CalendarNotchView",
            "None of the chosen folders can be read. Choose them again in Settings › Calendar.");
    case CalendarAccess::Unavailable:
        return {};
    case CalendarAccess::NotDetermined:
    case CalendarAccess::Granted:
        break;
    }
    return QCoreApplication::translate(
        "CalendarNotchView",
        "Your next meeting with a Join button, at a glance. Choose the folders your calendars sync to; "
        "events stay on this computer.");
}

// Having no title is what marks a state without a button: promptButtonRect turns it into an empty
// rectangle, and paintEvent lays the text out lower.
std::optional<QString> CalendarNotchView::buttonTitle(CalendarAccess access)
{
    if (access == CalendarAccess::NotDetermined)
        return QCoreApplication::translate("CalendarNotchView", "Choose Calendar Folders");
    if (access == CalendarAccess::Denied)
        return QCoreApplication::translate("CalendarNotchView", "Open Settings");
    return std::nullopt;
}

// Repeats the block arithmetic of paintEvent, and the two must change together. The left edge is
// that of the text, and the top works out at 14 below the vertical centre.
QRectF CalendarNotchView::promptButtonRect() const
{
    const auto title = buttonTitle(m_services.calendar.access());
    if (showsAgenda() || !title)
        return {};
    const double textWidth =
        std::min(kPromptTextWidth, width() - 2 * CalendarPageGeometry::kInsetX - kBadge - kPromptSpacing);
    const double blockWidth = kBadge + kPromptSpacing + textWidth;
    const double left = (width() - blockWidth) / 2 + kBadge + kPromptSpacing;
    const double height = this->height() - CalendarPageGeometry::kInsetTop - 6;
    const double top = CalendarPageGeometry::kInsetTop + height / 2 + 14;
    return {left, top, CalendarPillButtonStyle::width(*title), CalendarPillButtonStyle::kHeight};
}

// The agenda child covers the view and paints itself, so nothing is drawn beneath it.
void CalendarNotchView::paintEvent(QPaintEvent*)
{
    if (showsAgenda())
        return;
    using namespace CalendarPainting;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const CalendarAccess access = m_services.calendar.access();
    const double textWidth =
        std::min(kPromptTextWidth, width() - 2 * CalendarPageGeometry::kInsetX - kBadge - kPromptSpacing);
    const double blockWidth = kBadge + kPromptSpacing + textWidth;
    const double left = (width() - blockWidth) / 2;
    const double centreY =
        CalendarPageGeometry::kInsetTop + (height() - CalendarPageGeometry::kInsetTop - 6) / 2;
    const QRectF badge(left, centreY - kBadge / 2, kBadge, kBadge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(0.08));
    painter.drawEllipse(badge);
    NotchSymbol::paint(painter, badge,
                       access == CalendarAccess::Denied ? QStringLiteral("calendar.badge.exclamationmark")
                                                        : QStringLiteral("calendar"),
                       white(0.5), 22);
    const double textLeft = badge.right() + kPromptSpacing;
    const bool hasButton = buttonTitle(access).has_value();
    // With a button the headline starts 44 above the centre and the detail runs from -22 to 10,
    // which leaves 4 before the button at 14. Without one, starting at -26 puts the text from -26
    // to 28, close to centred.
    const double top = centreY - (hasButton ? 44 : 26);
    drawText(painter, QRectF(textLeft, top, textWidth, 20), headline(access), typeface(14, QFont::DemiBold),
             white(0.9));
    painter.setFont(typeface(11.5, QFont::Normal));
    painter.setPen(white(0.5));
    painter.drawText(QRectF(textLeft, top + 22, textWidth, 32),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, detail(access));
    if (const auto title = buttonTitle(access)) {
        const CalendarPressEffect::Look look(painter, *m_press, kPromptButton, promptButtonRect());
        CalendarPillButtonStyle::paint(painter, promptButtonRect(), *title);
    }
}

bool CalendarNotchView::isPromptButtonPressed() const
{
    return m_press->pressed().has_value();
}

double CalendarNotchView::promptButtonOpacity() const
{
    return m_press->opacity(kPromptButton);
}

// reduceMotion may be unset, which counts as motion allowed.
void CalendarNotchView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && promptButtonRect().contains(event->position()))
        m_press->press(kPromptButton, m_services.reduceMotion && m_services.reduceMotion());
}

void CalendarNotchView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The button acts on a release over it after a press on it.
    if (m_press->release() && promptButtonRect().contains(event->position()))
        pressPromptButton();
}

CalendarAccess CalendarNotchView::access() const
{
    return m_services.calendar.access();
}

// Both titles, choosing folders and opening settings, end in this same call; the view does not
// tell them apart here.
void CalendarNotchView::pressPromptButton()
{
    m_services.calendar.requestAccess();
}

} // namespace lumrik
