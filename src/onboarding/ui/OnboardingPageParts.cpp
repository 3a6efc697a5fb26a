/*
 * Builds the plain pieces pages are put together from: a header, a card background, a symbol disc
 * and a row with room for a control. They hold little state and leave fonts, labels, discs and
 * cards to OnboardingStyle, so a change of look there reaches all of them. A row creates its own
 * disc and labels, and its owner then adds widgets through controlLayout().
 */
#include "onboarding/ui/OnboardingPageParts.h"

#include "onboarding/ui/OnboardingStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumrik {

namespace OnboardingPageParts {

// The labels are children of the header, and the header of parent, so deleting the page frees them
// all.
QWidget* pageHeader(const QString& title, const QString& subtitle, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(OnboardingStyle::label(title, 32, QFont::Bold, Qt::white, header));
    layout->addWidget(OnboardingStyle::label(subtitle, 15, QFont::Normal, onboardingWhite(0.62), header));
    return header;
}

} // namespace OnboardingPageParts

OnboardingCard::OnboardingCard(double cornerRadius, QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius)
{}

void OnboardingCard::paintEvent(QPaintEvent*)
{
    // The half-unit inset lets an outline one unit wide, centred on the rectangle's edge, fit
    // inside the widget instead of being cut at its border.
    QPainter painter(this);
    OnboardingStyle::paintCard(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_cornerRadius);
}

SymbolDisc::SymbolDisc(const QString& symbol, const QColor& color, double diameter, double symbolSize,
                       double discOpacity, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_color(color), m_symbolSize(symbolSize), m_discOpacity(discOpacity)
{
    setFixedSize(qRound(diameter), qRound(diameter));
    // Clicks pass through to the widget underneath, so a disc on a clickable tile does not block
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolDisc::setSymbol(const QString& symbol, const QColor& color)
{
    m_symbol = symbol;
    m_color = color;
    update();
}

// The fill stays through later setSymbol() calls. An invalid colour brings the tinted disc back,
// since paintEvent tests isValid().
void SymbolDisc::setDiscColor(const QColor& fill)
{
    m_discColor = fill;
    update();
}

void SymbolDisc::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_discColor.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_discColor);
        painter.drawEllipse(QRectF(rect()));
        // The disc is already filled, so the shared painter is called with disc opacity 0 and adds
        // only the symbol.
        OnboardingStyle::paintSymbolDisc(painter, QRectF(rect()), m_symbol, m_color, m_symbolSize, 0);
        return;
    }
    OnboardingStyle::paintSymbolDisc(painter, QRectF(rect()), m_symbol, m_color, m_symbolSize, m_discOpacity);
}

PermissionRow::PermissionRow(const QString& symbol, const QColor& color, const QString& title,
                             const QString& text, bool ownCard, QWidget* parent)
    : QWidget(parent), m_ownCard(ownCard), m_title(title)
{
    auto* layout = new QHBoxLayout(this);
    // A row with its own card gets more padding, a larger disc and wider text spacing than one
    // that shares a card with other rows.
    if (ownCard)
        layout->setContentsMargins(16, 16, 16, 16);
    else
        layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(14);
    layout->addWidget(new SymbolDisc(symbol, color, ownCard ? 42 : 36, ownCard ? 17 : 15, 0.16, this), 0,
                      Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(ownCard ? 3 : 2);
    texts->addWidget(OnboardingStyle::label(title, 14, QFont::DemiBold, Qt::white, this, Qt::AlignLeft));
    texts->addWidget(
        OnboardingStyle::label(text, 12, QFont::Normal, onboardingWhite(0.58), this, Qt::AlignLeft));
    // The stretch of 1 gives the texts the spare width, which keeps the control at the trailing
    // end.
    layout->addLayout(texts, 1);
    layout->addSpacing(12);
    m_control = new QHBoxLayout;
    m_control->setSpacing(8);
    layout->addLayout(m_control);
    // Title and explanation are joined with a full stop, so a screen reader reads the row as two
    // sentences.
    setAccessibleName(title + QStringLiteral(". ") + text);
}

void PermissionRow::paintEvent(QPaintEvent*)
{
    // Without a card of its own the row paints nothing, and the background it lies on shows
    // through.
    if (!m_ownCard)
        return;
    QPainter painter(this);
    OnboardingStyle::paintCard(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 22);
}

} // namespace lumrik
