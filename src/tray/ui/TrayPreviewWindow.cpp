/*
 * Shows one item of the preview model and takes its orders through the panel interface. A new
 * index or a reload leads to loadCurrent, which reads the file on a pool thread and posts the
 * result back to the GUI thread, where it is stored and painted. Each load takes a new generation
 * number, so a slow result for an earlier item is dropped. Keys and closing go the other way, from
 * the window to the model.
 */
#include "tray/ui/TrayPreviewWindow.h"

#include "common/OutsideText.h"
#include "common/ui/NotchSymbol.h"
#include "platform/ChildProcess.h"
#include "platform/DesktopWindows.h"
#include "platform/FileThumbnails.h"
#include "platform/Log.h"
#include "platform/PrivateFolder.h"
#include "tray/TrayFileDetails.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThreadPool>

namespace lumrik {

namespace {
constexpr QSize kWindowSize(560, 420);
}

TrayPreviewWindow::TrayPreviewWindow(TrayQuickLook& model, DesktopWindows& desktop, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_model(model),
      m_desktop(desktop)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Preview"));
    setObjectName(QStringLiteral("TrayPreview"));
    resize(kWindowSize);
}

void TrayPreviewWindow::attach(TrayQuickLook& model, DesktopWindows& desktop)
{
    // The pointer clears itself when the window is destroyed, and the next call then makes a new
    // one. While a window lives, later calls change nothing, whatever model or desktop they pass.
    static QPointer<TrayPreviewWindow> window;
    if (!window) {
        window = new TrayPreviewWindow(model, desktop);
        model.setPanel(window);
        model.setDesktop(&desktop);
    }
}

TrayPreviewWindow::~TrayPreviewWindow()
{
    // A panel set after this one is left in place. The model is used here, so it must outlive the
    // window.
    if (m_model.panel() == this)
        m_model.setPanel(nullptr);
}

// Touches no widget, which is what lets loadCurrent run it on a pool thread. The title and details
// are filled in first, so a file that gives no picture or text still has them to show beside the
// icon.
TrayPreviewWindow::Content TrayPreviewWindow::read(const QString& path, int side)
{
    Content content;
    content.title = QFileInfo(path).fileName();
    const TrayFileDetails details = TrayFileDetails::load(path);
    content.details = details.summary();
    if (!details.exists || details.isDirectory)
        return content;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (type.inherits(QStringLiteral("application/pdf"))) {
        // Page 1 drawn by a child with a time limit into a private folder; the PDF is never parsed here.
        if (const auto folder = PrivateFolder::inCaches(QStringLiteral("TrayPreview-"))) {
            // With -singlefile pdftoppm adds only the extension, so "page" becomes the "page.png"
            // read below. The absolute path starts with a slash, so a file named "-x.pdf" is not
            // taken for an option.
            const QString out = folder->path() + QStringLiteral("/page");
            ChildProcess child{QStringLiteral("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-scale-to"),
                                QString::number(side), QStringLiteral("-singlefile"),
                                QFileInfo(path).absoluteFilePath(), out},
                               kPdfMs};
            // The page is decoded before the folder goes, and the folder goes whether or not the
            // child succeeded.
            if (child.run().succeeded())
                content.image = FileThumbnails::decoded(out + QStringLiteral(".png"), side);
            folder->remove();
        }
        return content;
    }
    // This must come before the text check: SVG is an image type that also inherits plain text
    // through XML, and would otherwise show its source.
    if (type.name().startsWith(QLatin1String("image/")) || type.name().startsWith(QLatin1String("video/"))) {
        content.image = FileThumbnails::load(path, side);
        return content;
    }
    if (type.inherits(QStringLiteral("text/plain"))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            // The byte limit can cut a character in two. The decoder keeps such an unfinished end
            // to itself, so no replacement character appears there.
            QStringDecoder decoder(QStringDecoder::Utf8);
            content.text = decoder(file.read(kTextBytes));
        }
    }
    return content;
}

void TrayPreviewWindow::present()
{
    // Below the notch, in the middle of the screen under the pointer.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    // No screen lies under the pointer when it is in a gap between monitors. If there is no
    // primary screen either, the window stays where it was.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        // On a 1920 × 1080 screen at the origin the centre is 959, so the 560 wide window goes to
        // x 679, y 240.
        move(area.center().x() - width() / 2, area.top() + 240);
    }
    // The native window does not exist before the first show, so it is created here; the request
    // is then made before the window appears.
    m_desktop.keepOffTaskbars(windowHandle() ? windowHandle() : (create(), windowHandle()));
    show();
    raise();
    qCDebug(log::app).noquote() << "Tray preview shown at" << geometry().x() << geometry().y() << "of"
                                << m_model.items().size() << "items";
}

void TrayPreviewWindow::dismiss()
{
    hide();
    qCDebug(log::app) << "Tray preview closed";
}

void TrayPreviewWindow::setCurrentIndex(int index)
{
    m_index = index;
    loadCurrent();
}

void TrayPreviewWindow::reload()
{
    loadCurrent();
}

void TrayPreviewWindow::loadCurrent()
{
    const QList<QUrl>& items = m_model.items();
    // Leaving before the generation goes up keeps the old content, and a load already under way
    // may still arrive.
    if (m_index < 0 || m_index >= items.size())
        return;
    const QString path = items[m_index].toLocalFile();
    const int generation = ++m_generation;
    // The longer edge in device pixels: 560 × 420 at a ratio of 2 asks for 1120.
    const int side = static_cast<int>(std::max(width(), height()) * devicePixelRatioF());
    m_loading = true;
    // The name shows at once. The body stays empty until the result comes, because the icon is
    // painted only when nothing is loading.
    m_content = Content{{}, {}, QFileInfo(path).fileName(), {}};
    update();
    QPointer<TrayPreviewWindow> self(this);
    QThreadPool::globalInstance()->start([self, path, side, generation] {
        Content content = read(path, side);
        // Posted to the application object since the window may be gone by then. The weak pointer
        // is tested only on the GUI thread, where widgets are destroyed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, content = std::move(content), generation, path] {
                // If load 5 starts while load 4 is still reading, the result of 4 is dropped here
                // and the window stays in its loading state until 5 arrives.
                if (!self || generation != self->m_generation)
                    return;
                self->m_content = content;
                self->m_loading = false;
                self->update();
                qCDebug(log::app).noquote()
                    << "Tray preview shows" << log::escaped(QFileInfo(path).fileName());
            },
            Qt::QueuedConnection);
    });
}

void TrayPreviewWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), QColor(24, 24, 26));
    const QRectF titleBar(16, 8, width() - 32, 24);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.9f));
    painter.setFont(notchBannerFont(12, QFont::DemiBold));
    const QString counter = m_model.items().size() > 1
                                ? QStringLiteral("  (%1/%2)").arg(m_index + 1).arg(m_model.items().size())
                                : QString();
    // Cutting in the middle keeps the counter and the file's extension readable when the name is
    // long.
    painter.drawText(titleBar, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(OutsideText::forOneLine(m_content.title) + counter,
                                                      Qt::ElideMiddle, static_cast<int>(titleBar.width())));
    const QRectF body(16, 40, width() - 32, height() - 56);
    if (!m_content.image.isNull()) {
        // Fits the picture to the body, enlarging small ones too. In the 528 × 364 body a 1120 ×
        // 840 picture is limited by its height and becomes about 485 × 364.
        const QSizeF size = QSizeF(m_content.image.size()).scaled(body.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(body.center() - QPointF(size.width(), size.height()) / 2, size),
                          m_content.image);
    } else if (!m_content.text.isEmpty()) {
        painter.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.85f));
        // Up to 256 KB may be held, but only the first 8000 characters are laid out, as this runs
        // on every repaint.
        painter.drawText(body, Qt::AlignTop | Qt::AlignLeft | Qt::TextWrapAnywhere,
                         m_content.text.left(8000));
    } else if (!m_loading) {
        const QString path =
            m_index < m_model.items().size() ? m_model.items()[m_index].toLocalFile() : QString();
        const QImage icon = FileThumbnails::typeIcon(path, 128);
        const QRectF iconRect(body.center().x() - 64, body.center().y() - 90, 128, 128);
        if (!icon.isNull())
            painter.drawImage(iconRect, icon);
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.6f));
        painter.setFont(notchBannerFont(12, QFont::Medium));
        painter.drawText(QRectF(body.left(), iconRect.bottom() + 12, body.width(), 24), Qt::AlignCenter,
                         m_content.details);
    }
}

void TrayPreviewWindow::keyPressEvent(QKeyEvent* event)
{
    using Key = TrayQuickLook::Key;
    Key key = Key::Other;
    // The keypad flag is not in this mask, so arrows on the keypad browse as well.
    if (!(event->modifiers() &
          (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        switch (event->key()) {
        case Qt::Key_Space:
            key = Key::Space;
            break;
        case Qt::Key_Escape:
            key = Key::Escape;
            break;
        case Qt::Key_Left:
            key = Key::Left;
            break;
        case Qt::Key_Right:
            key = Key::Right;
            break;
        case Qt::Key_Up:
            key = Key::Up;
            break;
        case Qt::Key_Down:
            key = Key::Down;
            break;
        default:
            break;
        }
    }
    // Keys without a meaning here are offered as Other too; what the model does not use goes to
    // the base class.
    if (!m_model.handleKey(key, layoutDirection() == Qt::RightToLeft))
        QWidget::keyPressEvent(event);
}

void TrayPreviewWindow::closeEvent(QCloseEvent* event)
{
    // A close that did not start in the model, such as one from the window manager, is passed on
    // to it here.
    QWidget::closeEvent(event);
    m_model.close();
}

} // namespace lumrik
