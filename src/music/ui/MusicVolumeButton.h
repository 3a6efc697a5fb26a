#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <optional>
#include <utility>

class QPainter;

namespace lumrik {

class Clock;
class MusicButtonFace;
class Scheduler;
class SystemVolume;

// The speaker button of the music page: a click mutes or unmutes the system output, scrolling over it
// steps the level; it shows the output's level in its waves. An output whose volume cannot be set shows
// a dimmed speaker that does nothing. It wears the page's round face (MusicButtonFace: highlight over the
// circle, press feel) with a clear backdrop. It follows the output only while it is on screen. The page owns
// the reveal of the level slider and feeds it from pointerOverChanged and tapped. A screen reader reads it as
// the "Volume" button whose value is the level, with what a press does ("Mutes the sound") as its
// description, and steps the level with its increase and decrease actions.
class MusicVolumeButton final : public QWidget {
    Q_OBJECT
public:
    enum class Symbol { speaker, wave1, wave2, wave3, slash };
    // A screen reader's increase or decrease moves the level this far.
    static constexpr double kAccessibleStep = 0.0625;

    MusicVolumeButton(SystemVolume& volume, QWidget* parent = nullptr);
    ~MusicVolumeButton() override;

    static Symbol symbol(double level, bool muted);
    static void paintSpeaker(QPainter& painter, const QRectF& rect, Symbol symbol, const QColor& color);
    // What a screen reader says for the level ("40 %", "40 %, muted").
    static QString accessibilityValue(double level, bool muted);
    // A scroll or adjust step: the level moved by change, clamped, unmuting when it goes up.
    static void stepVolume(SystemVolume& volume, double change);

    // Whether the page shows the slider: the button is brighter then.
    void setRevealShown(bool shown);
    // Where the hover and the press ease (none: they change at once).
    void setTiming(Clock& clock, Scheduler& scheduler);
    void setReduceMotion(bool reduce);
    const MusicButtonFace& face() const { return *m_face; }
    // The speaker symbol on show (the one arriving while a swap runs).
    Symbol shownSymbol() const { return m_shown; }
    QSize sizeHint() const override { return {33, 33}; }

Q_SIGNALS:
    void pointerOverChanged(bool over);
    void tapped();
    // The output stopped being settable: the page hides the slider at once.
    void becameUnsettable();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void follow();

    void toggleMute();

    SystemVolume& m_volume;
    MusicButtonFace* m_face;
    Observer m_observer;
    bool m_listening = false;
    bool m_revealShown = false;
    std::optional<bool> m_settable;
    std::optional<std::pair<double, bool>> m_level; // the level and mute told last
    // A level or mute change that picks another speaker swaps the symbols on the face.
    Symbol m_shown = Symbol::speaker;
    Symbol m_leaving = Symbol::speaker;
    bool m_symbolKnown = false;
};

} // namespace lumrik
