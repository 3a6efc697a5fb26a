/*
 * Turns the error text of a script run into a result, using a whole number in its final
 * parentheses as the code.
 */
#include "app/AppleScriptResult.h"

#include <QRegularExpression>

namespace lumrik {

AppleScriptResult AppleScriptResult::fromErrorText(const QString& errorText)
{
    const QString message = errorText.trimmed();
    std::optional<int> code;
    if (message.endsWith(QLatin1Char(')'))) {
        const qsizetype open = message.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            const QString candidate = message.mid(open + 1, message.size() - open - 2);
            // For "Denied (-1743)" the candidate is "-1743". The pattern rejects the surrounding
            // spaces toInt would accept; ok rejects overflow.
            static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
            bool ok = false;
            const int value = candidate.toInt(&ok);
            if (integer.match(candidate).hasMatch() && ok)
                code = value;
        }
    }
    if (code == -1743)
        return notPermitted();
    return failed(code, message);
}

} // namespace lumrik
