#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace lumrik {

// A stand-in for a view that its own feature builds later: it names itself so that a person (and a
// test) sees which page is shown. A centred title with an optional second line (the system's page
// typography: 12-point semibold at 70 % white over 11-point medium at 45 %).
class NotchPlaceholderView : public QWidget {
    Q_OBJECT
public:
    explicit NotchPlaceholderView(QString title, QString subtitle = {}, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    const QString& subtitle() const { return m_subtitle; }

    // What a click on the view does and whom the pointer's entering and leaving is told (none by default).
    void setTapHandler(std::function<void()> tap);
    void setHoverHandler(std::function<void(bool)> hover) { m_hover = std::move(hover); }

    static QFont titleFont();
    static QFont subtitleFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_title;
    QString m_subtitle;
    std::function<void()> m_tap;
    std::function<void(bool)> m_hover;
};

} // namespace lumrik
