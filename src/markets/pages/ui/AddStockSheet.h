#pragma once

#include "markets/stocks/AddStockSearch.h"

#include <QRectF>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace lumrik {

class SettingsManager;
class StockLogoStore;
class StockQuoteStore;

// The add-stock sheet over the stocks page: a title with a close control, a search field (it takes the
// keyboard when the sheet opens and hands it back when it closes), then the hits as rows or a message.
class AddStockSheet final : public QWidget {
    Q_OBJECT
public:
    // logos: the relay's logos of the rows.
    AddStockSheet(StockQuoteStore& store, SettingsManager& settings, Scheduler& scheduler,
                  StockLogoStore& logos, std::function<void()> onClose, QWidget* parent = nullptr);
    ~AddStockSheet() override;

    QLineEdit* field() const { return m_field; }
    const AddStockSearch& search() const { return m_search; }
    // Asks the notch for the keyboard and focuses the field (nothing while the list is full).
    void takeKeyboard();
    // Hands the keyboard back (before the sheet goes away).
    void releaseKeyboard();
    // The rectangle of the i-th row.
    QRectF rowRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Escape closes the sheet wherever in it the keyboard is (its field, or a control the ring is on).
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRectF closeRect() const;
    void changed();
    void close();

    SettingsManager& m_settings;
    StockLogoStore& m_logos;
    std::function<void()> m_onClose;
    QLineEdit* m_field = nullptr;
    AddStockSearch m_search;
    int m_hoveredRow = -1;
    bool m_hasKeyboard = false;
};

} // namespace lumrik
