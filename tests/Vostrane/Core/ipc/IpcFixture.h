#pragma once

// Shared-memory tests run in parallel with other test programs: each test
// takes a name of its own (an upper-case letter and three random
// characters), and runs the other side in a child process made by fork.
// A child never returns into the test framework: it ends with _exit and its
// status says what it saw.

#include "Vostrane/Core/ipc/CSharedMemory.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class IpcFixture : public ::testing::Test
{
protected:
    static std::string UniqueName()
    {
        static const char kChars[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
        std::random_device device;
        std::uniform_int_distribution<int> pick(0, sizeof kChars - 2);
        std::string name = "Q";
        for (int i = 0; i < 3; ++i)
            name += kChars[pick(device)];
        return name;
    }

    // Runs `child` in a child process; answers its exit status (or -1 when
    // it did not exit).
    static pid_t Spawn(const std::function<int()>& child)
    {
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            int status = 99;
            try
            {
                status = child();
            }
            catch (...)
            {
                status = 98;
            }
            ::_exit(status);
        }
        return pid;
    }
    static int Wait(pid_t pid)
    {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
    static int RunInChild(const std::function<int()>& child) { return Wait(Spawn(child)); }

    // The mode bits of a POSIX shared memory object, or -1 when there is none.
    static int ModeOf(const std::string& systemName)
    {
        struct stat info = {};
        if (::stat(("/dev/shm" + systemName).c_str(), &info) != 0)
            return -1;
        return static_cast<int>(info.st_mode & 07777);
    }

    const std::string fName = UniqueName();
};

// A one-byte message channel between parent and child.
class CPipe
{
public:
    CPipe()
    {
        if (::pipe(fEnds) != 0)
            fEnds[0] = fEnds[1] = -1;
    }
    ~CPipe()
    {
        ::close(fEnds[0]);
        ::close(fEnds[1]);
    }
    void Send(char c) { (void)!::write(fEnds[1], &c, 1); }
    char Receive()
    {
        char c = 0;
        return ::read(fEnds[0], &c, 1) == 1 ? c : '\0';
    }

private:
    int fEnds[2];
};
