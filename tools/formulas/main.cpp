// Draws the four formula pictures and writes them as JPEG files into the folder given.
#include "FormulaLayout.h"
#include "FormulaPainter.h"
#include "JpegWriter.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    // Fonts need a platform plugin, but drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: formulas OUTDIR\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "formulas: cannot create %s\n", argv[1]);
        return 1;
    }

    try {
        const formulas::FormulaPainter painter;
        for (const formulas::Picture& picture : formulas::pictures) {
            const std::string path = QDir(outDir).filePath(
                QString::fromUtf8(picture.file.data(), qsizetype(picture.file.size()))).toStdString();
            formulas::writeJpeg(painter.paint(picture), path);
            std::printf("%s\n", path.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "formulas: %s\n", e.what());
        return 1;
    }
    return 0;
}
