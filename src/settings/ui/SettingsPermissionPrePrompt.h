#pragma once

#include "common/PrivacyPermission.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace lumrik {

class PermissionPrePrompt;
class SettingsRow;
class UserDefaults;

// A settings page's pre-prompt that remembers "Not now" for its place ("privacy.notNow." and the place's
// name, kept across restarts): the full card first; after "Not now", a single row with "Allow…" that runs
// the same action as "Continue". Its owner decides whether it shows at all.
class SettingsPermissionPrePrompt : public QWidget {
    Q_OBJECT
public:
    struct Content {
        PrePromptContext context;
        QString icon;
        QColor color;
        QString title;
        QString message;
        std::optional<QString> promise;
        std::function<void()> onContinue;
    };

    SettingsPermissionPrePrompt(Content content, UserDefaults& defaults, QWidget* parent = nullptr);

    bool saidNotNow() const;
    PermissionPrePrompt* card() const { return m_card; }
    SettingsRow* collapsedRow() const { return m_row; }
    QPushButton* continueButton() const { return m_continue; }
    QPushButton* notNowButton() const { return m_notNow; }
    QPushButton* allowButton() const { return m_allow; }

private:
    void build();

    Content m_content;
    UserDefaults& m_defaults;
    QVBoxLayout* m_layout;
    PermissionPrePrompt* m_card = nullptr;
    SettingsRow* m_row = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_notNow = nullptr;
    QPushButton* m_allow = nullptr;
};

} // namespace lumrik
