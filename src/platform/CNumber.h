#pragma once

#include <QStringView>

#include <optional>

namespace lumrik {

// The whole text as a floating-point number written the C way (optional sign, digits, '.' as the decimal
// point, exponent, "inf" and "nan"), whatever the process's LC_NUMERIC says. Nothing may precede or follow
// the number, not even white space; a value out of the range of double is no number.
std::optional<double> parseCNumber(QStringView text);

} // namespace lumrik
