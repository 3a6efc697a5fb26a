// Another program's window for the journeys: a grey square at the given place that takes file drops with
// Copy and prints, for each dropped file, "dropped PATH LINKS" (its number of hard links) once the drop is
// in. It prints "ready" once shown and "over" once a drag it would take moves over it.
//   drop_target X Y
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <sys/stat.h>

namespace {
class DropTarget : public QWidget {
public:
    DropTarget()
    {
        setWindowTitle(QStringLiteral("drop-target"));
        setFixedSize(160, 160);
        setStyleSheet(QStringLiteral("background: #505050"));
        setAcceptDrops(true);
    }

protected:
    void showEvent(QShowEvent*) override
    {
        std::puts("ready");
        std::fflush(stdout);
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasUrls() && (event->possibleActions() & Qt::CopyAction)) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        if (!m_over) {
            m_over = true;
            std::puts("over");
            std::fflush(stdout);
        }
    }
    void dropEvent(QDropEvent* event) override
    {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        for (const QUrl& url : event->mimeData()->urls()) {
            struct stat info {};
            const QByteArray path = QFile::encodeName(url.toLocalFile());
            const long links = ::stat(path.constData(), &info) == 0 ? static_cast<long>(info.st_nlink) : 0;
            std::printf("dropped %s %ld\n", path.constData(), links);
        }
        std::fflush(stdout);
        m_over = false;
    }

private:
    bool m_over = false;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: drop_target X Y\n", stderr);
        return 2;
    }
    DropTarget target;
    target.move(QString::fromLatin1(argv[1]).toInt(), QString::fromLatin1(argv[2]).toInt());
    target.show();
    return QApplication::exec();
}
