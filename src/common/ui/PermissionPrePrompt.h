#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

// The card shown before something that needs the user's consent: a symbol in its colour, a title, a
// message, an optional promise line and two pill buttons ("Not now" quiet, the continue button filled).
// It stores nothing and never takes the keyboard.
class PermissionPrePrompt : public QWidget {
    Q_OBJECT
public:
    enum class Size { Regular, Compact };
    struct Content {
        QString icon;
        QColor color;
        QString title;
        QString message;
        std::optional<QString> promise;
        QString continueTitle;
        QString notNowTitle;
        Size size = Size::Compact;
        std::function<void()> onContinue;
        std::function<void()> onNotNow;
    };

    explicit PermissionPrePrompt(Content content, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {260, heightForWidth(260)}; }
    // The two buttons' places, in the widget. For tests.
    QRect continueButton() const;
    QRect notNowButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Layout {
        QRect icon, title, message, promise, notNow, proceed;
        int height = 0;
    };
    Layout layoutFor(int width) const;

    Content m_content;
};

} // namespace lumrik
