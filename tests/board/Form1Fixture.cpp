// Form1 for tests, loaded through the runtime from the description embedded in the program.
#include "Form1Fixture.h"

#include "Project.h"
#include "Start.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace test {

std::unique_ptr<rt::Form> openForm1()
{
    std::string error;
    // A failed load is recorded, but the null form is still returned, so callers ASSERT on it.
    std::unique_ptr<rt::Form> form = rt::loadWindow(app::project.windows.front(), error);
    EXPECT_TRUE(form) << error;
    return form;
}

ErrorRecorder::ErrorRecorder()
    : previous_(rt::setErrorReporter([this](const rt::RunTimeError& e) { errors.push_back(e); }))
{
}

ErrorRecorder::~ErrorRecorder()
{
    rt::setErrorReporter(previous_);
}

bool isShown(rt::Form& form, const QString& name)
{
    rt::Control* control = form.find(name);
    EXPECT_TRUE(control) << name.toStdString();
    // isHidden reads the widget's own flag, so it works before the form is ever shown.
    return control && !control->widget()->isHidden();
}

}
