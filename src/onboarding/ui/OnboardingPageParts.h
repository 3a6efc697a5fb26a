#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace lumrik {

// The pieces the first-run window's pages are built of.
namespace OnboardingPageParts {

// The large title and the centred subtitle under it.
QWidget* pageHeader(const QString& title, const QString& subtitle, QWidget* parent);

} // namespace OnboardingPageParts

// A glass card holding its children (tiles, rows, tips).
class OnboardingCard : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingCard(double cornerRadius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius;
};

// A symbol in a tinted disc.
class SymbolDisc : public QWidget {
    Q_OBJECT
public:
    SymbolDisc(const QString& symbol, const QColor& color, double diameter, double symbolSize,
               double discOpacity = 0.16, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol, const QColor& color);
    // Fills the disc with fill (its own opacity) rather than with the symbol's colour.
    void setDiscColor(const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    QColor m_color;
    QColor m_discColor;
    double m_symbolSize;
    double m_discOpacity;
};

// A row of a card: the symbol, the title over its explanation, and a control at the trailing end. As a card
// of its own (PermissionRow) it has 16 units of padding on a glass card.
class PermissionRow : public QWidget {
    Q_OBJECT
public:
    PermissionRow(const QString& symbol, const QColor& color, const QString& title, const QString& text,
                  bool ownCard, QWidget* parent = nullptr);
    // The control's place (empty at first).
    QHBoxLayout* controlLayout() const { return m_control; }
    QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_ownCard;
    QString m_title;
    QHBoxLayout* m_control = nullptr;
};

} // namespace lumrik
