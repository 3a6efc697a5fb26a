#pragma once

#include "platform/Scheduler.h"
#include "platform/TopPanels.h"

#include <QByteArray>
#include <QLocalSocket>

#include <optional>
#include <vector>

namespace lumrik {

// The top bars of sway (swaybar, waybar: layer-shell clients, which X11 programs never see), as sway's own
// socket ($SWAYSOCK, its i3-compatible interface) tells them: each output's visible workspace is laid below
// the space the bars keep, and a workspace that starts lower than its output has a bar above it. Read as the
// socket connects and whenever sway says a workspace, an output or a bar changed, then again a few times in
// the seconds after (kSettleDelays): a bar that sway starts anew (on `swaymsg reload`, or on an output just
// added) takes its place a moment after the event, and sway tells nothing then. Nothing runs between.
class SwayTopPanels final : public TopPanels {
    Q_OBJECT
public:
    // After an event (or the connection), the bars are read again this many seconds after it.
    static constexpr double kSettleDelays[] = {0.25, 0.5, 1, 2, 4, 8, 15};
    // Each event type is asked for on its own: sway refuses a subscription that names one it does not know
    // ("output" before sway 1.8) and then subscribes none after it.
    static const QList<QByteArray>& subscribedEvents();

    SwayTopPanels(const QString& socketPath, Scheduler& scheduler, QObject* parent = nullptr);

    QList<Strut> struts() const override { return m_struts; }

    // The space the bars keep at the top of each output, from sway's answers to GET_OUTPUTS and
    // GET_WORKSPACES: a strut over the output's columns down to where its visible workspace begins.
    // Malformed answers give none.
    static QList<Strut> strutsFrom(const QByteArray& outputs, const QByteArray& workspaces);

    // One message of sway's interface: the magic "i3-ipc", the payload's length and the message type
    // (both 32-bit, in this machine's byte order), then the payload.
    static QByteArray message(quint32 type, const QByteArray& payload = {});
    struct Reply {
        quint32 type = 0;
        QByteArray payload;
    };
    // Takes the first whole message off the front of `buffer`; none while it is incomplete. A buffer that
    // starts with anything else, or announces more than the largest payload read, is refused (`broken`).
    static std::optional<Reply> takeMessage(QByteArray& buffer, bool& broken);

private:
    void connectSoon();
    // Reads the bars now and again after each of kSettleDelays, the reads of an earlier event given up.
    void settle();
    void query();
    void readQueries();
    void readEvents();

    QString m_path;
    Scheduler& m_scheduler;
    QLocalSocket m_queries; // the questions and their answers, in order
    QLocalSocket m_events;  // subscribed: sway says when to ask again
    QByteArray m_queryBuffer;
    QByteArray m_eventBuffer;
    QByteArray m_outputs;
    int m_pendingAnswers = 0;
    bool m_queryAgain = false;
    int m_retries = 0;
    ScheduledTask m_retry;
    std::vector<ScheduledTask> m_settling;
    QList<Strut> m_struts;
};

} // namespace lumrik
