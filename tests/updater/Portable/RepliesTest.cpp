// Decoding of the instrument's replies: identity, status and progress, with
// replies shorter than their layout ignored and texts bounded.

#include "tests/updater/Portable/UpdaterHarness.h"
#include "updater/Portable/DeviceNames.h"

using namespace NSUpdaterTest;

namespace
{
using TBytes = std::vector<std::uint8_t>;

// Multi-byte fields are big-endian: version 130 goes out as 00 82 in bytes 6 and 7. The build
// fills bytes 32 and 33, so it is written only at full length. A length below 8 would write past
// the reply.
TBytes Identity(std::uint8_t mode, std::uint16_t version, std::uint16_t build = 3,
                std::uint8_t family = 10, std::uint8_t variant = 0, std::size_t length = 34)
{
    TBytes reply(length, 0);
    reply[0] = 0x80;
    reply[1] = family;
    reply[2] = variant;
    reply[3] = mode;
    reply[6] = static_cast<std::uint8_t>(version >> 8);
    reply[7] = static_cast<std::uint8_t>(version);
    if (length >= 34)
    {
        reply[32] = static_cast<std::uint8_t>(build >> 8);
        reply[33] = static_cast<std::uint8_t>(build);
    }
    return reply;
}

// Leaving out the closing zero gives a text that is bounded only by the reply's length.
TBytes Status(std::uint8_t error, const std::string& text, bool terminated = true)
{
    TBytes reply = {0x81, error};
    reply.reserve(reply.size() + text.size() + 1);
    reply.insert(reply.end(), text.begin(), text.end());
    if (terminated)
        reply.push_back(0);
    return reply;
}

// Hands replies straight to the handler, with no instrument connected and no image, so a test sees
// the effect of one reply at a time.
class Replies : public testing::Test
{
protected:
    void SetUp() override { h.Start(nullptr); }
    void Take(const TBytes& reply)
    {
        h.fHandler->USBmessage(reply.data(), static_cast<long>(reply.size()));
    }
    CUpdaterHarness h;
};
} // namespace

TEST_F(Replies, RepliesShorterThanTheirLayoutAreIgnored)
{
    const std::string before = h.Status();
    // Each reply is too short for its code: 33 of 34 identity bytes, a status without any text
    // byte, 3 of 4 progress bytes, and a bare code.
    Take(Identity(1, 130, 3, 10, 0, 33));
    Take({0x81, 0});
    Take({0x82, 0, 1});
    Take({0x80});
    EXPECT_EQ(h.Status(), before);
    EXPECT_EQ(gState, kURSUnknown);
    EXPECT_EQ(h.fHandler->GetProgress(), 0);
    // A null pointer with a length, and good bytes with length zero, must both change nothing.
    h.fHandler->USBmessage(nullptr, 10);
    h.fHandler->USBmessage(Identity(1, 130).data(), 0);
    EXPECT_EQ(h.Status(), before);

    // The same kinds of reply at full length are taken, which shows that the length alone was the
    // reason for ignoring them.
    Take(Identity(1, 130));
    EXPECT_EQ(h.Status(), "Zarn Velorix Q5, OS version 1.30 ");
    EXPECT_EQ(gState, kURSUpdate);
    // Progress is the big-endian word in bytes 2 and 3, so 01 02 reads as 258.
    Take({0x82, 0, 0x01, 0x02});
    EXPECT_EQ(h.fHandler->GetProgress(), 0x0102);
    Take({0x81, 0, 'X'});
    EXPECT_EQ(h.Status(), "X") << "a text without its zero ends with the bytes received";
}

TEST_F(Replies, StatusTextsAreBoundedAndCut)
{
    // 200 characters are cut to 127, with or without a closing zero. The second text uses another
    // letter, so a status left over from the first can't pass.
    Take(Status(0, std::string(200, 'a')));
    EXPECT_EQ(h.Status(), std::string(127, 'a'));
    Take(Status(0, std::string(200, 'b'), false));
    EXPECT_EQ(h.Status(), std::string(127, 'b'));
    Take(Status(0, "two\0parts"));
    EXPECT_EQ(h.Status(), "two");
    Take(Status(0, "Hello #PRODUCT#!"));
    // The placeholder is filled in although no identity has arrived in this test, so the handler
    // has a product name from the start.
    EXPECT_EQ(h.Status(), "Hello Zarn Velorix Q5!");
    // Code, error byte and closing zero make three bytes, the shortest status that is accepted. It
    // empties the text rather than being ignored.
    Take(Status(0, ""));
    EXPECT_EQ(h.Status(), "");
}

TEST_F(Replies, ErrorSuffixIsKeptByTheLoaderAndAtMost31Characters)
{
    Take(Status(1, "A very long error text from the instrument"));
    // The suffix is the text in brackets, cut at 31 characters. The opening bracket and 30
    // characters fill it, so the closing bracket is lost here.
    EXPECT_EQ(std::string(gErrorSuffix.data()), "(A very long error text from th");
    EXPECT_EQ(std::string(gErrorSuffix.data()).size(), 31u);
    // Version 0xFFFF stands for no OS. The identity comes in mode 1, the loader's, so the suffix
    // is kept and added to the status.
    Take(Identity(1, 0xFFFF));
    EXPECT_EQ(h.Status(), "Zarn Velorix Q5, no OS (A very long error text from th");
    Take(Identity(1, 125));
    // An odd version also shows its build, 3 by default in Identity, while an even one such as
    // 1.24 does not.
    EXPECT_EQ(h.Status(),
              "Zarn Velorix Q5, OS version 1.25 build 3 (A very long error text from th");
    // A status with error 0 clears the suffix but leaves the space that comes before it.
    Take(Status(0, "fine"));
    Take(Identity(1, 125));
    EXPECT_EQ(h.Status(), "Zarn Velorix Q5, OS version 1.25 build 3 ");

    Take(Status(1, "bad"));
    Take(Identity(0, 124));
    EXPECT_EQ(h.Status(), "Zarn Velorix Q5, OS version 1.24 ") << "an OS identity clears it";
}

TEST_F(Replies, IdentityMovesTheRunState)
{
    struct SCase
    {
        EUpdaterRunState fBefore;
        std::uint8_t fMode;
        EUpdaterRunState fAfter;
    };
    // The same identity means different things by state. While working, an OS identity finishes
    // the update and a loader identity leads back to kURSUpdate. Once finished, neither moves the
    // state.
    for (const SCase& c : {
             SCase{kURSUnknown, 1, kURSUpdate},
             SCase{kURSConnected, 1, kURSUpdate},
             SCase{kURSConnected, 0, kURSOS},
             SCase{kURSConnected, 2, kURSOS},
             SCase{kURSOS, 1, kURSUpdate},
             SCase{kURSUpdate, 0, kURSOS},
             SCase{kURSWorking, 1, kURSUpdate},
             SCase{kURSWorking, 0, kURSFinish},
             SCase{kURSFinish, 1, kURSFinish},
             SCase{kURSFinish, 0, kURSFinish},
             SCase{kURSRebooted, 0, kURSOS},
         })
    {
        // The state is a global, so each row sets its own starting point and does not depend on
        // the row before.
        gState = c.fBefore;
        Take(Identity(c.fMode, 130));
        EXPECT_EQ(gState, c.fAfter) << "from " << c.fBefore << " mode " << int(c.fMode);
    }
}

TEST_F(Replies, ALoadTextFinishesFromAnyState)
{
    for (const EUpdaterRunState state : {kURSSending, kURSWorking, kURSUpdate, kURSConnected})
    {
        gState = state;
        // The text alone decides, not the error byte or the state before it. "Lo" below is too
        // little to count.
        Take(Status(0, "Loading OS"));
        EXPECT_EQ(gState, kURSFinish);
    }
    gState = kURSWorking;
    Take(Status(0, "Lo"));
    EXPECT_EQ(gState, kURSWorking);
    // Five bytes, longer than the shortest status or progress reply, so it is the code that gets
    // it ignored and not its length.
    Take({0x7F, 1, 2, 3, 4});
    EXPECT_EQ(gState, kURSWorking) << "unknown codes are ignored";
}

TEST(DeviceNames, ByFamilyAndVariant)
{
    EXPECT_STREQ(GetDeviceName(10, 0), "Zarn Velorix Q5");
    EXPECT_STREQ(GetDeviceName(10, 1), "Zarn Velorix Q5X");
    EXPECT_STREQ(GetDeviceName(10, 2), "Zarn Velorix Q5 Stallo");
    EXPECT_STREQ(GetDeviceName(10, 3), "Zarn Velorix Q5 Korvet");
    // A variant past the known ones still names its family, with "Unknown" in front.
    EXPECT_STREQ(GetDeviceName(10, 4), "Unknown Zarn Velorix Q5");
    EXPECT_STREQ(GetDeviceName(6, 0), "Zarn Velorix");
    EXPECT_STREQ(GetDeviceName(6, 1), "Zarn Velorix Stallo");
    EXPECT_STREQ(GetDeviceName(6, 2), "Zarn Velorix Minnel");
    EXPECT_STREQ(GetDeviceName(6, 3), "Unknown Zarn Velorix");
    EXPECT_STREQ(GetDeviceName(6, 255), "Unknown Zarn Velorix");
    for (const std::uint8_t family : {5, 7, 8, 9})
    {
        EXPECT_STRNE(GetDeviceName(family, 0), "");
        // rfind with position 0 can match only at the start, so this tests the beginning of the
        // name.
        EXPECT_EQ(std::string(GetDeviceName(family, 200)).rfind("Unknown ", 0), 0u);
    }
    // Families outside the known range give an empty string. EXPECT_STREQ tells that apart from
    // null, so callers can print the result as it is.
    EXPECT_STREQ(GetDeviceName(4, 0), "");
    EXPECT_STREQ(GetDeviceName(11, 0), "");
}
