#include "markets/pages/ui/AddStockSheet.h"

#include "common/ui/NotchSymbol.h"
#include "markets/crypto/ui/StockLogoAvatar.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/ui/StockGlyphs.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "settings/SettingsManager.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace lumrik {

namespace {
constexpr double kPadding = 12;
constexpr double kTitleHeight = 22;
constexpr double kFieldHeight = 28;
constexpr double kRowHeight = 36;
} // namespace

AddStockSheet::AddStockSheet(StockQuoteStore& store, SettingsManager& settings, Scheduler& scheduler,
                             StockLogoStore& logos, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_logos(logos), m_onClose(std::move(onClose)),
      m_search(AddStockSearch::Environment{
          &store, store.source(), &scheduler, [&settings] { return settings.trackedStockSymbols.get(); },
          [this] { changed(); }, [this] { QTimer::singleShot(0, this, [this] { close(); }); }})
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setAccessibleName(tr("Add stock"));
    connect(&logos, &StockLogoStore::loaded, this, qOverload<>(&QWidget::update));
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("addStockField"));
    m_field->setPlaceholderText(tr("Name or symbol, like Apple or 0700.HK"));
    m_field->setFocusPolicy(Qt::ClickFocus);
    m_field->setFrame(false);
    m_field->setFont(notchBannerFont(10, QFont::Medium));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: rgba(255,255,255,20); color: white; "
                                          "border-radius: 8px; padding: 0 8px; }"));
    m_field->installEventFilter(this);
    m_field->setEnabled(!m_search.isFull());
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) { m_search.setQuery(text); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_search.submit(); });
}

AddStockSheet::~AddStockSheet()
{
    m_search.cancel();
    releaseKeyboard();
}

void AddStockSheet::releaseKeyboard()
{
    if (!m_hasKeyboard)
        return;
    m_hasKeyboard = false;
    m_field->clearFocus();
    KeyboardRequestEvent::send(m_field, false);
}

void AddStockSheet::takeKeyboard()
{
    if (m_search.isFull() || !window())
        return;
    m_hasKeyboard = true;
    KeyboardRequestEvent::send(m_field, true);
    m_field->setFocus(Qt::OtherFocusReason);
}

void AddStockSheet::close()
{
    if (m_onClose)
        m_onClose();
}

void AddStockSheet::changed()
{
    m_field->setEnabled(!m_search.isFull());
    update();
}

void AddStockSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AddStockSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update(); // the first row is lit only while the field has the focus
    return QWidget::eventFilter(watched, event);
}

void AddStockSheet::resizeEvent(QResizeEvent* event)
{
    m_field->setGeometry(
        QRectF(kPadding, kPadding + kTitleHeight + 4, width() - 2 * kPadding, kFieldHeight).toRect());
    QWidget::resizeEvent(event);
}

QRectF AddStockSheet::closeRect() const
{
    return QRectF(width() - kPadding - 18, kPadding + 2, 18, 18);
}

QRectF AddStockSheet::rowRect(int index) const
{
    const double top = kPadding + kTitleHeight + 4 + kFieldHeight + 6;
    return QRectF(kPadding - 4, top + index * kRowHeight, width() - 2 * kPadding + 8, kRowHeight);
}

void AddStockSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    painter.fillPath(background, QColor(24, 24, 26));
    painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
    painter.drawPath(background);

    painter.setPen(Qt::white);
    painter.setFont(notchBannerFont(12, QFont::DemiBold));
    painter.drawText(QRectF(kPadding, kPadding, width() - 2 * kPadding - 24, kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Add stock"));
    StockGlyphs::paint(painter, closeRect(), QStringLiteral("xmark"), QColor(255, 255, 255, 150), 10);

    if (const auto message = m_search.message()) {
        const QRectF area(kPadding, rowRect(0).top() + 8, width() - 2 * kPadding, 40);
        painter.setPen(QColor(255, 255, 255, 115));
        painter.setFont(notchBannerFont(10, QFont::Medium));
        QRectF textArea = area;
        if (!message->icon.isEmpty()) {
            StockGlyphs::paint(painter, QRectF(area.left(), area.top(), 16, 16), message->icon,
                               QColor(255, 255, 255, 115), 11);
            textArea.setLeft(area.left() + 22);
        }
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message->text);
        return;
    }
    const auto& results = m_search.results();
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
        const QRectF row = rowRect(i);
        if (row.bottom() > height() - 4)
            break;
        const StockInfo& info = results.at(static_cast<size_t>(i)).info;
        const bool followed = m_search.isFollowed(info.symbol);
        const bool lit = i == m_hoveredRow || (i == 0 && m_field->hasFocus());
        if (lit) {
            QPainterPath highlight;
            highlight.addRoundedRect(row, 10, 10);
            painter.fillPath(highlight, QColor(255, 255, 255, 20));
        }
        const QRectF content = row.adjusted(10, 6, -10, -6);
        StockLogoAvatar::paintStock(painter, QRectF(content.left(), content.center().y() - 12, 24, 24),
                                    info.symbol, true, m_logos);
        const double textLeft = content.left() + 34;
        const double textRight = content.right() - 20;
        painter.setFont(notchBannerFont(9, QFont::Bold));
        const QFontMetricsF symbolMetrics(painter.font());
        painter.setPen(Qt::white);
        const QRectF symbolRect(textLeft, content.top(), symbolMetrics.horizontalAdvance(info.symbol) + 1,
                                14);
        // Names, exchanges and symbols from the network are plain text.
        painter.drawText(symbolRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, info.symbol);
        painter.setFont(notchBannerFont(9, QFont::Medium));
        painter.setPen(QColor(255, 255, 255, 179));
        const QRectF nameRect(symbolRect.right() + 6, content.top(), textRight - symbolRect.right() - 6, 14);
        painter.drawText(
            nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QFontMetricsF(painter.font()).elidedText(info.name, Qt::ElideRight, nameRect.width()));
        QStringList parts;
        for (const QString& part : {info.exchange, StockKinds::displayName(info.kind)}) {
            if (!part.isEmpty())
                parts.append(part);
        }
        painter.setFont(notchBannerFont(7.5, QFont::Medium));
        painter.setPen(QColor(255, 255, 255, 102));
        painter.drawText(QRectF(textLeft, content.top() + 14, textRight - textLeft, 12),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         parts.join(QStringLiteral(" · ")));
        const QColor markColor = followed ? QColor(Qt::white) : QColor(255, 255, 255, lit ? 217 : 102);
        StockGlyphs::paint(painter, QRectF(content.right() - 14, content.center().y() - 7, 14, 14),
                           followed ? QStringLiteral("checkmark") : QStringLiteral("plus"), markColor, 9);
    }
}

void AddStockSheet::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    event->accept(); // clicks on the sheet never reach the backdrop
    if (closeRect().adjusted(-4, -4, 4, 4).contains(at)) {
        close();
        return;
    }
    if (m_search.message())
        return;
    const auto& results = m_search.results();
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
        if (rowRect(i).contains(at)) {
            const StockSearchResult hit = results.at(static_cast<size_t>(i));
            if (!m_search.isFollowed(hit.info.symbol))
                m_search.add(hit);
            return;
        }
    }
}

void AddStockSheet::mouseMoveEvent(QMouseEvent* event)
{
    int hovered = -1;
    for (int i = 0; i < static_cast<int>(m_search.results().size()); ++i) {
        if (rowRect(i).contains(event->position()))
            hovered = i;
    }
    if (hovered != m_hoveredRow) {
        m_hoveredRow = hovered;
        update();
    }
}

void AddStockSheet::leaveEvent(QEvent* event)
{
    m_hoveredRow = -1;
    update();
    QWidget::leaveEvent(event);
}

} // namespace lumrik
