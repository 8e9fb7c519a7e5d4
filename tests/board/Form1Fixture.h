// Opens Form1 for a test the way the program does, and records the run-time errors it raises.
#pragma once

#include "Control.h"
#include "Form.h"
#include "RunTimeError.h"

#include <QString>
#include <memory>
#include <vector>

namespace test {

// Form1 built from the program's own stored description, not yet shown.
std::unique_ptr<rt::Form> openForm1();

// While alive, run-time errors are recorded here instead of shown in a message box.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    std::vector<rt::RunTimeError> errors;

private:
    rt::ErrorReporter previous_;
};

bool isShown(rt::Form& form, const QString& name);

}
