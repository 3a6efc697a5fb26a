/*
 * Maps the clipboard actions to fixed identifiers and translated titles through one table, and
 * finds readable names for language identifiers through ICU. The action lookups are linear
 * searches of that table. languageName tries ever less specific names and ends with the identifier
 * itself.
 */
#include "clipboard/ClipboardAction.h"

#include "clipboard/ClipboardTextAnalysis.h"

#include <QCoreApplication>
#include <QLocale>

#include <unicode/locdspnm.h>
#include <unicode/unistr.h>

#include <memory>

namespace lumrik::ClipboardActions {

namespace {

struct ActionName {
    ClipboardAction action;
    // Fixed identifier, matched by fromRawValue. It is independent of the title: textFromImage is
    // shown as "Copy Text".
    const char* raw;
    // The untranslated source text; title() translates it on each call, using the same context
    // name as the table.
    const char* title;
};
// An action without a row here still compiles, but its raw value and title come out empty.
constexpr std::array<ActionName, 5> kNames = {
    {{ClipboardAction::AddToCalendar, "addToCalendar",
      QT_TRANSLATE_NOOP("ClipboardAction", "Add to Calendar")},
     {ClipboardAction::Translate, "translate", QT_TRANSLATE_NOOP("ClipboardAction", "Translate")},
     {ClipboardAction::Summarize, "summarize", QT_TRANSLATE_NOOP("ClipboardAction", "Summarize")},
     {ClipboardAction::TextFromImage, "textFromImage", QT_TRANSLATE_NOOP("ClipboardAction", "Copy Text")},
     {ClipboardAction::Tidy, "tidy", QT_TRANSLATE_NOOP("ClipboardAction", "Tidy")}}};

// ICU's dialect-first name of an identifier in the current locale, or none when ICU only echoes it.
std::optional<QString> displayName(const QString& identifier)
{
    if (identifier.isEmpty())
        return std::nullopt;
    // Names are given in the user's language. With dialect names, "en_GB" can read "British
    // English" rather than a language with its region in brackets.
    const QByteArray display = QLocale().name().toUtf8();
    std::unique_ptr<icu::LocaleDisplayNames> names(
        icu::LocaleDisplayNames::createInstance(icu::Locale(display.constData()), ULDN_DIALECT_NAMES));
    if (!names)
        return std::nullopt;
    QString icuId = identifier;
    // ICU separates the parts with underscores: "pt-BR" becomes "pt_BR".
    icuId.replace(u'-', u'_');
    icu::UnicodeString result;
    names->localeDisplayName(icuId.toUtf8().constData(), result);
    // ICU's buffer need not end in a null, so the length is passed along. Both sides are UTF-16,
    // and QString makes its own copy.
    const QString name = QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
    if (name.isEmpty() || name.compare(icuId, Qt::CaseInsensitive) == 0 ||
        name.compare(identifier, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // ICU answers an unknown language with its code, e.g. "xx (BR)": no name of its own either.
    const QString code = identifier.section(u'-', 0, 0).section(u'_', 0, 0);
    // For "xx-BR" the code is "xx", and "xx (BR)" is refused because a space follows it. "Deutsch"
    // for "de" also starts with its code, but goes on with a letter and is kept. The size test
    // comes first, so at() never reads past the end.
    if (name.startsWith(code, Qt::CaseInsensitive) &&
        (name.size() == code.size() || name.at(code.size()) == u' '))
        return std::nullopt;
    return name;
}

} // namespace

QString rawValue(ClipboardAction action)
{
    for (const ActionName& name : kNames)
        if (name.action == action)
            return QString::fromLatin1(name.raw);
    return {};
}

// The match is exact, including case: "tidy" is found, "Tidy" is not. Unknown text gives nullopt.
std::optional<ClipboardAction> fromRawValue(const QString& raw)
{
    for (const ActionName& name : kNames)
        if (raw == QLatin1String(name.raw))
            return name.action;
    return std::nullopt;
}

QString title(ClipboardAction action)
{
    for (const ActionName& name : kNames)
        if (name.action == action)
            return QCoreApplication::translate("ClipboardAction", name.title);
    return {};
}

// A full identifier that ICU cannot name may still have a language part that it can, hence the
// second attempt.
QString languageName(const QString& identifier)
{
    if (const std::optional<QString> name = displayName(identifier))
        return *name;
    if (const std::optional<QString> name = displayName(ClipboardTextAnalysis::languageCode(identifier)))
        return *name;
    return identifier;
}

} // namespace lumrik::ClipboardActions
