#pragma once

#include "Vostrane/Core/midi/CMIDIInputParser.h"
#include "portable/Port/CSynthPort.h"
#include "portable/Port/CSysexFragmentCollector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace NSVostrane
{
class CMIDIInput;
class CMIDIOutput;
} // namespace NSVostrane

// The synth port over MIDI: the same messages as the USB port, carried as
// system-exclusive messages (SysexCodec) over one registered MIDI input and
// output. Outgoing messages are packed into the send buffer and sent
// through the output on the main thread; incoming bytes arrive on the MIDI
// input's thread, where the fragment collector joins them into whole
// messages and pushes them into the receive queue. Every received message,
// blink messages included, is handled on the main thread by Idle. The
// fatal flag ends the port with status 9 (kMidiFatal).
//
// The port manager makes no MIDI port and no system MIDI service fills the
// registries; tests register inputs and outputs of their own.
//
// Lifetime: the input and output are opened by the constructor and closed
// by the destructor, the input first, so that nothing is delivered to a
// port being destroyed; the synth object goes after them.
//
// Threads: SendData and Resend on the main thread, which alone owns the
// send buffer and the bytes last sent; InterruptHandleSysex on the input's
// thread, which alone touches the collector.
class CSynthPortMIDI : public CSynthPort, private NSVostrane::CMIDIInputParser
{
public:
    static constexpr std::size_t kSendBufferSize = 65535;
    // How much of the last message sent Resend sends again.
    static constexpr std::size_t kResendLength = 64;

    // Opens the registered MIDI input and output at the indices, with this
    // port as the input's parser, and lets the input hand it system-
    // exclusive bytes as they arrive. XNoMidiPorts when either registry is
    // missing or empty, or holds nothing at its index. The version bytes
    // of the version request are the application's, taken now. On failure
    // whatever was opened is closed and the exception passes.
    CSynthPortMIDI(TPortNumber port, std::uint16_t inputIndex, std::uint16_t outputIndex);
    ~CSynthPortMIDI() override;

    // Main thread: the message as one system-exclusive message through the
    // output; its first kResendLength bytes at most are kept for Resend.
    // XMStreamOverflow, before anything is sent, when the message does not
    // fit the send buffer. Returns 0.
    NSVostrane::s32 SendData(const COutputMessage& message) override;
    // Main thread: sends the bytes kept by the last SendData again (nothing
    // before the first).
    void Resend();

protected:
    EStatus GetFatalStatus() const override { return EStatus::kMidiFatal; }

private:
    // MIDI input thread: the bytes go to the collector. Nothing escapes: a
    // failure sets the fatal flag.
    void InterruptHandleSysex(NSVostrane::CMIDIInput* input, NSVostrane::u32 time,
                              const NSVostrane::u8* bytes, NSVostrane::u32 length) override;
    void DisposeMidiPorts();

    CSysexFragmentCollector fCollector;
    std::vector<std::uint8_t> fSendBuffer;
    std::array<std::uint8_t, kResendLength> fLastSent{};
    std::size_t fLastSentLength = 0;
    std::uint8_t fVersionMajor = 0;
    std::uint8_t fVersionMinor = 0;
    std::unique_ptr<NSVostrane::CMIDIOutput> fOutput;
    // Declared last: destroyed first, before the collector it delivers to.
    std::unique_ptr<NSVostrane::CMIDIInput> fInput;
};
