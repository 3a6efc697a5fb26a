#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

using namespace lumrik;
using Action = CommandLine::Action;

namespace {

QStringList words(const char* line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

TEST(CommandLine, ReadsEachRequestAndPassesTheToolkitsOptionsBy)
{
    struct Case {
        const char* line;
        Action action;
        const char* addresses;
    };
    const Case cases[] = {
        {"", Action::Start, ""},
        {"--toggle-notch", Action::ToggleNotch, ""},
        {"--settings", Action::Settings, ""},
        {"--quit", Action::Quit, ""},
        {"--quit-all", Action::QuitAll, ""},
        {"--toggle-keep-awake", Action::ToggleKeepAwake, ""},
        {"--pick-color", Action::PickColor, ""},
        {"--version", Action::Version, ""},
        {"--help", Action::Help, ""},
        // The same request twice is still one; help and the version win over the rest.
        {"--toggle-notch --toggle-notch", Action::ToggleNotch, ""},
        {"--quit --help", Action::Help, ""},
        {"--version --settings", Action::Version, ""},
        {"--version --help", Action::Help, ""},
        // The toolkit's options, with their values in the next argument or attached, a dash or two.
        {"-platform xcb --toggle-notch", Action::ToggleNotch, ""},
        {"--display :3 -style=Fusion -reverse --settings", Action::Settings, ""},
        // Anything that is no option is an address, "-" and all after "--" too.
        {"lumrik://open - -- --quit", Action::Start, "lumrik://open - --quit"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(words(c.line));
        EXPECT_EQ(line.action, c.action) << c.line;
        EXPECT_EQ(line.addresses, words(c.addresses)) << c.line;
        EXPECT_TRUE(line.error.isEmpty()) << c.line << ": " << line.error.toStdString();
    }
    // The platform and display the toolkit is told of, for a start that finds no display.
    const CommandLine toolkit = CommandLine::parse(words("-platform offscreen --display=:3 --toggle-notch"));
    EXPECT_EQ(toolkit.platform, QStringLiteral("offscreen"));
    EXPECT_EQ(toolkit.display, QStringLiteral(":3"));
    EXPECT_EQ(CommandLine::parse(words("--display :4")).display, QStringLiteral(":4"));
    const CommandLine verbose = CommandLine::parse(words("--verbose --settings-page=about"));
    EXPECT_TRUE(verbose.verbose);
    EXPECT_EQ(verbose.settingsPage, QStringLiteral("about"));
    EXPECT_EQ(verbose.action, Action::Start);
}

TEST(CommandLine, AnOptionItCannotUseIsOneLineThatNamesIt)
{
    struct Case {
        const char* arguments;
        const char* error;
    };
    const Case cases[] = {
        {"--toggle-notch --frobnicate", "lumrik: unknown option “--frobnicate” (see “lumrik --help”)"},
        // Near misses of our own options are no addresses either.
        {"--toggle-notch=yes", "lumrik: unknown option “--toggle-notch=yes” (see “lumrik --help”)"},
        {"-h", "lumrik: unknown option “-h” (see “lumrik --help”)"},
        {"--settings --quit", "lumrik: “--settings” and “--quit” cannot be used together"},
        {"--quit-all --pick-color", "lumrik: “--quit-all” and “--pick-color” cannot be used together"},
        {"--settings -platform", "lumrik: the option “-platform” needs a value"},
        // A control character in what was typed is shown, not sent to the terminal.
        {"--\x1b[2J", "lumrik: unknown option “--\\u001b[2J” (see “lumrik --help”)"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(words(c.arguments));
        EXPECT_EQ(line.error, QString::fromUtf8(c.error)) << c.arguments;
        EXPECT_FALSE(line.error.contains(QLatin1Char('\n')));
    }
    // The first error is the one told; asked for help, the user gets it anyway.
    EXPECT_EQ(CommandLine::parse(words("--a --b")).error,
              QStringLiteral("lumrik: unknown option “--a” (see “lumrik --help”)"));
    const CommandLine help = CommandLine::parse(words("--frobnicate --help"));
    EXPECT_EQ(help.action, Action::Help);
    EXPECT_TRUE(help.error.isEmpty());
}

TEST(CommandLine, HandsOverTheRequestAndRestartsWithTheToolkitsOptionsOnly)
{
    EXPECT_EQ(CommandLine::parse(words("--verbose -platform xcb --toggle-notch")).handOverArguments(),
              words("--toggle-notch"));
    EXPECT_EQ(CommandLine::parse(words("--quit")).handOverArguments(), words("--quit"));
    EXPECT_EQ(CommandLine::parse(words("--toggle-keep-awake")).handOverArguments(),
              words("--toggle-keep-awake"));
    EXPECT_EQ(CommandLine::parse({}).handOverArguments(), QStringList{});
    // Addresses go over as addresses, whatever they look like.
    const QStringList given = CommandLine::parse(words("lumrik://a -- --settings")).handOverArguments();
    EXPECT_EQ(given, words("-- lumrik://a --settings"));
    EXPECT_EQ(CommandLine::parse(given).action, Action::Start);
    EXPECT_EQ(CommandLine::parse(given).addresses, words("lumrik://a --settings"));

    EXPECT_EQ(CommandLine::restartArguments(
                  words("/usr/bin/lumrik --toggle-notch -platform xcb --verbose lumrik://a -style=Fusion "
                        "--settings-page=about -- --verbose")),
              words("/usr/bin/lumrik -platform xcb --verbose -style=Fusion"));
}

TEST(CommandLine, HelpListsEveryOptionInOneAlignedColumn)
{
    const QStringList lines = CommandLine::helpText().split(QLatin1Char('\n'));
    qsizetype column = -1;
    for (const char* option : {"--toggle-notch", "--settings", "--quit", "--quit-all", "--toggle-keep-awake",
                               "--pick-color", "--verbose", "--help", "--version"}) {
        const auto line = std::find_if(lines.begin(), lines.end(), [option](const QString& l) {
            return l.startsWith(QStringLiteral("  ") + QLatin1String(option) + QLatin1Char(' '));
        });
        ASSERT_NE(line, lines.end()) << option;
        const qsizetype meaning =
            line->indexOf(QRegularExpression(QStringLiteral("\\S")), 2 + qstrlen(option));
        if (column < 0)
            column = meaning;
        EXPECT_EQ(meaning, column) << option;
    }
    EXPECT_TRUE(CommandLine::versionText().startsWith(QStringLiteral("Lumrik ")));
}
