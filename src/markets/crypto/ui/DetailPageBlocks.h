#pragma once

#include "common/ui/DetailMotion.h"
#include "common/ui/PressableStyle.h"
#include "markets/crypto/DetailFormatting.h"
#include "markets/data/CryptoPrice.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace lumrik {

class Clock;
struct MarketLogos;
class Scheduler;

// The round logo of a coin as CoinAvatar draws it: the bundled logo, the remote image, else the monogram.
class CryptoCoinAvatar : public QWidget {
    Q_OBJECT
public:
    CryptoCoinAvatar(CryptoPrice crypto, double size, bool isSelected, const MarketLogos& logos,
                     QWidget* parent = nullptr);
    void setCrypto(CryptoPrice crypto);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CryptoPrice m_crypto;
    double m_size;
    bool m_isSelected;
    const MarketLogos& m_logos;
};

// A round 32-point button of the hero band (previous and next coin): brighter on a faint circle under the
// pointer (0.15 s), shrinking to 0.9 while pressed on a quick spring (response 0.18 s, damping 0.85). Never
// takes the keyboard.
class CoinStepButton : public QWidget {
    Q_OBJECT
public:
    CoinStepButton(bool pointsLeft, const QString& label, Clock& clock, Scheduler& scheduler,
                   std::function<void()> action, QWidget* parent = nullptr);
    double hover() const { return m_hover.value(); }
    double pressScale() const { return m_press.scale(); }
    static constexpr double kPressedScale = 0.9;
    static constexpr double kPressResponse = 0.18;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_pointsLeft;
    std::function<void()> m_action;
    Fader m_hover;
    PressableStyle m_press;
};

// An icon and a line of text in place of a chart ("Chart is offline", "No chart for this token").
class ChartNotice : public QWidget {
    Q_OBJECT
public:
    ChartNotice(QString icon, QString text, QWidget* parent = nullptr);
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_text;
};

// The day's figures in one small line: "Vol $1.23B · High $65,432 · Low $63,100".
class CryptoDayFigures : public QWidget {
    Q_OBJECT
public:
    explicit CryptoDayFigures(QWidget* parent = nullptr);
    void setItems(std::vector<DayFigure> items);
    const std::vector<DayFigure>& items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DayFigure> m_items;
};

} // namespace lumrik
