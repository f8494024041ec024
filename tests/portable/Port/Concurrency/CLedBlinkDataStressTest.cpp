#include "portable/Port/CLedBlinkData.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr std::size_t kLeds = CLedBlinkData::kLedCount;
constexpr std::uint16_t kRounds = 4000;

// Round r sets every meter to r + 1 and every dual LED to (r + n) % 4: meter
// values only grow, so a reader that saw a later value can never see an
// earlier one again.
std::vector<unsigned char> MultiMessage(std::uint16_t round)
{
    std::vector<unsigned char> data{CLedBlinkData::kBlinkMultiCommand, 0};
    const std::uint16_t v = static_cast<std::uint16_t>(round + 1);
    for (std::size_t n = 0; n < kLeds; ++n)
    {
        data.push_back(static_cast<unsigned char>(v & 0xFF));
        data.push_back(static_cast<unsigned char>(v >> 8));
    }
    return data;
}

std::uint8_t DualValue(std::uint16_t round, std::size_t n)
{
    return static_cast<std::uint8_t>((round + n) % 4);
}

std::vector<unsigned char> DualMessage(std::uint16_t round)
{
    std::vector<unsigned char> data{CLedBlinkData::kBlinkDualCommand, 0};
    for (std::size_t n = 0; n < kLeds; n += 4)
    {
        unsigned byte = 0;
        for (std::size_t k = 0; k < 4; ++k)
            byte |= static_cast<unsigned>(DualValue(round, n + k)) << (2 * k);
        data.push_back(static_cast<unsigned char>(byte));
    }
    return data;
}
} // namespace

// One writer decodes blink messages while the main thread reads the changed
// LEDs. Values are never torn or seen going back, a
// value the reader has not seen always leaves its flag set, and once both
// sides stop, the counts settle at the flags: reading every LED once leaves the
// store unchanged.
TEST(ConcurrencyLedBlink, OneWriterOneReaderKeepFlagsCountsAndValuesInStep)
{
    auto store = std::make_unique<CLedBlinkData>();
    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            for (std::uint16_t round = 0; round < kRounds; ++round)
            {
                const auto multi = MultiMessage(round);
                const auto dual = DualMessage(round);
                store->DecodeBlinkData(multi);
                store->DecodeBlinkData(dual);
            }
            done.store(true);
        });

    std::array<std::uint16_t, kLeds> lastMulti;
    lastMulti.fill(CLedBlinkData::kInvalidValue);
    std::array<std::uint8_t, kLeds> lastDual;
    lastDual.fill(0xFF);
    auto readChanged = [&]
    {
        for (std::size_t n = 0; n < kLeds; ++n)
        {
            if (store->IsMultiLedChanged(n))
            {
                const std::uint16_t v = store->GetMultiLed(n);
                ASSERT_LE(v, kRounds);
                if (lastMulti[n] != CLedBlinkData::kInvalidValue)
                {
                    ASSERT_GE(v, lastMulti[n]) << "meter " << n;
                }
                lastMulti[n] = v;
            }
            if (store->IsDualLedChanged(n))
            {
                lastDual[n] = store->GetDualLed(n);
                ASSERT_LE(lastDual[n], 3u);
            }
        }
    };
    while (!done.load() && !HasFailure())
        readChanged();
    writer.join();
    if (HasFailure())
        return;

    // Whatever the reader has not seen still shows as changed.
    for (std::size_t n = 0; n < kLeds; ++n)
    {
        if (lastMulti[n] != kRounds)
        {
            EXPECT_TRUE(store->IsMultiLedChanged(n)) << "meter " << n;
        }
        if (lastDual[n] != DualValue(kRounds - 1, n))
        {
            EXPECT_TRUE(store->IsDualLedChanged(n)) << "dual LED " << n;
        }
    }
    readChanged();
    EXPECT_FALSE(store->IsChanged());
    for (std::size_t n = 0; n < kLeds; ++n)
    {
        EXPECT_EQ(store->GetMultiLed(n), kRounds);
        EXPECT_EQ(store->GetDualLed(n), DualValue(kRounds - 1, n));
    }
}

// The main thread clears, zeroes and marks the store read while the writer
// decodes: every flag change goes through its count, so after both stop the
// counts match the flags exactly.
TEST(ConcurrencyLedBlink, ClearAndZeroOnTheMainThreadKeepTheCountsExact)
{
    auto store = std::make_unique<CLedBlinkData>();
    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            for (std::uint16_t round = 0; round < kRounds; ++round)
            {
                const auto multi = MultiMessage(round);
                const auto dual = DualMessage(round);
                store->DecodeBlinkData(multi);
                store->DecodeBlinkData(dual);
            }
            done.store(true);
        });
    for (std::size_t pass = 0; !done.load(); ++pass)
    {
        switch (pass % 3)
        {
        case 0:
            store->Clear();
            break;
        case 1:
            store->ZeroData();
            break;
        case 2:
            store->MarkAllAsRead();
            break;
        }
    }
    writer.join();

    std::size_t flagged = 0;
    for (std::size_t n = 0; n < kLeds; ++n)
        flagged += (store->IsMultiLedChanged(n) ? 1 : 0) + (store->IsDualLedChanged(n) ? 1 : 0);
    EXPECT_EQ(store->IsChanged(), flagged != 0);
    store->MarkAllAsRead();
    EXPECT_FALSE(store->IsChanged());
    store->ZeroData();
    for (std::size_t n = 0; n + 1 < kLeds; ++n)
    {
        store->GetMultiLed(n);
        store->GetDualLed(n);
    }
    EXPECT_TRUE(store->IsChanged());
    store->GetMultiLed(kLeds - 1);
    store->GetDualLed(kLeds - 1);
    EXPECT_FALSE(store->IsChanged());
}
