#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumrik {

// The card shown before something that needs the user's consent: a symbol on a tinted badge, a title, a
// message that wraps onto as many lines as it needs, an optional promise line under a lock, and the two
// buttons at the trailing end ("Not now", then the one that goes ahead). Inside the notch it draws its own
// pills; a settings page hands it the page's own buttons (continueControl, notNowControl), which the card
// places and sizes by their hints. It stores nothing, draws no background and never takes the keyboard;
// its owner decides what the buttons do and removes it.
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
        // Buttons of the owner's look; the card takes them over. Their clicks are the owner's to connect.
        QWidget* continueControl = nullptr;
        QWidget* notNowControl = nullptr;
    };

    explicit PermissionPrePrompt(Content content, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {260, heightForWidth(260)}; }
    // The two buttons' places, in the widget. For tests.
    QRect continueButton() const;
    QRect notNowButton() const;
    // The badge's and the promise line's places (the promise's is empty without a promise). For tests.
    QRect badge() const;
    QRect promiseLine() const;
    QRect messageRect() const;
    const Content& content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layout {
        QRect icon, title, message, promise, notNow, proceed;
        int height = 0;
    };
    Layout layoutFor(int width) const;
    QSize buttonSize(QWidget* control, const QString& title) const;

    Content m_content;
};

} // namespace lumrik
