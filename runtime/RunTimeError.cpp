// Raising, unwinding and reporting run-time errors.
#include "RunTimeError.h"

#include "Control.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace rt {
namespace {

// Thrown between HresultCheckObj and the frame that catches it; never leaves ExceptHandler.
struct Raised {
    // Raised has no std::exception base, so a catch of std::exception lets it pass on to
    // ExceptHandler.
    RunTimeError error;
};

// The message always goes to stderr. A message box is shown only when the application is a
// QApplication, not a bare QCoreApplication.
void showInMessageBox(const RunTimeError& error)
{
    const QString text = QString::fromStdString(error.message());
    std::fprintf(stderr, "%s\n", error.message().c_str());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
}

// A function-local static, created on first use with the message-box reporter.
ErrorReporter& reporter()
{
    static ErrorReporter current = showInMessageBox;
    return current;
}

}

const char* interfaceName(Interface iface)
{
    return iface == Interface::Label ? "Label" : "Image";
}

const char* memberName(Member member)
{
    return member == Member::VisibleRead ? "Visible read" : "Visible write";
}

std::string RunTimeError::message() const
{
    char code[16];
    // The status is printed as eight hex digits of its unsigned value; for example, -1 prints as
    // 0xFFFFFFFF.
    std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(status));
    std::string text = "Run-time error " + std::string(code) + ": ";
    // A failed member call names its member, control and interface; any other error uses its
    // detail text.
    if (iface && member)
        text += std::string(memberName(*member)) + " failed on " + controlName + " (" + interfaceName(*iface) + ")";
    else
        text += detail;
    return text;
}

// Always throws. The control's name is copied now, so the message does not depend on the control
// later.
void HresultCheckObj(int32_t status, const Control* control, Interface iface, Member member)
{
    throw Raised { RunTimeError { status, control, control ? control->name() : std::string(), iface, member, {} } };
}

void raiseRunTimeError(int32_t status, std::string detail)
{
    throw Raised { RunTimeError { status, nullptr, {}, {}, {}, std::move(detail) } };
}

// Only Raised is caught here. The body's result is returned on success; otherwise the raised
// status is returned.
int32_t ExceptHandler(const FrameRecord& frame, const std::function<int32_t()>& body)
{
    int32_t result;
    try {
        result = body();
    } catch (const Raised& raised) {
        // The frame's cleanup and exit both run before the report, so they are done before a
        // reporter (such as a modal message box) runs.
        frame.cleanup();
        frame.exit();
        reportRunTimeError(raised.error);
        return raised.error.status;
    }
    frame.exit();
    return result;
}

ErrorReporter setErrorReporter(ErrorReporter next)
{
    ErrorReporter previous = std::move(reporter());
    // An empty reporter restores the message-box default. The previous reporter is returned so
    // that the caller can put it back.
    reporter() = next ? std::move(next) : ErrorReporter(showInMessageBox);
    return previous;
}

void reportRunTimeError(const RunTimeError& error)
{
    reporter()(error);
}

}
