#include "settings/ui/SettingsSliderRow.h"

#include "common/Palette.h"
#include "common/Spring.h"
#include "common/ui/RollingText.h"
#include "common/ui/ValueWidgetAccessible.h"
#include "platform/DesktopAccessibility.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/WheelNeedsFocus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace lumrik {

namespace {
// Slider positions across the range: fine enough to pass for continuous.
constexpr int kSteps = 10000;
// Page Up and Page Down move about a tenth of the range.
constexpr int kStepsPerPage = 10;

// How the read-out rolls to a new value.
constexpr Spring kReadoutRoll{0.2, 0.85, 0};

// The row's read-out: the formatted value with tabular digits (each digit as wide as the widest, in any
// font), rolling the digits that change to each new value on a quick spring (at once under reduced motion),
// on the clock and scheduler of the settings window it is in. It stays a label, read as the value's text.
class Readout final : public QLabel {
public:
    explicit Readout(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    void showValue(const QString& value)
    {
        if (value == text())
            return;
        const bool rolls = !text().isEmpty() && !DesktopAccessibility::current().reduceMotion;
        setText(value);
        const auto [clock, scheduler] = SettingsMotion::forMotionOf(*this, m_own);
        if (!m_roll || m_rollClock != &clock || m_rollScheduler != &scheduler) {
            const QString shown = m_roll ? m_roll->text() : QString();
            m_roll.reset();
            m_roll.emplace(clock, scheduler);
            m_roll->setText(shown, std::nullopt, {});
            m_rollClock = &clock;
            m_rollScheduler = &scheduler;
        }
        std::optional<TweenMotion> motion;
        if (rolls)
            motion =
                TweenMotion{kReadoutRoll.settleTime(), [](double t) { return kReadoutRoll.progress(t); }};
        m_roll->setText(value, std::move(motion), [this] { update(); });
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins();
        const int width = static_cast<int>(
            std::ceil(rollingTextWidth(QFontMetricsF(font()), text(), DigitWidths::tabular)));
        return {width + margins.left() + margins.right(), QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_roll)
            return;
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        m_roll->paint(painter, QRectF(contentsRect()), Qt::AlignLeft, DigitWidths::tabular);
    }

private:
    SettingsMotion::Own m_own;
    // Made for the clock and scheduler of the last change (declared after them: it goes first).
    std::optional<RollingText> m_roll;
    const Clock* m_rollClock = nullptr;
    const Scheduler* m_rollScheduler = nullptr;
};

// The row's slider, with the keyboard's ring round its groove while it has the keyboard (the style sheet's
// slider draws none). The keys step the row's value (SettingsSliderRow::step); the pointer drags it over the
// fine scale.
class RingedSlider final : public QSlider {
public:
    RingedSlider(SettingsSliderRow& row) : QSlider(Qt::Horizontal, &row), m_row(row) {}
    SettingsSliderRow& row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QSlider::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            SettingsStyle::paintFocusRing(painter, QRectF(rect()), height() / 2.0);
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->modifiers() & ~Qt::KeypadModifier) {
            QSlider::keyPressEvent(event);
            return;
        }
        const SettingsSliderRow::Range range = m_row.range();
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            m_row.stepBy(1);
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            m_row.stepBy(-1);
            break;
        case Qt::Key_PageUp:
            m_row.stepBy(kStepsPerPage);
            break;
        case Qt::Key_PageDown:
            m_row.stepBy(-kStepsPerPage);
            break;
        case Qt::Key_Home:
            m_row.moveTo(std::min(range.lower, range.upper));
            break;
        case Qt::Key_End:
            m_row.moveTo(std::max(range.lower, range.upper));
            break;
        default:
            QSlider::keyPressEvent(event);
            return;
        }
        event->accept();
    }

private:
    SettingsSliderRow& m_row;
};

// The slider to assistive technologies: the row's own value in its own range and step, and the value's
// text (the read-out) as its description; a screen reader's new value is set as a drag sets it.
class RingedSliderAccessible final : public ValueWidgetAccessible {
public:
    explicit RingedSliderAccessible(RingedSlider* slider) : ValueWidgetAccessible(slider, QAccessible::Slider)
    {}
    QVariant currentValue() const override { return row().value(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (widget()->isEnabled())
            row().moveTo(value.toDouble());
    }
    QVariant maximumValue() const override { return std::max(row().range().lower, row().range().upper); }
    QVariant minimumValue() const override { return std::min(row().range().lower, row().range().upper); }
    QVariant minimumStepSize() const override { return row().step(); }

private:
    QString valueText() const override { return row().readout(); }
    SettingsSliderRow& row() const { return static_cast<RingedSlider*>(widget())->row(); }
};

QAccessibleInterface* ringedSliderAccessible(const QString&, QObject* object)
{
    if (auto* slider = dynamic_cast<RingedSlider*>(object))
        return new RingedSliderAccessible(slider);
    return nullptr;
}

// The steps the keys may take, smallest first: 1, 2 and 5 times a power of ten.
std::vector<double> roundSteps(double smallest, double largest)
{
    std::vector<double> steps;
    if (!(smallest > 0) || !std::isfinite(smallest) || !(largest >= smallest))
        return steps;
    double decade = std::pow(10.0, std::floor(std::log10(smallest)));
    while (steps.size() < 64) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * decade;
            if (step > largest * (1 + 1e-9))
                return steps;
            if (step >= smallest * (1 - 1e-9))
                steps.push_back(step);
        }
        decade *= 10;
    }
    return steps;
}

} // namespace

double SettingsSliderRow::keyStep(Range range, const std::function<QString(double)>& formatter)
{
    const double lower = std::min(range.lower, range.upper);
    const double span = std::max(range.lower, range.upper) - lower;
    if (!(span > 0) || !std::isfinite(span))
        return 0;
    const double fallback = span / 100;
    if (!formatter)
        return fallback;
    // The smallest round step from a hundredth of the range up that no two neighbouring values read alike
    // at (checked over the range's first stretch, as far as the formatter rounds the same everywhere).
    for (const double step : roundSteps(fallback, span / 2)) {
        bool apart = true;
        QString before = formatter(lower);
        const int checks = std::min(40, static_cast<int>(std::floor(span / step + 1e-9)));
        for (int k = 1; k <= checks && apart; ++k) {
            QString now = formatter(lower + k * step);
            apart = now != before;
            before = std::move(now);
        }
        if (apart)
            return step;
    }
    return fallback;
}

SettingsSliderRow::SettingsSliderRow(const QString& title, const std::optional<QString>& subtitle,
                                     Binding binding, std::function<QString(double)> formatter,
                                     std::optional<double> defaultValue, QWidget* parent)
    : QWidget(parent), m_binding(std::move(binding)), m_formatter(std::move(formatter)),
      m_default(defaultValue)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(SettingsRow::kHorizontalPadding, 12, SettingsRow::kHorizontalPadding, 12);
    layout->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    m_title = new QLabel(title, this);
    SettingsStyle::styleText(m_title, 13.5, QFont::Medium, 1.0, true);
    texts->addWidget(m_title);
    m_subtitle = new QLabel(this);
    SettingsStyle::styleText(m_subtitle, 12, QFont::Normal, 0.6, true);
    texts->addWidget(m_subtitle);
    header->addLayout(texts, 1);
    m_readout = new Readout(this);
    m_readout->setFont(SettingsStyle::font(13, QFont::DemiBold));
    QPalette palette = m_readout->palette();
    palette.setColor(QPalette::WindowText, QColor(Palette::accentCoral));
    m_readout->setPalette(palette);
    header->addWidget(m_readout, 0, Qt::AlignTop);
    if (m_default) {
        m_reset = SettingsButtonStyle::make(QCoreApplication::translate("SettingsSliderRow", "Reset"),
                                            SettingsButtonStyle::Kind::Secondary);
        m_reset->setParent(this);
        header->addWidget(m_reset, 0, Qt::AlignTop);
        connect(m_reset, &QPushButton::clicked, this, [this] {
            if (m_binding.setValue)
                m_binding.setValue(*m_default);
        });
    }
    layout->addLayout(header);
    // Before anything asks for the slider's accessible interface.
    static const bool accessible = [] {
        QAccessible::installFactory(&ringedSliderAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    m_slider = new RingedSlider(*this);
    m_slider->setRange(0, kSteps);
    m_slider->setPageStep(kSteps / kStepsPerPage);
    m_slider->setAccessibleName(title);
    m_slider->setCursor(Qt::PointingHandCursor);
    WheelNeedsFocus::install(m_slider);
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: rgba(255,255,255,0.16);"
                       " border-radius: 2px; }"
                       "QSlider::sub-page:horizontal { background: rgb(%1,%2,%3); border-radius: 2px; }"
                       "QSlider::handle:horizontal { background: white; width: 18px; height: 18px;"
                       " margin: -7px 0; border-radius: 9px; }")
            .arg(Palette::accentCrimson.red())
            .arg(Palette::accentCrimson.green())
            .arg(Palette::accentCrimson.blue()));
    layout->addWidget(m_slider);
    setSubtitle(subtitle);

    m_observer.follow([this] {
        const Range range = m_binding.range ? m_binding.range() : Range{};
        if (range.lower != m_range.lower || range.upper != m_range.upper || m_step <= 0)
            m_step = keyStep(range, m_formatter);
        m_range = range;
        display(value());
    });
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (!m_showing)
            moveTo(valueAt(position));
    });
}

QString SettingsSliderRow::title() const
{
    return m_title->text();
}

QString SettingsSliderRow::readout() const
{
    return m_readout->text();
}

void SettingsSliderRow::setSubtitle(const std::optional<QString>& subtitle)
{
    m_subtitle->setText(subtitle.value_or(QString()));
    m_subtitle->setHidden(!subtitle);
}

double SettingsSliderRow::valueAt(int position) const
{
    return m_range.lower + (m_range.upper - m_range.lower) * position / kSteps;
}

double SettingsSliderRow::value() const
{
    return m_binding.value ? m_binding.value() : 0.0;
}

void SettingsSliderRow::stepBy(int steps)
{
    if (!(m_step > 0) || steps == 0)
        return;
    // To the neighbouring multiple of the step above the range's low end: a value a drag left between two
    // steps goes to the next one in the key's direction.
    const double lower = std::min(m_range.lower, m_range.upper);
    const double at = (value() - lower) / m_step;
    const double from = steps > 0 ? std::floor(at + 1e-6) : std::ceil(at - 1e-6);
    double next = lower + (from + steps) * m_step;
    // Without the binary rounding of the sum (0.1 * 3), which a value read back would carry.
    next = std::round(next * 1e9) / 1e9;
    moveTo(next);
}

void SettingsSliderRow::moveTo(double value)
{
    if (std::isfinite(value))
        value =
            std::clamp(value, std::min(m_range.lower, m_range.upper), std::max(m_range.lower, m_range.upper));
    if (m_binding.setValue)
        m_binding.setValue(value);
}

void SettingsSliderRow::display(double value)
{
    m_showing = true;
    const double span = m_range.upper - m_range.lower;
    const double fraction =
        span > 0 && std::isfinite(value) ? std::clamp((value - m_range.lower) / span, 0.0, 1.0) : 0.0;
    m_slider->setValue(static_cast<int>(std::lround(fraction * kSteps)));
    m_showing = false;
    const QString text = m_formatter ? m_formatter(value) : QString::number(value);
    static_cast<Readout*>(m_readout)->showValue(text);
    m_slider->setAccessibleDescription(text);
    if (m_reset)
        m_reset->setEnabled(value != *m_default);
}

void SettingsSliderRow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        dimWhileDisabled(this);
    QWidget::changeEvent(event);
}

} // namespace lumrik
