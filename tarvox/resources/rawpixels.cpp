// Writes a picture's pixels as Qt's own readers decode them, in the form the Tarvox window
// shows without decoding anything: rows of RGB888 pixels (red, green, blue), top row first,
// no padding and no header.
//   rawpixels PICTURE OUTPUT
#include <QCoreApplication>
#include <QSaveFile>
#include <QImage>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 3) {
        errors << "usage: rawpixels PICTURE OUTPUT\n";
        return 2;
    }
    QImage picture(arguments[1]);
    if (picture.isNull()) {
        errors << "rawpixels: cannot read " << arguments[1] << '\n';
        return 1;
    }
    picture.convertTo(QImage::Format_RGB888);
    QSaveFile output(arguments[2]);
    if (!output.open(QIODevice::WriteOnly)) {
        errors << "rawpixels: cannot write " << arguments[2] << '\n';
        return 1;
    }
    const qint64 rowBytes = qint64(picture.width()) * 3;
    for (int y = 0; y < picture.height(); ++y) {
        if (output.write(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes) != rowBytes) {
            errors << "rawpixels: cannot write " << arguments[2] << '\n';
            return 1;
        }
    }
    return output.commit() ? 0 : 1;
}
