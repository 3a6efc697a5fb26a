/*
 * Lays out the share panel and keeps it in step with a ShareNotchModel. The controls pass the
 * user's choices to the model, and two observers carry the model's state back: one in the preview
 * for the card and its busy mark, one in the view for the controls, the info line and the status
 * line. The fades run on the model's clock and scheduler, and become jumps when the desktop asks
 * for reduced motion. Copying, posting and writing the file are left to the model.
 */
#include "share/ui/ShareNotchView.h"

#include "common/ui/NotchSymbol.h"
#include "common/ui/SpokeSpinner.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Log.h"
#include "settings/NotchMode.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "share/ShareCard.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace lumrik {

namespace {

QFont sized(double points, QFont::Weight weight)
{
    QFont font;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

// Asked again at each change instead of being kept, so no widget holds on to an older answer.
bool reducesMotion()
{
    return DesktopAccessibility::current().reduceMotion;
}

// A symbol as a label's picture, sharp at the screen's pixel ratio.
QPixmap symbolPixmap(const QString& name, const QColor& color, int side)
{
    return NotchSymbol::icon(name, color, side).pixmap(side, side);
}

const QColor kGreen(48, 209, 88);
const QColor kOrange(255, 159, 10);

// The card's live preview: the card (or its placeholder) scaled into a 16:9 rounded frame with its shadow,
// a new card fading in over the one before, and a small spinner in the middle of the placeholder notch that
// fades in while the notch is drawn and out when it is done, turning while it shows.
class SharePreview final : public QWidget {
public:
    static constexpr double kShadowRadius = 14;
    static constexpr double kShadowOffset = 6;
    static constexpr double kSpinnerSide = 16;

    // The swap starts finished and the busy mark starts hidden. The spinner comes after m_busy in
    // the members because spins(), which it is given, reads that fader.
    explicit SharePreview(ShareNotchModel& model, QWidget* parent)
        : QWidget(parent), m_model(model), m_swap(model.clock(), model.scheduler(), 1, [this] { update(); }),
          m_busy(model.clock(), model.scheduler(), 0, [this] { update(); }),
          m_spinner(
              model.clock(), model.scheduler(), [this] { update(); }, [this] { return spins(); })
    {
        setFixedSize(ShareNotchView::previewSize);
        // The shadow is drawn outside the frame, in the column's spacing and margins.
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(kShadowRadius * 2);
        shadow->setOffset(0, kShadowOffset);
        shadow->setColor(QColor(0, 0, 0, 115));
        setGraphicsEffect(shadow);
        // While the model has no finished image the placeholder stands in for it, and going from
        // one to the other uses the same cross-fade as going from card to card.
        m_observer.follow([this] {
            const QImage& card = m_model.image().isNull() ? m_model.placeholder() : m_model.image();
            const bool busy = m_model.isRendering();
            setAccessibleName(ShareNotchView::previewLabel(m_model.page(), m_model.site()));
            show(card, busy);
        });
    }

    // How far the new card has come in over the one before (1: shown alone), and the busy mark's opacity.
    double swapFraction() const { return m_swap.value(); }
    double busyOpacity() const { return m_busy.value(); }
    const SpokeSpinner& spinner() const { return m_spinner; }

protected:
    // The busy mark may have come up while the preview was hidden, when spins() is false, so the
    // turning is decided again here.
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        m_spinner.setTurning(spins());
    }
    // Nothing is painted while hidden, so the spinner does not need to go on stepping.
    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        m_spinner.setTurning(false);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF frame = rect();
        QPainterPath rounded;
        // The inset is half of the 0.75 border width, which keeps the whole stroke inside the
        // widget instead of cutting off its outer half.
        rounded.addRoundedRect(frame.adjusted(0.375, 0.375, -0.375, -0.375), 12, 12);
        painter.save();
        painter.setClipPath(rounded);
        painter.fillRect(frame, Qt::black);
        const double swap = m_swap.value();
        // The old card is painted first at 1 - swap and the new one over it at swap. Halfway, with
        // opaque cards, the new one counts for a half, the old one for a quarter, and the black
        // fill for the rest.
        if (!m_previous.isNull() && swap < 1) {
            painter.setOpacity(1 - swap);
            painter.drawImage(frame, m_previous);
        }
        if (!m_shown.isNull()) {
            painter.setOpacity(m_previous.isNull() ? 1 : swap);
            painter.drawImage(frame, m_shown);
        }
        // Tested on the value and not on isRendering(), so the mark is still painted while it
        // fades out. Its height follows the card's scale: a placeholder height of 300 on a card
        // three times as wide as the frame puts the centre at 0.32 * 300 / 3 = 32.
        if (m_busy.value() > 0) {
            // In the middle of the placeholder notch, scaled from the card to the preview.
            const double y =
                0.32 * ShareCardPages::placeholderHeight(m_model.page()) * frame.width() / ShareCard::width;
            painter.setOpacity(1);
            SpokeSpinner::paint(painter,
                                QRectF(frame.center().x() - kSpinnerSide / 2, y - kSpinnerSide / 2,
                                       kSpinnerSide, kSpinnerSide),
                                m_spinner.step(),
                                QColor::fromRgbF(1, 1, 1, 0.6f * static_cast<float>(m_busy.value())));
        }
        painter.restore();
        // restore() has dropped the clip and the opacity, so the border is drawn whole, over the
        // card's edge.
        painter.setPen(QPen(QColor(255, 255, 255, 31), 0.75));
        painter.drawPath(rounded);
    }

private:
    // Takes in the current card and busy state, and may be called with nothing changed. Cards are
    // compared by cacheKey(), which copies sharing the same data have in common, so a repeated
    // card does not start its fade again.
    void show(const QImage& card, bool busy)
    {
        const bool still = reducesMotion();
        if (card.cacheKey() != m_shown.cacheKey()) {
            m_previous = m_shown;
            m_shown = card;
            // The first card has nothing to fade from and is shown at once.
            if (still || m_previous.isNull()) {
                m_previous = QImage();
                m_swap.jumpTo(1);
            } else {
                // A card that arrives during a fade makes the half-shown one the previous card,
                // and the one before that is dropped. When the fade ends, m_previous is emptied to
                // let go of its pixels.
                m_swap.jumpTo(0);
                m_swap.animateTo(1, 0.25, easeInOutTiming(0.25), [this] { m_previous = QImage(); });
            }
        }
        if (still)
            m_busy.jumpTo(busy ? 1 : 0);
        else
            m_busy.animateTo(busy ? 1 : 0, 0.2, easeInOutTiming(0.2),
                             [this] { m_spinner.setTurning(spins()); });
        // Needed besides the call at the end of the fade: at the start of a fade-in the value is
        // still 0, but the target is already 1, so the spinner begins turning at once. On the way
        // out, the value keeps it turning until it reaches 0.
        m_spinner.setTurning(spins());
        update();
    }

    // The spinner turns while it is drawn, fading out included.
    bool spins() const { return isVisible() && (m_busy.value() > 0 || m_busy.target() > 0); }

    ShareNotchModel& m_model;
    QImage m_shown;
    // Set only while a new card fades in; when it is null, paintEvent() draws m_shown at full
    // opacity.
    QImage m_previous;
    Fader m_swap;
    Fader m_busy;
    SpokeSpinner m_spinner;
    // As the last member it is destroyed first, before the faders and images that its function
    // uses.
    Observer m_observer;
};

} // namespace

ShareNotchView::ShareNotchView(ShareNotchModel& model, std::function<void()> close, QWidget* parent)
    : QWidget(parent), m_model(model), m_close(std::move(close)),
      m_statusFade(model.clock(), model.scheduler(), 1, [this] {
          // The effect is made near the end of the constructor, so a value reported earlier has
          // nothing to be applied to.
          if (m_statusEffect)
              m_statusEffect->setOpacity(m_statusFade.value());
      })
{
    setObjectName(QStringLiteral("ShareNotchView"));
    setFixedWidth(fixedWidth);
    // A child widget does not paint its palette's Window colour unless this is on. The labels
    // inherit the white text from the same palette.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(28, 28, 28));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 28, 24, 18);
    column->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    auto* heading = new QLabel(tr("Share your notch"), this);
    heading->setFont(sized(20, QFont::Bold));
    auto* subtitle = new QLabel(tr("A picture of your notch for X, or anywhere else."), this);
    subtitle->setFont(sized(12.5, QFont::Normal));
    subtitle->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 60%);"));
    header->addWidget(heading);
    header->addWidget(subtitle);
    column->addLayout(header);

    m_preview = new SharePreview(m_model, this);
    column->addWidget(m_preview);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    m_picker = new SettingsSegmentedPicker(
        tr("Page"), [this] { return QVariant(ShareCardPages::rawValue(m_model.page())); },
        [this](const QVariant& value) {
            // The picker works with raw strings; one that names no page is ignored and the model
            // keeps its page.
            if (const auto page = ShareCardPages::fromRawValue(value.toString()))
                m_model.setPage(*page);
        },
        this);
    QList<std::pair<QString, QVariant>> options;
    for (ShareCardPage page : m_model.pages())
        options.push_back(
            {NotchModes::title(ShareCardPages::notchMode(page)), ShareCardPages::rawValue(page)});
    m_picker->setOptions(options);
    controls->addWidget(m_picker);
    m_song = new QCheckBox(tr("Show the song playing now"), this);
    m_song->setFont(sized(12, QFont::Normal));
    // Neither Tab nor a click moves the keyboard focus here, so keys stay with the widget that has
    // it. The three buttons below are set the same way.
    m_song->setFocusPolicy(Qt::NoFocus);
    connect(m_song, &QCheckBox::toggled, this, [this](bool on) { m_model.setShowsSong(on); });
    controls->addWidget(m_song);
    controls->addStretch(1);
    column->addLayout(controls);

    auto* info = new QHBoxLayout;
    info->setSpacing(6);
    m_infoIcon = new QLabel(this);
    m_infoIcon->setFixedSize(14, 16);
    m_infoIcon->setAlignment(Qt::AlignCenter);
    info->addWidget(m_infoIcon, 0, Qt::AlignTop);
    m_info = new QLabel(this);
    m_info->setWordWrap(true);
    m_info->setFont(sized(11.5, QFont::Normal));
    m_info->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 60%);"));
    info->addWidget(m_info, 1);
    column->addLayout(info);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_post = SettingsButtonStyle::make(tr("Post on X"), SettingsButtonStyle::Kind::Primary);
    m_post->setIcon(NotchSymbol::icon(QStringLiteral("arrow.up.right"), Qt::white, 12));
    m_post->setIconSize(QSize(12, 12));
    m_copy = SettingsButtonStyle::make(tr("Copy Image"), SettingsButtonStyle::Kind::Secondary);
    m_save = SettingsButtonStyle::make(tr("Save…"), SettingsButtonStyle::Kind::Secondary);
    // make() is not given a parent, so the buttons get theirs here, and with it their owner.
    for (QPushButton* button : {m_post, m_copy, m_save}) {
        button->setParent(this);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    connect(m_post, &QPushButton::clicked, this, [this] { m_model.postOnX(); });
    connect(m_copy, &QPushButton::clicked, this, [this] { m_model.copy(); });
    connect(m_save, &QPushButton::clicked, this, [this] { chooseSaveLocation(); });
    column->addLayout(buttons);

    m_statusLine = new QWidget(this);
    // The fixed height, together with the single space shown when there is no status, keeps the
    // panel from changing size as messages come and go.
    m_statusLine->setFixedHeight(16);
    auto* statusRow = new QHBoxLayout(m_statusLine);
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(5);
    m_statusIcon = new QLabel(m_statusLine);
    m_statusIcon->setFixedSize(14, 16);
    m_statusIcon->setAlignment(Qt::AlignCenter);
    statusRow->addWidget(m_statusIcon);
    m_status = new QLabel(QStringLiteral(" "), m_statusLine);
    m_status->setFont(sized(12, QFont::Medium));
    statusRow->addWidget(m_status, 1);
    // One effect on the whole row fades the icon and the text together. The row takes ownership of
    // it.
    m_statusEffect = new QGraphicsOpacityEffect(m_statusLine);
    m_statusEffect->setOpacity(1);
    m_statusLine->setGraphicsEffect(m_statusEffect);
    column->addWidget(m_statusLine);

    // Set up last, because follow() uses the widgets made above.
    m_observer.follow([this] { follow(); });
}

void ShareNotchView::follow()
{
    // Read before the && so that the model is asked on every page, not just on Music.
    const bool hasTrack = m_model.hasTrack();
    m_song->setVisible(m_model.page() == ShareCardPage::Music && hasTrack);
    {
        // setChecked() emits toggled, whose handler would send the value just read back to the
        // model.
        const QSignalBlocker blocker(m_song);
        m_song->setChecked(m_model.showsSong());
    }
    m_info->setText(infoText());
    // A live song gets a note in the text's own muted white (153 of 255 is 60%), samples alone a
    // green symbol. The symbol, the colour and the text each test usesLiveSong() and have to
    // agree.
    m_infoIcon->setPixmap(
        symbolPixmap(infoSymbol(), m_model.usesLiveSong() ? QColor(255, 255, 255, 153) : kGreen, 14));
    // The placeholder does not count as a card: until there is a finished image, there is nothing
    // to post, copy or save.
    const bool hasCard = !m_model.image().isNull();
    for (QPushButton* button : {m_post, m_copy, m_save})
        button->setEnabled(hasCard);
    // follow() also runs for changes that leave the card alone; the key limits the log to one set
    // of lines for each new card.
    if (hasCard && m_model.image().cacheKey() != m_loggedCard) {
        m_loggedCard = m_model.image().cacheKey();
        logPlaces();
    }
    showStatus(m_model.status());
}

void ShareNotchView::showStatus(const std::optional<ShareNotchModel::Status>& status)
{
    // Compared with the status last asked for, not with what is still fading out, so the same
    // status again does not replay its fade.
    if (status == m_shownStatus)
        return;
    m_shownStatus = status;
    // Captures nothing but this, so the copy kept by the fade-out below can still run after
    // showStatus() has returned.
    const auto draw = [this](const std::optional<ShareNotchModel::Status>& shown) {
        if (!shown) {
            m_status->setText(QStringLiteral(" "));
            m_statusIcon->clear();
            return;
        }
        const bool failed =
            *shown == ShareNotchModel::Status::Failed || *shown == ShareNotchModel::Status::NotCopied;
        const QColor color = failed ? kOrange : kGreen;
        m_status->setText(statusText(*shown));
        m_status->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
        m_statusIcon->setPixmap(symbolPixmap(statusSymbol(*shown), color, 14));
    };
    if (reducesMotion()) {
        draw(status);
        // An earlier fade may have left the line partly or fully transparent, and without this
        // jump the new text would stay that way.
        m_statusFade.jumpTo(1);
        return;
    }
    if (!status) {
        // The old status fades out before the line empties.
        m_statusFade.animateTo(0, 0.2, easeInOutTiming(0.2), [this, draw] {
            // A new status may have been drawn during the fade-out; emptying the line then would
            // wipe it.
            if (!m_shownStatus)
                draw(std::nullopt);
        });
        return;
    }
    // The new text replaces the old at once and comes in from transparent; only the change to no
    // status has a fade-out.
    draw(status);
    m_statusFade.jumpTo(0);
    m_statusFade.animateTo(1, 0.2, easeInOutTiming(0.2));
}

void ShareNotchView::logPlaces() const
{
    // Where the controls are on the screen, for the journeys (debug level).
    const auto place =
        [](const QString& name, const QWidget* widget) {
            const QPoint centre = widget->mapToGlobal(widget->rect().center());
            qCDebug(log::app).noquote()
                << QStringLiteral("Share control %1 at %2 %3").arg(name).arg(centre.x()).arg(centre.y());
        };
    place(QStringLiteral("copy"), m_copy);
    place(QStringLiteral("save"), m_save);
    place(QStringLiteral("post"), m_post);
    for (ShareCardPage page : m_model.pages()) {
        // A page for which the picker has no segment is passed over.
        if (QPushButton* segment = m_picker->segment(ShareCardPages::rawValue(page)))
            place(ShareCardPages::rawValue(page), segment);
    }
    // Logged after the positions, so whoever waits for this line already has them.
    qCDebug(log::app).noquote()
        << QStringLiteral("Share card ready: %1").arg(ShareCardPages::rawValue(m_model.page()));
}

QString ShareNotchView::previewLabel(ShareCardPage page, const QUrl& site)
{
    const QString notch = NotchModes::title(ShareCardPages::notchMode(page));
    const QString host = ShareCard::siteText(site);
    if (host.isEmpty())
        return tr("Preview of the card: the notch on its %1 page").arg(notch);
    // Both values go in with a single arg() call, so a percent sequence inside the first is not
    // taken for a placeholder of the second.
    return tr("Preview of the card: the notch on its %1 page, with %2").arg(notch, host);
}

QString ShareNotchView::infoText() const
{
    if (m_model.usesLiveSong())
        return tr("The card shows the song playing now. Everything else on it is public market prices or "
                  "samples.");
    return tr("Only public market prices and samples are on the card: Calendar and Music show a made-up day "
              "and song.");
}

double ShareNotchView::previewSwap() const
{
    // The cast is unchecked and holds because the constructor makes m_preview a SharePreview and
    // nothing here replaces it. That type is local to this file, so this getter and the three
    // below are how its state is read from outside.
    return static_cast<const SharePreview*>(m_preview)->swapFraction();
}

double ShareNotchView::busyOpacity() const
{
    return static_cast<const SharePreview*>(m_preview)->busyOpacity();
}

int ShareNotchView::busyStep() const
{
    return static_cast<const SharePreview*>(m_preview)->spinner().step();
}

bool ShareNotchView::isBusyTurning() const
{
    return static_cast<const SharePreview*>(m_preview)->spinner().isTurning();
}

QString ShareNotchView::infoSymbol() const
{
    return m_model.usesLiveSong() ? QStringLiteral("music.note") : QStringLiteral("lock.shield.fill");
}

QString ShareNotchView::statusText(ShareNotchModel::Status status)
{
    // With no default case, a compiler can warn when a new status has no text here. The empty
    // string after the switch is for values outside the enum.
    switch (status) {
    case ShareNotchModel::Status::CopiedForPost:
        return tr("Image copied — paste it into your post (Ctrl+V).");
    case ShareNotchModel::Status::Copied:
        return tr("Image copied.");
    case ShareNotchModel::Status::Saved:
        return tr("Image saved.");
    case ShareNotchModel::Status::Failed:
        return tr("The image couldn’t be made. Try again.");
    case ShareNotchModel::Status::NotCopied:
        return tr("Not copied. Try the copy again.");
    }
    return {};
}

QString ShareNotchView::statusSymbol(ShareNotchModel::Status status)
{
    // A status not named here gets the checkmark. A new kind of failure has to be added both here
    // and to the colour test in showStatus().
    return status == ShareNotchModel::Status::Failed || status == ShareNotchModel::Status::NotCopied
               ? QStringLiteral("exclamationmark.triangle.fill")
               : QStringLiteral("checkmark.circle.fill");
}

QString ShareNotchView::statusText() const
{
    const auto& status = m_model.status();
    // Gives the same single space that the label shows when there is no status.
    return status ? statusText(*status) : QStringLiteral(" ");
}

void ShareNotchView::chooseSaveLocation()
{
    // The Save button is off without a card, but the image is checked again here, and a missing
    // one is reported as a failure instead of opening the dialog.
    if (m_model.image().isNull()) {
        m_model.showStatus(ShareNotchModel::Status::Failed);
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    auto* dialog = new QFileDialog(window(), tr("Save the card"),
                                   folder + QLatin1Char('/') + ShareNotchModel::proposedFileName());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(tr("PNG image (*.png)"));
    // A name typed without an extension gets this one: "card" becomes "card.png".
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->setObjectName(QStringLiteral("ShareSaveDialog"));
    // A dialog still open when the window closes goes with it, and its answer goes nowhere.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (!path.isEmpty())
            m_model.saveTo(path);
    });
    // Returns at once, with the dialog modal to its window. The chosen path arrives later through
    // fileSelected, which is not emitted on cancel; the dialog then deletes itself as it closes.
    dialog->open();
}

void ShareNotchView::keyPressEvent(QKeyEvent* event)
{
    // Escape stops here even when there is no close function, so it does not travel on to the
    // parent. Nothing of the view is used after m_close().
    if (event->key() == Qt::Key_Escape) {
        if (m_close)
            m_close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumrik
