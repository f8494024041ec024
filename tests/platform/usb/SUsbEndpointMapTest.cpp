/*
 * Checks how SUsbEndpointMap::Classify chooses the interrupt, bulk-in and bulk-out pipes from a
 * list of endpoints. Each case lists addresses with their transfer types in descriptor order,
 * which decides the choice when several endpoints qualify.
 */
#include "platform/usb/SUsbEndpointMap.h"

#include <gtest/gtest.h>

#include <vector>

using NSPlatform::EUsbTransferType;
using NSPlatform::SUsbEndpoint;
using NSPlatform::SUsbEndpointMap;

namespace
{
constexpr auto kBulk = EUsbTransferType::kBulk;
constexpr auto kInterrupt = EUsbTransferType::kInterrupt;
constexpr auto kIso = EUsbTransferType::kIsochronous;

struct SCase
{
    const char* name;
    std::vector<SUsbEndpoint> endpoints;
    // Given as interrupt, bulk in, bulk out, with 0 for a pipe that was not found.
    SUsbEndpointMap expected;
};

void PrintTo(const SCase& c, std::ostream* os)
{
    *os << c.name;
}

class SUsbEndpointMapClassify : public testing::TestWithParam<SCase>
{
};
} // namespace

TEST_P(SUsbEndpointMapClassify, PicksThePipes)
{
    const SCase& c = GetParam();
    const SUsbEndpointMap map = SUsbEndpointMap::Classify(c.endpoints);
    EXPECT_EQ(map.fInterrupt, c.expected.fInterrupt);
    EXPECT_EQ(map.fBulkIn, c.expected.fBulkIn);
    EXPECT_EQ(map.fBulkOut, c.expected.fBulkOut);
}

// Bit 0x80 of an address marks the direction to the host: 0x83 is a bulk-in candidate and 0x02 a
// bulk-out one. Among 0x82, 0x01, 0x84 and 0x03 the first of each direction is kept, giving 0x82
// and 0x01. For the interrupt pipe the later endpoint replaces the earlier, even an isochronous
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SUsbEndpointMapClassify,
    testing::Values(SCase{"InterruptBulkOutBulkIn",
                          {{0x81, kInterrupt}, {0x02, kBulk}, {0x83, kBulk}},
                          {0x81, 0x83, 0x02}},
                    SCase{"FirstBulkOfEachDirectionWins",
                          {{0x82, kBulk}, {0x01, kBulk}, {0x84, kBulk}, {0x03, kBulk}},
                          {0, 0x82, 0x01}},
                    SCase{"LastNonBulkIsTheInterruptPipe",
                          {{0x81, kInterrupt}, {0x82, kIso}, {0x03, kBulk}},
                          {0x82, 0, 0x03}},
                    SCase{"Nothing", {}, {0, 0, 0}}),
    [](const testing::TestParamInfo<SCase>& info) { return info.param.name; });
