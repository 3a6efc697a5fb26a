#pragma once

#include "common/FrameTween.h"
#include "common/ui/RollingText.h"
#include "notch/DroppedFiles.h"
#include "notch/NotchPageMotion.h"
#include "tray/TrayDragOut.h"
#include "tray/TrayPageActions.h"
#include "tray/ui/TrayViewServices.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QGraphicsOpacityEffect;
class QScrollArea;

namespace lumrik {

class TrayFileTile;
class TrayKeyCatcher;
class TrayTextButton;

// The file tray page of the open notch: a header (title, count, Clear) over a rounded shelf that holds a
// row of file tiles, the empty state that invites a drop, or the guided tour's sample files. The page
// keeps the selection (clicks, ranges, arrow keys; see TrayPageActions), previews with Space, and hands
// drops to addFiles unread. The tray's list changes only through the actions. Tiles of new files grow in,
// tiles of files gone shrink away and the others slide to their places; the count's digits roll up, the
// count and Clear fade in and out with the tray's files, the shelf's contents cross-fade and so does the
// empty state's text as a drag comes and goes. All of it runs one frame at a time on the clock and
// scheduler while something moves; under reduced motion it jumps. GUI thread.
class ExpandedFileTrayContent : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(bool)> isHoveringList; // the pointer is over the page
        std::function<void(const QUrl&)> openFile;
        std::function<void(const QUrl&)> removeFile;
        std::function<void()> clearAll;
        std::function<bool(const QList<DroppedItem>&)> addFiles;
        std::function<void(const QList<QUrl>&)> addConvertedFiles;
        std::function<void(const std::optional<TrayDragOut::EndPoint>&)> dragOutEnded;
        std::function<void(const QList<QUrl>&)> reveal;
        std::function<void(const QList<QUrl>&)> copy;
    };

    // What the shelf holds.
    enum class ShelfContent { Files, Empty, Samples };

    static constexpr double kHeaderHeight = 22;
    static constexpr double kShelfHeight = 128;
    static constexpr double kSideInset = 16;
    static constexpr double kTopInset = 12;

    ExpandedFileTrayContent(QList<QUrl> trayFiles, QMap<QString, QString> trayPreferredNames,
                            bool isKeyboardActive, Actions actions, TrayViewServices services,
                            QWidget* parent = nullptr);
    ~ExpandedFileTrayContent() override;

    void setFiles(QList<QUrl> trayFiles, QMap<QString, QString> trayPreferredNames);
    void setKeyboardActive(bool active);
    bool isKeyboardActive() const { return m_keyboardActive; }
    void setReduceMotion(bool reduce);
    bool reducesMotion() const { return m_reduceMotion; }
    const QList<QUrl>& files() const { return m_files; }
    QString displayName(const QUrl& url) const { return m_page.displayName(url); }
    TrayPageActions& page() { return m_page; }
    const TraySelection& selection() const { return m_page.selection(); }
    bool isDropTargeted() const { return m_dropTargeted; }
    bool showsTourSamples() const;
    // The tiles in tray order, and the one of a file.
    QList<TrayFileTile*> tiles() const { return m_tiles; }
    TrayFileTile* tile(const QUrl& url) const;
    // Geometry, in the page's coordinates.
    QRectF shelfRect() const;
    QRect clearButtonRect() const;
    TrayKeyCatcher& keyCatcher() { return *m_keys; }
    // Where the tile of the index-th file rests, in the shelf row's coordinates.
    static QPoint tilePlace(qsizetype index);
    // The header's count as assistive technologies read it: "1 file", "3 files".
    static QString countLabel(qsizetype count);
    // The empty tray's words: its headline, how files come in, and that they stay until Lumrik quits.
    static QString dropHint();
    static QString keptHint();
    static QString emptyStateText();
    // Tiles still on their way out.
    qsizetype leavingTileCount() const;
    // Some tile is coming, going, sliding or changing its look, or the header or the shelf's content is.
    bool isMoving() const;
    ShelfContent shelfContent() const;
    // The count in the header (it keeps its last number while it fades out with the last file).
    const RollingText& count() const { return m_count; }
    QRectF countRect() const;
    // How much the count and Clear show: 1 while the tray holds files, 0 when it is empty and at rest.
    double headerOpacity() const { return m_headerOpacity; }
    // How much a content of the shelf shows, 0 … 1.
    double contentOpacity(ShelfContent content) const;
    // The empty state's headline on its way from one text to the other (1 at rest).
    double headlineSwap() const { return m_headlineSwap; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes tiles for new files and sends those of files gone away; the curve the others slide with, when
    // something came or went.
    std::optional<PageMotionCurve> rebuildTiles();
    // Lays out the header and the shelf; the tiles slide to their places along the curve when one is given.
    void layoutChildren(const std::optional<PageMotionCurve>& slide = std::nullopt);
    void selectionChanged();
    void setDropTargeted(bool targeted);
    bool acceptsDrag(QDropEvent* event) const;
    bool animates() const;
    void setHeaderShown(bool shown, bool animated);
    void applyHeaderOpacity();
    void paintContent(QPainter& painter, ShelfContent content, const QRectF& shelf);
    void paintEmptyState(QPainter& painter, const QRectF& shelf);
    void paintSamples(QPainter& painter, const QRectF& shelf);
    void logTilePlaces();

    QList<QUrl> m_files;
    QMap<QString, QString> m_names;
    bool m_keyboardActive;
    Actions m_actions;
    TrayViewServices m_services;
    TrayPageActions m_page;
    std::unique_ptr<TrayKeyCatcher> m_keys;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_row = nullptr;
    TrayTextButton* m_clear = nullptr;
    QList<TrayFileTile*> m_tiles;
    QList<QPointer<TrayFileTile>> m_leaving;
    QGraphicsOpacityEffect* m_clearOpacity = nullptr;
    FrameTween m_slide;
    RollingText m_count;
    FrameTween m_headerFade;
    double m_headerOpacity = 0;
    ShelfContent m_content = ShelfContent::Empty;
    ShelfContent m_previousContent = ShelfContent::Empty;
    FrameTween m_contentFade;
    double m_contentProgress = 1;
    FrameTween m_headlineFade;
    double m_headlineSwap = 1;
    bool m_tilesBuilt = false;
    QStringList m_loggedPlaces;
    bool m_dropTargeted = false;
    bool m_reduceMotion = false;
    bool m_hovering = false;
};

} // namespace lumrik
