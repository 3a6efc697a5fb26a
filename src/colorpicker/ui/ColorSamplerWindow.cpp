#include "colorpicker/ui/ColorSamplerWindow.h"

#include "colorpicker/PickedColor.h"
#include "platform/Clock.h"

#include <QAccessibleWidget>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// Gap between the pointer and the loupe.
constexpr int kLoupeOffset = 24;

// The loupe as assistive technologies read it: a colour chooser named by the colour under it, focused while
// its window has the keyboard.
class LoupeAccessible final : public QAccessibleInterface {
public:
    explicit LoupeAccessible(ColorSamplerWindow* window) : m_window(window) {}

    bool isValid() const override { return m_window; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ColorChooser; }
    void setText(QAccessible::Text, const QString&) override {}
    QString text(QAccessible::Text kind) const override
    {
        if (!m_window)
            return {};
        if (kind == QAccessible::Name)
            return ColorSamplerWindow::loupeName(m_window->loupeColor());
        if (kind == QAccessible::Description)
            return ColorSamplerWindow::loupeDescription(m_window->loupeColor());
        return {};
    }
    QRect rect() const override
    {
        if (!m_window)
            return {};
        const std::optional<QPoint> pointer = m_window->pointer();
        const QRect local = pointer ? m_window->loupeRect(*pointer) : m_window->rect();
        return QRect(m_window->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !m_window;
        state.invisible = !m_window || !m_window->isVisible();
        state.focusable = true;
        state.focused = m_window && m_window->hasFocus();
        return state;
    }

private:
    QPointer<ColorSamplerWindow> m_window;
};

// The window: a frame (named by its title) whose one child is the loupe.
class SamplerAccessible final : public QAccessibleWidget {
public:
    explicit SamplerAccessible(ColorSamplerWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}
    ~SamplerAccessible() override
    {
        if (m_loupe)
            QAccessible::deleteAccessibleInterface(m_loupe);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? loupe() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == loupe() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return rect().contains(x, y) ? loupe() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return widget()->hasFocus() ? loupe() : nullptr; }

    QAccessibleInterface* loupe() const
    {
        if (!m_loupe)
            m_loupe = QAccessible::registerAccessibleInterface(
                new LoupeAccessible(static_cast<ColorSamplerWindow*>(widget())));
        return QAccessible::accessibleInterface(m_loupe);
    }

private:
    mutable QAccessible::Id m_loupe = 0;
};

QAccessibleInterface* samplerAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::ColorSamplerWindow") && object && object->isWidgetType())
        return new SamplerAccessible(static_cast<ColorSamplerWindow*>(object));
    return nullptr;
}

QAccessibleInterface* loupeOf(ColorSamplerWindow* window)
{
    auto* read = dynamic_cast<SamplerAccessible*>(QAccessible::queryAccessibleInterface(window));
    return read ? read->loupe() : nullptr;
}

} // namespace

ColorSamplerWindow::ColorSamplerWindow(QImage screenshot, Clock& clock, Scheduler& scheduler, QWidget* parent)
    // Past the window manager, so that no dock or panel stands above the picture; the keyboard comes by a
    // grab.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint),
      m_screenshot(std::move(screenshot)), m_clock(clock), m_scheduler(scheduler)
{
    // Before anything asks for the window's accessible interface.
    static const bool installed = [] {
        QAccessible::installFactory(&samplerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(tr("Pick a Color"));
}

ColorSamplerWindow::~ColorSamplerWindow() = default;

QString ColorSamplerWindow::loupeName(const std::optional<QColor>& color)
{
    const std::optional<PickedColor> picked = color ? PickedColor::fromColor(*color) : std::nullopt;
    return picked ? picked->hexText() : tr("No color under the pointer");
}

QString ColorSamplerWindow::loupeDescription(const std::optional<QColor>& color)
{
    const std::optional<PickedColor> picked = color ? PickedColor::fromColor(*color) : std::nullopt;
    if (!picked)
        return {};
    //: The colour under the colour picker's loupe, read out by a screen reader: its sRGB components, 0 to
    //: 255.
    return tr("Red %1, green %2, blue %3").arg(picked->red).arg(picked->green).arg(picked->blue);
}

std::optional<QColor> ColorSamplerWindow::loupeColor() const
{
    return m_pointer ? colorAt(*m_pointer) : std::nullopt;
}

void ColorSamplerWindow::followLoupeColor()
{
    if (loupeName(loupeColor()) == m_toldName) {
        // Back on the colour told last: a reader that read the telling late may have read a colour passed
        // on the way, so the colour is told once more when the wait is up; the wait goes on as it was.
        if (!m_passedOtherColor)
            m_tell.cancel();
        return;
    }
    m_passedOtherColor = !m_toldName.isEmpty();
    if (m_tell.isPending())
        return;
    const double since = m_toldAt ? m_clock.uptime() - *m_toldAt : kColorTellSeconds;
    if (since >= kColorTellSeconds)
        tellLoupeColor();
    else
        m_tell = ScheduledTask(m_scheduler,
                               m_scheduler.schedule(kColorTellSeconds - since, [this] { tellLoupeColor(); }));
}

void ColorSamplerWindow::tellLoupeColor()
{
    m_tell.cancel();
    const QString name = loupeName(loupeColor());
    if (name == m_toldName && !m_passedOtherColor)
        return;
    tellName(name);
}

void ColorSamplerWindow::tellName(const QString& name)
{
    m_toldName = name;
    m_toldAt = m_clock.uptime();
    m_passedOtherColor = false;
    if (QAccessible::isActive())
        if (QAccessibleInterface* loupe = loupeOf(this)) {
            QAccessibleEvent named(loupe, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            QAccessibleEvent described(loupe, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        }
    Q_EMIT loupeColorTold(name);
}

void ColorSamplerWindow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The window's keyboard is the loupe's: a screen reader hears the loupe, and its colour, as it comes. A
    // colour not told yet is told first: a reader that keeps the names it was told would otherwise read the
    // focus with the colour told before, and the wait the focus cancels would never tell the new one.
    m_tell.cancel();
    const QString name = loupeName(loupeColor());
    if (name != m_toldName && !m_toldName.isEmpty())
        tellName(name);
    m_toldName = name;
    m_toldAt = m_clock.uptime();
    // The focus is read with the colour under the loupe now.
    m_passedOtherColor = false;
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* loupe = loupeOf(this)) {
        QAccessibleEvent focused(loupe, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

QPoint ColorSamplerWindow::devicePixel(const QPointF& point) const
{
    const double ratio = m_screenshot.devicePixelRatio();
    return {static_cast<int>(std::floor(point.x() * ratio)), static_cast<int>(std::floor(point.y() * ratio))};
}

std::optional<QColor> ColorSamplerWindow::colorAt(const QPointF& point) const
{
    const QPoint pixel = devicePixel(point);
    if (!m_screenshot.valid(pixel))
        return std::nullopt;
    return m_screenshot.pixelColor(pixel);
}

QRect ColorSamplerWindow::loupeRect(const QPoint& pointer) const
{
    const int side = kLoupePixels * kLoupeZoom;
    QRect loupe(0, 0, side, side + kReadoutHeight);
    const int x = pointer.x() + kLoupeOffset + loupe.width() <= width()
                      ? pointer.x() + kLoupeOffset
                      : pointer.x() - kLoupeOffset - loupe.width();
    const int y = pointer.y() + kLoupeOffset + loupe.height() <= height()
                      ? pointer.y() + kLoupeOffset
                      : pointer.y() - kLoupeOffset - loupe.height();
    loupe.moveTo(std::max(0, x), std::max(0, y));
    return loupe;
}

void ColorSamplerWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_screenshot);
    if (m_pointer)
        paintLoupe(painter, *m_pointer);
}

void ColorSamplerWindow::paintLoupe(QPainter& painter, const QPoint& pointer) const
{
    const QRect loupe = loupeRect(pointer);
    const QRect lens(loupe.topLeft(), QSize(loupe.width(), loupe.width()));
    const QPoint center = devicePixel(pointer);
    const int half = kLoupePixels / 2;
    // Pixels outside the picture come out transparent; the black under them shows the edge.
    const QImage around = m_screenshot.copy(center.x() - half, center.y() - half, kLoupePixels, kLoupePixels);
    painter.fillRect(loupe, Qt::black);
    painter.drawImage(lens, around);

    const QRect middle(lens.x() + half * kLoupeZoom, lens.y() + half * kLoupeZoom, kLoupeZoom, kLoupeZoom);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));

    const QRect readout(loupe.x(), lens.bottom() + 1, loupe.width(), kReadoutHeight);
    const std::optional<QColor> color = colorAt(pointer);
    if (color) {
        const QRect swatch(readout.x() + 5, readout.y() + 5, readout.height() - 10, readout.height() - 10);
        painter.fillRect(swatch, *color);
        painter.setPen(Qt::white);
        painter.drawText(readout.adjusted(swatch.width() + 10, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         PickedColor::fromColor(*color).value_or(PickedColor{}).hexText());
    }
    painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
    painter.drawRect(loupe.adjusted(0, 0, -1, -1));
}

void ColorSamplerWindow::showPointer(std::optional<QPoint> pointer)
{
    if (pointer == m_pointer)
        return;
    QRegion dirty;
    if (m_pointer)
        dirty += loupeRect(*m_pointer);
    m_pointer = pointer;
    if (m_pointer)
        dirty += loupeRect(*m_pointer);
    update(dirty);
    followLoupeColor();
}

void ColorSamplerWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pointer = event->position().toPoint();
    showPointer(rect().contains(pointer) ? std::optional(pointer) : std::nullopt);
    Q_EMIT pointerMoved(event->globalPosition());
}

void ColorSamplerWindow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button();
    event->accept();
}

// Answers on the release, so that the click ends inside this window and no button stays held behind it.
void ColorSamplerWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (button != m_pressed)
        return;
    m_pressed = Qt::NoButton;
    if (button == Qt::RightButton) {
        Q_EMIT cancelled();
    } else if (button == Qt::LeftButton) {
        if (!rect().contains(event->position().toPoint()))
            Q_EMIT clickedElsewhere(event->globalPosition());
        else if (const std::optional<QColor> color = colorAt(event->position()))
            Q_EMIT picked(*color);
    }
}

void ColorSamplerWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        Q_EMIT cancelled();
        return;
    }
    // The keyboard alone: Return or Space chooses the pixel under the loupe, as a click there does.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (event->isAutoRepeat())
            return;
        if (!m_pointer)
            Q_EMIT clickedElsewhere(QCursor::pos());
        else if (const std::optional<QColor> color = colorAt(*m_pointer))
            Q_EMIT picked(*color);
        return;
    }
    // The arrows move the loupe and the pointer with it by a pixel, ten with Shift.
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    QPoint by;
    if (key == Qt::Key_Left)
        by = QPoint(-step, 0);
    else if (key == Qt::Key_Right)
        by = QPoint(step, 0);
    else if (key == Qt::Key_Up)
        by = QPoint(0, -step);
    else if (key == Qt::Key_Down)
        by = QPoint(0, step);
    if (by.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint from = m_pointer.value_or(mapFromGlobal(QCursor::pos()));
    const QPoint to(std::clamp(from.x() + by.x(), 0, std::max(0, width() - 1)),
                    std::clamp(from.y() + by.y(), 0, std::max(0, height() - 1)));
    showPointer(to);
    QCursor::setPos(mapToGlobal(to));
}

} // namespace lumrik
