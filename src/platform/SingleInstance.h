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

    // Claims the name, or hands the arguments to the copy that holds it. Returns within a short deadline,
    // whatever the other side does.
    virtual Claim claim(const QStringList& arguments) = 0;

Q_SIGNALS:
    // A later start handed over its arguments, as given on its command line.
    void launchedAgain(const QStringList& arguments);
};

} // namespace lumrik
