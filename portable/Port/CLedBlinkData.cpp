/*
 * Keeps the last reported value of each LED with a changed flag, and a count of raised flags per
 * kind so that IsChanged need not scan the arrays. A blink message is routed to the store of its
 * slot, decoded there and passed value by value through Set, which raises a flag for a real
 * change. Reading a value lowers its flag again. Flags and counts must change together, through
 * MarkRead and MarkChanged.
 */
#include "portable/Port/CLedBlinkData.h"

#include "portable/Port/CInputMessage.h"

#include <algorithm>

namespace
{
constexpr std::size_t kFirstValueByte = 2;
constexpr std::size_t kDualLedsPerByte = 4;
constexpr std::size_t kDualBits = 2;
constexpr unsigned kDualMask = 0x3;
} // namespace

CLedBlinkData::CLedBlinkData()
{
    // Plain stores are enough here because both counts start at 0 and nothing else can use the
    // store yet; Clear has to go through MarkRead to keep the counts right.
    for (std::size_t n = 0; n < kLedCount; ++n)
    {
        fDualValues[n].store(kInvalidValue);
        fMultiValues[n].store(kInvalidValue);
        fDualChanged[n].store(0);
        fMultiChanged[n].store(0);
    }
}

void CLedBlinkData::Clear()
{
    for (std::size_t n = 0; n < kLedCount; ++n)
    {
        fDualValues[n].store(kInvalidValue);
        fMultiValues[n].store(kInvalidValue);
        MarkRead(fDualChanged, fDualCount, n);
        MarkRead(fMultiChanged, fMultiCount, n);
    }
}

void CLedBlinkData::ZeroData()
{
    for (std::size_t n = 0; n < kLedCount; ++n)
    {
        fDualValues[n].store(0);
        fMultiValues[n].store(0);
        // Marks every LED even if its value was already 0, so that all of them are redrawn.
        MarkChanged(fDualChanged, fDualCount, n);
        MarkChanged(fMultiChanged, fMultiCount, n);
    }
}

void CLedBlinkData::MarkAllAsRead() const
{
    for (std::size_t n = 0; n < kLedCount; ++n)
    {
        MarkRead(fDualChanged, fDualCount, n);
        MarkRead(fMultiChanged, fMultiCount, n);
    }
}

void CLedBlinkData::SetDualLed(std::size_t n, std::uint16_t value)
{
    Set(fDualValues, fDualChanged, fDualCount, n, value);
}

void CLedBlinkData::SetMultiLed(std::size_t n, std::uint16_t value)
{
    Set(fMultiValues, fMultiChanged, fMultiCount, n, value);
}

std::uint8_t CLedBlinkData::GetDualLed(std::size_t n) const
{
    if (n >= kLedCount)
        return static_cast<std::uint8_t>(kInvalidValue);
    // The flag is cleared before the value is loaded. In the other order, a change arriving
    // between the two steps would lose its flag while the old value is returned.
    MarkRead(fDualChanged, fDualCount, n);
    return static_cast<std::uint8_t>(fDualValues[n].load());
}

std::uint16_t CLedBlinkData::GetMultiLed(std::size_t n) const
{
    if (n >= kLedCount)
        return kInvalidValue;
    MarkRead(fMultiChanged, fMultiCount, n);
    return fMultiValues[n].load();
}

bool CLedBlinkData::IsDualLedChanged(std::size_t n) const
{
    return n < kLedCount && fDualChanged[n].load() != 0;
}

bool CLedBlinkData::IsMultiLedChanged(std::size_t n) const
{
    return n < kLedCount && fMultiChanged[n].load() != 0;
}

bool CLedBlinkData::IsChanged() const
{
    return fDualCount.load() != 0 || fMultiCount.load() != 0;
}

void CLedBlinkData::DecodeBlinkData(std::span<const unsigned char> data)
{
    if (data.size() < kFirstValueByte)
        return;
    const std::size_t first = data[1];
    if (first >= kLedCount)
        return;
    const std::span<const unsigned char> values = data.subspan(kFirstValueByte);
    if (data[0] == kBlinkDualCommand)
    {
        const std::size_t present = values.size() * kDualLedsPerByte;
        // Limits the run to the LEDs left in the store and to the values present: first LED 38
        // with 3 value bytes offers 12 values, but only 2 are taken.
        const std::size_t count = std::min(kLedCount - first, present);
        for (std::size_t i = 0; i < count; ++i)
        {
            const unsigned shift = static_cast<unsigned>((i % kDualLedsPerByte) * kDualBits);
            // The value at i = 5 comes from value byte 1, shifted by 2; if that byte is 0xE4, the
            // result is 1.
            const unsigned v = (values[i / kDualLedsPerByte] >> shift) & kDualMask;
            SetDualLed(first + i, static_cast<std::uint16_t>(v));
        }
    }
    else if (data[0] == kBlinkMultiCommand)
    {
        const std::size_t count = std::min(kLedCount - first, values.size() / 2);
        for (std::size_t i = 0; i < count; ++i)
        {
            const unsigned v = values[2 * i] | (static_cast<unsigned>(values[2 * i + 1]) << 8);
            SetMultiLed(first + i, static_cast<std::uint16_t>(v));
        }
    }
}

void CLedBlinkData::DecodeBlinkMessage(std::span<CLedBlinkData> stores, std::size_t slotCount,
                                       const CInputMessage& message)
{
    const std::size_t slot = message.GetSlot().fValue;
    if (slot >= std::min(slotCount, stores.size()))
        return;
    const unsigned char* data = message.GetData();
    if (data == nullptr)
        return;
    stores[slot].DecodeBlinkData({data, static_cast<std::size_t>(message.GetSize())});
}

void CLedBlinkData::Set(TValues& values, TFlags& flags, std::atomic<std::uint16_t>& count,
                        std::size_t n, std::uint16_t value)
{
    if (n >= kLedCount)
        return;
    // exchange stores the value and returns the old one in a single step, so a repeated value
    // raises no flag. The value is in place before MarkChanged runs, so a reader that sees the
    // flag finds the new value.
    if (values[n].exchange(value) == value)
        return;
    MarkChanged(flags, count, n);
}

void CLedBlinkData::MarkRead(TFlags& flags, std::atomic<std::uint16_t>& count, std::size_t n)
{
    if (flags[n].exchange(0) != 0)
        count.fetch_sub(1);
}

void CLedBlinkData::MarkChanged(TFlags& flags, std::atomic<std::uint16_t>& count, std::size_t n)
{
    if (flags[n].exchange(1) == 0)
        count.fetch_add(1);
}
