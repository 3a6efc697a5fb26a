#include "markets/crypto/ui/NotchSearchPanel.h"

#include "common/ImageBlur.h"
#include "common/Spring.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/KeyboardRingElement.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedButton.h"
#include "common/ui/PressableStyle.h"
#include "markets/MarketLogos.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/NotchKeyboardFocus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFuture>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace lumrik {

namespace {

constexpr double kListPadding = 8;
constexpr double kRowPadding = 10;
constexpr double kAccessoryGap = 8;
constexpr double kSpinnerSide = 14;
// How strongly a search field that is turned off is drawn.
constexpr double kDisabledOpacity = 0.5;
// The surface inside the panel's rectangle; the margins are the shadow's room.
constexpr QMarginsF kSurfaceMargins(6, 2, 6, 4);
// The shadow: the surface's shape this much lower, in black at this alpha, blurred by this radius.
constexpr double kShadowDrop = 8;
constexpr int kShadowAlpha = 102;
constexpr double kShadowBlur = 22;

QColor white(double opacity)
{
    return QColor(255, 255, 255, qRound(std::clamp(opacity, 0.0, 1.0) * 255));
}

double mix(double from, double to, double fraction)
{
    return from + (to - from) * fraction;
}

// A number of a view that eases to its targets on the panel's clock, or jumps there while the panel has none.
class EasedLevel {
public:
    EasedLevel(const NotchSearchPanel& panel, double initial, std::function<void()> changed)
        : m_panel(panel), m_value(initial), m_changed(std::move(changed))
    {}
    double value() const { return m_fader ? m_fader->value() : m_value; }
    // Unseen, it is there at once.
    void moveTo(double target, double duration)
    {
        if (!m_panel.isVisible()) {
            if (m_fader)
                m_fader->jumpTo(target);
            if (m_value != target) {
                m_value = target;
                m_changed();
            }
            return;
        }
        if (!m_fader && m_panel.clock())
            m_fader = std::make_unique<Fader>(*m_panel.clock(), *m_panel.scheduler(), m_value, m_changed);
        if (m_fader) {
            m_fader->animateTo(target, duration, easeOutTiming(duration));
            return;
        }
        if (m_value != target) {
            m_value = target;
            m_changed();
        }
    }

private:
    const NotchSearchPanel& m_panel;
    std::unique_ptr<Fader> m_fader;
    double m_value;
    std::function<void()> m_changed;
};

QAccessibleInterface* panelAccessible(const QString& className, QObject* object);

void installAccessibleFactory()
{
    // Before anything asks for the list's accessible interfaces.
    static const bool installed = [] {
        QAccessible::installFactory(&panelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

QFont symbolFont()
{
    return notchBannerFont(13, QFont::DemiBold);
}

QFont nameFont()
{
    return notchBannerFont(11, QFont::Normal);
}

QFont accessoryFont()
{
    return notchBannerFont(11, QFont::DemiBold);
}

class PanelRow : public QWidget {
public:
    PanelRow(NotchSearchPanel::Row row, NotchSearchPanel& panel, const MarketLogos& logos, QWidget* parent)
        : QWidget(parent), m_row(std::move(row)), m_panel(panel), m_logos(logos),
          m_hoverLevel(panel, 0, [this] { update(); }),
          m_selectionLevel(panel, m_row.isSelected ? 1 : 0, [this] { update(); })
    {
        installAccessibleFactory();
        setFixedHeight(static_cast<int>(NotchSearchPanel::kRowHeight));
        // Reached by the keyboard (the notch's Tab and arrows), never by a click.
        setFocusPolicy(Qt::TabFocus);
        followRow();
    }

    const NotchSearchPanel::Row& row() const { return m_row; }
    // The row listed again: it shows and does what it says now, its selection easing to the new one, and a
    // screen reader is told of a new name or selection only.
    void setRow(NotchSearchPanel::Row row)
    {
        const bool repaint = !looksAlike(m_row, row);
        const bool selectionChanged = m_row.isSelected != row.isSelected;
        m_row = std::move(row);
        followRow();
        if (!m_row.isEnabled)
            setPressed(false);
        m_selectionLevel.moveTo(m_row.isSelected ? 1 : 0, NotchSearchPanel::kSelectionDuration);
        if (selectionChanged) {
            QAccessible::State changed;
            changed.selected = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
        if (repaint)
            update();
    }
    double hoverLevel() const { return m_hoverLevel.value(); }
    double selectionLevel() const { return m_selectionLevel.value(); }
    double pressScale() const
    {
        if (m_press)
            return m_press->scale();
        return m_pressed ? NotchSearchPanel::kRowPressedScale : 1;
    }
    // A hover handed on from the row before is kept only while the pointer is still over the row.
    void settleHover()
    {
        if (m_hovered && !rect().contains(mapFromGlobal(QCursor::pos())))
            setHovered(false);
    }
    // The background's white now, between the four states as the hover and selection ease.
    double fillOpacity() const
    {
        if (m_row.isListing)
            return NotchSearchPanel::kListingFill * lit();
        const double hover = m_hoverLevel.value();
        const double selected = 0.10 + 0.04 * hover;
        double unselected = 0;
        if (m_row.isEnabled)
            unselected = m_row.isHighlighted ? mix(0.05, 0.07, hover) : 0.07 * hover;
        else if (m_row.isHighlighted)
            unselected = 0.05;
        return mix(unselected, selected, m_selectionLevel.value());
    }

    // How lit a listing is: hovered (as the hover eases) or highlighted.
    double lit() const { return std::max(m_hoverLevel.value(), m_row.isHighlighted ? 1.0 : 0.0); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = rect();
        const double scale = pressScale();
        if (m_row.isListing) {
            paintListing(painter, bounds, scale);
            return;
        }
        if (scale != 1) {
            painter.translate(bounds.center());
            painter.scale(scale, scale);
            painter.translate(-bounds.center());
        }
        const double radius = NotchSearchPanel::kRowRadius;
        if (const double fill = fillOpacity(); fill > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(white(fill));
            painter.drawRoundedRect(bounds, radius, radius);
        }
        if (!m_row.isEnabled)
            painter.setOpacity(0.45);
        const double side = NotchSearchPanel::kIconSize;
        const QRectF icon(kRowPadding, (height() - side) / 2, side, side);
        if (m_row.ringedAvatar)
            m_row.ringedAvatar(painter, icon, white(mix(0.10, 1.0, m_selectionLevel.value())));
        else if (m_row.avatar)
            m_row.avatar(painter, icon);
        else
            CoinAvatar::paint(painter, icon, m_row.id, m_row.symbol, m_row.imageAddress, m_row.isSelected,
                              m_logos);

        const QRectF accessory = accessoryRect();
        const double left = icon.right() + 10;
        const double right = accessory.left() - kAccessoryGap;
        const double top = m_row.detail ? 2 : 0;
        const double lineHeight = m_row.detail ? 19 : height();
        // Names from outside are plain text, never markup. The symbol stays whole; the name gives way.
        painter.setPen(Qt::white);
        painter.setFont(symbolFont());
        const QFontMetricsF symbolMetrics(painter.font());
        const QString symbol =
            symbolMetrics.elidedText(m_row.symbol, Qt::ElideRight, std::max(0.0, right - left));
        const double symbolWidth = symbolMetrics.horizontalAdvance(symbol);
        painter.drawText(QRectF(left, top, symbolWidth + 2, lineHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         symbol);
        const double nameLeft = left + symbolWidth + 10;
        if (right > nameLeft) {
            painter.setPen(white(0.45));
            painter.setFont(nameFont());
            painter.drawText(
                QRectF(nameLeft, top, right - nameLeft, lineHeight), Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetricsF(painter.font()).elidedText(m_row.name, Qt::ElideRight, right - nameLeft));
        }
        if (m_row.detail) {
            const double lit = std::max(m_hoverLevel.value(), m_row.isHighlighted ? 1.0 : 0.0);
            painter.setFont(notchBannerFont(10, QFont::Normal));
            painter.setPen(white(mix(0.4, 0.6, lit)));
            painter.drawText(
                QRectF(left, 19, std::max(0.0, right - left), 14), Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetricsF(painter.font()).elidedText(*m_row.detail, Qt::ElideRight, right - left));
        }
        const bool hovered = m_hovered;
        if (m_row.accessorySpinner) {
            const QRectF spinner(accessory.center().x() - kSpinnerSide / 2,
                                 accessory.center().y() - kSpinnerSide / 2, kSpinnerSide, kSpinnerSide);
            NotchSearchPanel::paintSpinner(painter, spinner, m_panel.spinnerStep(), 1);
        } else if (m_row.accessoryPainter) {
            m_row.accessoryPainter(painter, accessory, hovered);
        } else if (!m_row.accessory.isEmpty()) {
            painter.setFont(accessoryFont());
            painter.setPen(white(mix(0.6, 0.9, m_hoverLevel.value())));
            painter.drawText(accessory, Qt::AlignVCenter | Qt::AlignRight, m_row.accessory);
        }
    }
    void enterEvent(QEnterEvent*) override { setHovered(true); }
    void leaveEvent(QEvent*) override { setHovered(false); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_row.isEnabled)
            setPressed(true);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool wasPressed = m_pressed;
        setPressed(false);
        if (event->button() == Qt::LeftButton && wasPressed && m_row.isEnabled &&
            rect().contains(event->position().toPoint()))
            act();
    }
    void hideEvent(QHideEvent*) override { setPressed(false); }

public:
    // Does what the row does. The action runs from a copy: it may rebuild the list, which gives this row
    // (still listed) the action of its new list.
    void act() const
    {
        if (const std::function<void()> action = m_row.action)
            action();
    }

private:
    // Whether two versions of a row paint alike: the same texts and states, and no pictures or marks drawn
    // by functions (which may draw otherwise now).
    static bool looksAlike(const NotchSearchPanel::Row& a, const NotchSearchPanel::Row& b)
    {
        const auto painted = [](const NotchSearchPanel::Row& row) {
            return row.accessoryPainter || row.avatar || row.ringedAvatar;
        };
        return !painted(a) && !painted(b) && a.id == b.id && a.symbol == b.symbol && a.name == b.name &&
               a.detail == b.detail && a.imageAddress == b.imageAddress && a.isEnabled == b.isEnabled &&
               a.isHighlighted == b.isHighlighted && a.isSelected == b.isSelected &&
               a.accessory == b.accessory && a.accessoryWidth == b.accessoryWidth &&
               a.accessorySpinner == b.accessorySpinner && a.isListing == b.isListing &&
               a.accessorySymbol == b.accessorySymbol;
    }
    // What the widget takes from the row: whether it takes clicks, its cursor and what it is called.
    void followRow()
    {
        setEnabled(m_row.isEnabled);
        const Qt::CursorShape shape = m_row.isEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor;
        if (cursor().shape() != shape)
            setCursor(shape);
        const QString name = m_row.accessibleName.isEmpty() ? m_row.name + QStringLiteral(", ") + m_row.symbol
                                                            : m_row.accessibleName;
        if (accessibleName() != name)
            setAccessibleName(name);
        const QString objectName = QStringLiteral("search.row.") + m_row.symbol;
        if (this->objectName() != objectName)
            setObjectName(objectName);
    }

    // Symbol (12 bold) and name (12 medium, 0.7) on one line over the detail (10 medium, 0.4), the avatar
    // ahead of them and the accessory symbol (11 bold) at the end.
    void paintListing(QPainter& painter, const QRectF& bounds, double scale)
    {
        if (scale != 1) {
            painter.translate(bounds.center());
            painter.scale(scale, scale);
            painter.translate(-bounds.center());
        }
        if (const double fill = fillOpacity(); fill > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(white(fill));
            painter.drawRoundedRect(bounds, NotchSearchPanel::kListingRadius,
                                    NotchSearchPanel::kListingRadius);
        }
        const double side = NotchSearchPanel::kIconSize;
        const QRectF icon(kRowPadding, (height() - side) / 2, side, side);
        if (m_row.avatar)
            m_row.avatar(painter, icon);
        else
            CoinAvatar::paint(painter, icon, m_row.id, m_row.symbol, m_row.imageAddress, true, m_logos);
        const double accessorySide = 14;
        const QRectF accessory(width() - kRowPadding - accessorySide, (height() - accessorySide) / 2,
                               accessorySide, accessorySide);
        const double left = icon.right() + 10;
        const double right = accessory.left() - 6;
        const double room = std::max(0.0, right - left);
        const QFont symbolFont = notchBannerFont(12, QFont::Bold);
        const QFont nameFont = notchBannerFont(12, QFont::Medium);
        const QFont detailFont = notchBannerFont(10, QFont::Medium);
        const double topLine = QFontMetricsF(symbolFont).height();
        const double detailLine = QFontMetricsF(detailFont).height();
        const double top = (height() - topLine - 1 - detailLine) / 2;
        // Names from outside are plain text, never markup. The symbol stays whole; the name gives way.
        painter.setFont(symbolFont);
        painter.setPen(Qt::white);
        const QFontMetricsF symbolMetrics(symbolFont);
        const QString symbol = symbolMetrics.elidedText(m_row.symbol, Qt::ElideRight, room);
        const double symbolWidth = symbolMetrics.horizontalAdvance(symbol);
        painter.drawText(QRectF(left, top, symbolWidth + 1, topLine), Qt::AlignVCenter | Qt::AlignLeft,
                         symbol);
        const double nameLeft = left + symbolWidth + 6;
        if (right > nameLeft) {
            painter.setFont(nameFont);
            painter.setPen(white(0.7));
            painter.drawText(
                QRectF(nameLeft, top, right - nameLeft, topLine), Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetricsF(nameFont).elidedText(m_row.name, Qt::ElideRight, right - nameLeft));
        }
        if (m_row.detail) {
            painter.setFont(detailFont);
            painter.setPen(white(0.4));
            painter.drawText(QRectF(left, top + topLine + 1, room, detailLine),
                             Qt::AlignVCenter | Qt::AlignLeft,
                             QFontMetricsF(detailFont).elidedText(*m_row.detail, Qt::ElideRight, room));
        }
        if (!m_row.accessorySymbol.isEmpty())
            NotchSymbol::paint(painter, accessory, m_row.accessorySymbol,
                               white(NotchSearchPanel::listingAccessoryOpacity(m_row.isEnabled, lit())), 11);
    }

    QRectF accessoryRect() const
    {
        double width = 0;
        if (m_row.accessorySpinner)
            width = kSpinnerSide;
        else if (m_row.accessoryPainter)
            width = m_row.accessoryWidth > 0 ? m_row.accessoryWidth : 16;
        else if (!m_row.accessory.isEmpty())
            width = std::ceil(QFontMetricsF(accessoryFont()).horizontalAdvance(m_row.accessory));
        return QRectF(this->width() - kRowPadding - width, 0, width, height());
    }
    void setHovered(bool hovered)
    {
        // The hover shows whether or not the row takes clicks; the fill table decides what it looks like.
        m_hovered = hovered;
        m_hoverLevel.moveTo(hovered ? 1 : 0, NotchSearchPanel::kHoverDuration);
        update();
    }
    void setPressed(bool pressed)
    {
        if (m_pressed == pressed)
            return;
        m_pressed = pressed;
        if (!m_press && m_panel.clock())
            m_press = std::make_unique<PressableStyle>(NotchSearchPanel::kRowPressedScale, *m_panel.clock(),
                                                       *m_panel.scheduler(), [this] { update(); });
        if (m_press)
            m_press->setPressed(pressed);
        update();
    }

    NotchSearchPanel::Row m_row;
    NotchSearchPanel& m_panel;
    const MarketLogos& m_logos;
    EasedLevel m_hoverLevel;
    EasedLevel m_selectionLevel;
    std::unique_ptr<PressableStyle> m_press;
    bool m_hovered = false;
    bool m_pressed = false;
};

// A centred line of text after an optional symbol, wrapping onto as many lines as it needs.
class PanelMessage : public QWidget {
public:
    PanelMessage(QString text, QString icon, const NotchSearchPanel& panel, bool fadeIn, QWidget* parent)
        : QWidget(parent), m_text(std::move(text)), m_icon(std::move(icon)),
          m_opacity(panel, fadeIn ? 0 : 1, [this] { update(); })
    {
        installAccessibleFactory();
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_opacity.moveTo(1, 0.2);
    }
    const QString& text() const { return m_text; }
    void setIcon(const QString& icon)
    {
        if (icon == m_icon)
            return;
        m_icon = icon;
        updateGeometry();
        update();
    }
    double opacity() const { return m_opacity.value(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return static_cast<int>(
            std::ceil(kTop + std::max(textRect(width).height(), m_icon.isEmpty() ? 0.0 : 14.0)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_opacity.value());
        const QRectF text = textRect(width());
        const double iconSide = m_icon.isEmpty() ? 0 : 14;
        const double gap = m_icon.isEmpty() ? 0 : 8;
        const double left = (width() - iconSide - gap - text.width()) / 2;
        if (!m_icon.isEmpty())
            NotchSymbol::paint(painter,
                               QRectF(left, kTop + (text.height() - iconSide) / 2, iconSide, iconSide),
                               m_icon, white(0.4), 11);
        painter.setFont(messageFont());
        painter.setPen(white(0.4));
        painter.drawText(QRectF(left + iconSide + gap, kTop, text.width(), text.height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }

private:
    static constexpr double kTop = 24;
    static QFont messageFont() { return notchBannerFont(12, QFont::Medium); }
    // The text's block: as wide as its longest line, within the row less its padding and symbol.
    QRectF textRect(int width) const
    {
        const double room = std::max(1.0, width - 2 * kRowPadding - (m_icon.isEmpty() ? 0 : 14 + 8));
        return QFontMetricsF(messageFont())
            .boundingRect(QRectF(0, 0, room, 100000), Qt::AlignHCenter | Qt::TextWordWrap, m_text);
    }

    QString m_text;
    QString m_icon;
    EasedLevel m_opacity;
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
                row()->act();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PanelRow* row() const { return static_cast<PanelRow*>(widget()); }
    bool pressable() const { return row()->isEnabled() && row()->row().action; }
};

// A message reads as its text; its symbol is not read.
class PanelMessageAccessible final : public QAccessibleWidget {
public:
    explicit PanelMessageAccessible(PanelMessage* message)
        : QAccessibleWidget(message, QAccessible::StaticText)
    {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<PanelMessage*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* panelAccessible(const QString&, QObject* object)
{
    if (auto* row = dynamic_cast<PanelRow*>(object))
        return new PanelRowAccessible(row);
    if (auto* message = dynamic_cast<PanelMessage*>(object))
        return new PanelMessageAccessible(message);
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

void paintClose(QPainter& painter, const QRectF& bounds, bool)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(0.10));
    painter.drawEllipse(bounds);
    NotchSymbol::paint(painter, bounds, QStringLiteral("xmark"), white(0.6), 9);
}

// The search field's capsule: a faint fill, a stroke that brightens with the field's focus, the magnifier
// ahead of the field and the spinner after it while a search runs.
class SearchCapsule : public QWidget {
public:
    SearchCapsule(const NotchSearchPanel& panel, QWidget* parent) : QWidget(parent), m_panel(panel) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A field turned off is drawn dimmed, its magnifier and ring with it.
        if (!m_panel.field()->isEnabled())
            painter.setOpacity(kDisabledOpacity);
        const QRectF bounds = rect();
        const double radius = bounds.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(0.09));
        painter.drawRoundedRect(bounds, radius, radius);
        painter.setPen(QPen(white(mix(0.06, 0.35, m_panel.focusLevel())), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
        NotchSymbol::paint(painter, QRectF(kRowPadding, (height() - 12) / 2.0, 12, 12),
                           QStringLiteral("magnifyingglass"), white(0.45), 11);
        if (const double shown = m_panel.searchingLevel(); shown > 0)
            NotchSearchPanel::paintSpinner(painter,
                                           QRectF(width() - kRowPadding - kSpinnerSide,
                                                  (height() - kSpinnerSide) / 2, kSpinnerSide, kSpinnerSide),
                                           m_panel.spinnerStep(), shown);
    }

private:
    const NotchSearchPanel& m_panel;
};

} // namespace

// The scrolling list's content: headers, rows and messages stacked top to bottom, placed by hand so that a
// list whose rows changed can move each row from where it was to where it now belongs.
class SearchPanelList : public QWidget {
public:
    struct Item {
        QWidget* widget = nullptr;
        QString rowID;
        double from = 0;
        double to = 0;
        // Whether it was in the list before (and shows where it was).
        bool kept = false;
    };

    SearchPanelList() = default;

    // Begins the list anew. What the list shows stays until finish, for the rows (by id), headers and
    // messages (by text) added again to take up; the rest goes then.
    void clear()
    {
        // A list begun and never finished: what it did not take up goes now.
        dropLeftovers();
        for (const Item& item : m_items) {
            m_before.push_back(item.widget);
            if (auto* row = dynamic_cast<PanelRow*>(item.widget)) {
                if (!item.rowID.isEmpty() && !m_beforeRows.contains(item.rowID))
                    m_beforeRows.insert(item.rowID, row);
            } else if (auto* label = qobject_cast<QLabel*>(item.widget)) {
                m_beforeHeaders.append(label);
            } else if (auto* message = dynamic_cast<PanelMessage*>(item.widget)) {
                m_beforeMessages.append(message);
            }
        }
        m_items.clear();
    }
    void add(QWidget* widget, const QString& rowID = {}, bool kept = false)
    {
        m_items.push_back({widget, rowID, 0, 0, kept});
    }
    // The widgets of the list before for a row of the id, a header or a message of the text, if it had one
    // that is not taken yet.
    PanelRow* takeRow(const QString& rowID)
    {
        PanelRow* row = rowID.isEmpty() ? nullptr : m_beforeRows.take(rowID);
        if (row)
            m_taken.insert(row);
        return row;
    }
    QLabel* takeHeader(const QString& text) { return takeByText(m_beforeHeaders, text); }
    PanelMessage* takeMessage(const QString& text) { return takeByText(m_beforeMessages, text); }

    // Shows what was added: rows that were in the list before spring from their old places when the ids
    // changed and the panel may move, else everything is where it belongs at once. What the list before
    // had and this one has not goes.
    void finish(bool animate)
    {
        dropLeftovers();
        placeTargets();
        QStringList ids;
        bool moves = false;
        for (Item& item : m_items) {
            if (item.rowID.isEmpty()) {
                item.from = item.to;
                continue;
            }
            ids.append(item.rowID);
            item.from = item.kept ? item.widget->y() : item.to;
            moves = moves || item.from != item.to;
        }
        const bool changed = ids != m_shownIDs;
        m_shownIDs = ids;
        m_progress = animate && changed && moves ? 0 : 1;
        place();
        stackInOrder();
        for (const Item& item : m_items)
            item.widget->show();
        for (const Item& item : m_items)
            if (auto* row = dynamic_cast<PanelRow*>(item.widget))
                row->settleHover();
    }
    void setProgress(double progress)
    {
        m_progress = progress;
        place();
    }
    const std::vector<Item>& items() const { return m_items; }
    bool isMoving() const { return m_progress < 1; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Messages wrap anew at another width.
        placeTargets();
        place();
    }

private:
    double itemHeight(const Item& item, int width) const
    {
        if (item.widget->hasHeightForWidth())
            return item.widget->heightForWidth(width);
        // A row has a fixed height and no hint of its own.
        return std::max(item.widget->sizeHint().height(), item.widget->minimumHeight());
    }
    void placeTargets()
    {
        const int width = std::max(0, this->width() - 2 * static_cast<int>(kListPadding));
        double y = 0;
        for (Item& item : m_items) {
            const double shift = item.to - item.from;
            item.to = y;
            item.from = item.to - shift;
            y += itemHeight(item, width);
        }
        setMinimumHeight(static_cast<int>(std::ceil(y + kListPadding)));
    }
    void place()
    {
        const int width = std::max(0, this->width() - 2 * static_cast<int>(kListPadding));
        for (const Item& item : m_items) {
            const double y = mix(item.from, item.to, m_progress);
            item.widget->setGeometry(static_cast<int>(kListPadding), qRound(y), width,
                                     static_cast<int>(itemHeight(item, width)));
        }
    }

    template <typename Widget> Widget* takeByText(QList<Widget*>& widgets, const QString& text)
    {
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            if (widgets.at(i)->text() == text) {
                Widget* widget = widgets.takeAt(i);
                m_taken.insert(widget);
                return widget;
            }
        }
        return nullptr;
    }
    // The widgets of the list before that this one did not take up go: hidden at once, deleted later (a
    // row's own click may have led here).
    void dropLeftovers()
    {
        for (QWidget* widget : m_before) {
            if (m_taken.contains(widget))
                continue;
            widget->hide();
            widget->deleteLater();
        }
        m_before.clear();
        m_beforeRows.clear();
        m_beforeHeaders.clear();
        m_beforeMessages.clear();
        m_taken.clear();
    }
    // Assistive technologies read the list's children in the order they stack: the list's order. Raised in
    // order from the first one that stands below the one before it, the whole list stacks in order.
    void stackInOrder()
    {
        QHash<const QObject*, qsizetype> stacked;
        const QObjectList& stack = children();
        for (qsizetype i = 0; i < stack.size(); ++i)
            stacked.insert(stack.at(i), i);
        qsizetype last = -1;
        size_t from = m_items.size();
        for (size_t i = 0; i < m_items.size(); ++i) {
            const qsizetype at = stacked.value(m_items[i].widget, -1);
            if (at < last) {
                from = i;
                break;
            }
            last = at;
        }
        for (size_t i = from; i < m_items.size(); ++i)
            m_items[i].widget->raise();
    }

    std::vector<Item> m_items;
    QStringList m_shownIDs;
    // The list before, while the list is rebuilt: its widgets, the ones that may be taken up, and the taken.
    std::vector<QWidget*> m_before;
    QHash<QString, PanelRow*> m_beforeRows;
    QList<QLabel*> m_beforeHeaders;
    QList<PanelMessage*> m_beforeMessages;
    QSet<QWidget*> m_taken;
    double m_progress = 1;
};

double NotchSearchPanel::rowFillOpacity(bool selected, bool hovered, bool enabled, bool highlighted)
{
    if (selected)
        return hovered ? 0.14 : 0.10;
    if (hovered && enabled)
        return 0.07;
    return highlighted ? 0.05 : 0;
}

NotchSearchPanel::NotchSearchPanel(QString title, QString placeholder, const MarketLogos& logos,
                                   QWidget* parent)
    : QWidget(parent), m_logos(logos),
      m_title(plainLabel(title, notchBannerFont(13, QFont::DemiBold), Qt::white, this)),
      m_capsule(new SearchCapsule(*this, this)), m_field(new QLineEdit(m_capsule)),
      m_list(new QScrollArea(this)), m_listContent(new SearchPanelList)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // The shadow's tile is made ahead, off the GUI thread, for every screen the panel may come up on.
    for (const QScreen* screen : QGuiApplication::screens())
        prepareShadow(screen->devicePixelRatio());
    m_title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_field->setPlaceholderText(placeholder);
    m_field->setAccessibleName(placeholder);
    m_field->setFrame(false);
    m_field->setFont(notchBannerFont(12, QFont::Normal));
    m_field->setFocusPolicy(Qt::ClickFocus);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: white; "
                                          "selection-background-color: rgba(255,255,255,70); } "
                                          "QLineEdit:disabled { color: rgba(255,255,255,128); }"));
    QPalette fieldPalette = m_field->palette();
    fieldPalette.setColor(QPalette::PlaceholderText, white(0.30));
    fieldPalette.setColor(QPalette::Disabled, QPalette::PlaceholderText, white(0.30 * kDisabledOpacity));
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

    m_capsule->setFixedHeight(static_cast<int>(kCapsuleHeight));
    auto* capsuleLayout = new QHBoxLayout(m_capsule);
    // The magnifier and the spinner are painted in the room the margins leave (see layoutCapsule).
    capsuleLayout->setSpacing(0);
    capsuleLayout->addWidget(m_field, 1);
    layoutCapsule();

    auto* close = new PaintedButton(
        QSize(24, 24), tr("Close"), &paintClose,
        [this] {
            if (onClose)
                onClose();
        },
        this);
    close->setRound(true);
    m_close = close;

    auto* header = new QHBoxLayout;
    header->setContentsMargins(14, 10, 14, 4);
    header->setSpacing(10);
    header->addWidget(m_title);
    header->addWidget(m_capsule, 1);
    header->addWidget(m_close);

    // The list's rows are the controls: it never takes the keyboard itself. Down in the field and the arrows
    // on a row go along them, as Tab does, and the ring keeps the row it is on in view.
    m_list->setFocusPolicy(Qt::NoFocus);
    setKeyboardRingList(m_list, m_field);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWidgetResizable(true);
    m_list->setAlignment(Qt::AlignTop);
    m_list->setStyleSheet(QStringLiteral("background: transparent;"));
    m_list->viewport()->setAutoFillBackground(false);
    m_listContent->setAutoFillBackground(false);
    m_list->setWidget(m_listContent);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSurfaceMargins.toMargins());
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_list, 1);
}

NotchSearchPanel::~NotchSearchPanel()
{
    releaseKeyboard();
}

void NotchSearchPanel::setMotion(Clock& clock, Scheduler& scheduler)
{
    m_clock = &clock;
    m_scheduler = &scheduler;
    m_focusFader = std::make_unique<Fader>(clock, scheduler, m_focusLevel, [this] { m_capsule->update(); });
    m_searchingFader =
        std::make_unique<Fader>(clock, scheduler, m_searchingLevel, [this] { m_capsule->update(); });
    m_listTween = std::make_unique<FrameTween>(clock, scheduler);
    static_cast<PaintedButton*>(m_close)->setPressable(kClosePressedScale, clock, scheduler);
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

double NotchSearchPanel::focusLevel() const
{
    return m_focusFader ? m_focusFader->value() : m_focusLevel;
}

double NotchSearchPanel::searchingLevel() const
{
    return m_searchingFader ? m_searchingFader->value() : m_searchingLevel;
}

void NotchSearchPanel::setSearching(bool searching)
{
    if (m_isSearching == searching)
        return;
    m_isSearching = searching;
    m_searchingLevel = searching ? 1 : 0;
    if (m_searchingFader && !isVisible()) {
        m_searchingFader->jumpTo(m_searchingLevel);
    } else if (m_searchingFader) {
        // The spinner's room goes once it has faded out.
        m_searchingFader->animateTo(m_searchingLevel, kSearchingDuration, easeOutTiming(kSearchingDuration),
                                    [this] { layoutCapsule(); });
    }
    layoutCapsule();
    m_capsule->update();
    updateSpinner();
}

void NotchSearchPanel::fill(QWidget* sheet, NotchSearchPanel* panel)
{
    setHoldsKeyboardRing(sheet);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
}

void NotchSearchPanel::setSearchDisabled(bool disabled)
{
    if (m_field->isEnabled() == !disabled)
        return;
    m_field->setDisabled(disabled);
    m_capsule->update();
}

void NotchSearchPanel::layoutCapsule()
{
    const bool spinner = m_isSearching || searchingLevel() > 0;
    const int trailing = static_cast<int>(kRowPadding + (spinner ? kSpinnerSide + 6 : 0));
    m_capsule->layout()->setContentsMargins(static_cast<int>(kRowPadding + 12 + 6), 0, trailing, 0);
    if (!spinner)
        updateSpinner();
}

void NotchSearchPanel::followFocus()
{
    m_focusLevel = m_field->hasFocus() ? 1 : 0;
    if (m_focusFader && !isVisible())
        m_focusFader->jumpTo(m_focusLevel);
    else if (m_focusFader)
        m_focusFader->animateTo(m_focusLevel, kFocusDuration, easeOutTiming(kFocusDuration));
    m_capsule->update();
}

bool NotchSearchPanel::wantsSpinner() const
{
    bool rowSpinner = false;
    for (const SearchPanelList::Item& item : m_listContent->items())
        if (auto* row = dynamic_cast<PanelRow*>(item.widget))
            rowSpinner = rowSpinner || row->row().accessorySpinner;
    return m_scheduler && isVisible() && (m_isSearching || searchingLevel() > 0 || rowSpinner);
}

void NotchSearchPanel::updateSpinner()
{
    if (!wantsSpinner()) {
        if (m_spinner)
            m_spinner->setTurning(false);
        return;
    }
    if (!m_spinner)
        m_spinner = std::make_unique<SpokeSpinner>(
            *m_clock, *m_scheduler,
            [this] {
                m_capsule->update();
                for (const SearchPanelList::Item& item : m_listContent->items())
                    if (auto* row = dynamic_cast<PanelRow*>(item.widget); row && row->row().accessorySpinner)
                        row->update();
            },
            [this] { return wantsSpinner(); });
    m_spinner->setTurning(true);
}

void NotchSearchPanel::paintSpinner(QPainter& painter, const QRectF& rect, int step, double opacity)
{
    SpokeSpinner::paint(painter, rect, step, white(0.7 * opacity));
}

void NotchSearchPanel::clearList()
{
    m_listContent->clear();
}

void NotchSearchPanel::addSectionHeader(const QString& title)
{
    const QString text = title.toUpper();
    if (QLabel* kept = m_listContent->takeHeader(text)) {
        m_listContent->add(kept, {}, true);
        return;
    }
    QFont font = notchBannerFont(10, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    QLabel* label = plainLabel(text, font, white(0.45), m_listContent);
    label->setContentsMargins(10, 6, 10, 2);
    label->hide();
    m_listContent->add(label);
}

void NotchSearchPanel::addRow(const Row& row)
{
    if (PanelRow* kept = m_listContent->takeRow(row.id)) {
        kept->setRow(row);
        m_listContent->add(kept, row.id, true);
        return;
    }
    auto* widget = new PanelRow(row, *this, m_logos, m_listContent);
    widget->hide();
    m_listContent->add(widget, row.id);
}

void NotchSearchPanel::addMessage(const QString& text, const QString& icon)
{
    // One that shows already stays as it is (or as it fades in).
    if (PanelMessage* kept = m_listContent->takeMessage(text)) {
        kept->setIcon(icon);
        m_listContent->add(kept, {}, true);
        return;
    }
    auto* message = new PanelMessage(text, icon, *this, m_clock != nullptr, m_listContent);
    message->hide();
    m_listContent->add(message);
}

void NotchSearchPanel::finishList()
{
    const bool animate = m_listTween && !m_reduceMotion && isVisible();
    m_listContent->finish(animate);
    startListMotion();
    updateSpinner();
}

void NotchSearchPanel::startListMotion()
{
    if (!m_listTween)
        return;
    m_listTween->stop();
    if (!m_reduceMotion && isVisible() && m_listContent->isMoving()) {
        const Spring spring{kListResponse, kListDampingFraction, 0};
        m_listTween->start(
            spring.settleTime(), [spring](double seconds) { return spring.progress(seconds); },
            [this](double value) { m_listContent->setProgress(value); });
    }
}

QStringList NotchSearchPanel::listTexts() const
{
    QStringList texts;
    for (const SearchPanelList::Item& item : m_listContent->items()) {
        if (auto* label = qobject_cast<QLabel*>(item.widget))
            texts.append(label->text());
        else if (auto* row = dynamic_cast<PanelRow*>(item.widget))
            texts.append(row->row().name);
        else if (auto* message = dynamic_cast<PanelMessage*>(item.widget))
            texts.append(message->text());
    }
    return texts;
}

QStringList NotchSearchPanel::rowIDs() const
{
    QStringList ids;
    for (const SearchPanelList::Item& item : m_listContent->items())
        if (!item.rowID.isEmpty())
            ids.append(item.rowID);
    return ids;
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
    if (watched == m_field) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            if (onClose)
                onClose();
            return true;
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            followFocus();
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
    // keyboard back, the notch's ring with it (the row stays in the list as it follows the search).
    const bool typed =
        (!event->text().isEmpty() && event->text().at(0).isPrint()) || event->key() == Qt::Key_Backspace;
    if (typed && m_field->isEnabled() && !m_field->hasFocus()) {
        QWidget* typedOn = QApplication::focusWidget();
        m_field->setFocus(Qt::OtherFocusReason);
        NotchKeyboardFocus::handRingOn(typedOn, m_field);
        QCoreApplication::sendEvent(m_field, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void NotchSearchPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateSpinner();
}

void NotchSearchPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_listTween)
        m_listTween->finish();
    if (m_focusFader)
        m_focusFader->finish();
    if (m_searchingFader)
        m_searchingFader->finish();
    updateSpinner();
}

void NotchSearchPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_shadow = QImage();
}

namespace {

// How far in from each side of the panel's shadow its picture changes along that side (device pixels): the
// surface's margin and corner, the drop, and the reach of the blur (its three box passes of half the radius
// each reach one and a half radii; two are counted). Between them every line along a side is the same,
// before the blur and after it.
struct ShadowBands {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The blur's radius in device pixels.
double shadowBlur(qreal ratio)
{
    return kShadowBlur * ratio / 2;
}

ShadowBands shadowBands(qreal ratio)
{
    const double radius = NotchSearchPanel::kSurfaceRadius;
    const double reach = 2 * shadowBlur(ratio);
    // Two more for the antialiased edge and a size rounded to whole pixels.
    const auto band = [&](double logical) {
        return static_cast<int>(std::ceil(std::max(0.0, logical + radius) * ratio + reach)) + 2;
    };
    return {band(kSurfaceMargins.left()), band(kSurfaceMargins.top() + kShadowDrop),
            band(kSurfaceMargins.right()), band(kSurfaceMargins.bottom() - kShadowDrop)};
}

// The tile of a shadow: both bands of each side and one line between them.
QSize tileSize(const ShadowBands& bands)
{
    return {bands.left + 1 + bands.right, bands.top + 1 + bands.bottom};
}

// The unblurred shadow of a panel of the logical size, in an image of the given device pixels.
QImage shadowShape(const QSize& pixels, const QSizeF& size, qreal ratio)
{
    QImage shape(pixels, QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(ratio);
    shape.fill(Qt::transparent);
    if (shape.isNull())
        return shape;
    QPainter painter(&shape);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(), size).marginsRemoved(kSurfaceMargins),
                        NotchSearchPanel::kSurfaceRadius, NotchSearchPanel::kSurfaceRadius);
    painter.fillPath(path.translated(0, kShadowDrop), QColor(0, 0, 0, kShadowAlpha));
    return shape;
}

// The lines of an image along one way that a tile keeps: the leading band's and the line after it, then the
// trailing band's (all of them when there is nothing between the bands to stretch).
struct TileLines {
    int length;  // of the whole image
    int tile;    // of the tile
    int leading; // the leading band and the line after it
    int trailing() const { return tile - leading; }
    // The tile's line that stands for a line of the whole.
    int from(int line) const { return line < leading ? line : std::max(leading - 1, line - (length - tile)); }
};

TileLines tileLines(int length, int leading, int trailing)
{
    if (length <= leading + 1 + trailing)
        return {length, length, length};
    return {length, leading + 1 + trailing, leading + 1};
}

size_t pixelBytes(int count)
{
    return static_cast<size_t>(count) * sizeof(QRgb);
}

// The blurred shadow of a whole panel from its tile: the tile's bands at the sides, its line between them
// stretched over the rest.
QImage stretchedShadow(const QImage& tile, const QSize& pixels, const ShadowBands& bands, qreal ratio)
{
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    const TileLines columns = tileLines(pixels.width(), bands.left, bands.right);
    const TileLines rows = tileLines(pixels.height(), bands.top, bands.bottom);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        if (y > 0 && rows.from(y) == rows.from(y - 1)) {
            std::memcpy(line, shadow.constScanLine(y - 1), pixelBytes(pixels.width()));
            continue;
        }
        const auto* source = reinterpret_cast<const QRgb*>(tile.constScanLine(rows.from(y)));
        std::memcpy(line, source, pixelBytes(columns.leading));
        std::fill(line + columns.leading, line + pixels.width() - columns.trailing(),
                  source[columns.leading - 1]);
        std::memcpy(line + pixels.width() - columns.trailing(), source + columns.tile - columns.trailing(),
                    pixelBytes(columns.trailing()));
    }
    return shadow;
}

// The blurred tile of the shadow of a panel of the logical size, cut from its shape.
QImage blurredTile(const QSize& size, qreal ratio)
{
    const QSize pixels = size * ratio;
    const QImage shape = shadowShape(pixels, QSizeF(size), ratio);
    const ShadowBands bands = shadowBands(ratio);
    const TileLines columns = tileLines(pixels.width(), bands.left, bands.right);
    const TileLines rows = tileLines(pixels.height(), bands.top, bands.bottom);
    QImage tile(columns.tile, rows.tile, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < rows.tile; ++y) {
        const int from = y < rows.leading ? y : y + (rows.length - rows.tile);
        const auto* source = reinterpret_cast<const QRgb*>(shape.constScanLine(from));
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        std::memcpy(line, source, pixelBytes(columns.leading));
        std::memcpy(line + columns.leading, source + columns.length - columns.trailing(),
                    pixelBytes(columns.trailing()));
    }
    blurImage(tile, shadowBlur(ratio));
    return tile;
}

// Whether a panel of the size lies on whole device pixels at the ratio: then it lies as far from its pixels'
// edges as the panel of any other such size, and their shadows share one tile.
bool sharesTile(const QSize& size, qreal ratio)
{
    const auto whole = [ratio](int length) {
        const double pixels = length * ratio;
        return pixels == std::round(pixels);
    };
    return whole(size.width()) && whole(size.height());
}

// The panel that a ratio's shared tile is made from: the smallest on whole device pixels that has the bands
// (none for a ratio that puts no size near it on whole pixels).
std::optional<QSize> tilePanelSize(qreal ratio)
{
    const QSize pixels = tileSize(shadowBands(ratio));
    const auto length = [ratio](int devicePixels) -> std::optional<int> {
        const int from = static_cast<int>(std::ceil(devicePixels / ratio));
        for (int logical = from; logical < from + 64; ++logical)
            if (logical * ratio == std::round(logical * ratio))
                return logical;
        return std::nullopt;
    };
    const auto width = length(pixels.width());
    const auto height = length(pixels.height());
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

// The ratios' shared tiles, made or on their way (GUI thread only; each is made once, on a worker thread
// when asked ahead).
QHash<qreal, QFuture<QImage>>& sharedTiles()
{
    static QHash<qreal, QFuture<QImage>> tiles;
    return tiles;
}

} // namespace

QImage NotchSearchPanel::shadowTile(qreal ratio)
{
    const auto tile = sharedTiles().constFind(ratio);
    return tile != sharedTiles().cend() && tile->isFinished() ? tile->result() : QImage();
}

void NotchSearchPanel::prepareShadow(qreal ratio)
{
    const std::optional<QSize> panel = tilePanelSize(ratio);
    if (!panel || sharedTiles().contains(ratio))
        return;
    sharedTiles().insert(ratio,
                         QtConcurrent::run([size = *panel, ratio] { return blurredTile(size, ratio); }));
}

QImage NotchSearchPanel::shadowImage(const QSize& size, qreal ratio)
{
    const QSize pixels = size * ratio;
    if (pixels.isEmpty())
        return shadowShape(pixels, QSizeF(size), ratio);
    const ShadowBands bands = shadowBands(ratio);
    const QSize tile = tileSize(bands);
    const std::optional<QSize> tilePanel = tilePanelSize(ratio);
    // A panel too small for straight edges, or one lying otherwise on its pixels, has a tile of its own.
    if (pixels.width() <= tile.width() || pixels.height() <= tile.height() || !tilePanel ||
        !sharesTile(size, ratio))
        return stretchedShadow(blurredTile(size, ratio), pixels, bands, ratio);
    auto shared = sharedTiles().constFind(ratio);
    if (shared == sharedTiles().cend())
        shared = sharedTiles().insert(ratio, QtFuture::makeReadyFuture(blurredTile(*tilePanel, ratio)));
    // A tile on its way is waited for: it is nearer its end than a new one would be.
    return stretchedShadow(shared->result(), pixels, bands, ratio);
}

void NotchSearchPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = QRectF(rect()).marginsRemoved(kSurfaceMargins);
    const double radius = kSurfaceRadius;
    QPainterPath shape;
    shape.addRoundedRect(surface, radius, radius);

    // The shadow, drawn where the panel's margins leave room.
    const qreal ratio = devicePixelRatioF();
    if (m_shadow.isNull() || m_shadow.size() != size() * ratio)
        m_shadow = shadowImage(size(), ratio);
    painter.save();
    // Only outside the surface: under it the surface's own black would only be darkened.
    QPainterPath outside;
    outside.addRect(rect());
    painter.setClipPath(outside.subtracted(shape));
    painter.drawImage(QPointF(0, 0), m_shadow);
    painter.restore();

    painter.fillPath(shape, QColor(0, 0, 0, 245));
    QRadialGradient glow(QPointF(surface.center().x(), surface.top()), 150);
    glow.setColorAt(0, white(0.06));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(shape, glow);
    painter.setPen(QPen(white(0.10), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(surface.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}

} // namespace lumrik
