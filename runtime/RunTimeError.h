// The runtime's run-time error: how a failed property call leaves a handler and reaches the user.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace rt {

class Control;

enum class Interface { Label, Image };
enum class Member { VisibleRead, VisibleWrite };

const char* interfaceName(Interface iface);
const char* memberName(Member member);

struct RunTimeError {
    int32_t status = 0;
    const Control* control = nullptr;
    std::string controlName;
    std::optional<Interface> iface;
    std::optional<Member> member;
    std::string detail;  // for errors raised without a failed property call

    std::string message() const;
};

// Raises the run-time error for a failed property call; the caller's code after it is its success path.
[[noreturn]] void HresultCheckObj(int32_t status, const Control* control, Interface iface, Member member);

// Raises a run-time error that did not come from a property call (a missing control, say).
[[noreturn]] void raiseRunTimeError(int32_t status, std::string detail);

// A handler's frame: what runs when an error is raised inside it, and how it leaves.
struct FrameRecord {
    std::function<void()> cleanup;
    std::function<void()> exit;
};

// Runs `body` as a handler's frame. On a normal run the exit runs and body's result is returned.
// On a run-time error the clean-up runs, then the exit, the error goes to the runtime's reporter,
// and the failed status is returned: the handler never reports success after a failure.
int32_t ExceptHandler(const FrameRecord& frame, const std::function<int32_t()>& body);

// Where run-time errors go. The program's default shows them in a modal message box and goes on;
// tests install a recorder. Returns the previous reporter.
using ErrorReporter = std::function<void(const RunTimeError&)>;
ErrorReporter setErrorReporter(ErrorReporter reporter);
void reportRunTimeError(const RunTimeError& error);

// The status of a failed call that names nothing more specific.
constexpr int32_t statusFail = static_cast<int32_t>(0x80004005);
constexpr int32_t statusInvalidArgument = static_cast<int32_t>(0x80070057);

}
