#pragma once

#include <QObject>
#include <QStringList>

namespace lumrik {

// One running copy of the program per user session. The first start claims the program's name; a later
// start hands its command-line arguments to the copy that runs and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Owned,      // this copy is the one that runs
        HandedOver, // another copy runs and took the arguments: this one ends
        Unanswered, // another copy holds the name but did not take the arguments in time
        Unchecked,  // there is no way to tell (no session bus): this copy runs
    };

    using QObject::QObject;

    // Claims the name, or hands the arguments to the copy that holds it, with the desktop's activation token
    // of this start where it was given one (XDG_ACTIVATION_TOKEN, DESKTOP_STARTUP_ID). Returns within a short
    // deadline, whatever the other side does.
    virtual Claim claim(const QStringList& arguments, const QString& activationToken = QString()) = 0;

Q_SIGNALS:
    // A later start handed over its arguments, as given on its command line, and its activation token
    // (empty when it had none).
    void launchedAgain(const QStringList& arguments, const QString& activationToken);
};

} // namespace lumrik
