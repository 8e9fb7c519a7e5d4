// A bare Qt program with Form1's widgets made from constants and the same window icon: the baseline for
// start-up time and memory.
#include "PlainBoard.h"
#include "Start.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The program's style and font substitutes, so that both load and draw the same things.
    rt::prepareApplication({ .name = "bare-window", .productName = "bare-window", .helpFile = nullptr,
        .startupProcedure = nullptr, .threads = 1, .windows = {} });
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorelin.ico")));
    const std::unique_ptr<QWidget> window = bench::buildPlainBoard(board::form1Layout(bench::formulaPictures()));
    window->show();
    return QApplication::exec();
}
