#pragma once

#include "common/FrameTween.h"
#include "settings/ui/SettingsMotion.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QWidget;

namespace lumrik {

class Clock;

// Eases the opacity effect of a block of a settings page, frame by frame and only while it moves, on the
// clock and scheduler of the settings window the block is in when the fade starts (SettingsMotion); a block
// shown outside a settings window fades on a clock and scheduler of its own. The block owns its fade.
class SettingsFade : public QObject {
    Q_OBJECT
public:
    // The block's fade, made on its first use.
    static SettingsFade& of(QWidget& block);
    // The block's fade if it has one.
    static const SettingsFade* find(const QWidget& block);
    ~SettingsFade() override;

    // Takes effect from `from` to `to` in seconds, ease giving the fraction of the way at each fraction of
    // the time; the first frame draws `from` at once, the last `to` exactly, then finished runs. Replaces a
    // running fade, whose finished does not run.
    void start(QGraphicsOpacityEffect& effect, double from, double to, double seconds, double (*ease)(double),
               std::function<void()> finished = {});
    // Stops where it is; finished does not run.
    void stop();
    bool isRunning() const { return m_tween && m_tween->isRunning(); }
    // Where the last fade started heads.
    double target() const { return m_target; }

private:
    explicit SettingsFade(QWidget& block);

    QWidget& m_block;
    // Used only when the block fades outside a settings window.
    SettingsMotion::Own m_own;
    // Made for the clock and scheduler of the last start (declared after them: it goes first).
    std::optional<FrameTween> m_tween;
    const Clock* m_tweenClock = nullptr;
    const Scheduler* m_tweenScheduler = nullptr;
    double m_target = 1;
};

} // namespace lumrik
