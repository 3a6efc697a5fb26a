/*
 * Shows the converter's pair as two painted sides with a line edit for the amount, a swap button
 * and a rate line. Typing, clicks on a side and the swap button go to the model, and
 * modelChanged(), run by the observer, brings the outcome back into the field, the cached result
 * text and a repaint. While the page is visible requestQuotes() keeps rescheduling itself; hiding
 * cancels it, and showing the page or a new pair asks at once. Painting, hit testing and child
 * placement share layout(), so they agree on where each part lies.
 */
#include "markets/ui/ExpandedConverterContent.h"

#include "markets/ConverterViewModel.h"
#include "markets/ui/PaintedButton.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/NotchSymbol.h"
#include "platform/Clock.h"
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

// Opacity runs from 0 to 1 and is rounded to an alpha value: 0.08 gives 20.4, so 20.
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

// The column is 58 high, centred in the side: 16 for the badge, a gap of 4 and 38 for the amount.
// It starts 10 + 36 + 10 = 56 from the side's left edge, so a side 200 wide leaves 134 for text. A
// side too narrow for any text gets width 0, not a negative one.
QRectF textColumn(const QRectF& side)
{
    const double left = side.left() + kSidePadding + kIconSize + kRowSpacing;
    return QRectF(left, side.center().y() - 29, std::max(0.0, side.right() - kSidePadding - left), 58);
}

// Used for the amount field on one side and the painted result on the other, which keeps the two
// numbers at the same height within their sides.
QRectF amountLine(const QRectF& side)
{
    const QRectF column = textColumn(side);
    return QRectF(column.left(), column.top() + 16 + 4, column.width(), 38);
}

} // namespace

ExpandedConverterContent::ExpandedConverterContent(ConverterViewModel& model, const Clock& clock,
                                                   Scheduler& scheduler,
                                                   std::function<void(bool)> hoveringList, QWidget* parent)
    : QWidget(parent), m_model(model), m_clock(clock), m_scheduler(scheduler),
      m_hoveringList(std::move(hoveringList)), m_amount(new QLineEdit(this)),
      m_swap(new PaintedButton(
          QSize(36, 36), tr("Swap currencies"),
          [this](QPainter& painter, const QRectF& bounds, bool hovered) {
              paintSwap(painter, bounds, hovered);
          },
          [this] { m_model.swapSides(); }, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    m_amount->setFrame(false);
    m_amount->setPlaceholderText(QStringLiteral("0"));
    // The field takes focus from a click but not from the Tab key.
    m_amount->setFocusPolicy(Qt::ClickFocus);
    m_amount->setAccessibleName(tr("Amount"));
    m_amount->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: white; padding: 0; "
                                           "selection-background-color: rgba(255,255,255,70); }"));
    // The style sheet colours only the typed text and the selection, so the placeholder is dimmed
    // through the palette.
    QPalette palette = m_amount->palette();
    palette.setColor(QPalette::PlaceholderText, white(0.3));
    m_amount->setPalette(palette);
    // Lets eventFilter() see the field's focus and key events before the field handles them.
    m_amount->installEventFilter(this);
    // textEdited is sent for the user's edits only, not for setText(), so writing the model's text
    // back here cannot loop.
    connect(m_amount, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.updateAmountText(text);
        // The model may keep the text as it was (a letter typed): the field shows the model's text.
        if (m_amount->text() != m_model.amountText())
            m_amount->setText(m_model.amountText());
    });
    m_observer.follow([this] { modelChanged(); });
    placeField();
}

ExpandedConverterContent::~ExpandedConverterContent() = default;

void ExpandedConverterContent::modelChanged()
{
    const QString amount = m_model.amountText();
    const QString pairKey = m_model.fromCurrency().id + m_model.toCurrency().id;
    m_result = ConverterPageRules::resultText(m_model.convertedAmount());
    // These results are dropped on purpose: reading them here makes the observer follow values
    // that are otherwise read only while painting, so a change in one of them repaints the page.
    m_model.activeSide();
    m_model.swapRotation();
    m_model.staleSince();
    m_model.rateText();
    m_model.ratesCaption();
    // setText() moves the cursor to the end and clears the selection and undo history, so it must
    // not run when the field already holds the text, as it does while the user types.
    if (m_amount->text() != amount)
        m_amount->setText(amount);
    const QFont font = amountFont(ConverterPageRules::amountFontSize(amount));
    if (m_amount->font() != font)
        m_amount->setFont(font);
    m_swap->update();
    // The key is the From id followed by the To id, so swapping two different currencies counts as
    // a new pair too. It is stored even while the page is hidden; showEvent() then does the
    // asking.
    if (pairKey != m_pairKey) {
        m_pairKey = pairKey;
        // A new pair restarts the quote loop at once.
        if (isVisible())
            requestQuotes();
    }
    const QString line = m_model.fromCurrency().symbol + QLatin1Char(' ') + amount + QStringLiteral(" -> ") +
                         m_model.toCurrency().symbol + QLatin1Char(' ') + m_result;
    // The observer also runs for changes that leave the line alone, such as the active side, so
    // the line is logged only when it differs from the last one.
    if (line != m_shownLine && isVisible()) {
        m_shownLine = line;
        qCDebug(log::crypto) << "Converter shows" << line;
    }
    update();
}

// Asks for the pair's quotes now and again after each quote lifetime. The pending run is held in
// m_quoteTick, which hideEvent() cancels, so the loop does not go on behind a hidden page.
void ExpandedConverterContent::requestQuotes()
{
    m_model.requestPairQuotes();
    m_quoteTick = ScheduledTask(m_scheduler,
                                m_scheduler.schedule(m_model.quoteLifetime(), [this] { requestQuotes(); }));
}

// Only the child widgets need placing; the painted parts are laid out anew in each paintEvent().
// toAlignedRect() rounds outwards, so the field is never smaller than the amount line.
void ExpandedConverterContent::placeField()
{
    const ConverterPageRules::Layout parts = layout();
    m_amount->setGeometry(amountLine(parts.fromSide).toAlignedRect());
    m_swap->move(parts.swapButton.topLeft().toPoint());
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
    // Forgetting the last line makes modelChanged() log it at each showing, even when nothing
    // changed meanwhile.
    m_shownLine.clear();
    modelChanged();
    // Asked for explicitly, because modelChanged() does so only when the pair differs from the
    // stored key.
    requestQuotes();
}

void ExpandedConverterContent::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_quoteTick.cancel();
}

void ExpandedConverterContent::enterEvent(QEnterEvent*)
{
    // The callback may be empty. Otherwise it hears true on entering and false on leaving.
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
    // Accepted even when neither side was hit, so the press does not travel on to the parent
    // widget.
    event->accept();
}

bool ExpandedConverterContent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_amount) {
        // The focus event is only noted here and still reaches the field, which needs it to show
        // its cursor.
        if (event->type() == QEvent::FocusIn) {
            ConverterPageRules::amountFocused(m_model, m_clock.now());
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Escape ends the editing: the field loses its focus and a keyboard request of false
            // is sent for it. Returning true consumes the key, so neither the field nor a parent
            // acts on it as well.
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
    const ConverterPageRules::Layout parts = layout();
    paintSide(painter, Side::From, parts.fromSide);
    paintSide(painter, Side::To, parts.toSide);

    // The rate line: "1 USD = 0.0000 BTC", then the rates' date or their approximation.
    QString rate = m_model.rateText().value_or(QString());
    // The dot separates two parts only; a caption without a rate starts the line by itself.
    if (const auto caption = m_model.ratesCaption())
        rate += (rate.isEmpty() ? QString() : QStringLiteral("  \u00b7  ")) + *caption;
    painter.setFont(notchBannerFont(11, QFont::Medium));
    painter.setPen(white(0.55));
    painter.drawText(parts.rateRow, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(rate, Qt::ElideRight, qRound(parts.rateRow.width())));
}

void ExpandedConverterContent::paintSide(QPainter& painter, Side side, const QRectF& rect) const
{
    if (rect.isEmpty())
        return;
    const bool active = m_model.activeSide() == side;
    const ConvertibleCurrency& currency = side == Side::From ? m_model.fromCurrency() : m_model.toCurrency();
    const QRectF icon(rect.left() + kSidePadding, rect.center().y() - kIconSize / 2, kIconSize, kIconSize);

    // The glow behind an active side.
    if (active) {
        // The gradient is fully transparent at radius 40, so the corners of the 80 by 80 square it
        // fills stay invisible.
        QRadialGradient glow(icon.center(), 40);
        glow.setColorAt(0, white(0.1));
        glow.setColorAt(1, Qt::transparent);
        painter.fillRect(QRectF(icon.center().x() - 40, icon.center().y() - 40, 80, 80), glow);
    }

    // The icon: the flag of a fiat currency, else the symbol's first letters, in a ringed circle.
    painter.setPen(QPen(active ? white(1) : white(0.14), active ? 1.5 : 1.0));
    painter.setBrush(white(0.08));
    // The inset of 0.75 is half of the widest ring, 1.5, which keeps the stroke inside the icon's
    // rectangle.
    painter.drawEllipse(icon.adjusted(0.75, 0.75, -0.75, -0.75));
    // Without a flag, a symbol of up to three letters is shown whole and a longer one by its first
    // letter: "BTC" stays "BTC", "USDT" becomes "U".
    const QString mark =
        currency.flagEmoji.value_or(currency.symbol.left(currency.symbol.size() > 3 ? 1 : 3));
    // size() counts UTF-16 units: "U" is drawn at 13 and "BTC" at 10, as is a flag made of two
    // regional indicator symbols, which counts 4.
    painter.setFont(notchBannerFont(mark.size() > 2 ? 10 : 13, QFont::Bold));
    painter.setPen(white(0.9));
    painter.drawText(icon, Qt::AlignCenter, mark);

    // The badge and the symbol.
    const QRectF column = textColumn(rect);
    const QString title = side == Side::From ? tr("FROM") : tr("TO");
    QFont badgeFont = notchBannerFont(9, QFont::Bold);
    badgeFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    painter.setFont(badgeFont);
    // The badge follows the width of the translated title, with 6 to spare on either side; the
    // symbol starts 6 after it.
    const double badgeWidth = painter.fontMetrics().horizontalAdvance(title) + 12;
    const QRectF badge(column.left(), column.top(), badgeWidth, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(active ? 0.16 : 0.06));
    painter.drawRoundedRect(badge, 8, 8);
    painter.setPen(active ? white(1) : white(0.36));
    painter.drawText(badge, Qt::AlignCenter, title);
    painter.setFont(notchBannerFont(12, QFont::DemiBold));
    painter.setPen(white(0.7));
    painter.drawText(
        QRectF(badge.right() + 6, column.top(), std::max(0.0, column.right() - badge.right() - 6), 16),
        Qt::AlignLeft | Qt::AlignVCenter, currency.symbol);

    if (side == Side::From)
        return; // the amount field draws itself

    // The result: dimmed when there is none, half transparent while a coin price is stale; it shrinks to
    // half its size before it is cut.
    const QRectF line = amountLine(rect);
    const bool present = m_model.convertedAmount().has_value();
    double size = ConverterPageRules::amountFontSize(m_result);
    QFont font = amountFont(size);
    // Goes down a point at a time and stops at the first size that fits: starting from 30 it would
    // try 29, 28 and so on, ending at 15 at the latest. What is still too wide then is elided when
    // drawn.
    while (size > ConverterPageRules::amountFontSize(m_result) / 2 &&
           QFontMetricsF(font).horizontalAdvance(m_result) > line.width()) {
        size -= 1;
        font = amountFont(size);
    }
    // Saved and restored because paintEvent() draws the rate line with the same painter, which
    // must not inherit the stale opacity.
    painter.save();
    painter.setOpacity(m_model.staleSince() ? 0.5 : 1.0);
    painter.setFont(font);
    painter.setPen(present ? white(1) : white(0.3));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(m_result, Qt::ElideRight, line.width()));
    painter.restore();
}

void ExpandedConverterContent::paintSwap(QPainter& painter, const QRectF& bounds, bool hovered) const
{
    // Half of the one-point ring would otherwise fall outside the button and be cut.
    const QRectF circle = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(white(hovered ? 0.13 : 0.08));
    painter.setPen(QPen(white(hovered ? 0.24 : 0.14), 1));
    painter.drawEllipse(circle);
    // Two opposed arrows, turned by the model's swap rotation.
    painter.save();
    // With the origin at the centre the rotation turns the arrows in place, and the path below can
    // use coordinates relative to that centre.
    painter.translate(bounds.center());
    painter.rotate(m_model.swapRotation());
    QPainterPath arrows;
    // The upper arrow points right and the lower one is the same shape turned by 180 degrees, so
    // the symbol looks alike after each half turn.
    arrows.moveTo(-6, -2.5);
    arrows.lineTo(6, -2.5);
    arrows.moveTo(3, -5.5);
    arrows.lineTo(6, -2.5);
    arrows.lineTo(3, 0.5);
    arrows.moveTo(6, 2.5);
    arrows.lineTo(-6, 2.5);
    arrows.moveTo(-3, -0.5);
    arrows.lineTo(-6, 2.5);
    arrows.lineTo(-3, 5.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrows);
    painter.restore();
}

} // namespace lumrik
