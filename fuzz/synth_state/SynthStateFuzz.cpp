// What the instrument reports about its state outside the molecule factory:
// the body of a blink message, decoded into a slot's LED store, and the synth
// settings record. The first input byte chooses (even: blink, odd: settings),
// the rest is the message. A blink message is never refused: it changes only
// the LEDs whose values it holds, to values they can have, and the store's
// counts stay in step with its flags. A settings record may be refused with
// the stream's overflow or for its first byte; what it reads it must write so
// that it reads again to the same settings.

#include "fuzz/FuzzSupport.h"
#include "messages/stream/CBitStream.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Utility/XDrovakBase.h"

#include <span>
#include <vector>

namespace
{

constexpr std::size_t kLeds = CLedBlinkData::kLedCount;

void CheckBlink(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CExactBytes message(data, size);
    CLedBlinkData store;
    store.DecodeBlinkData(std::span<const unsigned char>(message.Data(), message.Size()));
    const std::size_t first = size >= 2 ? data[1] : kLeds;
    const std::size_t values = size >= 2 ? size - 2 : 0;
    for (std::size_t n = 0; n < kLeds; ++n)
    {
        const std::size_t i = n - first; // the LED's value index when n >= first
        const bool dualHeld = size >= 2 && data[0] == CLedBlinkData::kBlinkDualCommand &&
                              n >= first && i < values * 4;
        const bool multiHeld = size >= 2 && data[0] == CLedBlinkData::kBlinkMultiCommand &&
                               n >= first && i < values / 2;
        const std::uint16_t meter =
            multiHeld ? static_cast<std::uint16_t>(data[2 + 2 * i] | data[3 + 2 * i] << 8)
                      : CLedBlinkData::kInvalidValue;
        if (store.IsDualLedChanged(n) != dualHeld ||
            store.IsMultiLedChanged(n) != (meter != CLedBlinkData::kInvalidValue))
            NSFuzz::Fail("a blink message changed an LED it holds no value for, or missed one");
        const std::uint8_t dual = store.GetDualLed(n);
        if (dualHeld ? dual > 3 : dual != 0xFF)
            NSFuzz::Fail("a dual LED took a value it cannot have");
        if (store.GetMultiLed(n) != meter)
            NSFuzz::Fail("a meter took another value than its message gave");
    }
    if (store.IsChanged())
        NSFuzz::Fail("the counts do not follow the flags");
}

void CheckSettings(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CExactBytes record(data, size);
    CSynthMap settings;
    try
    {
        CBitStream stream(static_cast<std::uint32_t>(record.Size()), record.Data());
        settings.ReadStream(stream);
    }
    catch (const XDrovakBase&)
    {
        if (settings != CSynthMap())
            NSFuzz::Fail("a refused record changed the settings");
        return;
    }
    std::vector<std::uint8_t> written(128);
    CBitStream out(static_cast<std::uint32_t>(written.size()), written.data());
    settings.WriteStream(out);
    NSFuzz::CExactBytes again(written.data(), out.GetUsedBytes());
    CSynthMap reread;
    CBitStream in(static_cast<std::uint32_t>(again.Size()), again.Data());
    reread.ReadStream(in);
    if (reread != settings || in.GetUsedBytes() != again.Size())
        NSFuzz::Fail("written settings do not read back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        CheckBlink(data + 1, size - 1);
    else
        CheckSettings(data + 1, size - 1);
    return 0;
}
