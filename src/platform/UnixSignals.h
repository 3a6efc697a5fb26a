#pragma once

#include <QObject>

#include <initializer_list>

class QSocketNotifier;

namespace lumrik {

// Turns SIGTERM, SIGINT and SIGHUP into an orderly quit of the event loop, so quitting runs the
// program's termination steps.
class UnixSignals : public QObject {
    Q_OBJECT
public:
    explicit UnixSignals(QObject* parent = nullptr);
    ~UnixSignals() override;

Q_SIGNALS:
    void quitRequested(int signal);

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lumrik
