#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace lumrik {

// A settings row of the core services: a coloured symbol badge, a title with a subtitle below, and a
// control on the trailing side.
class ServiceRow : public QWidget {
    Q_OBJECT
public:
    ServiceRow(const QString& symbolName, const QColor& color, const QString& title,
               QWidget* control = nullptr, QWidget* parent = nullptr);

    void setSymbol(const QString& symbolName, const QColor& color);
    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    QString symbolName() const { return m_symbolName; }
    QColor color() const { return m_color; }
    QString title() const;
    QString subtitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbolName;
    QColor m_color;
    QLabel* m_title;
    QLabel* m_subtitle;
};

} // namespace lumrik
