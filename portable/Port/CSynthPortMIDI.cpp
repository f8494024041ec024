/*
 * Carries the port's messages as system-exclusive bytes through one MIDI output and one MIDI
 * input. SendData packs a message into the shared send buffer, sends it and keeps its beginning
 * for Resend. In the other direction InterruptHandleSysex feeds raw fragments to the collector,
 * whose finished messages wait in the base class's queue for Idle.
 */
#include "portable/Port/CSynthPortMIDI.h"

#include "Vostrane/Core/midi/CMIDIInput.h"
#include "Vostrane/Core/midi/CMIDIInputRegistry.h"
#include "Vostrane/Core/midi/CMIDIOutput.h"
#include "Vostrane/Core/midi/CMIDIOutputRegistry.h"
#include "portable/Port/SysexCodec.h"
#include "portable/Utility/NamedRanges.h"
#include "portable/Utility/XNoMidiPorts.h"

#include <algorithm>

using NSVostrane::CMIDIInputRegistry;
using NSVostrane::CMIDIOutputRegistry;

namespace
{
// The registered item at the index of a registry that may be missing.
template <class TRegistry> auto* Registered(const TRegistry* registry, std::uint16_t index)
{
    // A missing registry, an empty one and an index without an item all end in the same exception,
    // so callers never get null.
    if (registry == nullptr || registry->Count() == 0)
        throw XNoMidiPorts();
    auto* item = registry->GetRegistered(index);
    if (item == nullptr)
        throw XNoMidiPorts();
    return item;
}
} // namespace

// The base constructor runs first, so the queue the collector refers to exists and the version
// bytes are already filled when they are copied here.
CSynthPortMIDI::CSynthPortMIDI(TPortNumber port, std::uint16_t inputIndex,
                               std::uint16_t outputIndex)
    : CSynthPort(port, Port::kMIDI), fCollector(static_cast<CMessageInput&>(*this)),
      fSendBuffer(kSendBufferSize), fVersionMajor(gResVersionRequestMajor),
      fVersionMinor(gResVersionRequestMinor)
{
    // Both items are looked up before either is opened: a bad output index fails without touching
    // the input.
    auto* input = Registered(CMIDIInputRegistry::gRegistry, inputIndex);
    auto* output = Registered(CMIDIOutputRegistry::gRegistry, outputIndex);
    fInput = input->Open(this);
    fOutput = output->Open();
    if (!fInput || !fOutput)
        throw XNoMidiPorts();
    // Comes last, so deliveries are let in only once both ends are open.
    EnableInterruptHandleSysex(true);
}

CSynthPortMIDI::~CSynthPortMIDI()
{
    DisposeMidiPorts();
}

void CSynthPortMIDI::DisposeMidiPorts()
{
    // Closing the input ends its deliveries before the collector goes.
    fInput.reset();
    fOutput.reset();
}

NSVostrane::s32 CSynthPortMIDI::SendData(const COutputMessage& message)
{
    const std::size_t length =
        SysexCodec::PackSysex(message, fVersionMajor, fVersionMinor, fSendBuffer);
    if (fOutput)
        fOutput->OutputSysex(fSendBuffer.data(), static_cast<NSVostrane::u32>(length));
    // A 200-byte message leaves 64 bytes here, a 20-byte one all 20.
    fLastSentLength = std::min(length, kResendLength);
    std::copy_n(fSendBuffer.begin(), fLastSentLength, fLastSent.begin());
    return 0;
}

void CSynthPortMIDI::Resend()
{
    if (fOutput && fLastSentLength > 0)
        fOutput->OutputSysex(fLastSent.data(), static_cast<NSVostrane::u32>(fLastSentLength));
}

void CSynthPortMIDI::InterruptHandleSysex(NSVostrane::CMIDIInput* /*input*/,
                                          NSVostrane::u32 /*time*/, const NSVostrane::u8* bytes,
                                          NSVostrane::u32 length)
{
    if (bytes == nullptr)
        return;
    try
    {
        fCollector.InterruptAddMessageFragment(std::span<const std::uint8_t>(bytes, length));
    }
    catch (...)
    {
        // Nothing leaves the input's thread: the port ends at its next idle.
        FatalExceptionHandler();
    }
}
