#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace lumrik {

// A line of quiet links to the maker under the About page's version: "Feedback & support", the support
// e-mail address as selectable text, and "Is this the real Lumrik?" to the site's trust page. The items a
// build has no address for are left out. When the line does not fit its width the trust link moves to a
// second, centred line.
class SupportContactLine : public QWidget {
    Q_OBJECT
public:
    struct Tone {
        double rest = 0.6;
        double hover = 0.85;
        double separator = 0.3;
    };

    SupportContactLine(Tone tone, std::function<void()> feedback, QString email, QUrl trustPage,
                       QWidget* parent = nullptr);

    bool isOnOneLine() const { return m_oneLine; }
    QPushButton* feedbackButton() const { return m_feedback; }
    QLabel* emailText() const { return m_email; }
    QPushButton* trustLink() const { return m_trust; }

    // As narrow as the two-line arrangement allows.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool oneLine);

    Tone m_tone;
    QPushButton* m_feedback = nullptr;
    QLabel* m_email = nullptr;
    QPushButton* m_trust = nullptr;
    QWidget* m_firstDot = nullptr;
    QWidget* m_secondDot = nullptr;
    QWidget* m_firstLine = nullptr;
    bool m_oneLine = true;
};

} // namespace lumrik
