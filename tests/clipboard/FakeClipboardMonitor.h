/*
 * Stands in for the desktop clipboard with one stored content and a change counter. A copy() or a
 * successful write() raises the counter, records whose change it was and then emits changed();
 * read() answers through contentRead() before it returns. Public members count the calls and let a
 * test make writes fail.
 */
#pragma once

#include "platform/ClipboardMonitor.h"

#include <QMimeData>

#include <memory>

namespace lumrik::test {

// A clipboard under the test's control: copy() is another program's copy; reads answer at once with
// what was copied last, through the rules as a real read would apply them.
class FakeClipboardMonitor final : public ClipboardMonitor {
public:
    quint64 changeCount() const override { return m_count; }
    bool latestChangeIsOwn() const override { return m_own; }

    void copy(ClipboardContent content)
    {
        m_content = std::move(content);
        // Count and owner are set before the signal, as a slot may ask for both at once.
        ++m_count;
        m_own = false;
        Q_EMIT changed();
    }
    void copyText(const QString& text, QStringList targets = {QStringLiteral("UTF8_STRING")},
                  QString source = {})
    {
        ClipboardContent content;
        content.targets = std::move(targets);
        content.text = text;
        content.source = std::move(source);
        copy(std::move(content));
    }

    void read(quint64 request, ClipboardReadRules rules) override
    {
        ++reads;
        ClipboardContent answer = m_content;
        answer.changeCount = m_count;
        // The rule sees the full content with its count; if it excludes it, text and source are
        // left out of the answer.
        if (rules.isExcluded && rules.isExcluded(answer)) {
            ClipboardContent excluded;
            excluded.changeCount = answer.changeCount;
            excluded.targets = answer.targets;
            excluded.putBackOf = answer.putBackOf;
            excluded.excluded = true;
            answer = excluded;
        }
        Q_EMIT contentRead(request, answer);
    }
    void write(QMimeData* data, std::function<void(bool written)> done = nullptr) override
    {
        // Takes ownership of the data, even for a write that is then refused.
        written.reset(data);
        ++writes;
        if (!writesSucceed) {
            if (done)
                done(false);
            return;
        }
        // m_content stays as it was, so a read after a write still answers with the last copy,
        // under the new count.
        ++m_count;
        m_own = true;
        Q_EMIT changed();
        if (done)
            done(true);
    }

    int reads = 0;
    int writes = 0;
    bool writesSucceed = true; // false: the desktop refuses every write
    std::unique_ptr<QMimeData> written;

private:
    ClipboardContent m_content;
    quint64 m_count = 0;
    bool m_own = false;
};

} // namespace lumrik::test
