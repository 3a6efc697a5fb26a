#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace lumrik::test {

// The face-unlock log lines written while it lives.
class FaceUnlockLog {
public:
    FaceUnlockLog()
    {
        s_lines = &m_lines;
        m_previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
                if (s_lines && QByteArray(context.category) == "com.quorvanta.app.FaceUnlock")
                    s_lines->append(text);
            });
    }
    ~FaceUnlockLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    FaceUnlockLog(const FaceUnlockLog&) = delete;
    FaceUnlockLog& operator=(const FaceUnlockLog&) = delete;

    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& start) const
    {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const QString& l) { return l.startsWith(start); });
    }

private:
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace lumrik::test
