// The synth port's own cost per message, each as a ratio to the message's
// time on the wire at 12 Mbit/s: the counter "cpu_per_wire" (1.0 means the
// port spends as long on a message as the cable takes to carry it; the
// library prints this inverted rate with a unit "s" that is to be ignored).
//
// BM_Receive12ByteMessage: a 12-byte message in a type-2 interrupt packet:
// packet decoding, CRC, header, push into the ring, and the pop that makes
// the CInputMessage on the main thread.
// BM_Receive1KiBMessage: a 1,024-byte message as a bulk read delivers it:
// CRC, header, push and pop (the bulk read itself is the transport's).
// BM_Receive1KiBMessageWithFakeBulkRead: the same with the packet that
// announces it and the read through the fake line included.
// BM_BuildOutgoingFrame: one frame of a 5-byte parameter change (12 bytes on
// the wire) and of 1,017 data bytes (1,024 bytes), length, head, copy, CRC.

#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbLine.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSynthPortUSB.h"
#include "tests/support/SynthPortRig.h"
#include "usb/CUSBManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
constexpr double kWireBitsPerSecond = 12e6;

double WireSeconds(std::size_t bytes)
{
    return static_cast<double>(bytes) * 8.0 / kWireBitsPerSecond;
}

void ReportWireRatio(benchmark::State& state, std::size_t wireBytes)
{
    state.counters["cpu_per_wire"] =
        benchmark::Counter(WireSeconds(wireBytes), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

std::vector<std::uint8_t> Message(std::size_t total)
{
    std::vector<std::uint8_t> message(total - 2);
    message[0] = 0x01;
    message[1] = 0x00;
    message[2] = 0x05;
    for (std::size_t i = 3; i < message.size(); ++i)
        message[i] = static_cast<std::uint8_t>(0x40 + i % 0x30);
    const unsigned short crc = CRC_Get16(message.data(), static_cast<int>(message.size()), 0);
    message.push_back(static_cast<std::uint8_t>(crc >> 8));
    message.push_back(static_cast<std::uint8_t>(crc));
    return message;
}

// The port with its ring's reading side in reach.
class CBenchPort final : public CSynthPortUSB
{
public:
    using CSynthPortUSB::CSynthPortUSB;
    std::unique_ptr<CInputMessage> Pop() { return PopNextCompleteMessage(); }
};

using CRig = NSTestSupport::TSynthPortRig<CBenchPort>;

void BM_Receive12ByteMessage(benchmark::State& state)
{
    CRig rig;
    const std::vector<std::uint8_t> message = Message(12);
    std::array<unsigned char, 16> packet{};
    packet[0] = static_cast<unsigned char>(message.size() << 4 | 2);
    std::copy(message.begin(), message.end(), packet.begin() + 1);
    for (auto _ : state)
    {
        std::array<unsigned char, 16> delivered = packet;
        rig.Port().USBDataReceivedCallback(delivered.data(), 0, true);
        benchmark::DoNotOptimize(rig.Port().Pop());
    }
    ReportWireRatio(state, message.size());
}
BENCHMARK(BM_Receive12ByteMessage);

void BM_Receive1KiBMessage(benchmark::State& state)
{
    CRig rig;
    const std::vector<std::uint8_t> message = Message(1024);
    for (auto _ : state)
    {
        rig.Port().InterruptHandleData(message);
        benchmark::DoNotOptimize(rig.Port().Pop());
    }
    ReportWireRatio(state, message.size());
}
BENCHMARK(BM_Receive1KiBMessage);

void BM_Receive1KiBMessageWithFakeBulkRead(benchmark::State& state)
{
    CRig rig;
    const std::vector<std::uint8_t> message = Message(1024);
    std::array<unsigned char, 16> packet{};
    packet[0] = 1;
    packet[1] = static_cast<unsigned char>(message.size() >> 8);
    packet[2] = static_cast<unsigned char>(message.size());
    for (auto _ : state)
    {
        rig.Line().QueueBulkIn(NSPlatform::CFakeUsbLine::EItem::kData, message);
        std::array<unsigned char, 16> delivered = packet;
        rig.Port().USBDataReceivedCallback(delivered.data(), 0, true);
        benchmark::DoNotOptimize(rig.Port().Pop());
    }
    ReportWireRatio(state, message.size());
}
BENCHMARK(BM_Receive1KiBMessageWithFakeBulkRead);

void BM_BuildOutgoingFrame(benchmark::State& state)
{
    const auto dataBytes = static_cast<std::size_t>(state.range(0));
    const std::vector<unsigned char> data(dataBytes, 0x42);
    TOutputMessageHeader header;
    header.fSize = static_cast<std::uint32_t>(12 + dataBytes);
    header.fSlot = 1;
    header.fSession = 0x41;
    header.fFlags = 3;
    header.fKind = TOutputMessageHeader::kKindRealtime;
    const COutputMessage message(header, data.data());
    std::vector<unsigned char> frame(CSynthPortUSB::kSendBufferSize);
    CRC_Init();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSynthPortUSB::BuildOutputMessage(message, frame));
        benchmark::ClobberMemory();
    }
    ReportWireRatio(state, dataBytes + CSynthPortUSB::kFrameOverhead);
}
BENCHMARK(BM_BuildOutgoingFrame)->Arg(5)->Arg(1017);
} // namespace
