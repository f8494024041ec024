#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

class CInputMessage;

// The LED and meter states of one slot as the instrument reports them in blink
// messages: 40 two-bit dual LEDs and 40 sixteen-bit multi LEDs (meters), each
// with a changed flag, so that the patch window redraws only what changed.
// A synth port holds one store per slot.
//
// Threads: the receive task (or the main thread) writes values through the
// setters and the decoder; the main thread clears, zeroes and marks the store
// and reads it through the getters, which also clear flags. Every value, flag
// and count is an atomic of its own, so a reader sees each value either before
// or after a change, never half of one. A flag's count changes only by the
// result of the exchange that set or cleared that flag, so the counts always
// settle at the number of flags set; while a set and a clear of the same flag
// overlap, a count may for a moment read one too high or wrap below zero,
// which only makes IsChanged answer true for one extra pass. Whether a change
// made during a read is seen in this pass or the next is not promised.
class CLedBlinkData
{
public:
    static constexpr std::uint16_t kInvalidValue = 0xFFFF;
    static constexpr std::size_t kLedCount = 40;
    // One store per slot of the largest instrument.
    static constexpr std::size_t kSlotStores = 4;

    // Molecule data byte 0 of a blink message.
    static constexpr std::uint8_t kBlinkDualCommand = 0x39;
    static constexpr std::uint8_t kBlinkMultiCommand = 0x3A;

    // Every value kInvalidValue, every flag clear.
    CLedBlinkData();
    CLedBlinkData(const CLedBlinkData&) = delete;
    CLedBlinkData& operator=(const CLedBlinkData&) = delete;

    // Every value kInvalidValue, every flag clear (both counts 0).
    void Clear();
    // Every value 0, every flag set (both counts 40).
    void ZeroData();
    // Every flag clear (both counts 0); the values are kept.
    void MarkAllAsRead() const;

    // n above 39: nothing. A value that differs from the stored one is stored
    // and its flag set.
    void SetDualLed(std::size_t n, std::uint16_t value);
    void SetMultiLed(std::size_t n, std::uint16_t value);

    // Clear the LED's flag and return its value: the low byte of the stored
    // value for a dual LED (0xFF when unknown), the whole value for a multi
    // LED. n above 39 reads as unknown and clears nothing.
    std::uint8_t GetDualLed(std::size_t n) const;
    std::uint16_t GetMultiLed(std::size_t n) const;

    bool IsDualLedChanged(std::size_t n) const;
    bool IsMultiLedChanged(std::size_t n) const;
    // Some flag of either kind is set.
    bool IsChanged() const;

    // Decodes the molecule data of one blink message into this store: byte 0
    // the command (dual or multi), byte 1 the first LED f, then the values of
    // LEDs f..39, dual ones four to a byte from the lowest bit pair up, multi
    // ones two bytes each, low byte first. Only the values the data holds are
    // read: LEDs whose value is missing (a short message) keep their state.
    // Another command, a first LED above 39 or fewer than two bytes: nothing.
    void DecodeBlinkData(std::span<const unsigned char> data);

    // Decodes a received blink message into the store of its slot when that
    // slot is below slotCount and below stores.size(); a slot of 4 or more
    // (none, or the unused values of the frame's three slot bits) never
    // picks a store.
    static void DecodeBlinkMessage(std::span<CLedBlinkData> stores, std::size_t slotCount,
                                   const CInputMessage& message);

private:
    using TValues = std::array<std::atomic<std::uint16_t>, kLedCount>;
    using TFlags = std::array<std::atomic<std::uint8_t>, kLedCount>;

    static void Set(TValues& values, TFlags& flags, std::atomic<std::uint16_t>& count,
                    std::size_t n, std::uint16_t value);
    static void MarkRead(TFlags& flags, std::atomic<std::uint16_t>& count, std::size_t n);
    static void MarkChanged(TFlags& flags, std::atomic<std::uint16_t>& count, std::size_t n);

    TValues fDualValues;
    TValues fMultiValues;
    // The reading operations are const but clear flags and lower counts.
    mutable TFlags fDualChanged;
    mutable TFlags fMultiChanged;
    mutable std::atomic<std::uint16_t> fMultiCount{0};
    mutable std::atomic<std::uint16_t> fDualCount{0};
};
