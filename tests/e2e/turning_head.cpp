// Makes the pictures of a head turning in a circle for the face-enrolment journey: the portrait given, seen
// through one perspective a line of the table (the eight offsets of its corners, in fractions of its sides),
// each drawn into a 640 x 480 frame and saved as frame_NN.png in the folder given.
//   lumrik_e2e_turning_head PORTRAIT TABLE FOLDER
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PORTRAIT TABLE FOLDER\n", argv[0]);
        return 2;
    }
    const QImage face(QString::fromLocal8Bit(argv[1]));
    QFile table(QString::fromLocal8Bit(argv[2]));
    if (face.isNull() || !table.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    const double w = face.width();
    const double h = face.height();
    int index = 0;
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        if (fields.size() < 8 || fields.front().startsWith('#'))
            continue;
        double o[8];
        for (int i = 0; i < 8; ++i)
            o[i] = fields[i].toDouble();
        const QPolygonF from{{0, 0}, {w, 0}, {w, h}, {0, h}};
        const QPolygonF to{{o[0] * w, o[1] * h},
                           {w + o[2] * w, o[3] * h},
                           {w + o[4] * w, h + o[5] * h},
                           {o[6] * w, h + o[7] * h}};
        QTransform turn;
        if (!QTransform::quadToQuad(from, to, turn))
            return 1;
        QImage frame(640, 480, QImage::Format_RGB32);
        frame.fill(QColor(60, 60, 60));
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double scale = 440.0 / h;
        painter.translate(320 - w * scale / 2, 20);
        painter.scale(scale, scale);
        painter.setTransform(turn, true);
        painter.drawImage(0, 0, face);
        painter.end();
        const QString name = QStringLiteral("%1/frame_%2.png")
                                 .arg(QString::fromLocal8Bit(argv[3]))
                                 .arg(index++, 2, 10, QLatin1Char('0'));
        if (!frame.save(name))
            return 1;
    }
    return index > 0 ? 0 : 1;
}
