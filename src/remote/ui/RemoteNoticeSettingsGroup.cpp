/*
 * Shows either an update recommendation or the listed notices as a settings group, and hides
 * itself when there is nothing to show. The constructor registers an observer and builds once;
 * after a change, rebuild discards the old group and makes a new one from what the controller then
 * answers. The buttons alter no widget themselves: they call the controller, and the display
 * follows through the observer.
 */
#include "remote/ui/RemoteNoticeSettingsGroup.h"

#include "remote/RemoteConfigController.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsRow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lumrik {

namespace {
const QColor kOrange(255, 149, 0);
} // namespace

RemoteNoticeSettingsGroup::RemoteNoticeSettingsGroup(Content content, RemoteConfigController& controller,
                                                     QWidget* parent)
    : QWidget(parent), m_content(content), m_controller(controller)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Rebuilt after the change, not inside it: a button of the old group may be what changed it.
    m_observer.follow([this] {
        // The answers are dropped because rebuild asks for them again. Each kind of content reads
        // just the value it shows.
        if (m_content == Content::Update)
            (void)m_controller.recommendedVersion();
        else
            (void)m_controller.listedNotices();
        // With this as the timer's context, a widget destroyed before the timer fires gets no
        // call.
        QTimer::singleShot(0, this, [this] { rebuild(); });
    });
    rebuild();
}

void RemoteNoticeSettingsGroup::rebuild()
{
    if (m_group) {
        // deleteLater waits for the event loop, so the old group is hidden at once to keep it from
        // showing beside the new one. Clearing m_group matters for the early returns below, which
        // would otherwise leave it pointing at a widget about to be deleted.
        m_group->hide();
        m_group->deleteLater();
        m_group = nullptr;
    }
    auto* group = new SettingsGroup(tr("Notices"), std::nullopt, this);
    if (m_content == Content::Update) {
        if (!m_controller.recommendedVersion()) {
            // The new group is not yet in the layout or in m_group, so it can be deleted directly.
            delete group;
            setVisible(false);
            return;
        }
        QPushButton* update = SettingsButtonStyle::make(tr("Update"), SettingsButtonStyle::Kind::Secondary);
        connect(update, &QPushButton::clicked, this, [this] { m_controller.startUpdate(); });
        group->addRow(new SettingsRow(
            QStringLiteral("arrow.down.circle"), kOrange, tr("Update recommended"),
            tr("This version of Lumrik is out of date. Updating brings the latest fixes."), update));
    } else {
        const QList<RemoteNotice> notices = m_controller.listedNotices();
        if (notices.isEmpty()) {
            delete group;
            setVisible(false);
            return;
        }
        for (const RemoteNotice& notice : notices) {
            // The divider goes in front of each row but the first, so none trails after the last
            // notice.
            if (group->rowCount() > 0)
                group->addRow(new SettingsDivider(56));
            auto* buttons = new QWidget;
            auto* row = new QHBoxLayout(buttons);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            if (const std::optional<QUrl> url = notice.url) {
                QPushButton* more =
                    SettingsButtonStyle::make(tr("Learn More"), SettingsButtonStyle::Kind::Secondary);
                // The link is captured by value: the click comes long after the loop and its list
                // of notices are gone. The id below is copied for the same reason.
                connect(more, &QPushButton::clicked, this, [this, url] { m_controller.openLink(*url); });
                row->addWidget(more, 0, Qt::AlignVCenter);
            }
            QPushButton* dismiss =
                SettingsButtonStyle::make(tr("Dismiss"), SettingsButtonStyle::Kind::Secondary);
            const QString id = notice.id;
            connect(dismiss, &QPushButton::clicked, this, [this, id] { m_controller.dismissNotice(id); });
            row->addWidget(dismiss, 0, Qt::AlignVCenter);
            // The notice's own texts, shown verbatim as plain text.
            group->addRow(new SettingsRow(QStringLiteral("megaphone"), kOrange, notice.title,
                                          notice.body.isEmpty() ? std::nullopt : std::optional(notice.body),
                                          buttons));
        }
    }
    m_group = group;
    layout()->addWidget(group);
    // Undoes the hiding of an earlier rebuild that found nothing to show.
    setVisible(true);
}

} // namespace lumrik
