/*
 * Joins a symbol and an action to the shared round face, which does the press handling, the easing
 * and the backdrop. The face is given a callback to click(), so a press on it and a direct call
 * end in the same action. setSymbol keeps the arriving and the leaving name; paintEvent passes the
 * face a callback that draws whichever of the two it asks for.
 */
#include "music/ui/MusicTransportButton.h"

#include "common/ui/NavigationSymbol.h"
#include "music/ui/MusicButtonFace.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace lumrik {

// m_face is declared last and so is built last: m_action is already in place when the face
// receives its callback.
MusicTransportButton::MusicTransportButton(double symbolSize, double offOpacity, std::function<void()> action,
                                           QWidget* parent)
    : QWidget(parent), m_symbolSize(symbolSize), m_offOpacity(offOpacity), m_action(std::move(action)),
      m_face(new MusicButtonFace(*this, [this] { click(); }))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

MusicTransportButton::~MusicTransportButton() = default;

void MusicTransportButton::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_face->setTiming(clock, scheduler);
}

void MusicTransportButton::setReduceMotion(bool reduce)
{
    m_face->setReduceMotion(reduce);
}

bool MusicTransportButton::isPressed() const
{
    return m_face->isPressed();
}

double MusicTransportButton::pressScale() const
{
    return m_face->pressScale();
}

double MusicTransportButton::pressOpacity() const
{
    return m_face->pressOpacity();
}

bool MusicTransportButton::hitsFace(const QPointF& point) const
{
    return m_face->hits(point);
}

void MusicTransportButton::setSymbol(const QString& name, const QString& accessibleName)
{
    // A repeated call with nothing new stops here, so it does not restart a swap that is still
    // running.
    if (m_symbol == name && this->accessibleName() == accessibleName)
        return;
    // The first symbol has nothing to replace and appears without a swap. A change of the
    // accessible name alone updates the texts below, also without one.
    const bool swap = m_symbol != name && !m_symbol.isEmpty();
    if (swap)
        m_previousSymbol = m_symbol;
    // The old name is saved before this overwrites it. A further change during a swap makes the
    // arriving symbol the leaving one.
    m_symbol = name;
    if (swap)
        m_face->replaceSymbol();
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    update();
}

void MusicTransportButton::setToolTipText(const QString& text)
{
    m_toolTipText = text;
}

QString MusicTransportButton::toolTipText() const
{
    return m_toolTipText.isEmpty() ? toolTip() : m_toolTipText;
}

bool MusicTransportButton::event(QEvent* event)
{
    // Without a text of its own the event goes to QWidget, which shows the tooltip that setSymbol
    // stored.
    if (event->type() == QEvent::ToolTip && !m_toolTipText.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_toolTipText, this);
        return true;
    }
    return QWidget::event(event);
}

void MusicTransportButton::setSwitchesMode(bool switches)
{
    m_face->setSwitchesMode(switches);
}

void MusicTransportButton::setOn(bool on)
{
    m_face->setOn(on);
}

bool MusicTransportButton::isOn() const
{
    return m_face->isOn();
}

void MusicTransportButton::setTint(const QColor& tint)
{
    m_face->setTint(tint);
}

void MusicTransportButton::setOffOpacity(double opacity)
{
    if (m_offOpacity == opacity)
        return;
    m_offOpacity = opacity;
    update();
}

QColor MusicTransportButton::symbolColor() const
{
    return m_face->symbolColor(m_offOpacity);
}

void MusicTransportButton::click()
{
    // Calling an empty std::function would throw, so a button without an action does nothing.
    if (m_action)
        m_action();
}

void MusicTransportButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = m_face->paintBackdrop(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor ink = symbolColor();
    m_face->paintSymbols(painter, box, [&](QPainter& p, bool outgoing) {
        const QPixmap symbol = NavigationSymbol::pixmap(outgoing ? m_previousSymbol : m_symbol, m_symbolSize,
                                                        ink, devicePixelRatioF());
        if (symbol.isNull())
            return;
        // The pixmap is rendered in device pixels but placed in logical units: 32 pixels at a
        // ratio of 2 take 16 units, so a box centred on 16.5 puts the left edge at 8.5.
        const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatio();
        p.drawPixmap(QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2),
                     symbol);
    });
}

} // namespace lumrik
