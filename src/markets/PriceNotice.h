#pragma once

#include <QString>

namespace lumrik {

// A notch notice that the price store or the chart loader wants shown: the keyed banner with a symbol
// icon tinted orange, a close button, no sound and normal priority.
struct PriceNotice {
    QString key;
    QString symbol; // the icon's symbol name
    QString title;
    QString subtitle;
    double duration = 0; // seconds
    bool pausesOnHover = false;
};

} // namespace lumrik
