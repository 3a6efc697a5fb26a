#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <vector>

namespace lumrik::test {

// The lines one log category writes while it lives, with their levels.
class CapturedLog {
public:
    explicit CapturedLog(QByteArray category) : m_category(std::move(category))
    {
        s_current = this;
        m_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (s_current && QByteArray(context.category) == s_current->m_category) {
                    s_current->m_lines.append(text);
                    s_current->m_levels.push_back(type);
                    if (type != QtDebugMsg)
                        s_current->m_shown.append(text);
                }
            });
    }
    ~CapturedLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const QStringList& lines() const { return m_lines; }
    // The lines above the debug level: those a run without --verbose writes.
    const QStringList& shownLines() const { return m_shown; }
    bool contains(const QString& start) const
    {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const QString& l) { return l.startsWith(start); });
    }

    // The level of the first line that starts with start, or nothing when no line does.
    std::optional<QtMsgType> levelOf(const QString& start) const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].startsWith(start))
                return m_levels[static_cast<size_t>(i)];
        }
        return std::nullopt;
    }

private:
    static inline CapturedLog* s_current = nullptr;
    QByteArray m_category;
    QStringList m_lines;
    QStringList m_shown;
    std::vector<QtMsgType> m_levels;
    QtMessageHandler m_previous = nullptr;
};

} // namespace lumrik::test
