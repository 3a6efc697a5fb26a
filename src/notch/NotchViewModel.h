#pragma once

#include "notch/NotchPresentation.h"
#include "platform/Observation.h"
#include "settings/NotchMode.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QScreen;

namespace lumrik {

class NotchStateChanges;
class SettingsManager;

// The view model of one display's notch as the notch sees it: whether it is open, which page it shows and
// what it covers. The page content of a display (the coin the markets page shows, its charts) belongs to
// the area that derives its model from this one; that area is also asked what the notch reads of it
// (whether a track plays, the clock the opening is timed on). GUI thread only.
class NotchViewModel : public QObject {
    // First, so that the observed fields below are built after it and destroyed before it.
    ObservationRegistrar m_notchRegistrar;

public:
    static constexpr double kOpenWidth = 540;

    ~NotchViewModel() override;

    // Observable state.
    NotchPresentation presentation() const { return m_presentation.get(); }
    QSizeF currentFootprint() const { return m_currentFootprint.get(); }
    QSizeF collapsedFootprint() const { return m_collapsedFootprint.get(); }
    NotchMode currentMode() const { return m_currentMode.get(); }
    void setCurrentMode(NotchMode mode) { m_currentMode.set(mode); }
    const std::optional<QString>& screenID() const { return m_screenID.get(); }
    double openedAt() const { return m_openedAt; }
    bool announcesStateChanges() const { return m_announcesStateChanges; }
    void setAnnouncesStateChanges(bool announces) { m_announcesStateChanges = announces; }

    // Presentation and footprint.
    void expand();
    void collapse();
    void updateExpandedFootprint();
    void updateCollapsedFootprint(double width, double height);
    double openHeight() const;
    static double openHeight(NotchMode mode);

    // The closed size of the notch on a display, from its metrics.
    static QSizeF closedNotchSize(const std::optional<QString>& screenID);
    // The text identifier of a display: "screen-" + x + "-" + y + "-" + width + "x" + height of its frame
    // widened to whole pixels.
    static QString screenID(const QScreen& screen);
    static QString screenIDForFrame(const QRectF& frame);

    // The page the closed notch shows, and the closed notch's height.
    std::optional<NotchMode> closedNotchPage() const;
    double closedNotchHeight() const;

protected:
    // Openings and closings are told to stateChanges (none: to nobody); an empty closedNotchSize takes the
    // display's metrics.
    NotchViewModel(std::optional<QString> screenID, SettingsManager& settings,
                   NotchStateChanges* stateChanges,
                   std::function<QSizeF(const std::optional<QString>&)> closedNotchSize);

    // What the notch reads of the page content: the seconds since start on the clock the content is
    // timed on, whether a track is published and whether it plays, and whether the closed notch grows for it.
    virtual double uptime() const = 0;
    virtual bool hasNowPlaying() const = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual bool showsNowPlayingExpansion() const = 0;
    // Called first when the notch collapses.
    virtual void willCollapse() {}

private:
    void setFootprints(QSizeF size);
    void announce(bool open);

    SettingsManager& m_settings;
    NotchStateChanges* m_stateChanges;
    std::function<QSizeF(const std::optional<QString>&)> m_closedNotchSize;
    Observed<NotchPresentation> m_presentation{m_notchRegistrar, NotchPresentation::Collapsed};
    Observed<QSizeF> m_currentFootprint{m_notchRegistrar};
    Observed<QSizeF> m_collapsedFootprint{m_notchRegistrar};
    Observed<NotchMode> m_currentMode{m_notchRegistrar, NotchMode::Crypto};
    Observed<std::optional<QString>> m_screenID;
    double m_openedAt = 0;
    bool m_announcesStateChanges = true;
};

} // namespace lumrik
