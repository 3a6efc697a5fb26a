#pragma once

#include <QLineEdit>

namespace lumrik {

// A one-line text field whose digits all take the width of the font's widest digit (as TabularDigits draws
// them), whatever the font: a typed number keeps its columns while it changes. It draws its text, selection,
// cursor and placeholder itself at those widths, and a click or drag places the cursor between the
// characters as they are drawn; editing is the line edit's own. GUI thread only.
class TabularDigitsLineEdit : public QLineEdit {
public:
    explicit TabularDigitsLineEdit(QWidget* parent = nullptr);

    // Where the boundary before character index stands, from the left of the text's line.
    qreal boundaryX(int index) const;
    // The character boundary nearest x (from the left of the text's line).
    int boundaryAt(qreal x) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The line the text is set on, and how far the text is scrolled left to keep the cursor in it.
    QRectF textLine() const;
    qreal scroll() const;

    int m_anchor = -1;
};

} // namespace lumrik
