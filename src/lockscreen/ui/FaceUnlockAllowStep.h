#pragma once

#include "lockscreen/FaceUnlockSetup.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace lumrik {

// The step that shows what face unlock still needs (the camera, a saved face), explains the next missing one
// and reports once when everything is in place. On this system nothing can be granted from here: the
// camera is the account's (the video group). While shown it reads the prerequisites again every second.
class FaceUnlockAllowStep : public QWidget {
    Q_OBJECT
public:
    using Reader = std::function<void(QObject*, std::function<void(const FaceUnlockSetup&)>)>;
    FaceUnlockAllowStep(bool showsSkipButton, Reader read, std::function<void()> onSkip,
                        std::function<void()> onReady, QWidget* parent = nullptr);

    // Takes a snapshot now.
    void refresh();
    void apply(const FaceUnlockSetup& setup);
    bool hasRead() const { return m_hasRead; }
    bool isReady() const { return m_isReady; }
    // "Allowed" or "Needed", per row in the order of FaceUnlockRequirement.
    QStringList rowStates() const;
    QString explanation() const;
    QPushButton* skipButton() const { return m_skip; }
    // The title's size in points (20 unless set; the first-run window shows it larger).
    void setTitleSize(double points);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Reader m_read;
    std::function<void()> m_onReady;
    FaceUnlockSetup m_setup;
    bool m_hasRead = false;
    bool m_isReady = false;
    QLabel* m_title = nullptr;
    QList<QLabel*> m_states;
    QLabel* m_explanation = nullptr;
    QPushButton* m_skip = nullptr;
    QTimer m_recheck;
};

} // namespace lumrik
