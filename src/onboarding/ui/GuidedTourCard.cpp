#include "onboarding/ui/GuidedTourCard.h"

#include "common/Palette.h"
#include "common/ui/GlassStyle.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedButton.h"
#include "common/ui/PaintedElementAccessible.h"
#include "platform/DesktopAccessibility.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

constexpr double kPadding = 18;
constexpr double kSpacing = 12;
constexpr double kTextSpacing = 6;
constexpr double kHeaderHeight = 20;
constexpr double kButtonHeight = 30;
constexpr double kButtonSpacing = 8;
constexpr double kIconSize = 15;
constexpr double kCornerRadius = 24;
constexpr double kPressedScale = 0.96;
constexpr double kEntranceScale = 0.94;
constexpr double kEntranceDelay = 0.08;

QFont titleFont()
{
    return notchBannerFont(17, QFont::DemiBold);
}

QFont messageFont()
{
    return notchBannerFont(13, QFont::Normal);
}

QFont buttonFont()
{
    return notchBannerFont(13, QFont::DemiBold);
}

QFont skipFont()
{
    return notchBannerFont(12, QFont::Medium);
}

double innerWidth()
{
    return GuidedTourCard::kWidth - 2 * kPadding;
}

QSize buttonSize(const QString& text)
{
    const double width = QFontMetricsF(buttonFont()).horizontalAdvance(text) + 28;
    return {static_cast<int>(std::ceil(std::max(width, 64.0))), static_cast<int>(kButtonHeight)};
}

enum class ButtonKind { Primary, Secondary };

// Linear through a fade's opacity keys: 1 at its start, 0 from 45 % to 55 % of it, 1 at its end.
double fadeOpacity(double fraction)
{
    if (fraction < 0.45)
        return 1 - fraction / 0.45;
    if (fraction <= 0.55)
        return 0;
    return (fraction - 0.55) / 0.45;
}

// The card's texts in reading order, after its buttons.
enum CardText { kProgressText, kTitleText, kMessageText };

QAccessibleInterface* cardAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::GuidedTourCard") || !object || !object->isWidgetType())
        return nullptr;
    auto* card = static_cast<GuidedTourCard*>(object);
    std::vector<PaintedElementAccessible::Description> texts(3);
    texts[kProgressText].role = QAccessible::StaticText;
    texts[kProgressText].name = [card] { return card->progressText(); };
    texts[kProgressText].rect = [card] {
        const QRectF box = card->cardRect();
        return QRectF(box.left() + kPadding, box.top() + kPadding, 120, kHeaderHeight).toAlignedRect();
    };
    texts[kTitleText].role = QAccessible::Heading;
    texts[kTitleText].name = [card] { return card->stop().title; };
    texts[kTitleText].rect = [card] { return card->titleRect().toAlignedRect(); };
    texts[kMessageText].role = QAccessible::StaticText;
    texts[kMessageText].name = [card] { return card->stop().message; };
    texts[kMessageText].rect = [card] { return card->messageRect().toAlignedRect(); };
    return new PaintedElementsOwner(card, QAccessible::Grouping, std::move(texts));
}

} // namespace

GuidedTourCard::GuidedTourCard(Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_scheduler(scheduler), m_move(clock, scheduler),
      m_entrance(clock, scheduler)
{
    // Before anything asks for the card's accessible interface (setting its name may, and it is kept).
    static const bool installed = [] {
        QAccessible::installFactory(&cardAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFixedSize(kBoxSize);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Lumrik tour"));

    const auto pill = [this](ButtonKind kind, std::function<QString()> label) {
        return [this, kind, label](QPainter& painter, const QRectF& bounds, bool hovered) {
            painter.setOpacity(painter.opacity() * shownOpacity());
            const QRectF face = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
            const double radius = face.height() / 2;
            QColor fill = kind == ButtonKind::Primary ? Palette::brandCrimson : greyColor(1, 0.12);
            if (hovered)
                fill = kind == ButtonKind::Primary ? fill.lighter(112) : greyColor(1, 0.18);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(face, radius, radius);
            painter.setPen(Qt::white);
            painter.setFont(buttonFont());
            painter.drawText(face, Qt::AlignCenter, label());
        };
    };
    const auto make = [this, &pill](ButtonKind kind, const QString& label, const QString& hint,
                                    void (GuidedTourCard::*signal)()) {
        auto* button = new PaintedButton(
            buttonSize(label), label, pill(kind, [label] { return label; }),
            [this, signal] {
                Q_EMIT(this->*signal)
                ();
            },
            this);
        button->setAccessibleDescription(hint);
        button->setPressable(kPressedScale, m_clock, m_scheduler);
        return button;
    };
    m_back = make(ButtonKind::Secondary, tr("Back"), tr("Shows the previous step."),
                  &GuidedTourCard::backRequested);
    m_settings = make(ButtonKind::Secondary, tr("Settings"), tr("Ends the tour and opens Settings."),
                      &GuidedTourCard::settingsRequested);
    // One main button: "Next" on the way, "Done" (ending the tour) on the last stop.
    m_next = new PaintedButton(
        buttonSize(tr("Next")), tr("Next"),
        pill(ButtonKind::Primary, [this] { return isLast() ? tr("Done") : tr("Next"); }),
        [this] {
            if (isLast())
                Q_EMIT closeRequested();
            else
                Q_EMIT nextRequested();
        },
        this);
    m_next->setPressable(kPressedScale, m_clock, m_scheduler);

    const QString skip = tr("Skip tour");
    const QSize skipSize(static_cast<int>(std::ceil(QFontMetricsF(skipFont()).horizontalAdvance(skip) + 8)),
                         static_cast<int>(kHeaderHeight));
    m_skip = new PaintedButton(
        skipSize, skip,
        [this, skip](QPainter& painter, const QRectF& bounds, bool hovered) {
            painter.setOpacity(painter.opacity() * shownOpacity());
            painter.setPen(greyColor(1, hovered ? 0.8 : 0.55));
            painter.setFont(skipFont());
            painter.drawText(bounds, Qt::AlignCenter, skip);
        },
        [this] { Q_EMIT closeRequested(); }, this);
    m_skip->setAccessibleDescription(tr("Ends the tour. Esc does the same."));
    m_skip->setPressable(kPressedScale, m_clock, m_scheduler);
    // Tab goes as the eye reads: Skip at the top, then the row of buttons from the left.
    for (PaintedButton* button : {m_skip, m_back, m_settings, m_next})
        button->setFocusPolicy(Qt::TabFocus);
    setTabOrder(m_skip, m_back);
    setTabOrder(m_back, m_settings);
    setTabOrder(m_settings, m_next);
    relayout();
}

void GuidedTourCard::focusMainButton()
{
    m_next->setFocus(Qt::OtherFocusReason);
}

PaintedButton* GuidedTourCard::focusedButton() const
{
    for (PaintedButton* button : {m_skip, m_back, m_settings, m_next})
        if (button->hasFocus() && button->isVisible())
            return button;
    return nullptr;
}

GuidedTourCard::~GuidedTourCard() = default;

QString GuidedTourCard::symbolName(GuidedTourStep step)
{
    switch (step) {
    case GuidedTourStep::OpenNotch:
        return QStringLiteral("cursorarrow.rays");
    case GuidedTourStep::Pages:
        return QStringLiteral("square.grid.2x2");
    case GuidedTourStep::WindowSwitcher:
        return QStringLiteral("macwindow.on.rectangle");
    case GuidedTourStep::FaceUnlock:
        return QStringLiteral("faceid");
    case GuidedTourStep::Finish:
        return QStringLiteral("gearshape");
    }
    return QStringLiteral("gearshape");
}

QString GuidedTourCard::progressText() const
{
    return tr("Part %1 of %2").arg(m_index + 1).arg(m_count);
}

void GuidedTourCard::setStop(const GuidedTourStop& stop, int index, int count)
{
    m_stop = stop;
    m_count = std::max(count, 1);
    m_index = std::clamp(index, 0, m_count - 1);
    relayout();
    setAccessibleDescription(progressText());
    // The buttons that keep the keyboard from stop to stop carry the stop: a screen reader speaks the new
    // description of the button it is on as the stop comes.
    const auto tell = [this](PaintedButton* button, const QString& does) {
        const QString told = tr("%1, %2. %3", "the stop's title, where it is in the tour (Part 2 of 5), what "
                                              "the button does")
                                 .arg(m_stop.title, progressText(), does);
        if (button->accessibleDescription() != told)
            button->setAccessibleDescription(told);
    };
    tell(m_next, isLast() ? tr("Ends the tour.") : tr("Shows the next step."));
    tell(m_back, tr("Shows the previous step."));
    update();
    for (const int text : {kProgressText, kTitleText, kMessageText})
        PaintedElementsOwner::tellChanged(this, text, QAccessible::NameChanged);
}

void GuidedTourCard::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    for (PaintedButton* button : {m_skip, m_back, m_settings, m_next})
        button->setReduceMotion(reduceMotion);
}

QRectF GuidedTourCard::titleRect() const
{
    const double top = kMargin + kPadding + kHeaderHeight + kSpacing;
    const double height = std::max(QFontMetricsF(titleFont()).height(), kIconSize + 4);
    return {kMargin + kPadding + kIconSize + 8, top, innerWidth() - kIconSize - 8, height};
}

QRectF GuidedTourCard::messageRect() const
{
    const QRectF title = titleRect();
    const QRectF bounds =
        QFontMetricsF(messageFont())
            .boundingRect(QRectF(0, 0, innerWidth(), 1e6), Qt::TextWordWrap, m_stop.message);
    return {kMargin + kPadding, title.bottom() + kTextSpacing, innerWidth(), std::ceil(bounds.height())};
}

void GuidedTourCard::relayout()
{
    const bool last = isLast();
    const QRectF message = messageRect();
    const double buttonsTop = message.bottom() + kSpacing;
    // The card grows with its message, as far as the box allows.
    m_height = std::min(buttonsTop + kButtonHeight + kPadding - kMargin, kBoxSize.height() - 2 * kMargin);
    const double buttonsY = kMargin + m_height - kPadding - kButtonHeight;

    m_skip->setVisible(!last);
    m_skip->move(static_cast<int>(kMargin + kWidth - kPadding - m_skip->width()),
                 static_cast<int>(kMargin + kPadding));

    const QString main = last ? tr("Done") : tr("Next");
    if (m_next->accessibleName() != main || m_next->toolTip() != main) {
        m_next->setAccessibleName(main);
        m_next->setToolTip(main);
        m_next->setFixedSize(buttonSize(main));
    }
    m_back->setVisible(m_index > 0);
    m_settings->setVisible(last);
    // Right-aligned, the main button last.
    double right = kMargin + kWidth - kPadding;
    for (PaintedButton* button : {m_next, m_settings, m_back}) {
        if (button->isHidden() && button != m_next)
            continue;
        right -= button->width();
        button->move(static_cast<int>(std::round(right)), static_cast<int>(std::round(buttonsY)));
        right -= kButtonSpacing;
    }
}

QRegion GuidedTourCard::cardRegion() const
{
    const QSizeF key(m_height, m_scale);
    if (key != m_regionKey || m_region.isEmpty()) {
        const QRectF card = cardRect();
        // Grown from the top edge's middle, as painted.
        const QRectF shown(card.center().x() - card.width() * m_scale / 2, card.top(), card.width() * m_scale,
                           card.height() * m_scale);
        m_region = QRegion(GlassStyle::cardShape(shown, kCornerRadius * m_scale).toFillPolygon().toPolygon());
        m_regionKey = key;
    }
    return m_region;
}

void GuidedTourCard::moveCard(const QPointF& topLeft, const GuidedTourTransition& transition)
{
    m_target = topLeft;
    const QPointF from = pos();
    const QPointF to = topLeft - QPointF(kMargin, kMargin);
    const auto place = [this](const QPointF& boxOrigin) { move(boxOrigin.toPoint()); };
    switch (transition.kind) {
    case GuidedTourTransition::Kind::None:
        m_move.stop();
        m_moveOpacity = 1;
        place(to);
        update();
        break;
    case GuidedTourTransition::Kind::Fade:
        if (!m_showsTransparency) {
            // A fade would pass through black: the card goes to its new place at once.
            m_move.stop();
            m_moveOpacity = 1;
            place(to);
            update();
            break;
        }
        // Fades out where it is, comes back at its new place.
        m_move.start(
            GuidedTourTransition::kFadeDuration,
            [](double seconds) {
                return std::clamp(seconds / GuidedTourTransition::kFadeDuration, 0.0, 1.0);
            },
            [this, from, to, place](double fraction) {
                m_moveOpacity = fadeOpacity(fraction);
                place(fraction < 0.5 ? from : to);
                update();
                for (PaintedButton* button : {m_skip, m_back, m_settings, m_next})
                    button->update();
            });
        break;
    case GuidedTourTransition::Kind::Spring: {
        const NotchAnimation curve = transition.spring.animation();
        m_moveOpacity = 1;
        m_move.start(
            curve.settleTime(), [curve](double seconds) { return curve.progress(seconds); },
            [from, to, place](double fraction) { place(from + (to - from) * fraction); },
            [to, place] { place(to); });
        break;
    }
    }
}

void GuidedTourCard::enter()
{
    if (!m_showsTransparency) {
        // Half-faded, the card would show black where nothing is see-through.
        settle();
        return;
    }
    const auto frame = [this](double fraction) {
        m_opacity = std::clamp(fraction, 0.0, 1.0);
        const double scale = m_reduceMotion ? 1 : kEntranceScale + (1 - kEntranceScale) * fraction;
        const bool resized = scale != m_scale;
        m_scale = scale;
        update();
        if (resized && onMoved)
            onMoved();
        for (PaintedButton* button : {m_skip, m_back, m_settings, m_next})
            button->update();
    };
    if (m_reduceMotion) {
        // Ease-out over 0.2 s.
        m_entrance.start(
            0.2,
            [](double seconds) {
                const double t = std::clamp(seconds / 0.2, 0.0, 1.0);
                return 1 - (1 - t) * (1 - t);
            },
            frame);
        return;
    }
    const NotchAnimation curve = m_spring.animation();
    m_entrance.start(
        kEntranceDelay + curve.settleTime(),
        [curve](double seconds) { return curve.progress(std::max(seconds - kEntranceDelay, 0.0)); }, frame);
}

void GuidedTourCard::settle()
{
    m_entrance.finish();
    m_move.finish();
    m_opacity = 1;
    m_moveOpacity = 1;
    const bool resized = m_scale != 1;
    m_scale = 1;
    update();
    if (resized && onMoved)
        onMoved();
}

void GuidedTourCard::mousePressEvent(QMouseEvent* event)
{
    // The card takes its clicks: nothing below it reacts.
    event->accept();
}

void GuidedTourCard::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (onMoved)
        onMoved();
}

void GuidedTourCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(shownOpacity());
    const QRectF card = cardRect();
    // Grows from its top edge.
    painter.translate(card.center().x(), card.top());
    painter.scale(m_scale, m_scale);
    painter.translate(-card.center().x(), -card.top());

    // A soft shadow, black at 0.35 in all, 10 points down.
    painter.setPen(Qt::NoPen);
    for (int i = 6; i >= 1; --i) {
        const double spread = 4.0 * i;
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.35 / 6 * (7 - i) / 3.5));
        painter.drawRoundedRect(card.translated(0, 10).adjusted(-spread, -spread, spread, spread),
                                kCornerRadius + spread, kCornerRadius + spread);
    }
    // The glass over a dark base, so that it reads the same over the dim and over a bright desktop.
    painter.fillPath(GlassStyle::cardShape(card, kCornerRadius), Palette::glassBase);
    GlassStyle::paintGlassCard(painter, card, kCornerRadius, std::nullopt, DesktopAccessibility::current());

    // Progress: one dot per stop, the current one a wide capsule in the accent.
    double x = card.left() + kPadding;
    const double dotY = card.top() + kPadding + (kHeaderHeight - 6) / 2;
    for (int i = 0; i < m_count; ++i) {
        const double width = i == m_index ? 14 : 6;
        painter.setBrush(i == m_index ? Palette::brandCoral : greyColor(1, i < m_index ? 0.45 : 0.22));
        painter.drawRoundedRect(QRectF(x, dotY, width, 6), 3, 3);
        x += width + 5;
    }

    const QRectF title = titleRect();
    NotchSymbol::paint(painter, QRectF(card.left() + kPadding, title.top(), kIconSize + 2, title.height()),
                       symbolName(m_stop.step), Palette::brandCoral, kIconSize);
    painter.setPen(Qt::white);
    painter.setFont(titleFont());
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(titleFont()).elidedText(m_stop.title, Qt::ElideRight, title.width()));
    painter.setPen(greyColor(1, 0.72));
    painter.setFont(messageFont());
    painter.drawText(messageRect(), Qt::TextWordWrap, m_stop.message);
}

} // namespace lumrik
