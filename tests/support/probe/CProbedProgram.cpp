/*
 * Runs one child process for a probe, from posix_spawn to a printed verdict. Start fills fPid and
 * sets fRunning; PollWhileRunning and Finish collect the exit with waitpid and clear fRunning
 * again. That flag tells the rest whether fPid still names a child: the destructor kills and reaps
 * only while it is set, and RecordStacks does nothing without it. Captured output comes through a
 * pipe whose read end stays in fOutput until ReadOutput or the destructor closes it.
 */
#include "tests/support/probe/CProbedProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

extern char** environ;

namespace
{

constexpr auto kExitTimeout = std::chrono::seconds(20);
// How long gdb may take to read every thread's stack of a sanitised
// program.
constexpr auto kStacksTimeout = std::chrono::seconds(120);

// This process's environment with the settings in place of the variables of
// their names.
std::vector<std::string> Environment(const std::vector<std::string>& settings)
{
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& setting : settings)
        {
            // Keeping the '=' compares whole names: the setting "HOME=/tmp" drops an inherited
            // "HOME=/root" but not "HOMEPAGE=x".
            const std::string name = setting.substr(0, setting.find('=')) + "=";
            replaced = replaced || entry.compare(0, name.size(), name) == 0;
        }
        if (!replaced)
            entries.push_back(entry);
    }
    entries.insert(entries.end(), settings.begin(), settings.end());
    return entries;
}

} // namespace

CProbedProgram::CProbedProgram(std::string probe, std::string program)
    : fProbe(std::move(probe)), fProgram(std::move(program))
{
}

CProbedProgram::~CProbedProgram()
{
    if (fRunning)
    {
        if (fStacksWhenGivenUp)
            RecordStacks();
        kill(fPid, SIGKILL);
        waitpid(fPid, nullptr, 0);
    }
    if (fOutput >= 0)
        close(fOutput);
}

bool CProbedProgram::Start(const char* path, const std::vector<std::string>& settings,
                           bool captureOutput, const std::vector<std::string>& arguments)
{
    // envp and childArgv point into the strings of their vectors, so each vector is complete
    // before its pointers are taken and lives until posix_spawn has returned.
    std::vector<std::string> environment = Environment(settings);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    int output[2] = {-1, -1};
    if (captureOutput && pipe(output) != 0)
    {
        Fail("no pipe");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput)
    {
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
    }
    std::vector<std::string> argumentTexts{path};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> childArgv;
    for (std::string& argument : argumentTexts)
        childArgv.push_back(argument.data());
    childArgv.push_back(nullptr);
    const int spawned = posix_spawn(&fPid, path, &actions, nullptr, childArgv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (captureOutput)
    {
        // Without this the pipe would keep a writer in this process, and ReadOutput would never
        // reach the end of the data.
        close(output[1]);
        fOutput = output[0];
    }
    if (spawned != 0)
    {
        Fail(std::string("cannot start ") + path);
        return false;
    }
    fRunning = true;
    return true;
}

CProbedProgram::EPoll
CProbedProgram::PollWhileRunning(Clock::duration timeout,
                                 const std::function<bool(Clock::time_point deadline)>& attempt)
{
    // A program already seen to end stays ended: its process is gone.
    if (!fRunning)
        return EPoll::kEnded;
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline)
    {
        int status = 0;
        // Looked at before the attempt, so that no attempt is made on a program already found to
        // have ended. WNOHANG keeps the wait from blocking while it still runs.
        if (waitpid(fPid, &status, WNOHANG) == fPid)
        {
            fRunning = false;
            NoteExit(status);
            return EPoll::kEnded;
        }
        if (attempt(deadline))
            return EPoll::kDone;
        std::this_thread::sleep_for(kPollInterval);
    }
    return EPoll::kTimedOut;
}

int CProbedProgram::Finish(const std::string& problem, const std::string& success,
                           const std::function<std::string()>& afterEnd)
{
    // The stacks are taken before SIGTERM, which would move the program away from where it stood.
    if (fStacksWhenGivenUp && !problem.empty())
        RecordStacks();
    kill(fPid, SIGTERM);
    const auto deadline = Clock::now() + kExitTimeout;
    std::optional<int> status;
    while (Clock::now() < deadline)
    {
        int s = 0;
        if (waitpid(fPid, &s, WNOHANG) == fPid)
        {
            status = s;
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!status)
    {
        // NoteExit is not called on this path, so a forced end leaves ExitStatus at -1.
        kill(fPid, SIGKILL);
        waitpid(fPid, nullptr, 0);
        fRunning = false;
        return Fail(fProgram + " did not end on SIGTERM" + (problem.empty() ? "" : "; ") + problem);
    }
    fRunning = false;
    NoteExit(*status);
    if (!problem.empty())
        return Fail(problem);
    // Reached only without an earlier problem and with the program reaped, so afterEnd can look at
    // what it left behind.
    if (afterEnd)
    {
        if (const std::string found = afterEnd(); !found.empty())
            return Fail(found);
    }
    // A program that SIGTERM ends by its default action fails here too, since WIFEXITED is then
    // false: it has to handle the signal and exit with 0. The message shows the raw wait status,
    // so on Linux exit code 1 reads as 256.
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
        return Fail(fProgram + " did not end cleanly (status " + std::to_string(*status) + ")");
    std::printf("%s: %s\n", fProbe.c_str(), success.c_str());
    return 0;
}

void CProbedProgram::NoteExit(int status)
{
    // A program that exited with 3 gives 3; one ended by SIGTERM (15) gives 128 + 15 = 143.
    fExitStatus = WIFEXITED(status)     ? WEXITSTATUS(status)
                  : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                        : -1;
}

void CProbedProgram::RecordStacks() const
{
    if (!fRunning)
        return;
    const std::string pid = std::to_string(fPid);
    std::fprintf(stderr, "%s: the stacks of %s (process %s) as the probe gives up on it:\n",
                 fProbe.c_str(), fProgram.c_str(), pid.c_str());
    // Puts the heading ahead of what gdb writes to the same descriptor.
    std::fflush(stderr);
    std::vector<std::string> texts{
        "gdb", "--batch", "-nx", "-p", pid, "-ex", "info threads", "-ex", "thread apply all bt"};
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // gdb gets an empty input, so it cannot wait on the terminal, and its output goes to standard
    // error, which leaves standard output to the success message.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t debugger = 0;
    const int spawned = posix_spawnp(&debugger, "gdb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
    {
        // The returned 1 is dropped: a missing gdb leaves the probe's verdict as it was.
        Fail("no stacks: gdb could not be started");
        return;
    }
    // A debugger that does not come back in time is ended: the probe's
    // verdict must not wait on it.
    const auto deadline = Clock::now() + kStacksTimeout;
    while (Clock::now() < deadline)
    {
        if (waitpid(debugger, nullptr, WNOHANG) == debugger)
            return;
        std::this_thread::sleep_for(kPollInterval);
    }
    kill(debugger, SIGKILL);
    waitpid(debugger, nullptr, 0);
    Fail("no stacks: gdb did not finish in time");
}

int CProbedProgram::Fail(const std::string& problem) const
{
    std::fprintf(stderr, "%s: %s\n", fProbe.c_str(), problem.c_str());
    return 1;
}

std::string CProbedProgram::ReadOutput()
{
    std::string said;
    if (fOutput < 0)
        return said;
    char buffer[256];
    // Ends on 0, when every writer has closed the pipe, or on an error; what was read until then
    // is returned.
    for (ssize_t n = 0; (n = read(fOutput, buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(fOutput);
    // A second call then returns an empty text, and the destructor does not close the descriptor
    // again.
    fOutput = -1;
    return said;
}
