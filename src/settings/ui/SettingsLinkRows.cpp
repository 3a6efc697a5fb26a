/*
 * Opens a web address or runs a page's action from a settings row or a small footer link. In both
 * rows a click, Space or Return and a press from assistive technologies all end in activate(),
 * which checks again that the row is enabled. Enter and leave events start the hover eases, whose
 * frames repaint the trailing glyph and, in the navigation row, the fill; the footer link rebuilds
 * its style sheet instead. The row methods rely on control() being the RowGlyph their constructor
 * passed in.
 */
#include "settings/ui/SettingsLinkRows.h"

#include "settings/ui/SettingsStyle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace lumrik {

namespace {

// The trailing glyph of a link or navigation row: it brightens and shifts as the pointer comes, eased out
// over 0.15 s.
class RowGlyph : public QWidget {
public:
    RowGlyph(const QString& symbol, qreal size, double rest, double hover, QPointF hoverShift)
        : m_symbol(symbol), m_size(size), m_rest(rest), m_hover(hover), m_shift(hoverShift)
    {
        setFixedSize(16, 16);
        // The pointer passes through to the row beneath, so a click on the glyph is a click on the
        // row.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setHovered(bool hovered) { m_ease.setHovered(hovered); }
    double amount() const { return m_ease.amount(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // With 0.4 at rest, 0.85 hovered and a shift of (1, -1), half way draws the glyph at
        // 0.625, moved by (0.5, -0.5).
        const double amount = m_ease.amount();
        const QRectF box = QRectF(rect()).translated(m_shift * amount);
        const QColor color = SettingsStyle::white(std::lerp(m_rest, m_hover, amount));
        if (m_symbol == QLatin1String("chevron.right")) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF c = box.center();
            // At size 12 this is 4.2: the chevron's line spans 8.4 in height and 4.2 in width,
            // around the centre of the shifted box.
            const qreal h = m_size * 0.35;
            painter.drawPolyline(
                QPolygonF({c + QPointF(-h / 2, -h), c + QPointF(h / 2, 0), c + QPointF(-h / 2, h)}));
        } else {
            SettingsStyle::paintSymbol(painter, box, m_symbol, color, m_size);
        }
    }

private:
    QString m_symbol;
    qreal m_size;
    double m_rest;
    double m_hover;
    QPointF m_shift;
    SettingsHoverEase m_ease{*this, 0.15, [this] { update(); }};
};

// A row that acts, to assistive technologies: a link (or a button, for a page's action) named by its title,
// pressed as a click or Space presses it.
class ActingRowAccessible final : public QAccessibleWidget {
public:
    ActingRowAccessible(QWidget* row, QAccessible::Role role, std::function<void()> press)
        : QAccessibleWidget(row, role), m_press(std::move(press))
    {}
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        // A press on a disabled row ends here, since a client may have read actionNames while the
        // row was still enabled.
        if (name == pressAction()) {
            if (widget()->isEnabled())
                m_press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::function<void()> m_press;
};

// Qt asks with the meta-object's class name, namespace included, so these strings must follow any
// renaming of the classes. Null leaves the object to other factories.
QAccessibleInterface* actingRowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::SettingsLinkRow")) {
        auto* row = static_cast<SettingsLinkRow*>(object);
        return new ActingRowAccessible(row, QAccessible::Link, [row] { row->activate(); });
    }
    if (className == QLatin1String("lumrik::SettingsNavigationRow")) {
        auto* row = static_cast<SettingsNavigationRow*>(object);
        return new ActingRowAccessible(row, QAccessible::Button, [row] { row->activate(); });
    }
    return nullptr;
}

// A row that acts takes the keyboard from Tab, and Space or Return acts as a click does. Called before the
// row's accessible name is set, which asks for its accessible interface.
void makeKeyboardControl(QWidget* row)
{
    // Runs once, at the first row of either kind, as one factory serves both.
    static const bool installed = [] {
        QAccessible::installFactory(&actingRowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // Tab gives focus and a click does not, so clicking a row leaves no focus ring on it.
    row->setFocusPolicy(Qt::TabFocus);
}

// Repeats are left out, so holding Space down acts once.
bool isPress(const QKeyEvent* event)
{
    return !event->isAutoRepeat() &&
           (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

// The row that took the press also gets the release, wherever the pointer is by then, so the
// position is checked: dragging off the row before letting go calls the click off.
bool isClick(QWidget* row, QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && row->rect().contains(event->position().toPoint()) &&
           row->isEnabled();
}

} // namespace

SettingsLinkRow::SettingsLinkRow(const QString& icon, const QColor& color, const QString& title,
                                 const std::optional<QString>& subtitle, const QUrl& url, QWidget* parent)
    : SettingsRow(icon, color, title, subtitle,
                  new RowGlyph(QStringLiteral("arrow.up.right"), 11, 0.4, 0.85, {1, -1}), parent),
      m_url(url)
{
    makeKeyboardControl(this);
    setToolTip(url.toString());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
}

void SettingsLinkRow::activate()
{
    if (isEnabled())
        QDesktopServices::openUrl(m_url);
}

void SettingsLinkRow::keyPressEvent(QKeyEvent* event)
{
    if (isPress(event)) {
        activate();
        return;
    }
    SettingsRow::keyPressEvent(event);
}

void SettingsLinkRow::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the ring lies over the row's content.
    SettingsRow::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        SettingsStyle::paintFocusRing(painter, QRectF(rect()), 10);
    }
}

double SettingsLinkRow::hoverAmount() const
{
    return static_cast<const RowGlyph*>(control())->amount();
}

void SettingsLinkRow::enterEvent(QEnterEvent* event)
{
    // The flag changes at once, while the glyph takes 0.15 s to follow.
    m_hovered = true;
    static_cast<RowGlyph*>(control())->setHovered(true);
    SettingsRow::enterEvent(event);
}

void SettingsLinkRow::leaveEvent(QEvent* event)
{
    m_hovered = false;
    static_cast<RowGlyph*>(control())->setHovered(false);
    SettingsRow::leaveEvent(event);
}

void SettingsLinkRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(this, event))
        activate();
    SettingsRow::mouseReleaseEvent(event);
}

SettingsNavigationRow::SettingsNavigationRow(const QString& icon, const QColor& color, const QString& title,
                                             const std::optional<QString>& subtitle,
                                             std::function<void()> action, QWidget* parent)
    : SettingsRow(icon, color, title, subtitle,
                  new RowGlyph(QStringLiteral("chevron.right"), 12, 0.35, 0.7, {1, 0}), parent),
      m_action(std::move(action))
{
    makeKeyboardControl(this);
    setAccessibleName(title);
}

void SettingsNavigationRow::activate()
{
    // An empty action is allowed and does nothing.
    if (isEnabled() && m_action)
        m_action();
}

void SettingsNavigationRow::keyPressEvent(QKeyEvent* event)
{
    if (isPress(event)) {
        activate();
        return;
    }
    SettingsRow::keyPressEvent(event);
}

void SettingsNavigationRow::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    static_cast<RowGlyph*>(control())->setHovered(true);
    // Fill and glyph ease separately but start together and last equally long, so hoverAmount()
    // can read the fill for both.
    m_fill.setHovered(true);
    SettingsRow::enterEvent(event);
}

void SettingsNavigationRow::leaveEvent(QEvent* event)
{
    m_hovered = false;
    static_cast<RowGlyph*>(control())->setHovered(false);
    m_fill.setHovered(false);
    SettingsRow::leaveEvent(event);
}

void SettingsNavigationRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(this, event))
        activate();
    SettingsRow::mouseReleaseEvent(event);
}

void SettingsNavigationRow::paintEvent(QPaintEvent* event)
{
    // The fill goes under the row's content, at 0.02 half way and 0.04 in full. Its painter ends
    // with this block, before the base class paints: a widget takes one active painter at a time.
    if (const double amount = m_fill.amount(); amount > 0) {
        QPainter painter(this);
        painter.fillRect(rect(), SettingsStyle::white(0.04 * amount));
    }
    SettingsRow::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        SettingsStyle::paintFocusRing(painter, QRectF(rect()), 10);
    }
}

SettingsFooterLink::SettingsFooterLink(const QString& title, const QUrl& url, QWidget* parent)
    : SettingsFooterLink(title, std::function<void()>([url] { QDesktopServices::openUrl(url); }), parent)
{
    // Set only here, so url() is empty for a link that runs an action. The lambda above holds its
    // own copy of the address.
    m_url = url;
    setToolTip(url.toString());
}

SettingsFooterLink::SettingsFooterLink(const QString& title, std::function<void()> action, QWidget* parent)
    : QPushButton(QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")), parent)
{
    // The title is shown as written: an "&" in it ("Feedback & support") is no keyboard mnemonic.
    setAccessibleName(title);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    applyOpacity();
    // QPushButton emits clicked for the keyboard as well, so the link needs no key handling of its
    // own.
    connect(this, &QPushButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void SettingsFooterLink::setOpacities(double rest, double hover)
{
    m_rest = rest;
    m_hover = hover;
    // Shows the new values at once, without waiting for a hover frame.
    applyOpacity();
}

double SettingsFooterLink::shownOpacity() const
{
    // From 0.6 to 0.85, half way is 0.725.
    return std::lerp(m_rest, m_hover, m_ease.amount());
}

void SettingsFooterLink::applyOpacity()
{
    // The C locale writes a decimal point whatever the user's language, as the style sheet needs:
    // 0.725, not 0,725. The border is present but transparent at rest, so gaining focus colours it
    // without moving the text.
    setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: 1px solid transparent;"
                                 " border-radius: 4px; padding: 0px 2px; color: rgba(255,255,255,%1); }"
                                 "QPushButton:focus { border-color: %2; }")
                      .arg(QLocale::c().toString(shownOpacity(), 'f', 3),
                           SettingsStyle::css(SettingsStyle::kFocusRing)));
}

void SettingsFooterLink::enterEvent(QEnterEvent* event)
{
    m_ease.setHovered(true);
    QPushButton::enterEvent(event);
}

void SettingsFooterLink::leaveEvent(QEvent* event)
{
    m_ease.setHovered(false);
    QPushButton::leaveEvent(event);
}

} // namespace lumrik
