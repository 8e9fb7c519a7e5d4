// Start-up: from the project description to a shown window and a running message loop.
#include "Start.h"

#include "Fonts.h"
#include "resources/ApplicationIcon.h"
#include "resources/ExecutableResources.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace rt {

void prepareApplication(const ProjectDescription& project)
{
    QApplication::setApplicationName(QString::fromUtf8(project.name));
    // One look on every desktop, so that the window is laid out the same wherever it opens.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutes();
}

std::unique_ptr<Form> loadWindow(const WindowEntry& entry, std::string& error)
{
    if (!entry.description) {
        error = "the window has no stored description";
        return nullptr;
    }
    DescriptionResult read = readDescription(std::span(entry.description, entry.descriptionSize));
    if (!read) {
        error = "stored description: " + read.error;
        return nullptr;
    }
    if (read.description->windowId != entry.id) {
        error = "stored description: its window identifier is not the one the program names";
        return nullptr;
    }
    std::unique_ptr<Form> form = Form::build(*read.description, entry.methods, entry.eventTables, error);
    if (!form)
        error = "stored description: " + error;
    return form;
}

namespace {

// The whole run, with the application object scoped so that it is gone before the process ends.
int run(const ProjectDescription& project)
{
    // Qt gets no arguments of ours: the program reads no command line, and Qt's own options
    // (-platform, -reverse, ...) must not change the window either.
    int argc = 1;
    char name[] = "zorelin";
    char* argv[] = { name, nullptr };
    QApplication application(argc, argv);
    prepareApplication(project);
    // The window stores no icon of its own; it shows the application icon the executable carries.
    QApplication::setWindowIcon(resources::applicationIcon(resources::executableResources()));

    std::string error;
    std::unique_ptr<Form> window;
    if (project.startupProcedure || project.windows.empty())
        error = "the project names no start-up window";
    else
        window = loadWindow(project.windows.front(), error);
    if (!window) {
        std::fprintf(stderr, "%s: %s\n", project.name, error.c_str());
        QMessageBox::critical(nullptr, QString::fromUtf8(project.productName), QString::fromStdString(error));
        return EXIT_FAILURE;
    }
    window->show();
    return QApplication::exec();
}

}

void start(const ProjectDescription& project)
{
    std::exit(run(project));
}

}
