#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// The desktop's notifications: shows a message in the desktop's own list and reports clicks on it and its
// closing. Every call is asynchronous; GUI thread only.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    struct Message {
        QString summary;
        QString body;           // plain text; escaped where the server reads markup
        quint32 replacesId = 0; // the server's id of a message this one replaces, 0 for none
        bool clickable = false; // offers the default action where the server supports actions
    };
    // The server's id of the message shown, or nothing when it could not be shown.
    using Shown = std::function<void(std::optional<quint32>)>;

    using QObject::QObject;

    // Whether a notification service runs, or could be started now.
    virtual void checkAvailable(std::function<void(bool)> done) = 0;
    virtual void show(const Message& message, Shown done) = 0;

Q_SIGNALS:
    // The user clicked the message (its default action).
    void clicked(quint32 id);
    void closed(quint32 id);
};

} // namespace lumrik
