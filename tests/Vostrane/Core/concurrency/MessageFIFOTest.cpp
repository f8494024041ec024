/*
 * Checks the byte-level rules of the message FIFOs on one thread, then the atomic helpers and the
 * mutex they are grouped with. A message is stored as a two-byte length, high byte first, followed
 * by its bytes, and the capacity counts both. The tests write, read back and compare the byte
 * count after each stage.
 */
#include "Vostrane/Core/concurrency/Atomics.h"
#include "Vostrane/Core/concurrency/CMessageFIFO.h"
#include "Vostrane/Core/concurrency/CSyncedFIFOReader.h"
#include "Vostrane/Core/concurrency/CSyncedFIFOWriter.h"
#include "Vostrane/Core/concurrency/CUnnamedMutex.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace NSVostrane;

const u8* Bytes(const char* text)
{
    return reinterpret_cast<const u8*>(text);
}

// Reads one message and expects kDone, so calling it on an empty FIFO fails the test. A stored
// message of length zero gives an empty string.
std::string Take(CMessageFIFO& fifo, u32 max = 64)
{
    std::vector<u8> out(max);
    u32 n = 0;
    EXPECT_EQ(fifo.Read(out.data(), max, &n), CMessageFIFO::kDone);
    return std::string(out.begin(), out.begin() + n);
}

TEST(CMessageFIFOTest, AMessageAndItsLengthMustFit)
{
    CMessageFIFO fifo(8);
    EXPECT_TRUE(fifo.DoesMessageFit(6));
    EXPECT_FALSE(fifo.DoesMessageFit(7));
    EXPECT_EQ(fifo.Write(Bytes("abcdef"), 6), CMessageFIFO::kDone);
    EXPECT_EQ(fifo.GetBytesInBufferCount(), 8u);
    EXPECT_EQ(fifo.Write(Bytes("g"), 1), CMessageFIFO::kNoRoom);

    u32 n = 0;
    EXPECT_EQ(fifo.GetNextSize(&n), CMessageFIFO::kDone);
    EXPECT_EQ(n, 6u);
    u8 small[4];
    // A read into too small a buffer throws and leaves the message in place: the next read still
    // gets all six bytes.
    EXPECT_THROW(fifo.Read(small, sizeof small, &n), XBase);
    EXPECT_EQ(Take(fifo), "abcdef");
    EXPECT_EQ(fifo.Read(small, sizeof small, &n), CMessageFIFO::kEmpty);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(fifo.GetNextSize(&n), CMessageFIFO::kEmpty);
}

TEST(CMessageFIFOTest, MessagesWrapAtTheBuffersEnd)
{
    CMessageFIFO fifo(10);
    // With their lengths the six messages come to 5 + 5 + 7 + 6 + 7 + 5 = 35 bytes, so they pass
    // the end of the 10-byte buffer several times.
    for (const char* text : {"one", "two", "three", "four", "five!", "six"})
    {
        ASSERT_EQ(fifo.Write(Bytes(text), static_cast<u32>(std::strlen(text))),
                  CMessageFIFO::kDone);
        EXPECT_EQ(Take(fifo), text);
    }
    fifo.Write(Bytes("ab"), 2);
    fifo.Write(Bytes("c"), 1);
    std::vector<u8> all(fifo.GetBytesInBufferCount());
    fifo.ReadBuffer(all.data());
    EXPECT_EQ(all, (std::vector<u8>{0, 2, 'a', 'b', 0, 1, 'c'}));
    EXPECT_EQ(fifo.GetBytesInBufferCount(), 0u);
}

TEST(CMessageFIFOTest, ABufferSetWholeIsReadAndAnInconsistentOneRefused)
{
    CMessageFIFO fifo(6);
    const u8 held[] = {0, 2, 'h', 'i', 0, 0};
    fifo.SetBuffer(held, 6);
    EXPECT_EQ(Take(fifo), "hi");
    EXPECT_EQ(Take(fifo), "");
    EXPECT_EQ(fifo.GetBytesInBufferCount(), 0u);

    // The length claims 9 bytes but only one follows. The output has room for 16, so the throw
    // comes from the contents and not from the reader's buffer.
    const u8 lying[] = {0, 9, 'x'};
    fifo.SetBuffer(lying, 3);
    u8 out[16];
    u32 n = 0;
    EXPECT_THROW(fifo.Read(out, sizeof out, &n), XBase);
    fifo.Purge();
    EXPECT_EQ(fifo.GetBytesInBufferCount(), 0u);
}

TEST(CSyncedFIFOTest, TheWriterAndTheReaderShareOnlyTheCount)
{
    u8 buffer[9];
    TSyncedFIFOData data;
    data.fBuffer = buffer;
    data.fSize = sizeof buffer;
    CSyncedFIFOWriter writer(&data);
    CSyncedFIFOReader reader(&data);
    EXPECT_EQ(writer.GetMaximumMessageSize(), 7);
    u8 out[7];
    EXPECT_EQ(reader.ReadMessage(out), 0);
    for (const char* text : {"abcde", "xy", "1234567", ""})
    {
        const long n = static_cast<long>(std::strlen(text));
        ASSERT_TRUE(writer.DoesMessageFit(n));
        ASSERT_TRUE(writer.WriteMessage(n, Bytes(text)));
        // The empty text still counts 2 bytes. ReadMessage returns 0 for it, as it does for an
        // empty FIFO, and only the count tells the two apart.
        EXPECT_EQ(reader.GetBytesInBufferCount(), n + 2);
        ASSERT_EQ(reader.ReadMessage(out), n);
        EXPECT_EQ(std::string(out, out + n), text);
    }
    EXPECT_TRUE(writer.WriteMessage(3, Bytes("abc")));
    // "abc" holds 5 of the 9 bytes. Five more characters need 7, and 4 are left.
    EXPECT_FALSE(writer.DoesMessageFit(5));
    EXPECT_FALSE(writer.WriteMessage(5, Bytes("abcde")));
    EXPECT_EQ(writer.GetSyncedFIFODataPtr(), &data);
}

TEST(AtomicsTest, ReadWriteAndAdd)
{
    long value = 0;
    SetAtomic(&value, 40);
    // The return value is the one before the addition.
    EXPECT_EQ(AddAtomic(&value, 2), 40);
    EXPECT_EQ(AtomicGet(&value), 42);
    EXPECT_EQ(AddAtomic(&value, -50), 42);
    EXPECT_EQ(value, -8);
}

TEST(CUnnamedMutexTest, TryAllocateDoesNotWait)
{
    CUnnamedMutex mutex;
    EXPECT_TRUE(mutex.TryAllocate());
    bool other = true;
    // The thread is joined at once, so its result is complete before it is read.
    std::thread([&] { other = mutex.TryAllocate(); }).join();
    EXPECT_FALSE(other);
    mutex.Release();
    mutex.AllocateBlocking();
    mutex.Release();
}

} // namespace
