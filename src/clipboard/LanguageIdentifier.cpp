#include "clipboard/LanguageIdentifier.h"

#if LUMRIK_HAVE_CLD2
#include <cld2/public/compact_lang_det.h>
#endif

namespace lumrik::LanguageIdentifier {

bool isAvailable()
{
    return LUMRIK_HAVE_CLD2 != 0;
}

std::optional<QString> identify(const QString& text)
{
#if LUMRIK_HAVE_CLD2
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language languages[3] = {};
    int percents[3] = {};
    int textBytes = 0;
    bool reliable = false;
    CLD2::DetectLanguageSummary(utf8.constData(), int(utf8.size()), true, languages, percents, &textBytes,
                                &reliable);
    if (!reliable || percents[0] < 75 || languages[0] == CLD2::UNKNOWN_LANGUAGE)
        return std::nullopt;
    const QString code = QString::fromLatin1(CLD2::LanguageCode(languages[0]));
    if (code.isEmpty() || code == u"un")
        return std::nullopt;
    return code;
#else
    Q_UNUSED(text);
    return std::nullopt;
#endif
}

} // namespace lumrik::LanguageIdentifier
