// The performance messages on the wire: the header parameter with and
// without its value byte, the performance name alone and inside a message
// already started, the release, and the three requests.

#include "messages/performance/CMGlobalParameterPageFocusRequest.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "messages/performance/CMPerformanceHeaderRequest.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "messages/performance/CMPerformanceNameRequest.h"
#include "messages/synth/CMPerformanceRelease.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using MessageTest::As;
using MessageTest::TBytes;
// The last two columns of the table below: O or Q is the expected message type, Z or U the
// expected MSB usage.
constexpr auto O = CMolecule::kOrdinary;
constexpr auto Q = CMolecule::kRequest;
constexpr auto Z = CMolecule::kMSBZero;
constexpr auto U = CMolecule::kMSBUsed;
} // namespace

TEST(PerformanceMessageTest, WireForms)
{
    // In these rows the value byte appears for slot 0xFF with parameter 1 or 2. The form with
    // three arguments takes the slot first, so (2, 0, 1) is slot 2 and parameter 0, and its value
    // 1 is dropped. With two arguments the slot is 0xFF, and in (3, 9) the 9 is dropped.
    MessageTest::ExpectWireCases({
        {"clock rate of the performance",
         [] { return std::make_unique<CMPerformanceHeaderParam>(1, 130); },
         {0x3F, 0xFF, 0x01, 0x82},
         O,
         U},
        {"global pages of the performance",
         [] { return std::make_unique<CMPerformanceHeaderParam>(2, 1); },
         {0x3F, 0xFF, 0x02, 0x01},
         O,
         U},
        {"a slot's parameter carries no value",
         [] { return std::make_unique<CMPerformanceHeaderParam>(2, 0, 1); },
         {0x3F, 0x02, 0x00},
         O,
         U},
        {"an unknown parameter carries no value",
         [] { return std::make_unique<CMPerformanceHeaderParam>(3, 9); },
         {0x3F, 0xFF, 0x03},
         O,
         U},
        {"name",
         [] { return std::make_unique<CMPerformanceNameDump>("Duo"); },
         {0x29, 'D', 'u', 'o', 0x00},
         O,
         U},
        {"name of 16 characters has no zero byte",
         [] { return std::make_unique<CMPerformanceNameDump>("ABCDEFGHIJKLMNOPQR"); },
         {0x29, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'},
         O,
         U},
        {"header request",
         [] { return std::make_unique<CMPerformanceHeaderRequest>(); },
         {0x10},
         Q,
         Z},
        {"page focus request",
         [] { return std::make_unique<CMGlobalParameterPageFocusRequest>(); },
         {0x59},
         Q,
         Z},
        {"name request", [] { return std::make_unique<CMPerformanceNameRequest>(); }, {0x2C}, O, Z},
    });
}

TEST(PerformanceMessageTest, NameInsideAStartedMessageFollowsDirectly)
{
    // The filler is not zero, so a byte that was counted as used but not written would show in the
    // comparison.
    TBytes buffer(64, 0xEE);
    CMIDIOutStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    // Starts a message with the opposite type and MSB usage to those of a name, so the checks
    // below can tell whether writing the name changes them.
    stream.Initialize(0x1A, CMolecule::kRequest, CMolecule::kMSBZero);
    CMPerformanceNameDump("Duo").WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    EXPECT_EQ(buffer, (TBytes{0x1A, 0x29, 'D', 'u', 'o', 0x00}));
    // The name overrides what Initialize set, so whoever adds a name to a started message cannot
    // count on the type given at the start.
    EXPECT_EQ(stream.fMessageType, CMolecule::kOrdinary);
    EXPECT_EQ(stream.fMSBUsage, CMolecule::kMSBUsed);
}

TEST(PerformanceMessageTest, ReceivedHeaderParameters)
{
    struct SCase
    {
        TBytes bytes;
        unsigned char slot, param, value;
    };
    // The reader has to decide from the slot and the parameter whether a value follows. Slot 1 or
    // the unknown parameter 7 ends the message after three bytes, and the value then reads as 0.
    const SCase cases[] = {
        {{0x3F, 0xFF, 0x00, 0x03}, 0xFF, 0, 3},
        {{0x3F, 0xFF, 0x01, 0x82}, 0xFF, 1, 0x82},
        {{0x3F, 0x01, 0x00}, 1, 0, 0},
        {{0x3F, 0xFF, 0x07}, 0xFF, 7, 0},
    };
    for (const SCase& c : cases)
    {
        const std::unique_ptr<CMolecule> molecule = MessageTest::ReadWhole(c.bytes);
        const auto& param = As<CMPerformanceHeaderParam>(molecule);
        EXPECT_EQ(param.GetSlot(), c.slot);
        EXPECT_EQ(param.GetParam(), c.param);
        EXPECT_EQ(param.GetValue(), c.value);
        EXPECT_EQ(param.GetDestination(), CMolecule::kDestinationPerformance);
    }
}

TEST(PerformanceMessageTest, ReceivedNameAndRelease)
{
    EXPECT_EQ(
        As<CMPerformanceNameDump>(MessageTest::ReadWhole({0x29, 'D', 'u', 'o', 0x00})).GetName(),
        "Duo");
    // The session number is the single byte after the id.
    EXPECT_EQ(As<CMPerformanceRelease>(MessageTest::ReadWhole({0x1F, 0x2A})).GetSessionNumber(),
              0x2A);
}

TEST(PerformanceMessageTest, CutMessagesAreRefused)
{
    // Parameter 0 with slot 0xFF needs its value, so the first three bytes alone must be refused.
    // With slot 1 instead, three bytes would be a complete message.
    MessageTest::ExpectRefusedAtEveryCut("header parameter", {0x3F, 0xFF, 0x00, 0x01});
    MessageTest::ExpectRefusedAtEveryCut("name", {0x29, 'D', 'u', 'o', 0x00});
    MessageTest::ExpectRefusedAtEveryCut("release", {0x1F, 0x05});
}
