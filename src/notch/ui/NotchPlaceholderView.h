#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace lumrik {

// A stand-in for a view that its own feature builds later: it names itself so that a person (and a
// test) sees which page or activity is shown. As a page, a centred title with an optional second line
// (the system's page typography: 12-point semibold at 70 % white over 11-point medium at 45 %); in the
// closed wings, the name in the leading wing and a dot in the trailing one, beside the housing.
class NotchPlaceholderView : public QWidget {
    Q_OBJECT
public:
    enum class Style { Page, Wings };

    NotchPlaceholderView(QString title, QString subtitle = {}, Style style = Style::Page,
                         QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    const QString& subtitle() const { return m_subtitle; }
    Style style() const { return m_style; }
    // The width kept free over the camera housing in the wings style.
    void setHousingWidth(double width);
    double housingWidth() const { return m_housingWidth; }

    // What a click on the view does and whom the pointer's entering and leaving is told (none by default).
    void setTapHandler(std::function<void()> tap);
    void setHoverHandler(std::function<void(bool)> hover) { m_hover = std::move(hover); }

    static QFont titleFont();
    static QFont subtitleFont();
    // The label of the wings style: the closed wings' shared font, so their measured widths fit it.
    static QFont wingFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_title;
    QString m_subtitle;
    Style m_style;
    double m_housingWidth = 0;
    std::function<void()> m_tap;
    std::function<void(bool)> m_hover;
};

} // namespace lumrik
