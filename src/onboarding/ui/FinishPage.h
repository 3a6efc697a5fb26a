#pragma once

#include "platform/Observation.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QVBoxLayout;

namespace lumrik {

class LaunchAtLogin;
class SettingsManager;

// The last page: how to reach the notch from now on, as tips that follow the settings (the shortcut tip
// shows the shortcut set now; the shortcut and tray tips leave when those are off), and the
// launch-at-login switch where the desktop offers it. Where a font with taller or wider letters than the
// page was drawn for would make it overflow its height, the gaps, then the tips' text size step down, so
// that every tip shows all its lines.
class FinishPage : public QWidget {
    Q_OBJECT
public:
    // The page's title, which a screen reader hears as the step comes.
    static QString heading();
    // leftOff names what finishing switches off (features whose permission was not given).
    FinishPage(SettingsManager& settings, LaunchAtLogin& launchAtLogin,
               std::function<QStringList()> leftOff = {}, QWidget* parent = nullptr);

    // The tips' texts, in order.
    QStringList tipTexts() const;
    // The pixel size the tips' text is drawn at now (13 unless the page had to make room).
    int tipTextSize() const { return m_step.textSize; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // How roomy the page is laid out: gaps between the header, the tips and the switch, between the tips,
    // inside a tip above and below its text, and the tips' text size.
    struct Step {
        int pageSpacing;
        int tipSpacing;
        int tipMargin;
        int textSize;
    };
    static const std::array<Step, 4>& steps();
    void rebuildTips();
    void apply(const Step& step);
    // Takes the roomiest step whose layout fits the page's height (the last one when none does).
    void fitToHeight();

    SettingsManager& m_settings;
    std::function<QStringList()> m_leftOff;
    QVBoxLayout* m_layout = nullptr;
    QVBoxLayout* m_tips = nullptr;
    Step m_step;
    Observer m_observer;
};

} // namespace lumrik
