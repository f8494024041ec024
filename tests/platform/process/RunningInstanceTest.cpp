/*
 * Checks how a second start of a program finds the instance already running and hands its request
 * over. The first tests cover the wire form alone, encoding events and refusing damaged bytes. The
 * others claim a key in a private runtime folder: the first claim becomes the running instance and
 * gets an object, a later claim with the same key delivers its event and gets none, and the
 * running one collects it with TakeRequests. The hand-over point is a socket file in that folder.
 */
#include "platform/process/CRunningInstance.h"

#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using NSPlatform::CRunningInstance;
using NSPlatform::SAEDesc;
using NSPlatform::SAppleEvent;
using EClaim = CRunningInstance::EClaim;

namespace
{

// Builds an open-documents event with one file item for each path. The item holds the bytes of the
// path without a terminating zero, so an empty path gives an item with no data.
SAppleEvent OpenDocuments(const std::vector<std::string>& paths)
{
    SAppleEvent e{NSPlatform::kAECoreSuite, NSPlatform::kAEOpenDocuments, true, {}};
    for (const std::string& path : paths)
        e.fDirectObject.push_back(SAEDesc{NSPlatform::kAEFileSpecType,
                                          std::vector<std::uint8_t>(path.begin(), path.end())});
    return e;
}

// Compares the events field by field. The item counts are compared first, so the loop can index
// both lists by the size of one.
bool Same(const SAppleEvent& a, const SAppleEvent& b)
{
    if (a.fClass != b.fClass || a.fID != b.fID || a.fHasDirectObject != b.fHasDirectObject ||
        a.fDirectObject.size() != b.fDirectObject.size())
        return false;
    for (std::size_t i = 0; i < a.fDirectObject.size(); ++i)
        if (a.fDirectObject[i].fType != b.fDirectObject[i].fType ||
            a.fDirectObject[i].fData != b.fDirectObject[i].fData)
            return false;
    return true;
}

TEST(RunningInstanceWire, ARequestComesBackAsItWasSent)
{
    // The cases cover an event without a direct object, a path with bytes outside ASCII, and an
    // item whose data is empty.
    for (const SAppleEvent& e :
         {SAppleEvent{NSPlatform::kAECoreSuite, NSPlatform::kAEOpenApplication, false, {}},
          OpenDocuments({"/a/B\xC3\xA4sse.vxp", "/c/d.vxp"}), OpenDocuments({""})})
    {
        const std::optional<SAppleEvent> back =
            CRunningInstance::Decode(CRunningInstance::Encode(e));
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(Same(*back, e));
    }
}

// Each case damages the wire form of a request of two documents.
struct SDamage
{
    const char* what;
    void (*damage)(std::vector<std::uint8_t>&);
};

TEST(RunningInstanceWire, RefusesEveryDamagedRequest)
{
    const SDamage cases[] = {
        {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }},
        {"other leading bytes", [](std::vector<std::uint8_t>& b) { b[0] = 'X'; }},
        {"cut short", [](std::vector<std::uint8_t>& b) { b.pop_back(); }},
        {"a byte too many", [](std::vector<std::uint8_t>& b) { b.push_back(0); }},
        {"length past the end",
         [](std::vector<std::uint8_t>& b)
         {
             // Byte 7 rises by one while two bytes are added, so a length that matched the content
             // before no longer does.
             b[7] = static_cast<std::uint8_t>(b[7] + 1);
             b.push_back(0);
             b.push_back(0);
         }},
        {"a flag neither 0 nor 1", [](std::vector<std::uint8_t>& b) { b[16] = 2; }},
        {"more items than the bound", [](std::vector<std::uint8_t>& b) { b[17] = 0xFF; }},
        {"an item longer than the rest", [](std::vector<std::uint8_t>& b) { b[25] = 0x7F; }},
    };
    const std::vector<std::uint8_t> whole =
        CRunningInstance::Encode(OpenDocuments({"/one.vxp", "/two.vxp"}));
    for (const SDamage& c : cases)
    {
        // Each damage starts from a fresh copy, so that a refusal comes from that damage alone.
        std::vector<std::uint8_t> bytes = whole;
        c.damage(bytes);
        EXPECT_FALSE(CRunningInstance::Decode(bytes).has_value()) << c.what;
    }
}

class RunningInstanceTest : public ::testing::Test
{
protected:
    // A runtime folder of the test's own, private as the desktop makes it.
    const CTempFolder fRuntime;
    // Members are built in the order of their declaration, so the folder must stay above this
    // line: its path is read here.
    const NSTestSupport::CScopedEnv fEnv{"XDG_RUNTIME_DIR", fRuntime.Path()};
    const SAppleEvent fPlain{NSPlatform::kAECoreSuite, NSPlatform::kAEOpenApplication, false, {}};
};

TEST_F(RunningInstanceTest, ALaterStartHandsItsRequestToTheRunningOne)
{
    // A folder that others may enter is passed over, as the last test shows, so the mode is set
    // before the first claim.
    ASSERT_EQ(::chmod(fRuntime.Path().c_str(), 0700), 0);
    std::unique_ptr<CRunningInstance> running;
    ASSERT_EQ(CRunningInstance::Claim("Prog", "key", fPlain, running), EClaim::kRunning);
    ASSERT_NE(running, nullptr);

    std::unique_ptr<CRunningInstance> later;
    const SAppleEvent documents = OpenDocuments({"/x.vxp"});
    EXPECT_EQ(CRunningInstance::Claim("Prog", "key", documents, later), EClaim::kHandedOver);
    EXPECT_EQ(later, nullptr);
    // Taking the requests also empties the list, which is why the second call finds nothing.
    const std::vector<SAppleEvent> taken = running->TakeRequests();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_TRUE(Same(taken[0], documents));
    EXPECT_TRUE(running->TakeRequests().empty());

    // Another key: another instance, which does not see the first.
    std::unique_ptr<CRunningInstance> other;
    EXPECT_EQ(CRunningInstance::Claim("Prog", "other key", fPlain, other), EClaim::kRunning);
    EXPECT_TRUE(running->TakeRequests().empty());
}

TEST_F(RunningInstanceTest, AStaleHandOverPointIsReplaced)
{
    ASSERT_EQ(::chmod(fRuntime.Path().c_str(), 0700), 0);
    std::unique_ptr<CRunningInstance> running;
    ASSERT_EQ(CRunningInstance::Claim("Prog", "key", fPlain, running), EClaim::kRunning);
    // What a crashed instance leaves: its socket file, with no one listening.
    std::string socketPath;
    // The test does not know the name of the socket file, so it looks for the extension.
    for (const auto& entry : std::filesystem::directory_iterator(fRuntime.Path()))
        if (entry.path().extension() == ".socket")
            socketPath = entry.path().string();
    ASSERT_FALSE(socketPath.empty());
    // Binding to a path that exists fails, so the live instance's file has to go before the stale
    // one can take its place.
    ASSERT_EQ(::unlink(socketPath.c_str()), 0);
    // Bound but never listening, and then closed. Closing a Unix socket leaves its file behind, so
    // a later connection finds the path but is refused.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    ASSERT_TRUE(std::filesystem::exists(socketPath));

    std::unique_ptr<CRunningInstance> next;
    // The claim must not take the leftover file for a live instance. The hand-over after it shows
    // that the new point really receives requests.
    EXPECT_EQ(CRunningInstance::Claim("Prog", "key", fPlain, next), EClaim::kRunning);
    std::unique_ptr<CRunningInstance> after;
    EXPECT_EQ(CRunningInstance::Claim("Prog", "key", fPlain, after), EClaim::kHandedOver);
    EXPECT_EQ(next->TakeRequests().size(), 1u);
}

TEST_F(RunningInstanceTest, AnInstanceThatEndsRemovesItsPoint)
{
    ASSERT_EQ(::chmod(fRuntime.Path().c_str(), 0700), 0);
    std::unique_ptr<CRunningInstance> running;
    ASSERT_EQ(CRunningInstance::Claim("Prog", "key", fPlain, running), EClaim::kRunning);
    // Destroying the object is what removes the socket file, so this comes before the folder is
    // searched. The claim at the end then becomes the running instance again and has no one to
    // hand over to.
    running.reset();
    for (const auto& entry : std::filesystem::directory_iterator(fRuntime.Path()))
        EXPECT_NE(entry.path().extension(), ".socket");
    EXPECT_EQ(CRunningInstance::Claim("Prog", "key", fPlain, running), EClaim::kRunning);
}

TEST_F(RunningInstanceTest, ARuntimeFolderOthersMayEnterIsNotUsed)
{
    ASSERT_EQ(::chmod(fRuntime.Path().c_str(), 0777), 0);
    EXPECT_NE(CRunningInstance::Folder(), fRuntime.Path());
    // The same folder is accepted once its mode is tightened, so the mode alone decided the
    // refusal above.
    ASSERT_EQ(::chmod(fRuntime.Path().c_str(), 0700), 0);
    EXPECT_EQ(CRunningInstance::Folder(), fRuntime.Path());
}

} // namespace
