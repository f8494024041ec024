/*
 * Runs a writer thread against a reader on the main thread to test two FIFOs under real
 * concurrency. The event FIFO may lose events but must keep their order, while the byte FIFO must
 * deliver each message. Both tests use small buffers, so the writer meets a full one again and
 * again.
 */
#include "Vostrane/Core/concurrency/CSyncedFIFOReader.h"
#include "Vostrane/Core/concurrency/CSyncedFIFOWriter.h"
#include "Vostrane/Core/midi/CMIDIEventWriteFIFO.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace NSVostrane;

TEST(ConcurrencyMIDIEventWriteFIFO, EventsArriveInOrderWhileTheWriterRuns)
{
    constexpr u32 kEvents = 20000;
    CMIDIEventWriteFIFO fifo(16);
    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            for (u32 i = 1; i <= kEvents; ++i)
            {
                CMIDIEvent event;
                event.fTime = i;
                event.fStatus = 0x90;
                fifo.PutEvent(event);
            }
            done = true;
        });
    std::vector<u32> times;
    CMIDIEvent event;
    for (;;)
    {
        // The flag is loaded before the read. If it were loaded after an empty read, an event put
        // in between would be missed when the loop ends.
        const bool finished = done.load();
        if (fifo.GetEvent(&event))
        {
            times.push_back(event.fTime);
            continue;
        }
        if (finished)
            break;
    }
    writer.join();
    ASSERT_FALSE(times.empty());
    for (std::size_t i = 1; i < times.size(); ++i)
        ASSERT_LT(times[i - 1], times[i]);
    // PutEvent's outcome is not looked at, so fewer than 20000 events may arrive; only rising
    // times are required.
    EXPECT_LE(times.size(), kEvents);
}

TEST(ConcurrencySyncedFIFO, EveryMessageArrivesWholeAndInOrder)
{
    constexpr int kMessages = 5000;
    u8 buffer[64];
    TSyncedFIFOData data;
    data.fBuffer = buffer;
    data.fSize = sizeof buffer;
    CSyncedFIFOWriter writer(&data);
    CSyncedFIFOReader reader(&data);
    std::thread writing(
        [&]
        {
            for (int i = 0; i < kMessages; ++i)
            {
                const std::string text = std::to_string(i);
                const long n = static_cast<long>(text.size());
                while (!writer.DoesMessageFit(n))
                    std::this_thread::yield();
                writer.WriteMessage(n, reinterpret_cast<const u8*>(text.data()));
            }
        });
    // A message takes two length bytes in the FIFO, so 62 is the longest that a 64-byte buffer can
    // hold.
    u8 out[62];
    for (int i = 0; i < kMessages;)
    {
        const long n = reader.ReadMessage(out);
        // No text here is empty, so 0 can only mean that nothing is waiting.
        if (n == 0)
        {
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(std::string(out, out + n), std::to_string(i));
        ++i;
    }
    writing.join();
    EXPECT_EQ(reader.GetBytesInBufferCount(), 0);
}

} // namespace
