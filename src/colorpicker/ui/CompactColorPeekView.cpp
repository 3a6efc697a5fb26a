/*
 * Keeps its own copy of the controller's peek and paints from that copy. The observer and the two
 * setters change the state and ask for a repaint; isNarrow() then decides between the boxes of
 * ActivityWings and the insets used here for the wide layout. The text getters and swatchRect()
 * make the same choice, so they agree with what paintEvent() draws.
 */
#include "colorpicker/ui/CompactColorPeekView.h"

#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ColorSwatch.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/TabularDigits.h"
#include "notch/ClosedWingText.h"
#include "notch/ui/ActivityWings.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QPainter>

namespace lumrik {

namespace {

// The wide layout's figures: the dot's leading inset and its gap to the text.
constexpr double kLeadingInset = 4;
constexpr double kSpacing = 6;

QString copiedText()
{
    // The context is spelled out because a free function has no tr() of its own.
    return QCoreApplication::translate("CompactColorPeekView", "Copied");
}

} // namespace

CompactColorPeekView::CompactColorPeekView(ColorPickerController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(copiedText());
    // The same colour again changes nothing: no repaint, no new description, no log line.
    m_observer.follow([this] {
        // The last colour stays while the notch takes the view away.
        if (const std::optional<PickedColor>& peek = m_controller.peek(); peek && peek != m_color) {
            m_color = peek;
            setAccessibleDescription(peek->hexText());
            qCDebug(log::colorPicker).noquote() << QStringLiteral("Peek shows %1").arg(peek->hexText());
            update();
        }
    });
}

void CompactColorPeekView::setFit(ClosedWingFit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    update();
}

void CompactColorPeekView::setLayout(const ClosedNotchLayout& layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    update();
}

PageTransition CompactColorPeekView::transition(bool reduceMotion)
{
    using Anchor = PageTransitionLeg::Anchor;
    if (reduceMotion) {
        const PageMotionCurve fade = PageMotion::pageSwapFade();
        // The scale stays at 1 in both legs, so only the opacity moves.
        return {{{0, 1, 0}, {1, 1, 0}, fade, Anchor::Centre}, {{1, 1, 0}, {0, 1, 0}, fade, Anchor::Centre}};
    }
    // The spring the controller shows the peek with.
    const PageMotionCurve spring = PageMotionCurve::spring(0.4, 0.75);
    return {{{0, 0.94, 0}, {1, 1, 0}, spring, Anchor::Centre},
            {{1, 1, 0}, {0, 0.96, 0}, spring, Anchor::Centre}};
}

bool CompactColorPeekView::isNarrow() const
{
    return ActivityWings::isNarrow(m_fit);
}

QString CompactColorPeekView::leadingText() const
{
    // Also empty before the first peek, when there is no colour to read.
    return isNarrow() || !m_color ? QString() : m_color->hexText();
}

QString CompactColorPeekView::trailingText() const
{
    return isNarrow() ? QString() : copiedText();
}

QRectF CompactColorPeekView::swatchRect() const
{
    // As a QRectF the centre keeps its half: a height of 33 puts the wide dot's top at 9.5.
    const QRectF bounds = rect();
    if (isNarrow()) {
        const QRectF box = ActivityWings::leadingBox(bounds, m_layout);
        return {box.center().x() - kSwatchSize / 2, box.center().y() - kSwatchSize / 2, kSwatchSize,
                kSwatchSize};
    }
    return {kLeadingInset, bounds.center().y() - kSwatchSize / 2, kSwatchSize, kSwatchSize};
}

void CompactColorPeekView::paintEvent(QPaintEvent*)
{
    // Before the first peek nothing is drawn and the widget stays transparent.
    if (!m_color)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot = swatchRect();
    ColorSwatch::paint(painter, dot, *m_color);
    if (isNarrow()) {
        NotchSymbol::paint(painter, ActivityWings::trailingBox(rect(), m_layout), QStringLiteral("checkmark"),
                           Qt::white, 11);
        return;
    }
    painter.setFont(closedWingFont(QFont::DemiBold));
    painter.setPen(Qt::white);
    // The dot spans 4 to 18, so the text starts at 24.
    const double textLeft = dot.right() + kSpacing;
    // The hex text's digits are monospaced, as the wings are measured for them.
    TabularDigits::draw(painter, QRectF(textLeft, 0, width() - textLeft, height()),
                        Qt::AlignLeft | Qt::AlignVCenter, leadingText());
    // At a width of 100 the trailing text ends at 88 on an island and at 96 otherwise. The two
    // texts are placed independently, so the width must have room for both or they overlap.
    const double trailingInset = m_layout.isIsland ? 12 : 4;
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.6f));
    painter.drawText(QRectF(0, 0, width() - trailingInset, height()), Qt::AlignRight | Qt::AlignVCenter,
                     trailingText());
}

} // namespace lumrik
