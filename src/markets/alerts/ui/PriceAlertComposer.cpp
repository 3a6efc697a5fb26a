/*
 * Runs the card that creates price alerts for one coin and manages its stored ones. A change of
 * the target text goes through textChanged to refreshForm, which validates it and updates the
 * button and the message. Saving checks the text once more, adds the alert to the store and closes
 * the card. Store changes come back through refreshAlerts, which matches the stored alerts with
 * the chips on show. Moving values live in faders whose callbacks push them into the painted
 * widgets. The host calls open() to seed the price and claim the keyboard, which close() or the
 * destructor gives back.
 */
#include "markets/alerts/ui/PriceAlertComposer.h"

#include "common/NotchAnimation.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/KeyboardRingElement.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/TabularDigitsLineEdit.h"
#include "markets/alerts/AlertListStatus.h"
#include "markets/alerts/PriceAlertDraft.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/CoinCatalog.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QPointer>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace lumrik {

namespace {

constexpr double kRadius = 20;

constexpr double kQuickFade = 0.18;

// The selection pill is drawn by the capsule under the segments, so it can slide between them.
const QString kSegmentStyle = QStringLiteral(
    "QPushButton { color: rgba(255,255,255,150); background: transparent; border: none; border-radius: %1px; "
    "padding: 0 %2px; min-height: %3px; max-height: %3px; }"
    "QPushButton:checked { color: white; }"
    "QPushButton:focus { border: 1px solid rgba(255,255,255,200); }");

void fillCapsule(QPainter& painter, const QRectF& bounds, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
}

// Segments on a capsule; the pill under the selected one sits at a position between the first segment (0)
// and the last.
class SegmentCapsule final : public QWidget {
public:
    // Segments stand in the order given, and a segment's index is its position for the pill.
    // Adding them to the layout makes them children of the capsule, so their geometry is in the
    // coordinates that paintEvent draws in.
    SegmentCapsule(std::initializer_list<QWidget*> segments, QWidget* parent)
        : QWidget(parent), m_segments(segments)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
        for (QWidget* w : m_segments)
            layout->addWidget(w);
    }

    // Kept unclamped, because paintEvent needs the distance by which a spring overshoots.
    void setPosition(double position)
    {
        m_position = position;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        fillCapsule(painter, QRectF(rect()), QColor(255, 255, 255, 20));
        // With no segments, size() - 1 below would wrap round to a huge index.
        if (m_segments.empty())
            return;
        const double last = static_cast<double>(m_segments.size() - 1);
        // With two segments, position 0.5 gives from 0, to 1 and t 0.5: a pill halfway in both
        // place and width. Position 1.05 gives from 1, to 1, t 0 and over 0.05, so the pill sits
        // on the last segment moved right by 0.05 of a step.
        const double at = std::clamp(m_position, 0.0, last);
        const auto from = static_cast<size_t>(std::floor(at));
        const size_t to = std::min(from + 1, m_segments.size() - 1);
        const double t = at - static_cast<double>(from);
        const QRectF a = m_segments[from]->geometry();
        const QRectF b = m_segments[to]->geometry();
        // A spring may overshoot past either end: the pill then moves on by the same distance.
        const double over = m_position - at;
        const double step =
            m_segments.size() > 1 ? m_segments[1]->geometry().left() - m_segments[0]->geometry().left() : 0;
        QRectF pill(a.left() + (b.left() - a.left()) * t + over * step, a.top(),
                    a.width() + (b.width() - a.width()) * t, a.height());
        fillCapsule(painter, pill, QColor(255, 255, 255, 51));
    }

private:
    std::vector<QWidget*> m_segments;
    double m_position = 0;
};

// Blends each channel on its own. t must lie between 0 and 1, since an alpha outside that range
// gives an invalid colour; setValidity clamps it. From alpha 0.12 to 1, t 0.5 gives 0.56.
QColor mixed(const QColor& from, const QColor& to, double t)
{
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())),
                            static_cast<float>(mix(from.alphaF(), to.alphaF())));
}

// "Set alert": black on white while the target is valid, faint otherwise, blended by validity (0 to 1).
class SetAlertButton final : public QPushButton {
public:
    SetAlertButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

    void setValidity(double validity)
    {
        m_validity = std::clamp(validity, 0.0, 1.0);
        update();
    }
    QSize sizeHint() const override { return QSize(fontMetrics().horizontalAdvance(text()) + 28, 36); }

protected:
    // Draws everything itself, so the look follows m_validity alone and not the enabled state,
    // which changes at once while the colours are still moving.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = QRectF(rect());
        fillCapsule(painter, bounds, mixed(QColor::fromRgbF(1, 1, 1, 0.12f), Qt::white, m_validity));
        painter.setPen(mixed(QColor::fromRgbF(1, 1, 1, 0.5f), Qt::black, m_validity));
        painter.setFont(font());
        painter.drawText(bounds, Qt::AlignCenter, text());
    }

private:
    double m_validity = 0;
};

QPushButton* segment(const QString& text, int height, int padding, qreal points, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    // Tab reaches it, ringed while it has the keyboard; a click leaves the keyboard where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(notchBannerFont(points, QFont::DemiBold));
    // Each arg() fills the lowest marker left, in all its places, so the order is radius, padding,
    // height. Height 28 with padding 10 gives radius 14.
    button->setStyleSheet(kSegmentStyle.arg(height / 2).arg(padding).arg(height));
    return button;
}

QLabel* text(const QString& value, qreal points, QFont::Weight weight, double opacity, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(value);
    label->setFont(notchBannerFont(points, weight));
    label->setStyleSheet(QStringLiteral("color: rgba(255,255,255,%1);").arg(qRound(opacity * 255)));
    return label;
}

// A segment's symbol: white while the segment is checked, white at offOpacity otherwise.
QIcon segmentIcon(const QString& name, int side, double offOpacity)
{
    QIcon icon;
    const QIcon on = NotchSymbol::icon(name, Qt::white, side);
    const QIcon off =
        NotchSymbol::icon(name, QColor::fromRgbF(1, 1, 1, static_cast<float>(offOpacity)), side);
    // One pixmap for normal and one for double density screens: side 10 gives 10 and 20 pixels. A
    // checkable button draws the On pixmap while checked, so the colour changes without a new
    // icon.
    for (const qreal ratio : {1.0, 2.0}) {
        const QSize pixels = QSize(side, side) * ratio;
        icon.addPixmap(on.pixmap(pixels), QIcon::Normal, QIcon::On);
        icon.addPixmap(off.pixmap(pixels), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

QPushButton* plainButton(const QString& label, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setFont(notchBannerFont(10, QFont::Bold));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: rgba(255,255,255,160); background: transparent; "
                       "border: none; padding: 0 2px; }"));
    return button;
}

// A stored alert's chip. It paints its capsule and the texts of its label and buttons itself, so that it
// can come and go as one piece: faded and scaled from 0.8 about its centre by its presence (0 to 1). Its
// label and buttons keep their places, hit areas and tooltips but draw nothing of their own.
class AlertChip final : public QWidget {
public:
    AlertChip(double fillOpacity, QWidget* parent) : QWidget(parent), m_fill(fillOpacity) {}

    // Adds a child whose text the chip draws in white at opacity.
    void addPart(QWidget* part, double opacity)
    {
        part->setStyleSheet(part->styleSheet() +
                            QStringLiteral(" QLabel, QPushButton { color: transparent; }"));
        m_parts.push_back({part, opacity, {}, 0});
    }
    // Adds a child in whose place the chip draws the named symbol at size, white at opacity.
    void addSymbol(QWidget* part, const QString& symbol, qreal size, double opacity)
    {
        m_parts.push_back({part, opacity, symbol, size});
    }
    // Not clamped here: paintEvent limits only the opacity, so a spring passing 1 shows in the
    // size. A presence of 1.05 paints at scale 1.01 with full opacity, and 0 at scale 0.8 with
    // none.
    void setPresence(double presence)
    {
        m_presence = presence;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(std::clamp(m_presence, 0.0, 1.0));
        const double scale = 0.8 + 0.2 * m_presence;
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
        fillCapsule(painter, QRectF(rect()), QColor::fromRgbF(1, 1, 1, static_cast<float>(m_fill)));
        for (const Part& part : m_parts) {
            const QColor colour = QColor::fromRgbF(1, 1, 1, static_cast<float>(part.opacity));
            if (!part.symbol.isEmpty()) {
                NotchSymbol::paint(painter, QRectF(part.widget->geometry()), part.symbol, colour, part.size);
                continue;
            }
            QString text;
            if (auto* label = qobject_cast<QLabel*>(part.widget))
                text = label->text();
            else if (auto* button = qobject_cast<QPushButton*>(part.widget))
                text = button->text();
            painter.setFont(part.widget->font());
            painter.setPen(colour);
            const auto align =
                qobject_cast<QLabel*>(part.widget) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
            painter.drawText(QRectF(part.widget->geometry()), align, text);
        }
    }

private:
    // The widget is not owned. It must be a child of the chip, both to live as long and because
    // its geometry is used as chip coordinates.
    struct Part {
        QWidget* widget;
        double opacity;
        QString symbol; // drawn in place of the widget's text
        qreal size;
    };
    std::vector<Part> m_parts;
    double m_fill;
    double m_presence = 1;
};

// The card inside the composer's bounds, which leave room for its shadow.
QRectF cardRect(const QRect& bounds)
{
    // These insets are the first terms of the layout margins in the constructor; change both
    // together, or the controls no longer sit evenly in the card.
    return QRectF(bounds).adjusted(6, 2, -6, -4);
}

QPainterPath cardShape(const QRect& bounds)
{
    QPainterPath shape;
    shape.addRoundedRect(cardRect(bounds), kRadius, kRadius);
    return shape;
}

void clearLayout(QHBoxLayout* layout)
{
    // takeAt hands the item over, and deleting an item leaves its widget alive, so the two go
    // separately. The widget goes by deleteLater, once control is back in the event loop.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
}

} // namespace

PriceAlertComposer::PriceAlertComposer(CryptoPrice crypto, QString currencyCode, Services services,
                                       std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), m_crypto(std::move(crypto)), m_currency(std::move(currencyCode)),
      m_services(std::move(services)), m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("priceAlertComposer"));
    // Tab goes round the card's controls alone while it shows.
    setHoldsKeyboardRing(this);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6 + 16, 2 + 12, 6 + 16, 4 + 12);
    outer->setSpacing(10);

    // Header: title, current price, once/repeat, close.
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* bell = new QLabel(this);
    bell->setPixmap(NotchSymbol::icon(QStringLiteral("bell.badge.fill"), QColor::fromRgbF(1, 1, 1, 0.85f), 12)
                        .pixmap(12, 12));
    header->addWidget(bell);
    header->addWidget(text(tr("%1 alert").arg(m_crypto.symbol), 13, QFont::DemiBold, 1, this));
    header->addWidget(
        text(tr("now %1").arg(formatPrice(m_currency, m_crypto.price)), 12, QFont::Medium, 0.6, this));
    header->addStretch(1);
    m_once = segment(tr("Once"), 20, 8, 10, this);
    m_once->setToolTip(tr("Notify once, then keep the alert as triggered"));
    m_repeat = segment(tr("Repeat"), 20, 8, 10, this);
    m_repeat->setIcon(segmentIcon(QStringLiteral("repeat"), 8, 0.55));
    m_repeat->setIconSize(QSize(8, 8));
    m_repeat->setToolTip(tr("Notify every time the price crosses the target, at most once an hour"));
    // clicked is not raised by setChecked, so refreshForm can set the segments without coming back
    // here.
    connect(m_once, &QPushButton::clicked, this, [this] { setRepeats(false); });
    connect(m_repeat, &QPushButton::clicked, this, [this] { setRepeats(true); });
    m_repeatCapsule = new SegmentCapsule({m_once, m_repeat}, this);
    header->addWidget(m_repeatCapsule);
    auto* close = plainButton(QString(), tr("Close"), this);
    close->setIcon(NotchSymbol::icon(QStringLiteral("xmark"), QColor::fromRgbF(1, 1, 1, 0.6f), 9));
    close->setIconSize(QSize(9, 9));
    close->setFixedSize(24, 24);
    close->setStyleSheet(QStringLiteral("QPushButton { color: rgba(255,255,255,153); background: "
                                        "rgba(255,255,255,26); border: none; border-radius: 12px; }"));
    // The local button named close hides the method, so this-> is needed to reach it.
    connect(close, &QPushButton::clicked, this, [this] { this->close(); });
    header->addWidget(close);
    outer->addLayout(header);

    // Input: direction, target field, "Set alert".
    auto* input = new QHBoxLayout;
    input->setSpacing(10);
    m_above = segment(PriceAlert::directionLabel(PriceAlert::Direction::above), 28, 10, 11, this);
    m_above->setIcon(segmentIcon(QStringLiteral("arrow.up.right"), 10, 0.6));
    m_above->setIconSize(QSize(10, 10));
    m_below = segment(PriceAlert::directionLabel(PriceAlert::Direction::below), 28, 10, 11, this);
    m_below->setIcon(segmentIcon(QStringLiteral("arrow.down.right"), 10, 0.6));
    m_below->setIconSize(QSize(10, 10));
    m_above->setObjectName(QStringLiteral("above"));
    m_below->setObjectName(QStringLiteral("below"));
    connect(m_above, &QPushButton::clicked, this, [this] { setDirection(PriceAlert::Direction::above); });
    connect(m_below, &QPushButton::clicked, this, [this] { setDirection(PriceAlert::Direction::below); });
    m_directionCapsule = new SegmentCapsule({m_above, m_below}, this);
    input->addWidget(m_directionCapsule);
    auto* fieldBox = new QWidget(this);
    fieldBox->setObjectName(QStringLiteral("fieldBox"));
    fieldBox->setAttribute(Qt::WA_StyledBackground);
    fieldBox->setStyleSheet(QStringLiteral("#fieldBox { background: rgba(255,255,255,20); border: 1px solid "
                                           "rgba(255,255,255,15); border-radius: 18px; }"));
    auto* fieldLayout = new QHBoxLayout(fieldBox);
    fieldLayout->setContentsMargins(12, 0, 12, 0);
    fieldLayout->setSpacing(6);
    // Monospaced digits: a typed price keeps its columns.
    m_field = new TabularDigitsLineEdit(m_services.frames, fieldBox);
    m_field->setObjectName(QStringLiteral("targetPrice"));
    m_field->setAccessibleName(tr("Target price"));
    m_field->setPlaceholderText(tr("Target price"));
    m_field->setFocusPolicy(Qt::ClickFocus);
    m_field->setFrame(false);
    m_field->setFont(notchBannerFont(20, QFont::Medium));
    // A long price in a narrow field (German's direction and "Set alert" are wide) shows whole, smaller.
    static_cast<TabularDigitsLineEdit*>(m_field)->setMinimumTextScale(0.5);
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { color: white; background: transparent; border: none; }"));
    m_field->installEventFilter(this);
    // setText raises textChanged too, so a seeded price is checked by the same route as a typed
    // one. refreshForm uses the faders, so the text must not change before they are made further
    // down.
    connect(m_field, &QLineEdit::textChanged, this, [this] { refreshForm(); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { saveAlert(); });
    fieldLayout->addWidget(m_field, 1);
    fieldLayout->addWidget(text(m_currency, 11, QFont::Bold, 0.6, fieldBox));
    fieldBox->setFixedHeight(36);
    input->addWidget(fieldBox, 1);
    m_set = new SetAlertButton(tr("Set alert"), this);
    m_set->setObjectName(QStringLiteral("setAlert"));
    m_set->setFocusPolicy(Qt::NoFocus);
    m_set->setCursor(Qt::PointingHandCursor);
    m_set->setFont(notchBannerFont(12, QFont::DemiBold));
    m_set->setFixedHeight(36);
    connect(m_set, &QPushButton::clicked, this, [this] { saveAlert(); });
    input->addWidget(m_set);
    outer->addLayout(input);

    // Percent chips and the validation message.
    auto* quick = new QHBoxLayout;
    quick->setSpacing(6);
    m_chips = new QHBoxLayout;
    m_chips->setSpacing(6);
    quick->addLayout(m_chips);
    quick->addStretch(1);
    m_message = text({}, 11, QFont::Medium, 1, this);
    m_message->setObjectName(QStringLiteral("validationMessage"));
    // Drops the colour rule that text() set: it would win over the palette, and the palette is how
    // m_messageOpacity fades the words.
    m_message->setStyleSheet(QString());
    quick->addWidget(m_message);
    outer->addLayout(quick);

    // The coin's stored alerts.
    m_alertRow = new QWidget(this);
    m_alertRow->setObjectName(QStringLiteral("alertChips"));
    m_alertChips = new QHBoxLayout(m_alertRow);
    m_alertChips->setContentsMargins(0, 0, 0, 0);
    m_alertChips->setSpacing(6);
    m_alertRow->setFixedHeight(26);
    outer->addWidget(m_alertRow);

    m_offNote = text(tr("Notifications are off, so alerts show under the notch only."), 11, QFont::Medium,
                     0.55, this);
    m_offNote->hide();
    outer->addWidget(m_offNote);
    outer->addStretch(1);

    // Each callback reads its fader through the member, so the member has to be set before the
    // value moves. All four must exist before refreshForm, which gives them their first targets.
    m_repeatPill = makeFader(
        0, [this] { static_cast<SegmentCapsule*>(m_repeatCapsule)->setPosition(m_repeatPill->value()); });
    m_directionPill = makeFader(0, [this] {
        static_cast<SegmentCapsule*>(m_directionCapsule)->setPosition(m_directionPill->value());
    });
    m_validity =
        makeFader(0, [this] { static_cast<SetAlertButton*>(m_set)->setValidity(m_validity->value()); });
    m_messageOpacity = makeFader(0, [this] {
        QPalette palette = m_message->palette();
        palette.setColor(
            QPalette::WindowText,
            QColor::fromRgbF(1.0f, 159 / 255.0f, 10 / 255.0f,
                             static_cast<float>(std::clamp(m_messageOpacity->value(), 0.0, 1.0))));
        m_message->setPalette(palette);
    });
    refreshChips();
    // The order matters: refreshForm starts the movement to the first state, settle ends it, and
    // only then does the observer bring in the stored alerts, whose chips need the row made above.
    refreshForm();
    settle();
    m_alertsObserver.follow([this] { refreshAlerts(); });
}

void PriceAlertComposer::settle()
{
    // The card shows up as it is: only what the user changes afterwards moves.
    m_repeatPill->finish();
    m_directionPill->finish();
    m_validity->finish();
    m_messageOpacity->finish();
}

// Both the clock and the scheduler must be given, since a moving fader needs the two, and reduced
// motion overrides them.
bool PriceAlertComposer::moves() const
{
    return m_services.frameClock && m_services.frames && !m_services.reduceMotion;
}

std::unique_ptr<Fader> PriceAlertComposer::makeFader(double initial, std::function<void()> changed)
{
    // A card that does not move still keeps its values in faders; they only ever jump.
    if (moves())
        return std::make_unique<Fader>(*m_services.frameClock, *m_services.frames, initial,
                                       std::move(changed));
    return std::make_unique<Fader>(m_stillClock, m_stillScheduler, initial, std::move(changed));
}

// finished runs in either case. Without motion it runs inside this call, before spring returns, so
// callers must be ready for it at once; refreshAlerts depends on that when a chip leaves.
void PriceAlertComposer::spring(Fader& fader, double target, double response, double dampingFraction,
                                std::function<void()> finished)
{
    if (!moves()) {
        fader.jumpTo(target);
        if (finished)
            finished();
        return;
    }
    const NotchAnimation curve = NotchAnimation::spring(response, dampingFraction);
    // The duration is the curve's own settle time. The curve is captured by value because the
    // fader goes on using it after this method returns.
    fader.animateTo(
        target, curve.settleTime(), [curve](double seconds) { return curve.progress(seconds); },
        std::move(finished));
}

// Picks the manner by m_chipSpring: a percent chip moves the button and message by the spring,
// typing and other changes by the short ease.
void PriceAlertComposer::follow(Fader& fader, double target, std::function<void()> finished)
{
    if (m_chipSpring)
        spring(fader, target, 0.2, 0.85, std::move(finished));
    else
        easeOut(fader, target, std::move(finished));
}

void PriceAlertComposer::seedFromChip(int percent)
{
    // What the chip's price changes ("Set alert", the message) moves on the chip's own spring.
    m_chipSpring = true;
    // setText raises textChanged before it returns, so refreshForm and its follow() calls run
    // while the flag is set. If the text comes out unchanged, no signal is raised and nothing
    // moves.
    seedPrice(percent);
    m_chipSpring = false;
}

void PriceAlertComposer::easeOut(Fader& fader, double target, std::function<void()> finished)
{
    if (!moves()) {
        fader.jumpTo(target);
        if (finished)
            finished();
        return;
    }
    fader.animateTo(target, kQuickFade, easeOutTiming(kQuickFade), std::move(finished));
}

PriceAlertComposer::~PriceAlertComposer()
{
    // Runs while m_field still exists, since child widgets go only in the base class destructor.
    releaseKeyboard();
}

void PriceAlertComposer::open()
{
    // Seeding happens on the first opening only, so a price typed before a reopening is kept.
    // settle() then makes the first text appear without any fading.
    if (!m_didSeed) {
        m_didSeed = true;
        seedPrice(5);
        settle();
    }
    if (!window())
        return;
    m_hasKeyboard = true;
    KeyboardRequestEvent::send(m_field, true);
    m_field->setFocus(Qt::OtherFocusReason);
    // With the seeded price selected, the first typed digit replaces it.
    m_field->selectAll();
}

// May be called repeatedly: the flag pairs each request for the keyboard with one release, and
// clearing it first makes a nested call do nothing.
void PriceAlertComposer::releaseKeyboard()
{
    if (!m_hasKeyboard)
        return;
    m_hasKeyboard = false;
    m_field->clearFocus();
    KeyboardRequestEvent::send(m_field, false);
}

// The host's callback comes last, and the callers in here only return afterwards, so no member is
// used once the host has reacted to it.
void PriceAlertComposer::close()
{
    releaseKeyboard();
    if (m_onClose)
        m_onClose();
}

void PriceAlertComposer::setDirection(PriceAlert::Direction direction)
{
    const bool changed = direction != m_direction;
    // The new direction must be in place before seedPrice, because the text change validates
    // against it at once. Switching to below at a price of 100 seeds a target 5 percent under it,
    // to be judged as a below target.
    m_direction = direction;
    if (changed) {
        seedPrice(direction == PriceAlert::Direction::above ? 5 : -5);
        refreshChips();
    }
    // Needed even when the direction stays the same, to put back the checked state that a click
    // has toggled.
    refreshForm();
}

void PriceAlertComposer::setRepeats(bool repeats)
{
    m_repeats = repeats;
    refreshForm();
}

// The percentage is taken from the card's price, not from the text in the field, so pressing the
// same chip twice does not add up.
void PriceAlertComposer::seedPrice(double percent)
{
    m_field->setText(PriceAlertDraft::seededPriceText(m_crypto.price, percent));
}

QString PriceAlertComposer::priceText() const
{
    return m_field->text();
}

std::optional<QString> PriceAlertComposer::validationMessage() const
{
    return PriceAlertDraft::validationMessage(m_field->text(), m_direction, m_crypto.price);
}

bool PriceAlertComposer::saveAlert()
{
    const std::optional<double> target = PriceAlertDraft::parseTargetPrice(m_field->text());
    // Return reaches this method even while the button is disabled, so the target is checked again
    // here; a failure changes nothing.
    if (!target || !PriceAlertDraft::isTargetValid(m_field->text(), m_direction, m_crypto.price))
        return false;
    const PriceAlert alert = PriceAlertDraft::makeAlert(
        m_crypto.coinId, m_crypto.symbol, *target, m_currency, m_direction,
        m_repeats ? RepeatChoice::everyTime(PriceAlert::kDefaultCooldown) : RepeatChoice::once(),
        referenceSeconds(m_services.clock.now()));
    if (const std::optional<QString> refused =
            AlertListStatus::notAddedMessage(m_services.store.add(alert))) {
        // The card stays as it is and says why.
        qCDebug(log::crypto).noquote() << "Alert not added:" << *refused;
        // The refusal concerns the store and not the text, so validationMessage() does not know
        // it; the next refreshForm replaces or fades it.
        showMessage(refused);
        return false;
    }
    // Comes after a successful add, so a refused alert does not switch price alerts on.
    if (!m_services.settings.priceAlertsEnabled())
        m_services.settings.priceAlertsEnabled.set(true);
    close();
    return true;
}

void PriceAlertComposer::rearmAlert(const QString& id)
{
    std::optional<double> price;
    for (const PriceAlert& alert : m_services.store.alerts()) {
        if (alert.id != id)
            continue;
        // m_crypto.price is in the card's currency, so it fits only an alert in that currency. A
        // USD alert on a EUR card asks currentPrice instead, and without that callback the price
        // stays empty. The comparison expects alert.currency in capitals.
        if (alert.currency == m_currency.toUpper())
            price = m_crypto.price;
        else if (m_services.currentPrice)
            price = m_services.currentPrice(alert);
    }
    // Called after the loop, so the list is not changed while it is being walked. An unknown id
    // gets here too, with no price.
    m_services.store.rearm(id, true, price);
}

void PriceAlertComposer::deleteAlert(const QString& id)
{
    m_services.store.remove(id);
}

void PriceAlertComposer::setNotificationsOff(bool off)
{
    m_offNote->setVisible(off);
}

void PriceAlertComposer::followNotifications(const std::function<void(std::function<void(bool)>)>& available)
{
    if (!available)
        return;
    // The answer can come after the card is gone, so the callback holds a QPointer and not a bare
    // this. With no query function the note stays as it is.
    available([composer = QPointer<PriceAlertComposer>(this)](bool on) {
        if (composer)
            composer->setNotificationsOff(!on);
    });
}

bool PriceAlertComposer::showsNotificationsOff() const
{
    // isHidden tells whether the note itself was hidden; isVisible would also be false while the
    // card is not on screen.
    return !m_offNote->isHidden();
}

QStringList PriceAlertComposer::chipTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_chips->count(); ++i)
        if (auto* button = qobject_cast<QPushButton*>(m_chips->itemAt(i)->widget()))
            texts << button->text();
    return texts;
}

QStringList PriceAlertComposer::alertChipTexts() const
{
    return m_alertTexts;
}

void PriceAlertComposer::refreshForm()
{
    m_once->setChecked(!m_repeats);
    m_repeat->setChecked(m_repeats);
    m_above->setChecked(m_direction == PriceAlert::Direction::above);
    m_below->setChecked(m_direction == PriceAlert::Direction::below);
    // The targets are segment indexes: 0 is Once and 1 Repeat, then 0 above and 1 below, as the
    // capsules were given them.
    spring(*m_repeatPill, m_repeats ? 1 : 0, 0.25, 0.85);
    spring(*m_directionPill, m_direction == PriceAlert::Direction::above ? 0 : 1, 0.25, 0.85);
    const bool valid = PriceAlertDraft::isTargetValid(m_field->text(), m_direction, m_crypto.price);
    m_set->setEnabled(valid);
    follow(*m_validity, valid ? 1 : 0);
    showMessage(validationMessage());
}

void PriceAlertComposer::showMessage(const std::optional<QString>& message)
{
    if (message) {
        m_message->setText(*message);
        m_message->setVisible(true);
        follow(*m_messageOpacity, 1);
        return;
    }
    if (m_message->isHidden())
        return;
    // The message fades out and then leaves its place, unless another one came meanwhile.
    follow(*m_messageOpacity, 0, [this] {
        if (!validationMessage()) {
            m_message->setVisible(false);
            m_message->clear();
        }
    });
}

double PriceAlertComposer::directionPill() const
{
    return m_directionPill->value();
}

double PriceAlertComposer::repeatPill() const
{
    return m_repeatPill->value();
}

double PriceAlertComposer::setButtonValidity() const
{
    return m_validity->value();
}

double PriceAlertComposer::messageOpacity() const
{
    return m_messageOpacity->value();
}

void PriceAlertComposer::refreshChips()
{
    clearLayout(m_chips);
    for (int percent : PriceAlertDraft::percentSteps(m_direction)) {
        auto* chip = new QPushButton(PriceAlertDraft::percentText(percent), this);
        chip->setFocusPolicy(Qt::NoFocus);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFont(notchBannerFont(11, QFont::DemiBold));
        chip->setFixedHeight(22);
        chip->setStyleSheet(QStringLiteral("QPushButton { color: rgba(255,255,255,178); background: "
                                           "rgba(255,255,255,18); border: none; border-radius: 11px; "
                                           "padding: 0 10px; }"));
        connect(chip, &QPushButton::clicked, this, [this, percent] { seedFromChip(percent); });
        m_chips->addWidget(chip);
    }
}

// Matches the stored alerts with the chips by id. An unchanged alert keeps its chip, a changed one
// gets a new chip in place, a new one fades in, and chips left over at the end fade out. slots is
// built in store order and then replaces m_alertSlots.
void PriceAlertComposer::refreshAlerts()
{
    const std::vector<PriceAlert> alerts = m_services.store.alertsFor(m_crypto.coinId);
    m_alertTexts.clear();
    const double now = referenceSeconds(m_services.clock.now());
    // Chips that have faded out are gone for good.
    std::erase_if(m_alertSlots, [](const AlertChipSlot& slot) { return !slot.chip; });
    std::vector<AlertChipSlot> slots;
    for (const PriceAlert& alert : alerts) {
        const double opacity = alert.isActive ? 0.85 : 0.35;
        const QString mark = alert.isTriggered() ? QStringLiteral("checkmark")
                             : alert.direction == PriceAlert::Direction::above
                                 ? QStringLiteral("arrow.up.right")
                                 : QStringLiteral("arrow.down.right");
        const bool repeats = alert.repeatMode == PriceAlert::RepeatMode::everyTime;
        const QString label = formatPrice(alert.currency, alert.targetPrice);
        QString entry = label;
        if (repeats)
            entry += QStringLiteral(" repeat");
        if (alert.isTriggered())
            entry += QStringLiteral(" fired");
        m_alertTexts << entry;
        // Sums up what the chip draws; if it differs, the chip is rebuilt. An active, repeating,
        // upward alert gives arrow.up.right|1, then its price and the word repeat. Anything new
        // that the chip draws must be added here too, or an old chip would stay.
        const QString look = mark + QLatin1Char('|') + QString::number(alert.isActive) + entry;

        AlertChipSlot slot;
        slot.id = alert.id;
        slot.look = look;
        const auto kept = std::find_if(m_alertSlots.begin(), m_alertSlots.end(), [&](const AlertChipSlot& s) {
            return s.id == alert.id && !s.leaving;
        });
        // The first run leaves the stored alerts in place at once; only alerts added later start
        // at 0.
        bool appears = m_alertsShown;
        if (kept != m_alertSlots.end()) {
            appears = false;
            if (kept->look == look) {
                slots.push_back(std::move(*kept));
                // What is matched is taken out of the old list, so whatever remains after this
                // loop is a chip on its way out.
                m_alertSlots.erase(kept);
                continue;
            }
            // Changed (fired, re-armed): rebuilt in its place, without coming in again. The old chip
            // may be running its own button's click.
            if (kept->chip) {
                kept->chip->hide();
                kept->chip->deleteLater();
            }
            m_alertSlots.erase(kept);
        }
        auto* chip = new AlertChip(alert.isActive ? 0.09 : 0.04, m_alertRow);
        chip->setFixedHeight(24);
        auto* layout = new QHBoxLayout(chip);
        layout->setContentsMargins(10, 0, 10, 0);
        layout->setSpacing(5);
        // The chip draws its symbols in the places of these stand-ins.
        const auto symbolSlot = [layout](QWidget* slotWidget, int side) {
            slotWidget->setFixedSize(side, side);
            layout->addWidget(slotWidget);
        };
        auto* markSlot = new QWidget(chip);
        symbolSlot(markSlot, 9);
        chip->addSymbol(markSlot, mark, 9, opacity);
        auto* labelText = text(label, 11, QFont::DemiBold, opacity, chip);
        layout->addWidget(labelText);
        chip->addPart(labelText, opacity);
        if (repeats) {
            auto* repeatSlot = new QWidget(chip);
            repeatSlot->setAccessibleName(tr("Repeats"));
            symbolSlot(repeatSlot, 8);
            chip->addSymbol(repeatSlot, QStringLiteral("repeat"), 8, opacity);
        }
        if (alert.isTriggered()) {
            auto* rearm = plainButton(QString(), tr("Re-arm alert"), chip);
            rearm->setToolTip(alert.detailText(now));
            const QString id = alert.id;
            connect(rearm, &QPushButton::clicked, this, [this, id] { rearmAlert(id); });
            symbolSlot(rearm, 14);
            chip->addSymbol(rearm, QStringLiteral("arrow.clockwise.circle.fill"), 11, 0.75);
        }
        auto* remove = plainButton(QString(), tr("Delete alert"), chip);
        const QString id = alert.id;
        connect(remove, &QPushButton::clicked, this, [this, id, remove] {
            // With the keyboard on it, the keyboard goes on to the next alert's delete button, else the one
            // before, else to the field a new alert is typed into.
            NotchKeyboardFocus::handRingOn(remove, deleteSuccessor(id));
            // Comes after the keyboard is passed on: removing the alert can mark this slot as
            // leaving, and deleteSuccessor skips those, so it would no longer find the place.
            deleteAlert(id);
        });
        symbolSlot(remove, 14);
        chip->addSymbol(remove, QStringLiteral("xmark.circle.fill"), 11, 0.6);
        slot.chip = chip;
        slot.remove = remove;
        // The callback needs the fader that makeFader is only about to return, and the slot is
        // moved between lists later. A shared cell filled in right afterwards gives it the fader's
        // address, which does not change with the moves; the cell owns nothing, so no ownership
        // cycle arises.
        auto fader = std::make_shared<Fader*>(nullptr);
        slot.presence = makeFader(appears ? 0 : 1, [chip = QPointer<AlertChip>(chip), fader] {
            if (chip)
                chip->setPresence((*fader)->value());
        });
        *fader = slot.presence.get();
        // A chip starts at presence 1, so one that fades in must be put to 0 before its first
        // paint.
        chip->setPresence(slot.presence->value());
        slots.push_back(std::move(slot));
    }
    // Chips of alerts no longer stored fade out about where they were.
    for (size_t i = 0; i < m_alertSlots.size(); ++i) {
        AlertChipSlot& old = m_alertSlots[i];
        QPointer<QWidget> chip = old.chip;
        // A leaving chip takes no more presses, and Tab passes it by.
        if (chip)
            chip->setEnabled(false);
        // One fade per chip: a chip already leaving is only carried over to the new list.
        if (!old.leaving)
            spring(*old.presence, 0, 0.25, 0.85, [this, chip] {
                // Finds the slot by its chip, as slots may have moved. Only the pointer is
                // cleared: the slot holds the fader whose finish is running now, so the slot
                // itself waits for the next refreshAlerts.
                for (AlertChipSlot& slot : m_alertSlots)
                    if (slot.chip == chip)
                        slot.chip.clear();
                if (chip)
                    chip->deleteLater();
                layOutAlertChips();
            });
        old.leaving = true;
        const auto at = slots.begin() + static_cast<std::ptrdiff_t>(std::min(i, slots.size()));
        // Without motion the fade has finished inside the spring() call above and cleared
        // old.chip, so there is nothing to carry over.
        if (old.chip)
            slots.insert(at, std::move(old));
    }
    m_alertSlots = std::move(slots);
    for (AlertChipSlot& slot : m_alertSlots)
        if (!slot.leaving)
            spring(*slot.presence, 1, 0.25, 0.85);
    m_alertsShown = true;
    layOutAlertChips();
}

// Takes the button that moves into the deleted one's place. For A, B and C, deleting B gives index
// 1 among A and C, so C; deleting C gives index 2, limited to 1, so B. With no other chip, or an
// unknown id, it is the field.
QWidget* PriceAlertComposer::deleteSuccessor(const QString& id) const
{
    std::vector<QWidget*> staying;
    int at = -1;
    for (const AlertChipSlot& slot : m_alertSlots) {
        if (slot.leaving || !slot.chip || !slot.remove)
            continue;
        if (slot.id == id)
            at = static_cast<int>(staying.size());
        else
            staying.push_back(slot.remove);
    }
    if (at < 0 || staying.empty())
        return m_field;
    return staying.at(static_cast<size_t>(std::min(at, static_cast<int>(staying.size()) - 1)));
}

void PriceAlertComposer::layOutAlertChips()
{
    // Deletes the layout's items only; the chips stay, as children of m_alertRow. The stretch is
    // an item too, so it goes and is added again at the end.
    while (QLayoutItem* item = m_alertChips->takeAt(0))
        delete item;
    bool any = false;
    for (const AlertChipSlot& slot : m_alertSlots) {
        if (!slot.chip)
            continue;
        m_alertChips->addWidget(slot.chip);
        any = true;
    }
    m_alertChips->addStretch(1);
    m_alertRow->setVisible(any);
}

std::vector<double> PriceAlertComposer::alertChipPresence() const
{
    std::vector<double> presence;
    for (const AlertChipSlot& slot : m_alertSlots)
        if (slot.chip)
            presence.push_back(slot.presence->value());
    return presence;
}

const QImage& PriceAlertComposer::shadow()
{
    // The card's shadow, rendered once per size: black at 0.4, blurred 22, 8 down, clear under the card.
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels and told its ratio, so the painting below keeps to
    // widget coordinates: 400 by 200 at ratio 2 gives 800 by 400 pixels. A move to a screen of
    // another ratio renders it anew.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_shadow.size() == pixels && m_shadow.devicePixelRatio() == ratio)
        return m_shadow;
    m_shadow = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_shadow.setDevicePixelRatio(ratio);
    m_shadow.fill(Qt::transparent);
    QPainter painter(&m_shadow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Layers from 11 inside the moved card to 11 outside add up to 0.4 within it and fall off evenly to
    // nothing across the blur.
    constexpr int kLayers = 12;
    const QRectF moved = cardRect(rect()).translated(0, 8);
    // Where all twelve layers overlap, each must let 0.6 to the power 1/12 through, about 0.958,
    // so each is about 0.042 black and together they make 0.4.
    painter.setBrush(QColor::fromRgbF(0, 0, 0, static_cast<float>(1 - std::pow(0.6, 1.0 / kLayers))));
    for (int layer = 0; layer < kLayers; ++layer) {
        const double grow = -11 + 2 * layer;
        const double radius = std::max(0.0, kRadius + grow);
        painter.drawRoundedRect(moved.adjusted(-grow, -grow, grow, grow), radius, radius);
    }
    const QPainterPath card = cardShape(rect());
    // The card's fill is not quite opaque, so shadow left under it would show through.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(card, Qt::transparent);
    return m_shadow;
}

void PriceAlertComposer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn first, then the fill, the glow and the outline, each over the last. The glow fades out
    // within 150 of the top middle and is kept inside the card by the path.
    painter.drawImage(QPointF(0, 0), shadow());
    const QPainterPath shape = cardShape(rect());
    const QRectF card = shape.boundingRect();
    painter.fillPath(shape, QColor::fromRgbF(0, 0, 0, 0.97f));
    QRadialGradient glow(QPointF(card.center().x(), card.top()), 150);
    glow.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.06f));
    glow.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    painter.fillPath(shape, glow);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.1f), 1));
    painter.drawPath(shape);
}

void PriceAlertComposer::keyPressEvent(QKeyEvent* event)
{
    // Reached when a control in the card leaves Escape unhandled; the field's own Escape is taken
    // in eventFilter. Other keys, and Escape with a modifier, go on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PriceAlertComposer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        // Consumed, so the key does not also reach keyPressEvent and close the card a second time.
        return true;
    }
    if (watched == m_field && event->type() == QEvent::MouseButtonPress && !m_hasKeyboard) {
        // A click in the field asks the notch for the keyboard.
        m_hasKeyboard = true;
        KeyboardRequestEvent::send(m_field, true);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumrik
