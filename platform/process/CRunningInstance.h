#pragma once

#include "platform/process/SAppleEvent.h"

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace NSPlatform
{

// One running instance of a program per user and key (for the editor: its
// preferences folder and the display): a later start hands its request (the
// documents it was asked to open, or its plain start) to the running
// instance and ends.
//
// The hand-over point is a Unix socket in the user's runtime folder
// ($XDG_RUNTIME_DIR; where that is unset or unsafe, a folder of the user's
// own, mode 0700, in the temporary folder), named after the program and a
// hash of the key, beside a lock file that a start holds (flock) while it
// looks for a running instance and, finding none, takes its place. A socket
// that no process listens on any more (its instance crashed) is detected by
// the refused connection and replaced. Both ends check that the peer is a
// process of the same user (SO_PEERCRED); every length read from a peer is
// bounded before it is used.
//
// The running instance answers on a thread of its own, which keeps each
// request for the main thread (`TakeRequests`, from idle) and confirms it to
// the sender at once: a start that hands over ends without waiting for the
// running instance to be idle. The hand-over point lives as long as the
// running instance's object: a process that has ended, however, refuses
// every connection.
class CRunningInstance
{
public:
    // What `Claim` did.
    enum class EClaim
    {
        // This process is the running instance now.
        kRunning,
        // A running instance took the request: this start should end.
        kHandedOver,
        // Neither (no safe folder, or a running instance that did not answer
        // in time): the program runs on its own, without a hand-over point.
        kAlone
    };

    // The longest request accepted, in bytes, and its most items.
    static constexpr std::size_t kMaxRequestBytes = 1 << 20;
    static constexpr std::uint32_t kMaxItems = 4096;

    ~CRunningInstance();
    CRunningInstance(const CRunningInstance&) = delete;
    CRunningInstance& operator=(const CRunningInstance&) = delete;

    // Hands `request` to the running instance of `program` for `key`, or
    // becomes that instance (`instance` is then set). Blocks for a few
    // seconds at most. Never throws.
    static EClaim Claim(const std::string& program, const std::string& key,
                        const SAppleEvent& request, std::unique_ptr<CRunningInstance>& instance);

    // Main thread: the requests handed over since the last call, oldest
    // first.
    std::vector<SAppleEvent> TakeRequests();

    // The folder of the hand-over points; empty when no safe one can be had.
    static std::string Folder();
    // The wire form of a request (leading bytes, the length of the rest,
    // the request), and back; nothing for bytes that are no whole request
    // within the bounds above.
    static std::vector<std::uint8_t> Encode(const SAppleEvent& request);
    static std::optional<SAppleEvent> Decode(const std::vector<std::uint8_t>& bytes);

private:
    CRunningInstance(int listener, std::string path, ino_t inode, std::string lockPath);

    // The answering thread: accepts one sender at a time until stopped.
    void Serve();
    void Answer(int connection);

    int fListener;
    std::string fPath;
    // The socket file this instance made: it removes only that one.
    ino_t fInode;
    std::string fLockPath;
    // Written to wake and stop the thread.
    int fStopPipe[2] = {-1, -1};

    std::mutex fMutex;
    // Requests waiting for the main thread, oldest first.
    std::deque<SAppleEvent> fWaiting;
    std::thread fThread;
};

} // namespace NSPlatform
