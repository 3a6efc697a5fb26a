#include "clipboard/LanguageIdentifier.h"

#if LUMRIK_HAVE_CLD2
#include "platform/Log.h"
#include "platform/SystemLibrary.h"

#include <cld2/public/compact_lang_det.h>
#endif

namespace lumrik::LanguageIdentifier {

#if LUMRIK_HAVE_CLD2
namespace {

// cld2, opened by the first text to read rather than linked: its tables are large, and most starts read no
// copied text. Its functions are C++ ones, looked up by their mangled names (the library's ABI). Nothing when
// the library is missing or lacks one of them.
struct Cld2 {
    using DetectSummary = CLD2::Language (*)(const char*, int, bool, CLD2::Language*, int*, int*, bool*);
    using Code = const char* (*)(CLD2::Language);
    DetectSummary detectSummary = nullptr;
    Code languageCode = nullptr;

    // Opened once, for the process (SystemLibrary::loaded; the library is never closed).
    static std::optional<Cld2> load()
    {
        void* handle = SystemLibrary::open("libcld2.so.0", log::intelligence());
        if (!handle)
            return std::nullopt;
        Cld2 found;
        const bool complete =
            SystemLibrary::resolve(handle, "_ZN4CLD221DetectLanguageSummaryEPKcibPNS_8LanguageEPiS4_Pb",
                                   found.detectSummary) &&
            SystemLibrary::resolve(handle, "_ZN4CLD212LanguageCodeENS_8LanguageE", found.languageCode);
        if (!SystemLibrary::keepIfComplete(handle, complete, "libcld2.so.0", log::intelligence()))
            return std::nullopt;
        return found;
    }
};

} // namespace
#endif

bool isAvailable()
{
#if LUMRIK_HAVE_CLD2
    return SystemLibrary::loaded<Cld2>() != nullptr;
#else
    return false;
#endif
}

std::optional<QString> identify(const QString& text)
{
#if LUMRIK_HAVE_CLD2
    const Cld2* cld2 = SystemLibrary::loaded<Cld2>();
    if (!cld2)
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language languages[3] = {};
    int percents[3] = {};
    int textBytes = 0;
    bool reliable = false;
    cld2->detectSummary(utf8.constData(), int(utf8.size()), true, languages, percents, &textBytes, &reliable);
    if (!reliable || percents[0] < 75 || languages[0] == CLD2::UNKNOWN_LANGUAGE)
        return std::nullopt;
    const QString code = QString::fromLatin1(cld2->languageCode(languages[0]));
    if (code.isEmpty() || code == u"un")
        return std::nullopt;
    return code;
#else
    Q_UNUSED(text);
    return std::nullopt;
#endif
}

} // namespace lumrik::LanguageIdentifier
