#include "platform/CNumber.h"

#include <QByteArray>

#include <charconv>

namespace lumrik {

std::optional<double> parseCNumber(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // from_chars takes a leading '-' only; a '+' is allowed once, before an unsigned number.
    if (last - first > 1 && *first == '+' && first[1] != '-' && first[1] != '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace lumrik
