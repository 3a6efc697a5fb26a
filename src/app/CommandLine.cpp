/*
 * Turns the arguments of a start into an action, settings and addresses or an error, and builds
 * the argument lists for the running copy and for a restart. parse and restartArguments both ask
 * toolkitOption about an argument, so that a toolkit option's separate value travels with it and
 * is not taken for an address. The table kActions is read both ways: parse goes from the typed
 * text to the action, while optionName goes back for the help text and the hand-over.
 */
#include "app/CommandLine.h"

#include "BuildConfig.h"
#include "platform/Log.h"
#include "platform/linux/ProcessImage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace lumrik {

namespace {

// The toolkit's options that the application object reads (and takes out) itself, with a dash or two.
constexpr std::array kToolkitOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "session",
    "display",         "name",
    "title",           "style",
    "stylesheet",      "visual",
    "ncols",           "cmap",
};
constexpr std::array kToolkitFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct OptionAction {
    const char* name;
    CommandLine::Action action;
};
// Start has no row, as it is what remains when no option asks for anything else.
constexpr std::array kActions = {
    OptionAction{"--toggle-notch", CommandLine::Action::ToggleNotch},
    OptionAction{"--settings", CommandLine::Action::Settings},
    OptionAction{"--quit", CommandLine::Action::Quit},
    OptionAction{"--quit-all", CommandLine::Action::QuitAll},
    OptionAction{"--toggle-keep-awake", CommandLine::Action::ToggleKeepAwake},
    OptionAction{"--pick-color", CommandLine::Action::PickColor},
    OptionAction{"--help", CommandLine::Action::Help},
    OptionAction{"--version", CommandLine::Action::Version},
};

// The option's bare name when it is one of the toolkit's ("-platform", "--display=:1"), and whether its
// value is in the same argument (then the value).
struct ToolkitOption {
    QString name;
    bool takesValue = false;
    bool valueAttached = false;
    QString value;
};
// Expects an argument that starts with a dash, since at least one character is cut off.
// "--display=:1" gives the name "display" with ":1" attached; "-platform" gives a name whose value
// is the next argument, which the caller has to step over.
std::optional<ToolkitOption> toolkitOption(const QString& argument)
{
    QString bare = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // The first equals sign splits, so a value may hold more of them: "-stylesheet=a=b" has the
    // value "a=b".
    const qsizetype equals = bare.indexOf(QLatin1Char('='));
    const bool attached = equals >= 0;
    const QString value = attached ? bare.mid(equals + 1) : QString();
    if (attached)
        bare.truncate(equals);
    for (const char* name : kToolkitOptionsWithValue) {
        if (bare == QLatin1String(name))
            return ToolkitOption{bare, true, attached, value};
    }
    for (const char* name : kToolkitFlags) {
        // A flag with a value attached, such as "-sync=1", is not the toolkit's, and parse reports
        // it as unknown.
        if (bare == QLatin1String(name) && !attached)
            return ToolkitOption{bare, false, false, QString()};
    }
    return std::nullopt;
}

QString program()
{
    return QStringLiteral("lumrik");
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    const QString settingsPagePrefix = ProcessImage::settingsPageArgument(QString());
    bool help = false;
    bool version = false;
    std::optional<Action> request;
    QString requestedAs;
    bool optionsEnded = false;
    // Keeps the first error only; parsing goes on after it, because a later --help still has to be
    // found.
    const auto fail = [&line](QString why) {
        if (line.error.isEmpty())
            line.error = std::move(why);
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone dash counts as an address, and so does everything after "--", even "--quit".
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            line.addresses << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("--verbose")) {
            line.verbose = true;
            continue;
        }
        if (argument.startsWith(settingsPagePrefix)) {
            line.settingsPage = argument.mid(settingsPagePrefix.size());
            continue;
        }
        if (const auto toolkit = toolkitOption(argument)) {
            // The index moves on only when the value is a separate argument, and the line below
            // then reads it from there. That argument is taken whatever it looks like: in
            // "-platform --quit" the platform is "--quit" and nothing is asked to quit.
            if (toolkit->takesValue && !toolkit->valueAttached && ++i >= arguments.size()) {
                fail(tr("%1: the option “%2” needs a value").arg(program(), log::escaped(argument)));
                continue;
            }
            const QString value = toolkit->valueAttached ? toolkit->value : arguments.value(i);
            // Of the toolkit's options just these two are stored, the last one given winning; the
            // others are only stepped over.
            if (toolkit->name == QLatin1String("platform"))
                line.platform = value;
            else if (toolkit->name == QLatin1String("display"))
                line.display = value;
            continue;
        }
        std::optional<Action> action;
        for (const OptionAction& known : kActions) {
            if (argument == QLatin1String(known.name))
                action = known.action;
        }
        if (!action) {
            fail(tr("%1: unknown option “%2” (see “%1 --help”)").arg(program(), log::escaped(argument)));
        } else if (*action == Action::Help) {
            help = true;
        } else if (*action == Action::Version) {
            // Repeating one request is accepted, while two different ones are an error. Help and
            // version never get here, so they combine with any request.
            version = true;
        } else if (request && *request != *action) {
            fail(tr("%1: “%2” and “%3” cannot be used together").arg(program(), requestedAs, argument));
        } else {
            request = action;
            requestedAs = argument;
        }
    }
    // Asked for help, the user gets it even after a typing error elsewhere on the line.
    if (help) {
        line.action = Action::Help;
        // Version, below, leaves the error in place, so "--version" beside an unknown option still
        // carries one.
        line.error.clear();
    } else if (version) {
        line.action = Action::Version;
    } else if (request) {
        line.action = *request;
    }
    return line;
}

QStringList CommandLine::handOverArguments() const
{
    QStringList arguments;
    if (action != Action::Start)
        arguments << optionName(action);
    // The "--" makes parse in the receiving copy read an address that begins with a dash as an
    // address. Addresses go along with Start alone; a Start without any gives an empty list.
    if (!addresses.isEmpty() && action == Action::Start)
        arguments << QStringLiteral("--") << addresses;
    return arguments;
}

// Takes the program's name as the first entry, unlike parse. For example "lumrik --quit -platform
// xcb song" becomes "lumrik -platform xcb".
QStringList CommandLine::restartArguments(const QStringList& arguments)
{
    QStringList kept;
    if (!arguments.isEmpty())
        kept << arguments.constFirst();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--verbose")) {
            kept << argument;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        if (const auto toolkit = toolkitOption(argument)) {
            kept << argument;
            // The value has to follow its option, or the restarted program would take the next
            // argument for it. An option at the very end is kept without one.
            if (toolkit->takesValue && !toolkit->valueAttached && i + 1 < arguments.size())
                kept << arguments.at(++i);
        }
    }
    return kept;
}

QString CommandLine::optionName(Action action)
{
    for (const OptionAction& known : kActions) {
        if (known.action == action)
            return QLatin1String(known.name);
    }
    // Reached for Start, which has no option.
    return {};
}

bool CommandLine::isShortcutPress(Action action)
{
    return action == Action::ToggleNotch || action == Action::QuitAll || action == Action::ToggleKeepAwake ||
           action == Action::PickColor;
}

QString CommandLine::helpText()
{
    // The count has to match the rows: a larger one would print blank lines in the help, a smaller
    // one does not compile.
    const std::array<std::pair<QString, QString>, 9> options = {{
        {optionName(Action::ToggleNotch), tr("Open or close the notch of the display under the pointer "
                                             "(starts Lumrik when it is not running)")},
        {optionName(Action::Settings), tr("Show the settings window")},
        {optionName(Action::Quit), tr("Quit the running Lumrik")},
        {optionName(Action::QuitAll), tr("Quit All & Sleep, as its shortcut does while the shortcut is on")},
        {optionName(Action::ToggleKeepAwake),
         tr("Turn Keep Awake on or off, as its shortcut does while the shortcut is on")},
        {optionName(Action::PickColor),
         tr("Pick a color from the screen, as the color picker’s shortcut does while the shortcut is on")},
        {QStringLiteral("--verbose"), tr("Also print the launch steps and other detail")},
        {optionName(Action::Help), tr("Show this help and exit")},
        {optionName(Action::Version), tr("Show the version and exit")},
    }};
    // The longest name sets the column: "--toggle-keep-awake" has 19 characters, so names are
    // padded to 21 and "--quit" gets 15 spaces after it.
    qsizetype width = 0;
    for (const auto& option : options)
        width = std::max(width, option.first.size());
    QString text = tr("Usage: %1 [OPTION]").arg(program()) + QLatin1Char('\n') +
                   tr("A notch at the top of every display: prices, music, files and quick tools.") +
                   QLatin1String("\n\n");
    for (const auto& [name, meaning] : options)
        text += QLatin1String("  ") + name.leftJustified(width + 2) + meaning + QLatin1Char('\n');
    text += QLatin1Char('\n') +
            tr("Started again while it runs, Lumrik hands the request to the running copy and ends.") +
            QLatin1Char('\n');
    return text;
}

QString CommandLine::versionText()
{
    return QStringLiteral("Lumrik %1\n").arg(QString::fromLatin1(build::kVersion));
}

} // namespace lumrik
