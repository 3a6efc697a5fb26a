#pragma once

#include "onboarding/OnboardingPermissions.h"
#include "platform/Observation.h"

#include <QMap>
#include <QWidget>

namespace lumrik {

class OnboardingButton;
class PermissionRow;
class SettingsManager;
struct OnboardingEnvironment;

// The third page: one row per permission the switched-on features need, each with its own control, and the
// switch for sharing anonymous usage counts. Without rows it states the privacy rules instead. It refreshes
// the rows when it shows and whenever the program becomes active again; showing it records that the
// sharing switch was offered. A row's control reads as "title: answer" once its buttons are gone; a
// keyboard on a button that an answer takes away stays in the row, where a screen reader hears the answer.
class PrivacyPage : public QWidget {
    Q_OBJECT
public:
    PrivacyPage(OnboardingPermissions& permissions, SettingsManager& settings,
                OnboardingEnvironment& environment, QWidget* parent = nullptr);

    // What a row's control shows now.
    enum class Control { allowed, notAllowed, waiting, notFound, allow };
    static Control controlFor(PermissionState state, bool requested, bool pending);
    // A permission row's title ("Headphones & Bluetooth").
    static QString rowTitle(OnboardingPermission permission);
    // The page's title (with rows of permissions or without), which a screen reader hears as the step comes.
    static QString heading(bool withRows);

    // The row of a permission, once the rows exist.
    PermissionRow* row(OnboardingPermission permission) const { return m_rows.value(permission); }
    // The usage-counts switch.
    QWidget* sharingSwitch() const { return m_sharing; }
    // Reads the rows' controls again (an answer arrived that the observed states do not show).
    void updateControls();

Q_SIGNALS:
    // The page's controls came or went (the window puts its footer after them again).
    void controlsChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void fillControl(OnboardingPermission permission);
    // Tab goes through the rows' controls, then the sharing switch, in the order they stand on the page.
    void orderTabs();

    OnboardingPermissions& m_permissions;
    SettingsManager& m_settings;
    OnboardingEnvironment& m_environment;
    QWidget* m_content = nullptr;
    QWidget* m_sharing = nullptr;
    QMap<OnboardingPermission, PermissionRow*> m_rows;
    QMap<OnboardingPermission, QWidget*> m_controls;
    bool m_builtWithRows = false;
    bool m_built = false;
    bool m_updateQueued = false;
    Observer m_observer;
    Observer m_sharingObserver;
};

} // namespace lumrik
