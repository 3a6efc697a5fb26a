/*
 * Shows one of two forms, the full card or a collapsed row, chosen in build from the stored "Not
 * now" answer. The buttons do not swap the forms themselves: "Not now" only writes the answer, and
 * the change signal of the defaults queues a new build. The stored value is thus the single source
 * of the form, whichever place wrote it.
 */
#include "settings/ui/SettingsPermissionPrePrompt.h"

#include "common/ui/PermissionPrePrompt.h"
#include "platform/UserDefaults.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsRow.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

SettingsPermissionPrePrompt::SettingsPermissionPrePrompt(Content content, UserDefaults& defaults,
                                                         QWidget* parent)
    : QWidget(parent), m_content(std::move(content)), m_defaults(defaults), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    build();
    // A "Not now" given elsewhere for the same place (inside the notch) collapses this one too.
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        // True only when the stored answer and the form shown disagree: refused with no row (true
        // == true), or not refused with a row (false == false). A write that changes nothing here
        // builds nothing. The build is queued so that the click that stored the answer finishes
        // before its button is replaced.
        if (key == PrePromptContexts::notNowKey(m_content.context) && saidNotNow() == (m_row == nullptr))
            QMetaObject::invokeMethod(
                this, [this] { build(); }, Qt::QueuedConnection);
    });
}

bool SettingsPermissionPrePrompt::saidNotNow() const
{
    // A place never answered for counts as not refused, so it starts with the card.
    return m_defaults.boolValue(PrePromptContexts::notNowKey(m_content.context)).value_or(false);
}

void SettingsPermissionPrePrompt::build()
{
    // At most one of the two exists, and neither on the first build. Hiding takes the old form out
    // of the layout's space at once; deletion waits for the event loop, as one of its buttons may
    // still be in use further up the stack.
    for (QWidget* old : {static_cast<QWidget*>(m_card), static_cast<QWidget*>(m_row)}) {
        if (old) {
            old->hide();
            old->deleteLater();
        }
    }
    m_card = nullptr;
    m_row = nullptr;
    // The accessors return null for the buttons of the form not shown: allowButton() is set only
    // beside the row, the other two only beside the card.
    m_continue = m_notNow = m_allow = nullptr;
    if (saidNotNow()) {
        m_allow = SettingsButtonStyle::make(tr("Allow…"), SettingsButtonStyle::Kind::Primary);
        connect(m_allow, &QPushButton::clicked, this, [this] {
            if (m_content.onContinue)
                m_content.onContinue();
        });
        m_row = new SettingsRow(m_content.icon, m_content.color, m_content.title, m_content.message, m_allow,
                                this);
        m_layout->addWidget(m_row);
        return;
    }
    m_continue = SettingsButtonStyle::make(tr("Continue"), SettingsButtonStyle::Kind::Primary);
    m_notNow = SettingsButtonStyle::make(tr("Not now"), SettingsButtonStyle::Kind::Secondary);
    connect(m_continue, &QPushButton::clicked, this, [this] {
        if (m_content.onContinue)
            m_content.onContinue();
    });
    connect(m_notNow, &QPushButton::clicked, this,
            [this] { m_defaults.set(PrePromptContexts::notNowKey(m_content.context), true); });
    // The card's labels are read from the buttons, so each translated text is written in one
    // place.
    PermissionPrePrompt::Content card{m_content.icon,
                                      m_content.color,
                                      m_content.title,
                                      m_content.message,
                                      m_content.promise,
                                      m_continue->text(),
                                      m_notNow->text(),
                                      PermissionPrePrompt::Size::Regular,
                                      {},
                                      {},
                                      m_continue,
                                      m_notNow};
    m_card = new PermissionPrePrompt(std::move(card), this);
    m_layout->addWidget(m_card);
}

} // namespace lumrik
