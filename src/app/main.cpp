#include "BuildConfig.h"
#include "app/CommandLine.h"
#include "app/LaunchReason.h"
#include "app/ui/AppDelegate.h"
#include "app/ui/FeatureRegistration.h"
#include "app/ui/MainMenu.h"
#include "app/ui/SettingsWindow.h"
#include "common/AppLanguage.h"
#include "common/BrandAssets.h"
#include "common/LaunchAtLogin.h"
#include "common/Task.h"
#include "platform/AppPaths.h"
#include "platform/InstanceOwner.h"
#include "platform/Log.h"
#include "platform/UnixSignals.h"
#include "platform/UserDefaults.h"
#include "platform/linux/AllocatorBounds.h"
#include "platform/linux/DBusSingleInstance.h"
#include "platform/linux/ProcessHandover.h"
#include "platform/linux/ProcessImage.h"
#include "platform/linux/QuietUrlOpener.h"
#include "platform/linux/SessionBusWatch.h"
#include "platform/linux/X11Display.h"
#include "settings/SettingsRouter.h"
#include "settings/SettingsSection.h"
#include "tray/TrayQuickLook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// After Restart Now: the process runs itself again with the toolkit options it was started with, the settings
// window (when it was open) asked back on its page, and what lives as long as the process handed over.
// Falls back to a new copy when that cannot be done.
void restartInPlace(QStringList arguments, const QString& settingsPage, lumrik::DBusSingleInstance& instance)
{
    if (!settingsPage.isEmpty())
        arguments << lumrik::ProcessImage::settingsPageArgument(settingsPage);
    lumrik::UserDefaults::standard().sync();
    instance.leave();
    const std::optional<int> handover = lumrik::ProcessHandover::seal();
    if (handover)
        arguments << lumrik::ProcessHandover::argument(*handover);
    const QString error = lumrik::ProcessImage::restart(arguments, handover);
    if (handover)
        ::close(*handover);
    qCCritical(lumrik::log::app).noquote()
        << QStringLiteral("Could not restart in place (%1): starting a new copy").arg(error);
    lumrik::AppLanguageSettings::startRelaunchScript(QCoreApplication::applicationPid(),
                                                     QCoreApplication::applicationFilePath());
}

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The clear line of a start that cannot show anything, as the user's language says it: why there is no
// display to open; nothing where there is one (or a platform of the user's choice, which Qt opens itself).
std::optional<QString> missingDisplay(const lumrik::CommandLine& command)
{
    const QString platform =
        !command.platform.isEmpty() ? command.platform : qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return std::nullopt;
    const QString display = !command.display.isEmpty() ? command.display : qEnvironmentVariable("DISPLAY");
    // A Wayland desktop without XWayland: Qt chooses its platform.
    if (display.isEmpty() && platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    if (display.isEmpty())
        return QCoreApplication::translate("CommandLine",
                                           "%1: cannot start without a display (DISPLAY is not set)")
            .arg(QStringLiteral("lumrik"));
    if (!lumrik::X11Display::answers(display))
        return QCoreApplication::translate(
                   "CommandLine", "%1: cannot start without a display (the X11 display “%2” cannot be "
                                  "opened)")
            .arg(QStringLiteral("lumrik"), lumrik::log::escaped(display));
    return std::nullopt;
}

// The line of a --quit that finds no copy running.
QString noneRuns()
{
    return QCoreApplication::translate("CommandLine", "%1: Lumrik is not running")
        .arg(QStringLiteral("lumrik"));
}

// Help, the version, a command line that cannot be used and every request of a start without a display are
// answered with no display: an application object without a window system, in the user's language. A
// request goes to the copy that runs, wherever it shows (a start over ssh on the same session bus); with
// none running, --quit has nothing to end and the rest cannot start here.
int answerWithoutDisplay(int argc, char* argv[], const QStringList& arguments)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumrik"));
    if (!lumrik::CommandLine::parse(arguments).verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("com.quorvanta.app.*.debug=false"));
    lumrik::AppLanguageSettings::installTranslator(core, lumrik::UserDefaults::standard());
    // Read again, for its texts in the language now installed.
    const lumrik::CommandLine answered = lumrik::CommandLine::parse(arguments);
    using Action = lumrik::CommandLine::Action;
    if (!answered.error.isEmpty()) {
        print(stderr, answered.error + QLatin1Char('\n'));
        return lumrik::CommandLine::kUsageError;
    }
    if (answered.action == Action::Help || answered.action == Action::Version) {
        print(stdout, answered.action == Action::Help ? lumrik::CommandLine::helpText()
                                                      : lumrik::CommandLine::versionText());
        return 0;
    }
    const QString why = missingDisplay(answered).value_or(
        QCoreApplication::translate("CommandLine", "%1: cannot start without a display")
            .arg(QStringLiteral("lumrik")));
    lumrik::DBusSingleInstance instance(lumrik::SystemClock::shared());
    bool reached = true;
    switch (instance.claim(answered.handOverArguments())) {
    case lumrik::SingleInstance::Claim::HandedOver:
        return 0;
    case lumrik::SingleInstance::Claim::Unanswered:
        return 1;
    case lumrik::SingleInstance::Claim::Owned:
        // None runs: the name is given back at once, for the copy that starts where there is a display.
        instance.leave();
        break;
    case lumrik::SingleInstance::Claim::Unchecked:
        reached = false;
        break;
    }
    if (answered.action == Action::Quit) {
        print(stdout,
              (reached ? noneRuns()
                       : QCoreApplication::translate(
                             "CommandLine", "%1: there is no session bus to reach a running Lumrik on")
                             .arg(QStringLiteral("lumrik"))) +
                  QLatin1Char('\n'));
        return 0;
    }
    print(stderr, why + QLatin1Char('\n'));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    lumrik::boundAllocator();
    // As given, for a restart in place (the application object takes out the options it reads).
    QStringList startArguments;
    for (int i = 0; i < argc; ++i)
        startArguments << QString::fromLocal8Bit(argv[i]);
    // What the program handed itself as it restarted in place (taken out of the arguments it passes on).
    lumrik::ProcessHandover::receive(startArguments);
    const lumrik::CommandLine command = lumrik::CommandLine::parse(startArguments.mid(1));
    if (!command.error.isEmpty() || command.action == lumrik::CommandLine::Action::Help ||
        command.action == lumrik::CommandLine::Action::Version || missingDisplay(command))
        return answerWithoutDisplay(argc, argv, startArguments.mid(1));
    using Action = lumrik::CommandLine::Action;
    // The desktop's token for this start (Qt takes DESKTOP_STARTUP_ID for its first window): handed to the
    // running copy with the request, for the window it raises.
    const QString activationToken = !qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN")
                                        ? qEnvironmentVariable("XDG_ACTIVATION_TOKEN")
                                        : qEnvironmentVariable("DESKTOP_STARTUP_ID");

    // The notch panels need X11 window stacking: run through XWayland on a Wayland desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    // Read before the application object exists: its session support takes the session manager's id out
    // of the environment.
    lumrik::LaunchReasons::setCurrent(lumrik::LaunchReasons::readOwn());
    QApplication app(argc, argv);
    // Owns the program's process-wide instances from here: the windows first, then every service, last made
    // first, are destroyed as main() returns, while the application object still exists.
    lumrik::InstanceOwner instances;
    QApplication::setApplicationName(QStringLiteral("Lumrik"));
    QApplication::setApplicationVersion(QString::fromLatin1(lumrik::build::kVersion));
    // The installed desktop entry, which desktops match the windows and notifications with.
    QApplication::setDesktopFileName(lumrik::LaunchAtLogin::desktopId());
    QApplication::setQuitOnLastWindowClosed(false);
    lumrik::log::installMessageHandler();
    // Quiet unless something is wrong: Lumrik's debug lines (launch steps, bookkeeping) show with --verbose
    // or through QT_LOGGING_RULES, which is applied after these rules.
    if (!command.verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("com.quorvanta.app.*.debug=false"));
    lumrik::AppPaths::protectOwnFiles();
    lumrik::registerFeatures();
    // A restart in place reopens the settings window on the page it showed.
    const std::optional<lumrik::SettingsSection> settingsPage =
        lumrik::SettingsSections::fromRawValue(command.settingsPage);

    // One copy per user session: a later start hands its arguments to the running copy and ends, before
    // it builds any window or tray icon.
    lumrik::DBusSingleInstance instance(lumrik::SystemClock::shared());
    switch (instance.claim(command.handOverArguments(), activationToken)) {
    case lumrik::SingleInstance::Claim::HandedOver:
        return 0;
    case lumrik::SingleInstance::Claim::Unanswered:
        return 1;
    case lumrik::SingleInstance::Claim::Owned:
    case lumrik::SingleInstance::Claim::Unchecked:
        break;
    }
    // Nothing runs that could quit.
    if (command.action == Action::Quit) {
        print(stdout, noneRuns() + QLatin1Char('\n'));
        return 0;
    }

    // A session bus that restarts, or none answering yet as the program starts (it started over too soon
    // after a bus came back, or before the session's bus): the program starts over on the bus that answers,
    // as a restart in place does.
    lumrik::SessionBusWatch sessionBus(lumrik::TimerScheduler::shared());
    bool busBack = false;
    QObject::connect(&sessionBus, &lumrik::SessionBusWatch::lost, &app, [&sessionBus] {
        if (sessionBus.socketPath().isEmpty())
            QCoreApplication::quit();
    });
    QObject::connect(&sessionBus, &lumrik::SessionBusWatch::back, &app, [&busBack] {
        busBack = true;
        QCoreApplication::quit();
    });
    sessionBus.start(instance.isOnTheBus());

    // Folders an earlier run left behind (it was killed or crashed) go, off the GUI thread.
    QThreadPool::globalInstance()->start([] {
        if (const int removed = lumrik::removeTrayLeftovers())
            qCDebug(lumrik::log::app) << "Removed" << removed << "folders left by an earlier run";
    });

    lumrik::QuietUrlOpener urls;
    urls.install();
    lumrik::AppLanguageSettings::installTranslator(app, lumrik::UserDefaults::standard());
    lumrik::AppLanguageSettings::applyNumberLocale();

    lumrik::UnixSignals signals_;
    QObject::connect(&signals_, &lumrik::UnixSignals::quitRequested, &app, &QCoreApplication::quit);

    auto& delegate = lumrik::AppDelegate::shared();
    lumrik::installMainMenu();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     [&delegate] { delegate.willTerminate(); });

    QObject::connect(&instance, &lumrik::SingleInstance::launchedAgain, &delegate,
                     &lumrik::AppDelegate::launchedAgain);

    const QList<QUrl> given = lumrik::AppDelegate::urlsFromArguments(command.addresses);
    QTimer::singleShot(0, &delegate, [&delegate, given, settingsPage, action = command.action] {
        delegate.launch();
        // The program's icon, for every window made from here on: the notch panels the launch made carry
        // none, and a window is given the application's icon as it is made (every size of it read then).
        QApplication::setWindowIcon(lumrik::BrandAssets::windowIcon());
        if (!given.isEmpty())
            delegate.openURLs(given);
        if (settingsPage) {
            lumrik::SettingsRouter::shared().setPendingSection(settingsPage);
            delegate.showSettingsWindow();
        } else if (action == Action::Settings) {
            delegate.showSettingsWindow();
        }
        // The notch asked for on the command line opens once the panels are there; the other shortcuts'
        // requests are carried out once their features run.
        if (lumrik::CommandLine::isShortcutPress(action))
            delegate.runCommand(action);
    });

    // The settings window's page as Restart Now finds it (quitting closes the windows).
    QString pageToReopen;
    lumrik::AppLanguageSettings::setBeforeRestart([&pageToReopen] {
        if (lumrik::SettingsWindow::hasShared() && lumrik::SettingsWindow::shared().isVisible())
            pageToReopen = lumrik::SettingsSections::rawValue(lumrik::SettingsRouter::shared().lastSection());
    });

    QApplication::exec();
    // Fetches still waiting for an answer are ended here, while the services they belong to still exist.
    lumrik::endDetachedTasks();
    if (lumrik::AppLanguageSettings::restartRequested() || busBack) {
        delegate.handOverForRestart();
        restartInPlace(lumrik::CommandLine::restartArguments(startArguments), pageToReopen, instance);
    }
    return 0;
}
