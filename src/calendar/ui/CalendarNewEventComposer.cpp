#include "calendar/ui/CalendarNewEventComposer.h"

#include "calendar/CalendarEventItem.h"
#include "calendar/ui/CalendarPainting.h"
#include "common/ui/NotchSymbol.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

namespace {} // namespace

CalendarNewEventComposer::CalendarNewEventComposer(Actions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)), m_field(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CalendarNewEventComposer"));
    setFocusPolicy(Qt::NoFocus);
    m_field->setObjectName(QStringLiteral("CalendarComposerTitle"));
    m_field->setPlaceholderText(QCoreApplication::translate("CalendarNewEventComposer", "Event title"));
    m_field->setFrame(false);
    m_field->setFont(CalendarPainting::typeface(14, QFont::DemiBold));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: rgba(255,255,255,20); color: white;"
                                          " border-radius: 8px; padding: 0 10px; }"));
    m_field->setAccessibleName(QCoreApplication::translate("CalendarNewEventComposer", "Event title"));
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_draft.title = text;
        if (m_actions.edited)
            m_actions.edited(m_draft);
    });
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (m_actions.add)
            m_actions.add();
    });
}

void CalendarNewEventComposer::show(const CalendarNewEvent& draft, const std::optional<QString>& message)
{
    m_draft = draft;
    m_message = message;
    if (m_field->text() != draft.title)
        m_field->setText(draft.title);
    update();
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

QRectF CalendarNewEventComposer::laterRect() const
{
    const double spanWidth =
        CalendarPainting::textWidth(spanText(), CalendarPainting::typeface(11.5, QFont::Medium));
    return {24 + spanWidth + 4, kRowTop + 2, 20, 20};
}

QRectF CalendarNewEventComposer::addRect() const
{
    const double labelWidth =
        CalendarPainting::textWidth(QCoreApplication::translate("CalendarNewEventComposer", "Add"),
                                    CalendarPainting::typeface(11.5, QFont::DemiBold));
    const double pillWidth = 11 + 10 + 4 + labelWidth + 11;
    return {width() - pillWidth, kRowTop, pillWidth, kRowHeight};
}

QString CalendarNewEventComposer::spanText() const
{
    // The hour ahead as the locale writes an interval of hours and minutes (no seconds).
    CalendarEventItem span;
    span.start = m_draft.start;
    span.end = m_draft.start.addSecs(CalendarNewEvent::kLengthSeconds);
    return span.timeText(QLocale());
}

void CalendarNewEventComposer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    using namespace CalendarPainting;
    const QColor header = white(0.5);
    NotchSymbol::paint(painter, QRectF(0, 0, 14, 18), QStringLiteral("calendar"), header, 10.5);
    QFont headerFont = typeface(10, QFont::Bold);
    headerFont.setCapitalization(QFont::AllUppercase);
    headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    drawText(painter, QRectF(20, 0, width() - 44, 18),
             QCoreApplication::translate("CalendarNewEventComposer", "New Event"), headerFont, header);
    drawCloseButton(painter, closeRect(), false);

    drawGlyph(painter, earlierRect(), Glyph::ChevronBack, white(0.7), white(0.1));
    drawText(painter, QRectF(24, kRowTop, width(), kRowHeight), spanText(), typeface(11.5, QFont::Medium),
             white(0.78));
    drawGlyph(painter, laterRect(), Glyph::ChevronForward, white(0.7), white(0.1));
    drawPill(painter, addRect(), QCoreApplication::translate("CalendarNewEventComposer", "Add"), Glyph::Plus);

    if (m_message) {
        QFont messageFont = typeface(11, QFont::Medium);
        painter.setFont(messageFont);
        painter.setPen(softRed());
        painter.drawText(QRectF(0, kRowTop + kRowHeight + 8, width(), 32), Qt::TextWordWrap | Qt::AlignLeft,
                         *m_message);
    }
}

void CalendarNewEventComposer::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (closeRect().contains(point) && m_actions.cancel) {
        m_actions.cancel();
    } else if (earlierRect().contains(point) || laterRect().contains(point)) {
        m_draft = m_draft.stepped(earlierRect().contains(point) ? -1 : 1);
        if (m_actions.edited)
            m_actions.edited(m_draft);
        update();
    } else if (addRect().contains(point) && m_actions.add) {
        m_actions.add();
    }
}

} // namespace lumrik
