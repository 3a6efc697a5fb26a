/*
 * Gives each constructed notification a fresh UUID beside its key, and joins title and subtitle
 * into one spoken text.
 */
#include "notch/NotchNotification.h"

namespace lumrik {

NotchNotification::NotchNotification(QString key) : m_id(QUuid::createUuid()), m_key(std::move(key))
{}

NotchNotification NotchNotification::keyedByOwnId()
{
    NotchNotification notification{QString()};
    // The id exists only after construction, so the key is filled in afterwards.
    notification.m_key = notification.m_id.toString(QUuid::WithoutBraces);
    return notification;
}

QString NotchNotification::spokenText() const
{
    QStringList parts;
    // Empty parts are skipped, so the separator appears only between two real ones.
    if (!title.isEmpty())
        parts.append(title);
    if (!subtitle.isEmpty())
        parts.append(subtitle);
    return parts.join(QStringLiteral(". "));
}

} // namespace lumrik
