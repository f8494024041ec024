#pragma once

// While it lives, a program that waits in the open of a named pipe is let
// go once kAtOnce is over: the pipe is opened for writing and closed again,
// over and over, so that each such open returns (the reader then finds the
// pipe empty) and a test goes on to fail on the time the open took instead
// of hanging. Before kAtOnce it does nothing.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace NSTestSupport
{

class CPipeRelease
{
public:
    // How long an open that should never wait may take at most.
    static constexpr std::chrono::seconds kAtOnce{1};

    explicit CPipeRelease(std::string path) : fPath(std::move(path)), fThread([this] { Run(); })
    {
    }
    ~CPipeRelease()
    {
        {
            std::lock_guard<std::mutex> lock(fMutex);
            fDone = true;
        }
        fWake.notify_all();
        fThread.join();
    }
    CPipeRelease(CPipeRelease const&) = delete;
    CPipeRelease& operator=(CPipeRelease const&) = delete;

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(fMutex);
        if (fWake.wait_until(lock, std::chrono::steady_clock::now() + kAtOnce,
                             [this] { return fDone; }))
            return;
        while (!fWake.wait_for(lock, std::chrono::milliseconds(10), [this] { return fDone; }))
        {
            // Succeeds only while a reader holds the pipe open.
            const int writer = ::open(fPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        }
    }

    std::string fPath;
    std::mutex fMutex;
    std::condition_variable fWake;
    bool fDone = false;
    // Last: it starts once the rest is made.
    std::thread fThread;
};

} // namespace NSTestSupport
