/*
 * Draws one file of the tray as a tile and turns the mouse, the keyboard ring and assistive
 * actions into calls on the shared TrayPageActions, which holds the selection and the tray's list.
 * The first show starts a load on a worker: details come back first, then a thumbnail, and each
 * arrival repaints. Event handlers don't draw; they move amounts between 0 and 1 through animate,
 * and paintEvent reads those amounts. Drags, menus and conversions can outlast the tile, so their
 * callbacks hold a QPointer or copies of what they need. Members are touched on the GUI thread,
 * and workers get values.
 */
#include "tray/ui/TrayFileTile.h"

#include "common/OutsideText.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/PressableStyle.h"
#include "platform/FileThumbnails.h"
#include "platform/Log.h"
#include "tray/MediaExporter.h"
#include "tray/TrayPageActions.h"
#include "tray/TrayThumbnailCache.h"
#include "tray/ui/TrayMotion.h"
#include "tray/ui/TrayViewServices.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace lumrik {

namespace {
// The colour of an entry that cannot be undone.
const QColor kDestructive(0xff, 0x45, 0x3a);
// Measured in the tile's own coordinates as a straight distance from the press: a move of (2, 2)
// is about 2.8 and still a click, while (3, 0) starts a drag.
constexpr double kDragThreshold = 3;
// A tile comes and goes from this fraction of its size.
constexpr double kTransitionScale = 0.6;

// Runs work on a worker and hands its result to done on the GUI thread, while the receiver lives.
template <class Result>
void offGuiThread(QObject* receiver, std::function<Result()> work, std::function<void(const Result&)> done)
{
    // The worker carries the guard along but doesn't test it. The test happens on the GUI thread,
    // where the receiver is destroyed, so it can't go away between the test and the call to done.
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([guard, work = std::move(work), done = std::move(done)] {
        const Result result = work();
        // Posted to the application object, not to the receiver, which may be gone by now. The
        // result is copied into the queued call, so Result must be copyable.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, result, done] {
                if (guard)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

// Has no default branch, so a compiler that checks switches over enums points out a target added
// without a title. Such a value falls through to an empty string and would give a nameless menu
// entry.
QString targetTitle(ConversionTarget target)
{
    switch (target) {
    case ConversionTarget::Jpeg:
        return QStringLiteral("JPEG");
    case ConversionTarget::Png:
        return QStringLiteral("PNG");
    case ConversionTarget::Heic:
        return QStringLiteral("HEIC");
    case ConversionTarget::Tiff:
        return QStringLiteral("TIFF");
    case ConversionTarget::Pdf:
        return QStringLiteral("PDF");
    case ConversionTarget::Mp4:
        return QStringLiteral("MP4");
    case ConversionTarget::M4a:
        return QStringLiteral("M4A");
    }
    return {};
}
// What assistive technologies see of a tile: one button (its picture and texts are not read apart) named
// after the file, its details line as the value, selectable, with the tile's own actions.
class TrayFileTileAccessible final : public QAccessibleWidget {
public:
    explicit TrayFileTileAccessible(TrayFileTile* tile) : QAccessibleWidget(tile, QAccessible::Button) {}

    // Count, child and childAt have to agree: with no children reported, a hit test inside the
    // tile stays on the tile itself.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return tile()->displayName();
        case QAccessible::Value:
            // Why the last conversion stopped, else the details (empty while they are still being read).
            if (!tile()->conversionNotice().isEmpty())
                return tile()->conversionNotice();
            return tile()->details() ? tile()->details()->summary() : QString();
        case QAccessible::Description:
            return TrayFileTile::tr("Opens the file");
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    // Adds to the base widget's state instead of replacing it, so enabled, focused and the like
    // stay as Qt reports them. The selection is read live from the page's actions, not from the
    // fading amount that the tile paints.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        applyKeyboardRing(tile(), state);
        state.selectable = true;
        state.selected = tile()->isSelected();
        return state;
    }
    // Both calls go to the tile, which checks a requested name against the same list it hands out
    // here.
    QStringList actionNames() const override { return tile()->accessibilityActionNames(); }
    void doAction(const QString& name) override { tile()->triggerAccessibilityAction(name); }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TrayFileTile* tile() const { return static_cast<TrayFileTile*>(widget()); }
};

QAccessibleInterface* trayFileTileAccessible(const QString& className, QObject* object)
{
    // Qt asks an installed factory by class name, and null lets it go on looking for another
    // interface. The name is compared as text with its namespace, so renaming the class or the
    // namespace without this string would silently lose the tile's own interface.
    if (className == QLatin1String("lumrik::TrayFileTile"))
        return new TrayFileTileAccessible(static_cast<TrayFileTile*>(object));
    return nullptr;
}

// The menu and the accessible action share this text, and triggerAccessibilityAction recognises
// the action by comparing it. Two separate wordings would make the action unrecognised.
QString showInFolderTitle()
{
    return TrayFileTile::tr("Show in Folder");
}

QString removeFromTrayTitle()
{
    return TrayFileTile::tr("Remove from Tray");
}
} // namespace

// The thumbnail starts as whatever the thumbnail store has for the path at this moment. A null
// image is fine: paintEvent falls back to the type's icon until load brings a picture. The actions
// are kept for the tile's whole life and must outlive it.
TrayFileTile::TrayFileTile(const QUrl& url, TrayPageActions& actions, Hooks hooks,
                           const TrayViewServices& services, QWidget* parent)
    : QWidget(parent), m_url(url), m_actions(actions), m_hooks(std::move(hooks)),
      m_thumbnails(services.thumbnails), m_dragOut(services.dragOut),
      m_conversionClock(services.conversionClock),
      m_press(TrayMotion::press(services.clock, services.scheduler, [this] { update(); })),
      m_presenceTween(services.clock, services.scheduler),
      m_selectionTween(services.clock, services.scheduler), m_hoverTween(services.clock, services.scheduler),
      m_spinnerTween(services.clock, services.scheduler), m_spinTween(services.clock, services.scheduler),
      m_thumbnail(m_thumbnails.image(url.toLocalFile()))
{
    // Before anything asks for the tile's accessible interface.
    static const bool installed = [] {
        // A static local runs its initialiser once per process, so a tray with many tiles still
        // installs a single factory.
        QAccessible::installFactory(&trayFileTileAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    // A press into a tile gives the notch the keyboard; a hover never does.
    setFocusPolicy(Qt::ClickFocus);
    // Escaped because Qt renders tooltip text that looks like HTML as rich text: a file name
    // containing tags would otherwise be shown as markup.
    setToolTip(OutsideText::forOneLine(displayName()).toHtmlEscaped());
    // Seeded from the current selection, so a tile built for an already selected file shows its
    // highlight at once, and selectionChanged reacts to later changes alone.
    m_shownSelected = isSelected();
    m_selectionAmount = m_shownSelected ? 1 : 0;
}

TrayFileTile::~TrayFileTile() = default;

QString TrayFileTile::displayName() const
{
    return m_actions.displayName(m_url);
}

bool TrayFileTile::isSelected() const
{
    return m_actions.selection().paths.contains(m_url.toLocalFile());
}

// Running transitions are brought to their end at once. The spin tween is left alone because it
// has no end to jump to: its finish callback starts the next turn for as long as a conversion
// runs.
void TrayFileTile::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    m_press->setReduceMotion(reduce);
    if (reduce) {
        m_press->finish();
        m_presenceTween.finish();
        m_selectionTween.finish();
        m_hoverTween.finish();
        m_spinnerTween.finish();
    }
}

// Moves value from where it stands now, so a reversed fade doesn't jump: leaving at a hover amount
// of 0.4 runs from 0.4 to 0 and passes 0.2 at half progress. The value is captured by reference
// and must be a member that lives as long as the tween. Under reduced motion done runs before this
// returns, so a caller must have its own state in order before calling.
void TrayFileTile::animate(FrameTween& tween, double& value, double target, const PageMotionCurve& curve,
                           std::function<void()> done)
{
    if (m_reduceMotion) {
        // Stopped before the value is set, or a tween still under way would write its next frame
        // over the target.
        tween.stop();
        value = target;
        update();
        if (done)
            done();
        return;
    }
    const double from = value;
    tween.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this, &value, from, target](double progress) {
            value = from + (target - from) * progress;
            update();
        },
        std::move(done));
}

// One tween is one full turn at even speed, and its end starts the next. It goes on while the
// conversion runs and also while the spinner still fades out, so the arc doesn't freeze while it
// can be seen.
void TrayFileTile::turnSpinner()
{
    m_spinTween.start(
        1.0, [](double t) { return t; },
        [this](double turned) {
            m_spinAngle = 360 * turned;
            update();
        },
        [this] {
            if (m_converting || m_spinnerAmount > 0)
                turnSpinner();
        });
}

// The spin tween counts too, so a tile that converts a file reports movement until its spinner has
// gone.
bool TrayFileTile::isMoving() const
{
    return m_presenceTween.isRunning() || m_selectionTween.isRunning() || m_hoverTween.isRunning() ||
           m_spinnerTween.isRunning() || m_spinTween.isRunning() || m_press->isMoving();
}

// Can be called for tiles whose selection did not change: the comparison with the last shown state
// keeps them from starting a fade or sending an event.
void TrayFileTile::selectionChanged()
{
    const bool selected = isSelected();
    if (selected == m_shownSelected)
        return;
    m_shownSelected = selected;
    animate(m_selectionTween, m_selectionAmount, selected ? 1 : 0, TrayMotion::quick());
    // The state passed to the event marks which flag changed, not its new value. It is therefore
    // true on deselection as well, and the listener reads the value from state().
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// Presence is reset first because animate starts from the current value. A new tile is thus drawn
// at 0.6 of its size and fully transparent, and grows from there.
void TrayFileTile::appear(const PageMotionCurve& curve)
{
    m_presence = 0;
    animate(m_presenceTween, m_presence, 1, curve);
}

// Takes the tile out of play before the animation starts: no mouse, no focus, no hover and no
// press held down. The leaving flag isn't taken back, and it also hides the remove button and the
// remove action. The caller learns through done that the tile has shrunk away; under reduced
// motion that happens inside this call.
void TrayFileTile::disappear(const PageMotionCurve& curve, std::function<void()> done)
{
    m_leaving = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_hovered = false;
    setPressed(false);
    animate(m_presenceTween, m_presence, 0, curve, std::move(done));
}

QStringList TrayFileTile::accessibilityActionNames() const
{
    QStringList names{QAccessibleActionInterface::pressAction(), showInFolderTitle()};
    // A tile on its way out of the tray has nothing left to remove.
    if (!m_leaving && m_actions.workingFiles().contains(m_url))
        names.push_back(removeFromTrayTitle());
    return names;
}

bool TrayFileTile::triggerAccessibilityAction(const QString& name)
{
    // The list is made afresh, so a request that has gone stale is refused: once the file has left
    // the tray, "Remove from Tray" is no longer among the names and false is returned. The check
    // also leaves removal as the one name that can reach the last branch.
    if (!accessibilityActionNames().contains(name))
        return false;
    if (name == QAccessibleActionInterface::pressAction())
        m_actions.open({m_url});
    else if (name == showInFolderTitle())
        m_actions.reveal({m_url});
    else
        m_actions.remove({m_url});
    return true;
}

QRectF TrayFileTile::removeButtonRect()
{
    return {6, 2, 17, 17};
}

// Asked by path on each call. An empty list leaves the "Convert to" submenu out altogether,
// whereas isConversionEnabled merely greys it.
QList<ConversionTarget> TrayFileTile::conversionTargets() const
{
    return MediaExporter::targets(m_url.toLocalFile());
}

// Details that haven't arrived count as an existing file, so the entry isn't greyed during the
// first moments after the tile shows.
bool TrayFileTile::isConversionEnabled() const
{
    return !m_converting && (!m_details || m_details->exists);
}

bool TrayFileTile::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_hovered && !m_leaving &&
        removeButtonRect().contains(static_cast<QHelpEvent*>(event)->pos())) {
        // The remove button says what it does; the rest of the tile names its file.
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), removeFromTrayTitle(), this);
        return true;
    }
    // The keyboard ring is kept as a dynamic property of the widget, so its coming and going
    // arrives here. Comparing with m_ringed filters out changes of other properties.
    if (event->type() == QEvent::DynamicPropertyChange && hasKeyboardRing(this) != m_ringed) {
        m_ringed = hasKeyboardRing(this);
        const QString path = m_url.toLocalFile();
        const TraySelection& selection = m_actions.selection();
        // A ring that arrives makes this file the sole selection, provided it is still in the
        // tray. If paths and cursor already match, setSelection is not called, which spares the
        // page a change that changes nothing.
        if (m_ringed && !m_leaving && m_actions.workingFiles().contains(m_url)) {
            TraySelection only = selection;
            only.selectOnly(path);
            if (only.paths != selection.paths || only.cursor != selection.cursor)
                m_actions.setSelection(only);
        } else if (!m_ringed && selection.paths == QSet<QString>{path}) {
            m_actions.setSelection({});
        }
    }
    return QWidget::event(event);
}

void TrayFileTile::showEvent(QShowEvent* event)
{
    // Reading the file waits for the first show, and later shows find m_loaded set and don't read
    // it again.
    QWidget::showEvent(event);
    if (!m_loaded)
        load();
}

void TrayFileTile::load()
{
    m_loaded = true;
    const QString path = m_url.toLocalFile();
    // Device pixels, so the picture stays sharp on a scaled screen: a ratio of 2 asks for twice
    // kThumbnailSide. Ratios below 1 are treated as 1.
    const int side = static_cast<int>(kThumbnailSide * std::max(1.0, devicePixelRatioF()));
    offGuiThread<TrayFileDetails>(
        this, [path] { return TrayFileDetails::load(path); },
        [this, path, side](const TrayFileDetails& details) {
            // The thumbnail request comes after the details because it needs the modification
            // time. A file that doesn't exist stops here and keeps its earlier picture or icon,
            // which paintEvent dims.
            m_details = details;
            update();
            if (!details.exists)
                return;
            m_thumbnails.thumbnail(path, details.modified, side, this, [this](const QImage& image) {
                if (image.isNull())
                    return;
                // Replaced only by a real picture: a null result returned above, so a thumbnail
                // already on show isn't lost.
                m_thumbnail = image;
                update();
            });
        });
}

// Works from back to front: the size of a coming or going tile, the press effect, background,
// picture, spinner, texts and last the remove button. The transform and opacity set at the start
// carry through to the texts, so a step that changes them for itself saves and restores the
// painter.
void TrayFileTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();
    if (m_presence != 1) {
        // Coming or going: scaled about the centre.
        const double scale = kTransitionScale + (1 - kTransitionScale) * m_presence;
        // Moving the centre to the origin, scaling and moving back leaves the centre in place;
        // scaling alone would shrink towards the top left corner. At a presence of 0.5 the scale
        // is 0.6 + 0.4 * 0.5 = 0.8.
        painter.translate(bounds.center());
        painter.scale(scale, scale);
        painter.translate(-bounds.center());
    }
    // Under reduced motion a press only dims the tile.
    if (!m_reduceMotion)
        m_press->apply(painter, bounds);
    // Presence is clamped here because opacity has to stay within 0 and 1, while the scale above
    // takes it as it is.
    double opacity = TrayMotion::pressedOpacity(*m_press) * std::clamp(m_presence, 0.0, 1.0);
    if (m_details && !m_details->exists)
        opacity *= 0.45;
    painter.setOpacity(opacity);

    const double selected = m_selectionAmount;
    QPainterPath shape;
    // Inset by half a pixel so the one pixel wide outline, which is centred on its path, falls
    // inside the tile and isn't cut at the edge.
    shape.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    // Hover counts only as far as the tile isn't selected, so the two highlights don't add up.
    // Fully selected gives 0.17, hovered alone 0.08, and a hovered tile halfway into its selection
    // 0.085 + 0.04 = 0.125.
    const double fill = 0.17 * selected + 0.08 * m_hoverAmount * (1 - selected);
    if (fill > 0)
        painter.fillPath(shape, QColor::fromRgbF(1, 1, 1, static_cast<float>(fill)));
    if (selected > 0) {
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(0.22 * selected)), 1));
        painter.drawPath(shape);
    }

    // The picture, fitted into its square, or the type's icon.
    const QRectF square((width() - kThumbnailSide) / 2.0, 9, kThumbnailSide, kThumbnailSide);
    QImage image = m_thumbnail;
    if (image.isNull())
        image = FileThumbnails::typeIcon(m_url.toLocalFile(),
                                         static_cast<int>(kThumbnailSide * devicePixelRatioF()));
    if (!image.isNull()) {
        // Keeps the proportions: a picture twice as wide as high fills the square's width and half
        // its height, and the next line centres it.
        const QSizeF size = QSizeF(image.size()).scaled(square.size(), Qt::KeepAspectRatio);
        const QRectF target(square.center() - QPointF(size.width(), size.height()) / 2, size);
        painter.save();
        // Multiplied into the current opacity, so a tile that is pressed, leaving or missing its
        // file keeps that dimming while it converts.
        painter.setOpacity(painter.opacity() * (m_converting ? 0.5 : 1.0));
        painter.drawImage(target, image);
        painter.restore();
    } else {
        // No picture and no theme icon: a drawn document or folder.
        const bool folder = m_details && m_details->isDirectory;
        NotchSymbol::paint(painter, square, folder ? QStringLiteral("folder.fill") : QStringLiteral("doc"),
                           QColor::fromRgbF(1, 1, 1, 0.7f), 40);
    }
    if (m_spinnerAmount > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * m_spinnerAmount);
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 90 puts the head at the top, subtracting the spin angle turns it clockwise
        // (a spin of 90 starts at three o'clock), and the negative span draws three quarters of a
        // circle.
        painter.drawArc(QRectF(square.center() - QPointF(8, 8), QSizeF(16, 16)),
                        static_cast<int>((90 - m_spinAngle) * 16), -270 * 16);
        painter.restore();
    }

    // Name and details.
    const double textWidth = 76;
    const double left = (width() - textWidth) / 2;
    double y = square.bottom() + 6;
    const QFont nameFont = notchBannerFont(11, QFont::Medium);
    const QFontMetricsF nameMetrics(nameFont);
    painter.setFont(nameFont);
    painter.setPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(0.88 + 0.12 * selected)));
    painter.drawText(
        QRectF(left, y, textWidth, nameMetrics.height()), Qt::AlignCenter,
        nameMetrics.elidedText(OutsideText::forOneLine(displayName()), Qt::ElideMiddle, textWidth));
    y += nameMetrics.height() + 1;
    const QFont detailsFont = notchBannerFont(9.5, QFont::Medium);
    const QFontMetricsF detailsMetrics(detailsFont);
    painter.setFont(detailsFont);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.4f));
    // Until the details arrive the line is blank, and the name above already has its final place.
    QString line = m_details ? m_details->summary() : QStringLiteral(" ");
    // The full notice decides whether there is something to tell, and the short line is drawn
    // since the sentence wouldn't fit. The stored error counts only while the notice is set.
    if (!m_conversionNotice.isEmpty()) {
        line = conversionNoticeLine(m_conversionError);
        painter.setPen(QColor::fromRgbF(1, 0.62f, 0.35f, 0.95f));
    }
    painter.drawText(QRectF(left, y, textWidth, detailsMetrics.height()), Qt::AlignCenter,
                     detailsMetrics.elidedText(line, Qt::ElideRight, textWidth));

    if (m_hoverAmount > 0 && !m_leaving) {
        // The remove button: a grey disc with a cross; it grows in from half its size as it fades in.
        const QRectF button = removeButtonRect();
        // Sets the opacity anew instead of multiplying, so the button doesn't take on the dimming
        // of a press or of a missing file. Nothing is painted after it, which is why the scaling
        // below needs no save and restore.
        painter.setOpacity(m_hoverAmount * std::clamp(m_presence, 0.0, 1.0));
        if (!m_reduceMotion) {
            const double scale = 0.5 + 0.5 * m_hoverAmount;
            painter.translate(button.center());
            painter.scale(scale, scale);
            painter.translate(-button.center());
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.4f));
        painter.drawEllipse(button.translated(0, 1));
        painter.setBrush(QColor::fromRgbF(0.2f, 0.2f, 0.2f));
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.14f), 0.5));
        painter.drawEllipse(button);
        const QRectF cross = button.adjusted(5.5, 5.5, -5.5, -5.5);
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.85f), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

void TrayFileTile::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    m_press->setPressed(pressed);
    update();
}

void TrayFileTile::mousePressEvent(QMouseEvent* event)
{
    // A left press with Meta counts as a secondary press; on macOS Qt reports the Control key as
    // Meta.
    const bool secondary =
        event->button() == Qt::RightButton ||
        (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier));
    if (secondary) {
        // The page hears of the press before the menu is built, because makeMenu asks
        // actionTargets which files it acts on and should see the selection this press leaves
        // behind.
        m_actions.handlePointer({TrayPointerEvent::Kind::SecondaryPress, {}}, m_url);
        showMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the remove button sets no press point, so it can't turn into a click or a drag,
    // and the page isn't told of it. The removal itself waits for the release.
    if (m_hovered && removeButtonRect().contains(event->position())) {
        m_removePressed = true;
        return;
    }
    m_pressPoint = event->position();
    m_pressClicks = 1;
    // Kept from the press, because the release is judged by these: letting go of a modifier key
    // just before the button doesn't change what the click means.
    m_pressModifiers = event->modifiers();
    ++m_pressCount;
    setPressed(true);
    m_actions.handlePointer(
        {TrayPointerEvent::Kind::Press, TraySelection::Modifiers::from(event->modifiers())}, m_url);
}

void TrayFileTile::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_removePressed)
        return;
    // The second press of a double click: no press of its own.
    m_pressPoint = event->position();
    // Marks the coming release as a double click. Raising the press count as well cancels the
    // click still waiting from the first release.
    m_pressClicks = 2;
    m_pressModifiers = event->modifiers();
    ++m_pressCount;
    setPressed(true);
}

void TrayFileTile::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressPoint)
        return;
    const QPointF moved = event->position() - *m_pressPoint;
    if (std::hypot(moved.x(), moved.y()) < kDragThreshold)
        return;
    // The press look ends here since the drag takes over the mouse and the tile may not see the
    // release.
    setPressed(false);
    beginDrag();
}

void TrayFileTile::mouseReleaseEvent(QMouseEvent* event)
{
    // Released outside the button, the press is simply dropped. After the removal is asked for,
    // the method returns without touching the tile again.
    if (m_removePressed) {
        m_removePressed = false;
        if (removeButtonRect().contains(event->position()))
            m_actions.remove({m_url});
        return;
    }
    if (!m_pressPoint)
        return;
    // No press point means no click, which covers a release that comes after a drag has begun. A
    // release outside the tile is dropped below, though the page has already handled the press.
    m_pressPoint.reset();
    setPressed(false);
    if (!rect().contains(event->position().toPoint()))
        return;
    const TraySelection::Modifiers modifiers = TraySelection::Modifiers::from(m_pressModifiers);
    if (m_pressClicks == 2) {
        m_actions.handlePointer({TrayPointerEvent::Kind::DoubleClick, modifiers}, m_url);
    } else if (m_pressClicks == 1) {
        // A click counts once no second press came within the double-click time.
        const int count = m_pressCount;
        // With the first press counted as 1, the timer remembers 1; a second press makes it 2 and
        // the timer finds a mismatch, so the page gets a DoubleClick without a Click before it.
        // Passing the tile as context drops the timer if the tile is destroyed first.
        QTimer::singleShot(QApplication::doubleClickInterval(), this, [this, count, modifiers] {
            if (m_pressCount != count)
                return;
            qCDebug(log::app) << "Tray tile clicked";
            m_actions.handlePointer({TrayPointerEvent::Kind::Click, modifiers}, m_url);
        });
    }
}

void TrayFileTile::enterEvent(QEnterEvent* event)
{
    if (!m_leaving) {
        m_hovered = true;
        animate(m_hoverTween, m_hoverAmount, 1, TrayMotion::quick());
    }
    QWidget::enterEvent(event);
}

void TrayFileTile::leaveEvent(QEvent* event)
{
    // A leaving tile has had its hover flag cleared by disappear, so no new fade is started for
    // it.
    if (m_hovered) {
        m_hovered = false;
        animate(m_hoverTween, m_hoverAmount, 0, TrayMotion::quick());
    }
    QWidget::leaveEvent(event);
}

// Runs the whole drag and returns when it has ended. Since exec spins an event loop, the tile may
// be destroyed during it: what follows uses locals until the check of self. begin and finish on
// the TrayDragOut form a pair, so finish is called before that check, whether or not the tile
// survived.
void TrayFileTile::beginDrag()
{
    m_pressPoint.reset();
    QList<TrayDragFile> files = m_actions.dragFiles(m_url);
    if (files.isEmpty())
        files = {{m_url, displayName()}};
    // The drag runs its own loop, which may outlive the tile.
    TrayDragOut& dragOut = m_dragOut;
    const QList<QUrl> urls = dragOut.begin(files);
    qCDebug(log::app).noquote() << "Tray drag out of" << urls.size() << "files";

    // The pictures of the files, each 6 pixels right of and below the one before.
    const int side = 64;
    // Limits the pictures to six, not the files: the URLs of a larger selection still go along.
    // Three files make a picture of 64 + 6 * 2 = 76 pixels a side.
    const int count = static_cast<int>(std::min<qsizetype>(files.size(), 6));
    QImage picture(side + 6 * (count - 1), side + 6 * (count - 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawn from the last to the first, so the first file's picture ends up on top of the
        // pile.
        for (int i = count - 1; i >= 0; --i) {
            const QString path = files[i].url.toLocalFile();
            QImage image = i == 0 && !m_thumbnail.isNull() ? m_thumbnail : m_thumbnails.image(path);
            if (image.isNull())
                image = FileThumbnails::typeIcon(path, side);
            if (image.isNull())
                continue;
            // Fits the picture into its 64 pixel cell and centres it there. For the second file, a
            // picture twice as wide as high becomes 64 by 32 and is drawn at (6, 6 + 16).
            const QSizeF size = QSizeF(image.size()).scaled(side, side, Qt::KeepAspectRatio);
            painter.drawImage(
                QRectF(QPointF(6 * i + (side - size.width()) / 2, 6 * i + (side - size.height()) / 2), size),
                image);
        }
    }
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    QPointer<TrayFileTile> self(this);
    // The drag lives on after the tile (the notch may close once the drop is in while the target still
    // reads the data): the application holds it, and the platform ends it.
    auto* drag = new QDrag(QCoreApplication::instance());
    // The drag takes ownership of the data, so it is freed along with the drag and must not be
    // deleted here.
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(side / 2, side / 2));
    // Copy is the one action offered, so a target can't ask for a move. IgnoreAction as the result
    // means that nobody took the drop.
    const Qt::DropAction result = drag->exec(Qt::CopyAction, Qt::CopyAction);
    dragOut.finish(result != Qt::IgnoreAction);
    qCDebug(log::app).noquote() << "Tray drag out ended:"
                                << (result != Qt::IgnoreAction ? "dropped" : "cancelled");
    if (!self)
        return;
    // The button came up in another window: the panel is told so, as it saw the press (it keeps the notch
    // open while a press is held).
    if (QWindow* panel = window() ? window()->windowHandle() : nullptr) {
        const QPointF global = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, panel->mapFromGlobal(global), global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &release);
    }
    std::optional<TrayDragOut::EndPoint> end;
    // The end point is measured from the middle of the window's top edge: in a window 600 wide, a
    // cursor at x 450 gives 150, and one at x 200 gives -100.
    if (const QWidget* top = window()) {
        const QPoint local = top->mapFromGlobal(QCursor::pos());
        end = TrayDragOut::EndPoint{QPointF(local.x() - top->width() * 0.5, local.y())};
    }
    if (m_hooks.dragOutEnded)
        m_hooks.dragOutEnded(end);
}

// The menu has no parent, so the caller owns it. The target files are settled when it is built; a
// selection that changes while it is open doesn't alter what its entries do. The entries call the
// page's actions directly and so work without the tile, but the actions must outlive the menu.
QMenu* TrayFileTile::makeMenu()
{
    auto* menu = new QMenu;
    const QList<QUrl> targets = m_actions.actionTargets(m_url);
    QPointer<TrayFileTile> self(this);
    TrayPageActions* actions = &m_actions;
    const QColor text = menu->palette().color(QPalette::Text);
    const auto symbol = [text](const char* name) {
        return NotchSymbol::icon(QString::fromLatin1(name), text);
    };
    menu->addAction(symbol("arrow.up.forward.app"), tr("Open"), menu,
                    [actions, targets] { actions->open(targets); });
    menu->addAction(symbol("folder"), showInFolderTitle(), menu,
                    [actions, targets] { actions->reveal(targets); });
    menu->addSeparator();
    menu->addAction(symbol("doc.on.doc"), tr("Copy"), menu, [actions, targets] { actions->copy(targets); });
    if (const QList<ConversionTarget> formats = conversionTargets(); !formats.isEmpty()) {
        QMenu* convert = menu->addMenu(symbol("arrow.triangle.2.circlepath"), tr("Convert to"));
        // Converting concerns this tile's file alone, even when the other entries act on several.
        // It needs the tile itself, hence the guarded pointer: choosing a format after the tile
        // has gone does nothing.
        convert->setEnabled(isConversionEnabled());
        for (ConversionTarget target : formats)
            convert->addAction(targetTitle(target), menu, [self, target] {
                if (self)
                    self->convert(target);
            });
    }
    menu->addSeparator();
    menu->addAction(symbol("minus.circle"), removeFromTrayTitle(), menu,
                    [actions, targets] { actions->remove(targets); });
    // Clearing the tray cannot be undone: it is marked as the destructive entry, in red.
    QAction* clear = menu->addAction(NotchSymbol::icon(QStringLiteral("trash"), kDestructive),
                                     tr("Clear Tray"), menu, [actions] { actions->clearAll(); });
    clear->setProperty("destructive", true);
    return menu;
}

void TrayFileTile::showMenu(const QPoint& globalPosition)
{
    QMenu* menu = makeMenu();
    // Nothing else holds the menu, so closing it has to delete it. popup returns at once, and the
    // press handler that called this finishes while the menu is still open.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

// The short form, drawn in place of the details. It must cover the same errors as
// conversionNoticeText: paintEvent goes by the long text, so an error known only there would leave
// the tile with an empty line.
QString TrayFileTile::conversionNoticeLine(TrayConversionError error)
{
    switch (error) {
    case TrayConversionError::TooManyPages:
        return tr("%1+ pages").arg(QLocale().toString(MediaExporter::Limits{}.maxPages));
    case TrayConversionError::TookTooLong:
        return tr("Took too long");
    case TrayConversionError::TooLarge:
        return tr("Too large");
    default:
        return {};
    }
}

// The long form, for the tooltip and assistive technologies. The page limit is read from default
// Limits, which convert starts from too, while the hour is fixed wording that doesn't follow a
// setting. An empty result means that this error gets no notice on the tile.
QString TrayFileTile::conversionNoticeText(TrayConversionError error)
{
    switch (error) {
    case TrayConversionError::TooManyPages:
        return tr("Not converted: the document has more than %1 pages.")
            .arg(QLocale().toString(MediaExporter::Limits{}.maxPages));
    case TrayConversionError::TookTooLong:
        return tr("Conversion stopped: it took longer than an hour.");
    case TrayConversionError::TooLarge:
        return tr("Conversion stopped: the result would take too much disk space.");
    default:
        return {};
    }
}

// Errors without a text end here with the tile unchanged; for those the user gets the beep from
// convert, and the log has the name of the error.
void TrayFileTile::showConversionNotice(TrayConversionError error)
{
    m_conversionError = error;
    m_conversionNotice = conversionNoticeText(error);
    if (m_conversionNotice.isEmpty())
        return;
    setToolTip(m_conversionNotice.toHtmlEscaped());
    update();
    // The notice has become the tile's accessible value, so the change is announced and a screen
    // reader learns why the conversion stopped.
    QAccessibleValueChangeEvent changed(this, m_conversionNotice);
    QAccessible::updateAccessibility(&changed);
}

// Runs one conversion per tile at a time; a second request while one is under way is ignored. The
// work happens on a pool thread, and its outcome is queued back to the GUI thread, where the tray
// gets the new file whether or not the tile still exists.
void TrayFileTile::convert(ConversionTarget target)
{
    if (m_converting)
        return;
    m_converting = true;
    if (!m_conversionNotice.isEmpty()) {
        // A notice from an earlier attempt goes away before the new one starts, and the tooltip
        // names the file again.
        m_conversionNotice.clear();
        setToolTip(OutsideText::forOneLine(displayName()).toHtmlEscaped());
    }
    animate(m_spinnerTween, m_spinnerAmount, 1, TrayMotion::quick());
    turnSpinner();
    const QString source = m_url.toLocalFile();
    // The conversion goes on when the tile goes away; its result still reaches the tray.
    auto addConverted = m_hooks.addConverted;
    QPointer<TrayFileTile> self(this);
    MediaExporter::Limits limits;
    // Lets a conversion be called off when the application quits, so the worker doesn't have to
    // run to its end.
    limits.cancel = MediaExporter::cancelledAtQuit();
    // Captured by reference in the worker, so the clock has to outlive the conversion and not just
    // the tile.
    const Clock& clock = m_conversionClock;
    QThreadPool::globalInstance()->start([source, target, &clock, limits, addConverted, self] {
        const Expected<QString, TrayConversionError> result =
            MediaExporter::convert(source, target, clock, limits);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [result, source, target, addConverted, self] {
                if (result) {
                    qCDebug(log::app).noquote()
                        << "Tray: converted a file to" << ConversionTargets::rawValue(target);
                    if (addConverted)
                        addConverted({QUrl::fromLocalFile(*result)});
                } else {
                    qCWarning(log::app).noquote()
                        << QStringLiteral("Tray: converting a .%1 file to %2 failed: %3")
                               .arg(log::escaped(QFileInfo(source).suffix()),
                                    ConversionTargets::rawValue(target), conversionErrorName(result.error()));
                    QApplication::beep();
                }
                // From here on the tile's own look is concerned, so this part is skipped when the
                // tile has gone.
                if (self) {
                    self->m_converting = false;
                    if (!result)
                        self->showConversionNotice(result.error());
                    TrayFileTile* tile = self.data();
                    // The converting flag is already down, so the arc keeps turning only because
                    // its amount is above 0 while it fades. Once the fade ends the turning is
                    // stopped; under reduced motion both happen at once.
                    tile->animate(tile->m_spinnerTween, tile->m_spinnerAmount, 0, TrayMotion::quick(),
                                  [tile] { tile->m_spinTween.stop(); });
                }
            },
            Qt::QueuedConnection);
    });
}

} // namespace lumrik
