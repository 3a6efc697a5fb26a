#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace lumrik {

// The short thank-you that takes the feedback form's place once the maker's server accepted a message: a
// check mark that springs from 60 % to full size each time the view is shown.
class FeedbackSentView : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackSentView(QWidget* parent = nullptr);
    double checkScale() const { return m_scale; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    double m_scale = 0.6;
    QWidget* m_check = nullptr;
    QVariantAnimation m_spring;
};

} // namespace lumrik
