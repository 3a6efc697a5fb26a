#include "tray/ui/ExpandedFileTrayContent.h"

#include "common/ui/NotchSymbol.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

namespace {
constexpr double kSideInset = 14;
constexpr double kButtonSide = 16;
} // namespace

ExpandedFileTrayContent::ExpandedFileTrayContent(QList<QUrl> trayFiles,
                                                 QMap<QString, QString> trayPreferredNames,
                                                 bool isKeyboardActive, Actions actions, QWidget* parent)
    : QWidget(parent), m_files(std::move(trayFiles)), m_names(std::move(trayPreferredNames)),
      m_keyboardActive(isKeyboardActive), m_actions(std::move(actions))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAcceptDrops(true);
    setAccessibleName(tr("Files Tray"));
}

void ExpandedFileTrayContent::setFiles(QList<QUrl> trayFiles, QMap<QString, QString> trayPreferredNames)
{
    m_files = std::move(trayFiles);
    m_names = std::move(trayPreferredNames);
    update();
}

QString ExpandedFileTrayContent::displayName(const QUrl& url) const
{
    const QString name = m_names.value(url.toLocalFile());
    return name.isEmpty() ? url.fileName() : name;
}

QRectF ExpandedFileTrayContent::rowRect(int index) const
{
    return {kSideInset, kHeaderHeight + index * kRowHeight, width() - 2 * kSideInset, kRowHeight};
}

QRectF ExpandedFileTrayContent::removeButtonRect(int index) const
{
    const QRectF row = rowRect(index);
    return {row.right() - kButtonSide, row.center().y() - kButtonSide / 2, kButtonSide, kButtonSide};
}

QRectF ExpandedFileTrayContent::clearButtonRect() const
{
    const double w = QFontMetricsF(notchBannerFont(11, QFont::Medium)).horizontalAdvance(tr("Clear")) + 8;
    return {width() - kSideInset - w, 2, w, kHeaderHeight - 4};
}

std::optional<int> ExpandedFileTrayContent::rowAt(const QPointF& point) const
{
    for (int i = 0; i < m_files.size(); ++i) {
        if (rowRect(i).contains(point))
            return i;
    }
    return std::nullopt;
}

void ExpandedFileTrayContent::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont header = notchBannerFont(11, QFont::Medium);
    painter.setFont(header);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.55f));
    const int fileCount = static_cast<int>(m_files.size());
    painter.drawText(QRectF(kSideInset, 0, width() - 2 * kSideInset, kHeaderHeight),
                     Qt::AlignVCenter | Qt::AlignLeft,
                     m_files.isEmpty() ? tr("Drop files here to keep them for later")
                                       : tr("%n file(s) in Files Tray", nullptr, fileCount));
    if (m_files.isEmpty())
        return;
    painter.drawText(clearButtonRect(), Qt::AlignCenter, tr("Clear"));
    const QFont font = notchBannerFont(12, QFont::Normal);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (int i = 0; i < m_files.size(); ++i) {
        const QRectF row = rowRect(i);
        if (row.bottom() > height())
            break;
        painter.setPen(Qt::white);
        const QRectF text = row.adjusted(0, 0, -kButtonSide - 6, 0);
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(displayName(m_files[i]), Qt::ElideMiddle, text.width()));
        // The remove cross.
        const QRectF cross = removeButtonRect(i).adjusted(4, 4, -4, -4);
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.5f), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

void ExpandedFileTrayContent::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (!m_files.isEmpty() && clearButtonRect().contains(point)) {
        if (m_actions.clearAll)
            m_actions.clearAll();
        return;
    }
    if (const auto row = rowAt(point); row && removeButtonRect(*row).contains(point) && m_actions.removeFile)
        m_actions.removeFile(m_files[*row]);
}

void ExpandedFileTrayContent::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (const auto row = rowAt(point); row && !removeButtonRect(*row).contains(point) && m_actions.openFile)
        m_actions.openFile(m_files[*row]);
}

void ExpandedFileTrayContent::enterEvent(QEnterEvent* event)
{
    if (m_actions.isHoveringList)
        m_actions.isHoveringList(true);
    QWidget::enterEvent(event);
}

void ExpandedFileTrayContent::leaveEvent(QEvent* event)
{
    if (m_actions.isHoveringList)
        m_actions.isHoveringList(false);
    QWidget::leaveEvent(event);
}

void ExpandedFileTrayContent::dragEnterEvent(QDragEnterEvent* event)
{
    const Qt::DropAction action = keepingDropAction(event->possibleActions());
    if (event->mimeData()->hasUrls() && action != Qt::IgnoreAction) {
        event->setDropAction(action);
        event->accept();
    }
}

void ExpandedFileTrayContent::dropEvent(QDropEvent* event)
{
    // The tray keeps a link to the original: the source is told to copy (or link), never to move.
    const Qt::DropAction action = keepingDropAction(event->possibleActions());
    const QList<DroppedItem> items = droppedFileItems(event->mimeData());
    if (action != Qt::IgnoreAction && m_actions.addFiles && m_actions.addFiles(items)) {
        event->setDropAction(action);
        event->accept();
    } else
        event->ignore();
}

} // namespace lumrik
