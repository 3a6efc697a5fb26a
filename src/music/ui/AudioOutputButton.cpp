/*
 * Draws the output button and keeps a separate picker window in step with the picker's state. A
 * press toggles the picker; the observer started in the constructor then places and shows or hides
 * the window, sets the face and refreshes the spoken value. Size changes of the window come back
 * through placePicker(), so opening and growing share one placement rule. The destructor undoes
 * these links before the window goes.
 */
#include "music/ui/AudioOutputButton.h"

#include "audio/AudioOutputDevices.h"
#include "audio/AudioOutputPicker.h"
#include "audio/ui/AudioOutputPickerView.h"
#include "music/ui/MusicButtonFace.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QUuid>

#include <algorithm>

namespace lumrik {

namespace {
constexpr int kGap = 6;
}

// The random part of the client name keeps two buttons apart, so one that hides does not end the
// listening of another.
AudioOutputButton::AudioOutputButton(AudioOutputPicker& picker, QWidget* page)
    : QWidget(page), m_picker(picker), m_page(page), m_view(std::make_unique<AudioOutputPickerView>(picker)),
      m_face(new MusicButtonFace(*this, [this] { m_picker.toggle(); })),
      m_listeningClient(QStringLiteral("output-button-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    setFocusPolicy(Qt::NoFocus);
    m_view->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    m_view->setWindowTitle(QStringLiteral("Lumrik Output Picker"));
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    // The window appears without becoming the active one, so the user's current window keeps the
    // keyboard.
    m_view->setAttribute(Qt::WA_ShowWithoutActivating);
    // The window grows and shrinks with its list, frame by frame, held against the button.
    m_view->setPlacement([this](const QSize& size) { placePicker(size); });
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Output device"));
    setAccessibleName(tr("Output device"));
    page->installEventFilter(this);
    m_follow.follow([this] {
        const bool open = m_picker.isOpen() && isVisible();
        // Placed before it is shown, so the window does not appear at its old position first.
        if (open)
            placePicker(m_view->sizeHint());
        m_view->setVisible(open);
        if (open)
            m_view->raise();
        m_face->setOn(m_picker.isOpen());
        const AudioOutputDevices& outputs = m_picker.outputs();
        setAccessibleDescription(
            outputName(outputs.devices(), outputs.defaultDeviceID(), m_picker.lastAirPlay()));
    });
}

QString AudioOutputButton::outputName(const std::vector<AudioOutputDevice>& devices, quint32 defaultId,
                                      const std::optional<LastAirPlayReceiver>& remembered)
{
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [defaultId](const AudioOutputDevice& d) { return d.id == defaultId; });
    // An id that is not in the list gives an empty name, and the remembered receiver is not
    // considered.
    if (device == devices.end())
        return {};
    if (device->transport != AudioOutputDevice::Transport::AirPlay)
        return device->name;
    // Folded without a locale: compatibility forms (full width) and accents dropped, case folded.
    QString folded;
    // Decomposing splits an accented letter into its base and a mark, and the mark is dropped:
    // "AİRPLAY" becomes "AIRPLAY", then "airplay" once case folded.
    for (const QChar c : device->name.trimmed().normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    // Case folding leaves the dotless ı as it is, so it is replaced by hand.
    folded = folded.toCaseFolded().replace(QChar(0x0131), u'i');
    if (folded == QLatin1String("airplay") && remembered && !remembered->name.isEmpty())
        return remembered->name;
    return device->name;
}

// The observer stops before close(), so closing does not run its callback on a window about to be
// destroyed. The placement is cleared as well, because it captures this button.
AudioOutputButton::~AudioOutputButton()
{
    if (m_page)
        m_page->removeEventFilter(this);
    // The picker has no view once its page goes.
    m_follow.stop();
    m_view->setPlacement({});
    m_picker.outputs().setListening(m_listeningClient, false);
    m_picker.close();
    m_view.reset();
}

void AudioOutputButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // While the button shows, the device list follows the system, so its spoken value stays true.
    m_picker.outputs().setListening(m_listeningClient, true);
}

void AudioOutputButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_picker.outputs().setListening(m_listeningClient, false);
}

void AudioOutputButton::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_face->setTiming(clock, scheduler);
    m_view->setTiming(clock, scheduler);
}

void AudioOutputButton::followCompositor(CompositorWatch* compositor)
{
    m_view->followCompositor(compositor);
}

void AudioOutputButton::setReduceMotion(bool reduce)
{
    m_face->setReduceMotion(reduce);
}

void AudioOutputButton::setOffOpacity(double opacity)
{
    if (m_offOpacity == opacity)
        return;
    m_offOpacity = opacity;
    update();
}

QColor AudioOutputButton::symbolColor() const
{
    return m_face->symbolColor(m_offOpacity);
}

void AudioOutputButton::placePicker(const QSize& size)
{
    const QRect button(mapToGlobal(QPoint(0, 0)), this->size());
    // QRect's right() and bottom() are the last pixels inside, hence the + 1. For a 32 × 32 button
    // at (500, 50), a panel 200 wide starts at x 332, so the right edges line up, and at y 88,
    // which leaves 6 rows free.
    QRect place(QPoint(button.right() + 1 - size.width(), button.bottom() + 1 + kGap), size);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Above the button when the panel would not fit below it once its list has settled, so a panel on
        // its way to that size does not change sides; either way its edge by the button stays put.
        if (button.bottom() + kGap + m_view->settledSize().height() > area.bottom())
            place.moveBottom(button.top() - 1 - kGap);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires, when the panel is wider than the screen. Its left edge then wins.
        place.moveLeft(
            std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        place.moveTop(std::max(place.top(), area.top()));
    }
    m_view->setGeometry(place);
}

bool AudioOutputButton::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only watched and goes on to the page as usual.
    if (watched == m_page && event->type() == QEvent::Hide)
        m_picker.close();
    return QWidget::eventFilter(watched, event);
}

void AudioOutputButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = m_face->paintBackdrop(painter);
    // The output symbol: sound rings over a small stand.
    const QColor ink = symbolColor();
    const QPointF c = box.center();
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: from -40° over
    // 260° to 220°, which leaves a 100° gap at the bottom for the stand.
    for (const double radius : {3.0, 6.5})
        painter.drawArc(QRectF(c.x() - radius, c.y() - 1 - radius, 2 * radius, 2 * radius), -40 * 16,
                        260 * 16);
    QPainterPath stand;
    stand.moveTo(c.x(), c.y() + 2);
    stand.lineTo(c.x() + 4.5, c.y() + 8);
    stand.lineTo(c.x() - 4.5, c.y() + 8);
    stand.closeSubpath();
    painter.fillPath(stand, ink);
}

} // namespace lumrik
