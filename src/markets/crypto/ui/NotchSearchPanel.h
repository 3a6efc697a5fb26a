#pragma once

#include "common/FrameTween.h"
#include "common/ui/SpokeSpinner.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPainter;
class QRectF;
class QLineEdit;
class QScrollArea;

namespace lumrik {

class Clock;
class Fader;
class Scheduler;
struct MarketLogos;
class SearchPanelList;

// The search surface a notch page lays over itself to pick one item from a long list: a near-black
// rounded panel with a title, a search capsule and a close button above a scrolling list that the page
// fills with rows, section headers and messages. The page owns the query, the results and the choice.
// Escape (anywhere in the panel) and the close button call onClose; Return in the field calls onSubmit.
// The panel takes the keyboard only when asked to (takeKeyboard, for a panel the user just opened) or
// when its field is clicked, and hands it back when it closes. With the notch's keyboard ring, Down in the
// field goes to the first row, Up and Down along the rows (each scrolled into view), Space or Return on a row
// does what its click does, and what is typed there goes on into the field.
// Given a clock and scheduler (setMotion), it moves: the capsule's focus stroke and spinner ease in and out,
// rows ease their hover and selection fills and shrink a little while pressed, the close button too, and a
// list whose rows changed springs from its old places to its new ones (at once with reduced motion). A row
// keeps its hover and press across rebuilds of the list as long as its id stays in it. GUI thread only.
class NotchSearchPanel : public QWidget {
    Q_OBJECT
public:
    // The look's fixed numbers.
    static constexpr double kRowHeight = 36;
    static constexpr double kIconSize = 24;
    static constexpr double kRowRadius = 12;
    static constexpr double kSurfaceRadius = 20;
    static constexpr double kCapsuleHeight = 28;
    static constexpr double kRowPressedScale = 0.98;
    static constexpr double kClosePressedScale = 0.88;
    static constexpr double kHoverDuration = 0.12;
    static constexpr double kSelectionDuration = 0.18;
    static constexpr double kFocusDuration = 0.18;
    static constexpr double kSearchingDuration = 0.15;
    static constexpr double kListResponse = 0.28;
    static constexpr double kListDampingFraction = 0.85;

    // One row of the list: a coin or currency with its picture, symbol and name. A row with a detail is a
    // listing of a market search (symbol and name over the detail line, lit while hovered or highlighted).
    struct Row {
        QString id;
        QString symbol;
        QString name;
        std::optional<QString> detail;
        std::optional<QString> imageAddress;
        bool isEnabled = true;
        bool isHighlighted = false;
        bool isSelected = false;
        QString accessory; // trailing text (a price)
        // Draws the trailing mark in place of the accessory text (rect: its right-aligned slot,
        // accessoryWidth wide, or 16 without one).
        std::function<void(QPainter&, const QRectF&, bool hovered)> accessoryPainter;
        double accessoryWidth = 0;
        // A small spinner at the trailing end in place of any accessory (a price on its way).
        bool accessorySpinner = false;
        // Draws the picture in place of the coin avatar (a stock's logo).
        std::function<void(QPainter&, const QRectF&)> avatar;
        // Draws the picture with the ring the row gives it now (white on the chosen row, faint otherwise).
        std::function<void(QPainter&, const QRectF&, const QColor& ring)> ringedAvatar;
        std::function<void()> action;
        // The add sheets' listing: the symbol in bold with the name beside it over the detail, the fill white
        // at 0.08 on 10-point corners while hovered or highlighted, and accessorySymbol (a symbol name) at
        // the end, white on a row that takes no clicks, else brighter while lit.
        bool isListing = false;
        QString accessorySymbol;
        // What a screen reader hears of the row, when not its name and symbol.
        QString accessibleName;
    };

    // A listing row's fill (white at this opacity) and its trailing symbol's white, by how lit it is.
    static constexpr double kListingFill = 0.08;
    static constexpr double kListingRadius = 10;
    static double listingAccessoryOpacity(bool enabled, double lit)
    {
        return enabled ? 0.4 + 0.45 * lit : 1.0;
    }

    // What a row's background is filled with: white at this opacity (selected and hovered 0.14, selected
    // 0.10, hovered while enabled 0.07, highlighted 0.05, else clear).
    static double rowFillOpacity(bool selected, bool hovered, bool enabled, bool highlighted);

    // Makes sheet a layer of the panel alone: the panel fills it and Tab goes round the panel's controls
    // alone while it shows.
    static void fill(QWidget* sheet, NotchSearchPanel* panel);

    // logos: what a row without a picture of its own paints its coin avatar with.
    NotchSearchPanel(QString title, QString placeholder, const MarketLogos& logos, QWidget* parent = nullptr);
    ~NotchSearchPanel() override;

    // The clock and scheduler its motions run on; without them every change shows at once.
    void setMotion(Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    bool reduceMotion() const { return m_reduceMotion; }
    Clock* clock() const { return m_clock; }
    Scheduler* scheduler() const { return m_scheduler; }

    void setTitle(const QString& title);
    QString query() const;
    void setQuery(const QString& query);
    void setSearching(bool searching);
    bool isSearching() const { return m_isSearching; }
    void setSearchDisabled(bool disabled);
    std::function<void(const QString&)> onQueryChanged;
    std::function<void()> onSubmit;
    std::function<void()> onClose;

    // The list, rebuilt from these parts in order and shown once finishList is called (until then the list
    // before shows). Rows are known by their ids: a row whose id was in the list before is the same row (the
    // same widget, showing what it is given now), in its new place; so are headers and messages of the same
    // text. Only what comes is made, and what goes is dropped by finishList.
    void clearList();
    void addSectionHeader(const QString& title);
    void addRow(const Row& row);
    // A centred line of text, after a symbol when icon names one.
    void addMessage(const QString& text, const QString& icon = {});
    void finishList();
    // The texts of what the list shows, in order (headers, row names, messages), for tests.
    QStringList listTexts() const;
    // The ids of the rows the list shows, in order.
    QStringList rowIDs() const;
    // Whether the list is moving to the places of its new rows.
    bool isListMoving() const { return m_listTween && m_listTween->isRunning(); }

    // Focuses the field and asks the notch for the keyboard (for a panel the user just opened).
    void takeKeyboard();
    // Gives the keyboard back, if the panel took it.
    void releaseKeyboard();
    QLineEdit* field() const { return m_field; }
    QWidget* closeButton() const { return m_close; }
    QScrollArea* list() const { return m_list; }

    // How far the capsule's stroke is on its way to focused (0 … 1), and the spinner to shown.
    double focusLevel() const;
    double searchingLevel() const;
    // The spinner's step (0 … 11), turning while a spinner shows.
    int spinnerStep() const { return m_spinner ? m_spinner->step() : 0; }
    bool isSpinnerTurning() const { return m_spinner && m_spinner->isTurning(); }
    // Paints a small spinner of twelve spokes centred in rect at the given step.
    static void paintSpinner(QPainter& painter, const QRectF& rect, int step, double opacity);
    // The shadow a panel of the size casts at the device pixel ratio: its surface's shape 8 lower, black at
    // 40 %, blurred by 22 (the panel draws it where its margins leave room). Only a tile of its corners and
    // edges is blurred, and stretched over the whole: the same tile for every panel whose size is whole
    // device pixels at the ratio, made once (ahead of time by prepareShadow, else on the first call).
    static QImage shadowImage(const QSize& size, qreal ratio);
    // Makes the tile for the ratio on a worker thread, unless it is made or on its way (every panel asks for
    // its screens' ratios as it is made, so that its first picture blurs nothing). GUI thread only.
    static void prepareShadow(qreal ratio);
    // The tile made for the ratio; null until then.
    static QImage shadowTile(qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class SearchPanelList;
    void followFocus();
    bool wantsSpinner() const;
    void updateSpinner();
    void layoutCapsule();
    void startListMotion();

    const MarketLogos& m_logos;
    Clock* m_clock = nullptr;
    Scheduler* m_scheduler = nullptr;
    bool m_reduceMotion = false;
    QLabel* m_title;
    QWidget* m_capsule;
    QLineEdit* m_field;
    QWidget* m_close;
    QScrollArea* m_list;
    SearchPanelList* m_listContent;
    std::unique_ptr<Fader> m_focusFader;
    std::unique_ptr<Fader> m_searchingFader;
    std::unique_ptr<FrameTween> m_listTween;
    std::unique_ptr<SpokeSpinner> m_spinner;
    double m_focusLevel = 0;
    double m_searchingLevel = 0;
    bool m_isSearching = false;
    bool m_hasKeyboard = false;
    QImage m_shadow;
};

} // namespace lumrik
