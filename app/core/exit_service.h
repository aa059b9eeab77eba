#pragma once
// Ending the program with an exit code, behind an interface so that tests can record
// the exit instead of ending the test binary.

namespace corvanta::app {

/// UI thread.
class ExitService {
public:
    virtual ~ExitService() = default;
    /// Ends the program with `code` once the event loop is back.
    virtual void exit(int code) = 0;
};

/// The application's own exit: `QCoreApplication::exit`.
class ApplicationExit final : public ExitService {
public:
    void exit(int code) override;
};

}  // namespace corvanta::app
