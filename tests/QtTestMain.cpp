// The test runner for tests that need widgets: one QApplication prepared as the program prepares it.
#include "ProjectDescription.h"
#include "Start.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Headless unless a test run asks for a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const rt::ProjectDescription project { .name = "zorelin-tests", .productName = "zorelin-tests", .helpFile = nullptr,
        .startupProcedure = nullptr, .threads = 1, .windows = {} };
    rt::prepareApplication(project);
    return RUN_ALL_TESTS();
}
