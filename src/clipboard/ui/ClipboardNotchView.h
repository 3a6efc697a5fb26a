#pragma once

#include "clipboard/ClipboardItem.h"
#include "platform/Observation.h"

#include <QList>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <optional>

namespace lumrik {

class ClipboardHistory;
class ClipboardScreenShare;
class ClipboardSuggestions;
class Clock;

// The clipboard page of the open notch: a large preview card of one item beside the list of the history
// (glyph, title, pin, age), a header with the count and "Clear" for everything not pinned. A click on a
// row or on the card copies the item back; the pin keeps it at the top. An empty history shows the empty
// state; while the screen is shared the hidden state, whatever the history holds. The pointer moves the
// preview; nothing here takes the keyboard. Ages move on every 30 s while the page shows.
class ClipboardNotchView : public QWidget {
    Q_OBJECT
public:
    enum class State { Items, Empty, Hidden };

    ClipboardNotchView(ClipboardHistory& history, ClipboardScreenShare& screenShare,
                       ClipboardSuggestions& suggestions, Clock& clock, QWidget* parent = nullptr);
    // Over the shared history, guard, suggestions and the system clock.
    explicit ClipboardNotchView(QWidget* parent = nullptr);
    ~ClipboardNotchView() override;

    static constexpr double kPaddingX = 16, kPaddingY = 12, kCardWidth = 176, kColumnSpacing = 14;
    static constexpr double kHeaderHeight = 16, kHeaderSpacing = 6, kRowHeight = 22, kFade = 12;
    static constexpr int kAgeRefreshMs = 30000;

    State state() const;
    QList<ClipboardItem> visibleItems() const;
    // The item the card shows: the focused one while it is listed, else the first.
    std::optional<ClipboardItem> selectedItem() const;
    std::optional<QUuid> focusedID() const { return m_focusedID; }
    bool isAgeRefreshRunning() const { return m_ageTimer.isActive(); }
    qreal scrollOffset() const { return m_offset; }

    // Geometry, in this widget's coordinates.
    QRectF cardRect() const;
    QRectF listRect() const;
    QRectF rowRect(int index) const;
    QRectF pinRect(int index) const;
    QRectF clearButtonRect() const;
    bool showsClearButton() const;
    std::optional<int> rowAt(const QPointF& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void modelChanged();
    void handleFocusRequest();
    void setHoveredRow(std::optional<int> row);
    qreal contentHeight() const;
    void clampOffset();
    void paintHeader(QPainter& painter, int count);
    void paintRows(QPainter& painter, const QList<ClipboardItem>& items);
    void paintState(QPainter& painter, State state);

    ClipboardHistory& m_history;
    ClipboardScreenShare& m_screenShare;
    ClipboardSuggestions& m_suggestions;
    Clock& m_clock;
    Observer m_observer;
    QTimer m_ageTimer;
    std::optional<QUuid> m_focusedID;
    std::optional<int> m_hoveredRow;
    bool m_clearHovered = false;
    bool m_cardHovered = false;
    bool m_shown = false;
    qreal m_offset = 0;
};

} // namespace lumrik
