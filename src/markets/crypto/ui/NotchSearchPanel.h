#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPainter;
class QRectF;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace lumrik {

struct MarketLogos;

// The search surface a notch page lays over itself to pick one item from a long list: a near-black
// rounded panel with a title, a search capsule and a close button above a scrolling list that the page
// fills with rows, section headers and messages. The page owns the query, the results and the choice.
// Escape (anywhere in the panel) and the close button call onClose; Return in the field calls onSubmit.
// The panel takes the keyboard only when asked to (takeKeyboard, for a panel the user just opened) or
// when its field is clicked, and hands it back when it closes. With the notch's keyboard ring, Down in the
// field goes to the first row, Up and Down along the rows (each scrolled into view), Space or Return on a row
// does what its click does, and what is typed there goes on into the field. GUI thread only.
class NotchSearchPanel : public QWidget {
    Q_OBJECT
public:
    // One row of the list: a coin or currency with its picture, name, symbol and an optional detail line.
    struct Row {
        QString id;
        QString symbol;
        QString name;
        std::optional<QString> detail;
        std::optional<QString> imageAddress;
        bool isEnabled = true;
        bool isHighlighted = false;
        bool isSelected = false;
        QString accessory; // trailing text ("Added", "+")
        // Draws the trailing mark in place of the accessory text (rect: its right-aligned slot).
        std::function<void(QPainter&, const QRectF&, bool hovered)> accessoryPainter;
        // Draws the picture in place of the coin avatar (a stock's logo).
        std::function<void(QPainter&, const QRectF&)> avatar;
        std::function<void()> action;
    };

    // logos: what a row without a picture of its own paints its coin avatar with.
    NotchSearchPanel(QString title, QString placeholder, const MarketLogos& logos, QWidget* parent = nullptr);
    ~NotchSearchPanel() override;

    void setTitle(const QString& title);
    QString query() const;
    void setQuery(const QString& query);
    void setSearching(bool searching);
    bool isSearching() const { return m_isSearching; }
    void setSearchDisabled(bool disabled);
    std::function<void(const QString&)> onQueryChanged;
    std::function<void()> onSubmit;
    std::function<void()> onClose;

    // The list, rebuilt from these parts in order.
    void clearList();
    void addSectionHeader(const QString& title);
    void addRow(const Row& row);
    void addMessage(const QString& text);
    void finishList();
    // The texts of what the list shows, in order (headers, row names, messages), for tests.
    QStringList listTexts() const;

    // Focuses the field and asks the notch for the keyboard (for a panel the user just opened).
    void takeKeyboard();
    // Gives the keyboard back, if the panel took it.
    void releaseKeyboard();
    QLineEdit* field() const { return m_field; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const MarketLogos& m_logos;
    QLabel* m_title;
    QLineEdit* m_field;
    QLabel* m_busy;
    QScrollArea* m_list;
    QWidget* m_listContent;
    QVBoxLayout* m_listLayout;
    bool m_isSearching = false;
    bool m_hasKeyboard = false;
};

} // namespace lumrik
