#pragma once

#include "platform/Observation.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace lumrik {

class PersonalizeChoice;
class SettingsManager;
struct OnboardingEnvironment;

// The second page: the coins the notch follows, the display currency and the optional modules. Every
// control writes the setting at once; the page keeps no copy and follows the settings, so changes made in
// the settings window show here too.
class PersonalizePage : public QWidget {
    Q_OBJECT
public:
    // The page's title, which a screen reader hears as the step comes.
    static QString heading();
    // The environment gives the chips' pictures, the clock and scheduler their springs run on, and whether
    // motion is reduced.
    PersonalizePage(SettingsManager& settings, const OnboardingEnvironment& environment,
                    QWidget* parent = nullptr);

    // The chips in grid order, the currency segments and the module switches (tests click them).
    QList<PersonalizeChoice*> coinChips() const { return m_chips; }
    QList<PersonalizeChoice*> currencySegments() const { return m_segments; }
    QList<PersonalizeChoice*> moduleToggles() const { return m_modules; }
    // "Your watchlist is full…", shown while a coin chip was pressed with the watchlist full.
    QLabel* watchlistFullNote() const { return m_fullNote; }

private:
    SettingsManager& m_settings;
    QList<PersonalizeChoice*> m_chips;
    QList<PersonalizeChoice*> m_segments;
    QList<PersonalizeChoice*> m_modules;
    QLabel* m_fullNote = nullptr;
    Observer m_observer;
};

} // namespace lumrik
