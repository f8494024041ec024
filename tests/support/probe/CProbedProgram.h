#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The program a probe starts and ends: starting it with its environment,
// watching whether it still runs, reading what it wrote to its standard
// output, ending it with SIGTERM and saying the probe's verdict. Messages go
// to standard error (failures) or standard output (success), led by the
// probe's name. One program per object; the object owns the child process
// and kills and reaps one still running when it goes.
class CProbedProgram
{
public:
    using Clock = std::chrono::steady_clock;

    // How often a probe looks again while it waits.
    static constexpr auto kPollInterval = std::chrono::milliseconds(50);

    // probe names the probe and program the program, in messages.
    CProbedProgram(std::string probe, std::string program);
    ~CProbedProgram();
    CProbedProgram(const CProbedProgram&) = delete;
    CProbedProgram& operator=(const CProbedProgram&) = delete;

    // Starts the executable at path with the arguments (none by default)
    // and this process's environment, where each setting ("NAME=value")
    // replaces any variable of its name. With captureOutput its standard
    // output goes to a pipe that ReadOutput reads. False, after saying so,
    // when it cannot start.
    bool Start(const char* path, const std::vector<std::string>& settings = {},
               bool captureOutput = false, const std::vector<std::string>& arguments = {});

    enum class EPoll
    {
        kDone,
        kEnded,
        kTimedOut
    };

    // Calls attempt, given the deadline, every poll interval until it
    // returns true (kDone), the program has ended (kEnded; it is reaped) or
    // the timeout has passed (kTimedOut).
    EPoll PollWhileRunning(Clock::duration timeout,
                           const std::function<bool(Clock::time_point deadline)>& attempt);

    // Whether an attempt that found the problem should wait for the next
    // one: a problem remains and another poll still fits before the deadline.
    static bool LooksAgain(const std::string& problem, Clock::time_point deadline)
    {
        return !problem.empty() && Clock::now() + kPollInterval < deadline;
    }

    // Sends SIGTERM and waits, bounded, for the program to end (it is killed
    // when it does not), then gives the verdict: the first of the program
    // not ending on SIGTERM, the problem, what afterEnd finds wrong (it runs
    // once the program has ended) and an unclean exit; otherwise success.
    // Returns the probe's exit status: 0 on success, 1 on failure.
    int Finish(const std::string& problem, const std::string& success,
               const std::function<std::string()>& afterEnd = {});

    // The exit status of a program seen to end by a poll or by Finish (its
    // exit code, or 128 plus the signal that ended it); -1 before.
    int ExitStatus() const { return fExitStatus; }

    // Says the problem and returns the probe's failure status (1).
    int Fail(const std::string& problem) const;

    // With `on`, a program that the probe gives up on is looked into before
    // it is ended: when Finish is given a problem, or when the object goes
    // with the program still running, every thread's stack is written to
    // standard error (RecordStacks), so that a program that did not come
    // where the probe waited says where it stood. Off by default: a probe
    // that ends its program by dropping it on success waits for no debugger.
    void SetStacksWhenGivenUp(bool on) { fStacksWhenGivenUp = on; }
    // Writes every thread's stack of the running program to standard error,
    // read by gdb in batch mode (bounded in time); says so when it cannot.
    void RecordStacks() const;

    // Everything the program wrote to its standard output, once it has
    // ended; empty when the output was not captured.
    std::string ReadOutput();

private:
    std::string fProbe;
    std::string fProgram;
    pid_t fPid = 0;
    bool fRunning = false;
    int fOutput = -1;
    bool fStacksWhenGivenUp = false;
    int fExitStatus = -1;
    void NoteExit(int status);
};
