#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CMessageInput;

// Reassembles system-exclusive messages from the fragments a MIDI input
// delivers and pushes each whole message, converted (SysexCodec::
// ConvertSysex), into a receive queue. A 0xF0 begins a message (an
// unfinished one is dropped), a 0xF7 ends the message being collected, and
// the bytes between them are collected; bytes outside a message are
// ignored, so noise before a 0xF0 and an end without a start are lost.
// A message longer than kCollectBufferSize bytes is dropped whole, and
// collecting starts again at the next 0xF0. Foreign and damaged messages
// convert to nothing and are not queued; a push the queue refuses (it has
// overrun) is lost, and the queue reports no message until it is flushed.
//
// Threads: InterruptAddMessageFragment runs on the MIDI input's thread,
// which alone owns the collecting buffer and the staging block; it reaches
// the main thread only through the queue's writing side.
class CSysexFragmentCollector
{
public:
    // The longest message collected, 0xF0 and 0xF7 included.
    static constexpr std::size_t kCollectBufferSize = 65524;
    // A converted message: its 12-byte header and at most the collected
    // bytes as data.
    static constexpr std::size_t kStagingSize = kCollectBufferSize + 12;

    // Observes the queue, which must outlive the collector.
    explicit CSysexFragmentCollector(CMessageInput& queue);
    CSysexFragmentCollector(const CSysexFragmentCollector&) = delete;
    CSysexFragmentCollector& operator=(const CSysexFragmentCollector&) = delete;

    // MIDI input thread: takes the next bytes of the input. Throws nothing.
    void InterruptAddMessageFragment(std::span<const std::uint8_t> bytes);
    // A message has begun and not ended yet.
    bool IsCollecting() const { return fCollecting; }

private:
    void EndMessage();

    CMessageInput& fQueue;
    std::vector<std::uint8_t> fBuffer;
    std::size_t fLength = 0;
    bool fCollecting = false;
    std::vector<std::uint8_t> fStaging;
};
