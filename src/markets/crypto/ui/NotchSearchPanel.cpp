#include "markets/crypto/ui/NotchSearchPanel.h"

#include "common/ui/KeyboardRingElement.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedButton.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "notch/ui/KeyboardRequestEvent.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumrik {

namespace {

void paintClose(QPainter& painter, const QRectF& bounds, bool)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 26));
    painter.drawEllipse(bounds);
    painter.setPen(QPen(QColor(255, 255, 255, 153), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9, 9), QPointF(15, 15));
    painter.drawLine(QPointF(9, 15), QPointF(15, 9));
}

QAccessibleInterface* panelRowAccessible(const QString& className, QObject* object);

class PanelRow : public QWidget {
public:
    PanelRow(NotchSearchPanel::Row row, const MarketLogos& logos, QWidget* parent)
        : QWidget(parent), m_row(std::move(row)), m_logos(logos)
    {
        // Before anything asks for the row's accessible interface.
        static const bool installed = [] {
            QAccessible::installFactory(&panelRowAccessible);
            return true;
        }();
        Q_UNUSED(installed);
        setFixedHeight(m_row.detail ? 40 : 34);
        setEnabled(m_row.isEnabled);
        // Reached by the keyboard (the notch's Tab and arrows), never by a click.
        setFocusPolicy(Qt::TabFocus);
        setCursor(m_row.isEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setAccessibleName(m_row.name + QStringLiteral(", ") + m_row.symbol);
        setObjectName(QStringLiteral("search.row.") + m_row.symbol);
    }
    const NotchSearchPanel::Row& row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_row.isSelected || m_row.isHighlighted || (m_hover && m_row.isEnabled)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, m_row.isSelected ? 36 : 20));
            painter.drawRoundedRect(QRectF(rect()).adjusted(0, 1, 0, -1), 8, 8);
        }
        if (!m_row.isEnabled)
            painter.setOpacity(0.45);
        const double side = 22;
        const QRectF avatar(8, (height() - side) / 2, side, side);
        if (m_row.avatar)
            m_row.avatar(painter, avatar);
        else
            CoinAvatar::paint(painter, avatar, m_row.id, m_row.symbol, m_row.imageAddress, false, m_logos);
        const QRectF text(38, 0, width() - 38 - 70, height());
        // Names from outside are plain text, never markup.
        painter.setPen(Qt::white);
        painter.setFont(notchBannerFont(12, QFont::DemiBold));
        const QFontMetricsF nameMetrics(painter.font());
        const QString name = nameMetrics.elidedText(m_row.name, Qt::ElideRight, text.width() * 0.6);
        const double nameWidth = nameMetrics.horizontalAdvance(name);
        const double top = m_row.detail ? 4 : 0;
        const double lineHeight = m_row.detail ? 18 : height();
        painter.drawText(QRectF(text.left(), top, nameWidth + 2, lineHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, name);
        painter.setPen(QColor(255, 255, 255, 128));
        painter.setFont(notchBannerFont(11, QFont::Medium));
        painter.drawText(QRectF(text.left() + nameWidth + 6, top, text.width() - nameWidth - 6, lineHeight),
                         Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetricsF(painter.font()).elidedText(m_row.symbol, Qt::ElideRight, 80));
        if (m_row.detail) {
            painter.setFont(notchBannerFont(10, QFont::Normal));
            painter.setPen(QColor(255, 255, 255, 100));
            painter.drawText(
                QRectF(text.left(), 21, text.width(), 15), Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetricsF(painter.font()).elidedText(*m_row.detail, Qt::ElideRight, text.width()));
        }
        if (m_row.accessoryPainter) {
            m_row.accessoryPainter(painter, QRectF(width() - 70, 0, 60, height()), m_hover);
        } else if (!m_row.accessory.isEmpty()) {
            painter.setFont(notchBannerFont(11, QFont::DemiBold));
            painter.setPen(QColor(255, 255, 255, m_hover ? 230 : 150));
            painter.drawText(QRectF(width() - 70, 0, 60, height()), Qt::AlignVCenter | Qt::AlignRight,
                             m_row.accessory);
        }
    }
    void enterEvent(QEnterEvent*) override
    {
        m_hover = true;
        update();
    }
    void leaveEvent(QEvent*) override
    {
        m_hover = false;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_row.isEnabled &&
            rect().contains(event->position().toPoint()) && m_row.action)
            m_row.action();
    }

private:
    NotchSearchPanel::Row m_row;
    const MarketLogos& m_logos;
    bool m_hover = false;
};

// A result to assistive technologies: an item of the list, selected while it is the current choice;
// pressing it does what a click does.
class PanelRowAccessible final : public QAccessibleWidget {
public:
    explicit PanelRowAccessible(PanelRow* row) : QAccessibleWidget(row, QAccessible::ListItem) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = row()->row().isSelected;
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            if (pressable())
                row()->row().action();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PanelRow* row() const { return static_cast<PanelRow*>(widget()); }
    bool pressable() const { return row()->isEnabled() && row()->row().action; }
};

QAccessibleInterface* panelRowAccessible(const QString&, QObject* object)
{
    if (auto* row = dynamic_cast<PanelRow*>(object))
        return new PanelRowAccessible(row);
    return nullptr;
}

QLabel* plainLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

NotchSearchPanel::NotchSearchPanel(QString title, QString placeholder, const MarketLogos& logos,
                                   QWidget* parent)
    : QWidget(parent), m_logos(logos),
      m_title(plainLabel(title, notchBannerFont(13, QFont::DemiBold), Qt::white, this)),
      m_field(new QLineEdit(this)),
      m_busy(plainLabel(QStringLiteral("\u2026"), notchBannerFont(12, QFont::Bold),
                        QColor(255, 255, 255, 150), this)),
      m_list(new QScrollArea(this)), m_listContent(new QWidget), m_listLayout(new QVBoxLayout(m_listContent))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    m_field->setPlaceholderText(placeholder);
    m_field->setAccessibleName(placeholder);
    m_field->setFrame(false);
    m_field->setFont(notchBannerFont(12, QFont::Normal));
    m_field->setFocusPolicy(Qt::ClickFocus);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: white; "
                                          "selection-background-color: rgba(255,255,255,70); }"));
    QPalette fieldPalette = m_field->palette();
    fieldPalette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 77));
    m_field->setPalette(fieldPalette);
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (onQueryChanged)
            onQueryChanged(text);
    });
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (onSubmit)
            onSubmit();
    });
    m_busy->setVisible(false);

    auto* capsule = new QWidget(this);
    capsule->setObjectName(QStringLiteral("searchCapsule"));
    capsule->setFixedHeight(28);
    capsule->setStyleSheet(
        QStringLiteral("#searchCapsule { background: rgba(255,255,255,23); border-radius: 14px; }"));
    auto* capsuleLayout = new QHBoxLayout(capsule);
    capsuleLayout->setContentsMargins(10, 0, 10, 0);
    capsuleLayout->setSpacing(6);
    capsuleLayout->addWidget(plainLabel(QStringLiteral("\u2315"), notchBannerFont(11, QFont::Medium),
                                        QColor(255, 255, 255, 115), capsule));
    capsuleLayout->addWidget(m_field, 1);
    capsuleLayout->addWidget(m_busy);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(14, 10, 14, 4);
    header->setSpacing(10);
    header->addWidget(m_title);
    header->addWidget(capsule, 1);
    header->addWidget(new PaintedButton(
        QSize(24, 24), tr("Close"), &paintClose,
        [this] {
            if (onClose)
                onClose();
        },
        this));

    // The list's rows are the controls: it never takes the keyboard itself. Down in the field and the arrows
    // on a row go along them, as Tab does, and the ring keeps the row it is on in view.
    m_list->setFocusPolicy(Qt::NoFocus);
    setKeyboardRingList(m_list, m_field);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWidgetResizable(true);
    m_list->setStyleSheet(QStringLiteral("background: transparent;"));
    m_list->viewport()->setAutoFillBackground(false);
    m_listContent->setAutoFillBackground(false);
    m_listLayout->setContentsMargins(8, 0, 8, 8);
    m_listLayout->setSpacing(0);
    m_list->setWidget(m_listContent);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_list, 1);
}

NotchSearchPanel::~NotchSearchPanel()
{
    releaseKeyboard();
}

void NotchSearchPanel::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString NotchSearchPanel::query() const
{
    return m_field->text();
}

void NotchSearchPanel::setQuery(const QString& query)
{
    if (m_field->text() != query)
        m_field->setText(query);
}

void NotchSearchPanel::setSearching(bool searching)
{
    m_isSearching = searching;
    m_busy->setVisible(searching);
}

void NotchSearchPanel::setSearchDisabled(bool disabled)
{
    m_field->setDisabled(disabled);
}

void NotchSearchPanel::clearList()
{
    // Later, as a row's own click may have led here.
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void NotchSearchPanel::addSectionHeader(const QString& title)
{
    QLabel* label = plainLabel(title.toUpper(), notchBannerFont(10, QFont::DemiBold),
                               QColor(255, 255, 255, 110), m_listContent);
    label->setContentsMargins(8, 8, 8, 4);
    m_listLayout->addWidget(label);
}

void NotchSearchPanel::addRow(const Row& row)
{
    m_listLayout->addWidget(new PanelRow(row, m_logos, m_listContent));
}

void NotchSearchPanel::addMessage(const QString& text)
{
    QLabel* label =
        plainLabel(text, notchBannerFont(12, QFont::Medium), QColor(255, 255, 255, 140), m_listContent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setContentsMargins(8, 18, 8, 8);
    m_listLayout->addWidget(label);
}

void NotchSearchPanel::finishList()
{
    m_listLayout->addStretch(1);
}

QStringList NotchSearchPanel::listTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        QWidget* widget = m_listLayout->itemAt(i)->widget();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append(label->text());
        else if (auto* row = dynamic_cast<PanelRow*>(widget))
            texts.append(row->row().name);
    }
    return texts;
}

void NotchSearchPanel::takeKeyboard()
{
    if (!m_field->isEnabled())
        return;
    m_hasKeyboard = true;
    KeyboardRequestEvent::send(m_field, true);
    m_field->setFocus(Qt::OtherFocusReason);
}

void NotchSearchPanel::releaseKeyboard()
{
    if (!m_hasKeyboard)
        return;
    m_hasKeyboard = false;
    KeyboardRequestEvent::send(m_field, false);
}

bool NotchSearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (onClose)
            onClose();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void NotchSearchPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && onClose) {
        onClose();
        return;
    }
    // Typed on a row (the keyboard went down the list), the text goes on into the search, which takes the
    // keyboard back.
    const bool typed =
        (!event->text().isEmpty() && event->text().at(0).isPrint()) || event->key() == Qt::Key_Backspace;
    if (typed && m_field->isEnabled() && !m_field->hasFocus()) {
        m_field->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_field, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void NotchSearchPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = QRectF(rect()).adjusted(6, 2, -6, -4);
    painter.setPen(QPen(QColor(255, 255, 255, 20), 1));
    painter.setBrush(QColor(10, 10, 12, 245));
    painter.drawRoundedRect(surface.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

} // namespace lumrik
