#pragma once

#include "platform/TopPanels.h"

#include <QByteArray>
#include <QLocalSocket>

#include <optional>

namespace lumrik {

// The top bars of sway (swaybar, waybar: layer-shell clients, which X11 programs never see), as sway's own
// socket ($SWAYSOCK, its i3-compatible interface) tells them: each output's visible workspace is laid below
// the space the bars keep, and a workspace that starts lower than its output has a bar above it. Read when
// asked, then again only when sway says a workspace, an output or a bar changed; nothing runs between.
class SwayTopPanels final : public TopPanels {
    Q_OBJECT
public:
    explicit SwayTopPanels(const QString& socketPath, QObject* parent = nullptr);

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
    void query();
    void readQueries();
    void readEvents();

    QString m_path;
    QLocalSocket m_queries; // the questions and their answers, in order
    QLocalSocket m_events;  // subscribed: sway says when to ask again
    QByteArray m_queryBuffer;
    QByteArray m_eventBuffer;
    QByteArray m_outputs;
    int m_pendingAnswers = 0;
    bool m_queryAgain = false;
    int m_retries = 0;
    QList<Strut> m_struts;
};

} // namespace lumrik
