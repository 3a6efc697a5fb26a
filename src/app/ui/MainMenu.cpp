#include "app/ui/MainMenu.h"

#include "common/AppNotifications.h"
#include "platform/NotificationCenter.h"
#include "settings/SettingsRouter.h"

#include <QApplication>
#include <QMenuBar>
#include <QMetaMethod>

namespace lumrik {

void installMainMenu()
{}

bool sendEditCommand(QWidget* target, const char* command)
{
    if (!target)
        return false;
    const QByteArray signature = QByteArray(command) + "()";
    if (target->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(target, command);
}

QMenuBar* makeMainMenuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    const auto tr = [](const char* text) { return QApplication::translate("MainMenu", text); };

    QMenu* app = bar->addMenu(tr("Lumrik"));
    app->addAction(tr("About Lumrik"), window, [] {
        SettingsRouter::shared().setPendingSection(SettingsSection::About);
        NotificationCenter::defaultCenter().post(AppNotifications::openSettings());
    });
    app->addSeparator();
    app->addAction(tr("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), window,
                   [] { NotificationCenter::defaultCenter().post(AppNotifications::openSettings()); });
    app->addSeparator();
    app->addAction(tr("Hide Lumrik"), QKeySequence(Qt::CTRL | Qt::Key_H), window,
                   [window] { window->showMinimized(); });
    app->addSeparator();
    app->addAction(tr("Quit Lumrik"), QKeySequence(Qt::CTRL | Qt::Key_Q), qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);

    QMenu* edit = bar->addMenu(tr("Edit"));
    const auto editItem = [edit](const QString& title, const QKeySequence& key, const char* command) {
        edit->addAction(title, key, edit,
                        [command] { sendEditCommand(QApplication::focusWidget(), command); });
    };
    editItem(tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), "undo");
    editItem(tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "redo");
    edit->addSeparator();
    editItem(tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), "cut");
    editItem(tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), "copy");
    editItem(tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), "paste");
    editItem(tr("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A), "selectAll");

    QMenu* windows = bar->addMenu(tr("Window"));
    windows->addAction(tr("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M), window,
                       [window] { window->showMinimized(); });
    windows->addAction(tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), window,
                       [window] { window->close(); });
    return bar;
}

} // namespace lumrik
