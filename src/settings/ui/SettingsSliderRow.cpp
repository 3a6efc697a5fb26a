#include "settings/ui/SettingsSliderRow.h"

#include "common/Palette.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/WheelNeedsFocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace lumrik {

namespace {
// Slider positions across the range: fine enough to pass for continuous.
constexpr int kSteps = 10000;
// An arrow key moves the slider by a hundredth of its range, Page Up and Page Down by a tenth (one
// position of the fine scale would take a key press for each ten-thousandth).
constexpr int kArrowStep = kSteps / 100;
constexpr int kPageStep = kSteps / 10;

// The row's slider, with the keyboard's ring round its groove while it has the keyboard (the style sheet's
// slider draws none).
class RingedSlider final : public QSlider {
public:
    using QSlider::QSlider;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QSlider::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            SettingsStyle::paintFocusRing(painter, QRectF(rect()), height() / 2.0);
        }
    }
};
} // namespace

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
    m_readout = new QLabel(this);
    m_readout->setTextFormat(Qt::PlainText);
    QFont readoutFont = SettingsStyle::font(13, QFont::DemiBold);
    readoutFont.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    m_readout->setFont(readoutFont);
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
    m_slider = new RingedSlider(Qt::Horizontal, this);
    m_slider->setRange(0, kSteps);
    m_slider->setSingleStep(kArrowStep);
    m_slider->setPageStep(kPageStep);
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
        m_range = m_binding.range ? m_binding.range() : Range{};
        show(m_binding.value ? m_binding.value() : 0.0);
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

void SettingsSliderRow::moveTo(double value)
{
    if (std::isfinite(value))
        value =
            std::clamp(value, std::min(m_range.lower, m_range.upper), std::max(m_range.lower, m_range.upper));
    if (m_binding.setValue)
        m_binding.setValue(value);
}

void SettingsSliderRow::show(double value)
{
    m_showing = true;
    const double span = m_range.upper - m_range.lower;
    const double fraction =
        span > 0 && std::isfinite(value) ? std::clamp((value - m_range.lower) / span, 0.0, 1.0) : 0.0;
    m_slider->setValue(static_cast<int>(std::lround(fraction * kSteps)));
    m_showing = false;
    const QString text = m_formatter ? m_formatter(value) : QString::number(value);
    m_readout->setText(text);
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
