// A window for the journeys that drops files: pressed, it starts a drag of the file named on the command line
// (its path), which the pointer then carries wherever the journey moves it.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QWidget>

namespace {
class DragSource : public QWidget {
public:
    explicit DragSource(QUrl file) : m_file(std::move(file)) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 120, 220)); }
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setUrls({m_file});
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

private:
    QUrl m_file;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    DragSource source(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    source.setWindowTitle(QStringLiteral("Lumrik drag source"));
    source.setGeometry(200, 600, 200, 200);
    source.show();
    return app.exec();
}
