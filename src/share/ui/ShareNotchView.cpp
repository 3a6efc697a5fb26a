#include "share/ui/ShareNotchView.h"

#include "platform/Log.h"
#include "settings/NotchMode.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "share/ShareCard.h"

#include <QCheckBox>
#include <QFileDialog>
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

// The card's live preview: the card (or its placeholder) scaled into a 16:9 rounded frame, with a busy mark
// in the middle of the placeholder notch while the notch is drawn.
class SharePreview final : public QWidget {
public:
    explicit SharePreview(ShareNotchModel& model, QWidget* parent) : QWidget(parent), m_model(model)
    {
        setFixedSize(ShareNotchView::previewSize);
        m_observer.follow([this] {
            m_model.image();
            m_model.placeholder();
            m_model.isRendering();
            setAccessibleName(ShareNotchView::previewLabel(m_model.page(), m_model.site()));
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF frame = rect();
        QPainterPath rounded;
        rounded.addRoundedRect(frame.adjusted(0.375, 0.375, -0.375, -0.375), 12, 12);
        painter.save();
        painter.setClipPath(rounded);
        painter.fillRect(frame, Qt::black);
        const QImage& card = m_model.image().isNull() ? m_model.placeholder() : m_model.image();
        if (!card.isNull())
            painter.drawImage(frame, card);
        if (m_model.isRendering()) {
            // Three dots in the middle of the placeholder notch, scaled from the card to the preview.
            const double y =
                0.32 * ShareCardPages::placeholderHeight(m_model.page()) * frame.width() / ShareCard::width;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 153));
            for (int i = -1; i <= 1; ++i)
                painter.drawEllipse(QPointF(frame.center().x() + 9.0 * i, y), 2.5, 2.5);
        }
        painter.restore();
        painter.setPen(QPen(QColor(255, 255, 255, 31), 0.75));
        painter.drawPath(rounded);
    }

private:
    ShareNotchModel& m_model;
    Observer m_observer;
};

} // namespace

ShareNotchView::ShareNotchView(ShareNotchModel& model, std::function<void()> close, QWidget* parent)
    : QWidget(parent), m_model(model), m_close(std::move(close))
{
    setObjectName(QStringLiteral("ShareNotchView"));
    setFixedWidth(fixedWidth);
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
    m_song->setFocusPolicy(Qt::NoFocus);
    connect(m_song, &QCheckBox::toggled, this, [this](bool on) { m_model.setShowsSong(on); });
    controls->addWidget(m_song);
    controls->addStretch(1);
    column->addLayout(controls);

    m_info = new QLabel(this);
    m_info->setWordWrap(true);
    m_info->setFont(sized(11.5, QFont::Normal));
    m_info->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 60%);"));
    column->addWidget(m_info);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_post = SettingsButtonStyle::make(tr("Post on X"), SettingsButtonStyle::Kind::Primary);
    m_copy = SettingsButtonStyle::make(tr("Copy Image"), SettingsButtonStyle::Kind::Secondary);
    m_save = SettingsButtonStyle::make(tr("Save…"), SettingsButtonStyle::Kind::Secondary);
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

    m_status = new QLabel(this);
    m_status->setFixedHeight(16);
    m_status->setFont(sized(12, QFont::Medium));
    column->addWidget(m_status);

    m_observer.follow([this] { follow(); });
}

void ShareNotchView::follow()
{
    const bool hasTrack = m_model.hasTrack();
    m_song->setVisible(m_model.page() == ShareCardPage::Music && hasTrack);
    {
        const QSignalBlocker blocker(m_song);
        m_song->setChecked(m_model.showsSong());
    }
    m_info->setText(infoText());
    const bool hasCard = !m_model.image().isNull();
    for (QPushButton* button : {m_post, m_copy, m_save})
        button->setEnabled(hasCard);
    if (hasCard && m_model.image().cacheKey() != m_loggedCard) {
        m_loggedCard = m_model.image().cacheKey();
        logPlaces();
    }
    const auto& status = m_model.status();
    m_status->setText(statusText());
    const bool failed =
        status == ShareNotchModel::Status::Failed || status == ShareNotchModel::Status::NotCopied;
    m_status->setStyleSheet(failed ? QStringLiteral("color: #ff9f0a;") : QStringLiteral("color: #30d158;"));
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
        if (QPushButton* segment = m_picker->segment(ShareCardPages::rawValue(page)))
            place(ShareCardPages::rawValue(page), segment);
    }
    qCDebug(log::app).noquote()
        << QStringLiteral("Share card ready: %1").arg(ShareCardPages::rawValue(m_model.page()));
}

QString ShareNotchView::previewLabel(ShareCardPage page, const QUrl& site)
{
    const QString notch = NotchModes::title(ShareCardPages::notchMode(page));
    const QString host = ShareCard::siteText(site);
    if (host.isEmpty())
        return tr("Preview of the card: the notch on its %1 page").arg(notch);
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

QString ShareNotchView::statusText(ShareNotchModel::Status status)
{
    switch (status) {
    case ShareNotchModel::Status::CopiedForPost:
        return tr("✓ Image copied — paste it into your post (Ctrl+V).");
    case ShareNotchModel::Status::Copied:
        return tr("✓ Image copied.");
    case ShareNotchModel::Status::Saved:
        return tr("✓ Image saved.");
    case ShareNotchModel::Status::Failed:
        return tr("⚠ The image couldn’t be made. Try again.");
    case ShareNotchModel::Status::NotCopied:
        return tr("⚠ Not copied. Try the copy again.");
    }
    return {};
}

QString ShareNotchView::statusText() const
{
    const auto& status = m_model.status();
    return status ? statusText(*status) : QStringLiteral(" ");
}

void ShareNotchView::chooseSaveLocation()
{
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
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->setObjectName(QStringLiteral("ShareSaveDialog"));
    // A dialog still open when the window closes goes with it, and its answer goes nowhere.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (!path.isEmpty())
            m_model.saveTo(path);
    });
    dialog->open();
}

void ShareNotchView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_close)
            m_close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumrik
