// A window for the journeys that drop files: pressed, it starts a drag of the file named on the command line
// (its path), which the pointer then carries wherever the journey moves it.
#include "support/FileDragSource.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    lumrik::test::FileDragSource source(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    source.setWindowTitle(QStringLiteral("Lumrik drag source"));
    source.setGeometry(200, 600, 200, 200);
    source.show();
    return app.exec();
}
