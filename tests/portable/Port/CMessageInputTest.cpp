/*
 * Checks the queue that takes whole message blocks and hands them back one at a time as messages.
 * A block goes in as header bytes followed by data, and a pop gives the oldest one, or null when
 * there is nothing to give. Once a block does not fit, the input refuses pushes and shows no
 * message until Flush or Reset; Dispose ends its use for good, as a later Reset does not revive
 * it.
 */
#include "portable/Port/CMessageInput.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{
// A queue block: header in its ring form, then the data.
std::vector<unsigned char> Block(std::vector<unsigned char> data, unsigned char kind = 0,
                                 unsigned char slot = 0)
{
    TInputMessageHeader header;
    // The size must count the header, since a push whose length differs from it throws: three data
    // bytes give 15.
    header.fSize = static_cast<std::uint32_t>(12 + data.size());
    header.fKind = kind;
    header.fSlot = slot;
    std::vector<unsigned char> block(12);
    header.Write(std::span<unsigned char, 12>(block.data(), 12));
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

// False means the block was refused; a malformed one throws instead.
bool Push(CMessageInput& input, const std::vector<unsigned char>& block)
{
    return input.InterruptHandleReceivedMessage(block.data(), static_cast<long>(block.size()));
}
} // namespace

TEST(CMessageInput, EmptyQueueHasNoMessage)
{
    CMessageInput input;
    EXPECT_FALSE(input.IsMessageAvailable());
    EXPECT_EQ(input.PopNextCompleteMessage(), nullptr);
}

TEST(CMessageInput, MessagesPopWholeAndInOrder)
{
    CMessageInput input;
    ASSERT_TRUE(Push(input, Block({0x80, 0x0A, 0x00}, TInputMessageHeader::kKindVersion)));
    ASSERT_TRUE(Push(input, Block({}, 0, 3)));
    ASSERT_TRUE(Push(input, Block({0x7F})));

    auto first = input.PopNextCompleteMessage();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsVersion());
    ASSERT_EQ(first->GetSize(), 3);
    EXPECT_EQ(first->GetData()[1], 0x0A);

    auto headerOnly = input.PopNextCompleteMessage();
    ASSERT_NE(headerOnly, nullptr);
    EXPECT_EQ(headerOnly->GetSize(), 0) << "a block of only a header pops without data";
    EXPECT_EQ(headerOnly->GetSlot().fValue, 3);

    auto last = input.PopNextCompleteMessage();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetData()[0], 0x7F);
    EXPECT_FALSE(input.IsMessageAvailable());
}

TEST(CMessageInput, OverrunHidesMessagesUntilFlush)
{
    CMessageInput input;
    // The block is 20 bytes short of the capacity, header included, so the next one, 9 + 12 = 21
    // bytes, is one byte too long.
    const auto big = Block(std::vector<unsigned char>(CCircularBuffer::kCapacity - 12 - 20));
    ASSERT_TRUE(Push(input, big));
    EXPECT_FALSE(Push(input, Block(std::vector<unsigned char>(9)))) << "21 bytes do not fit";
    EXPECT_FALSE(input.IsMessageAvailable());
    EXPECT_EQ(input.PopNextCompleteMessage(), nullptr);
    // These 12 bytes would fit in the 20 left, so the refusal comes from the overrun.
    EXPECT_FALSE(Push(input, Block({}))) << "pushes stay refused";

    input.Flush();
    EXPECT_FALSE(input.IsMessageAvailable());
    ASSERT_TRUE(Push(input, Block({1, 2})));
    auto message = input.PopNextCompleteMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetSize(), 2);
}

TEST(CMessageInput, ABlockLargerThanTheRingOverruns)
{
    CMessageInput input;
    EXPECT_FALSE(Push(input, Block(std::vector<unsigned char>(CCircularBuffer::kCapacity))));
    // A lone header would fit in an unused ring, so this shows that the overrun stays set.
    EXPECT_FALSE(Push(input, Block({})));
}

TEST(CMessageInput, MalformedBlocksAreRefusedLoudly)
{
    CMessageInput input;
    auto block = Block({1, 2, 3});
    // Eleven bytes cannot hold a header; 14 can, but the header says 15.
    EXPECT_THROW(input.InterruptHandleReceivedMessage(block.data(), 11), std::invalid_argument);
    EXPECT_THROW(input.InterruptHandleReceivedMessage(block.data(), 14), std::invalid_argument)
        << "the header's size must be the block's";
    // Neither refused block may leave a message behind.
    EXPECT_FALSE(input.IsMessageAvailable());
}

TEST(CMessageInput, DisposedInputRefusesAndHoldsNothing)
{
    CMessageInput input;
    ASSERT_TRUE(Push(input, Block({1})));
    input.Dispose();
    EXPECT_FALSE(input.IsMessageAvailable());
    EXPECT_EQ(input.PopNextCompleteMessage(), nullptr);
    EXPECT_FALSE(Push(input, Block({1})));
    // Flush after Dispose must simply return; there is no result to check.
    input.Flush();
}

// A reset input holds none of what came before, overrun or not, and takes
// messages again; a disposed one stays disposed.
TEST(CMessageInput, ResetDropsEverythingAndTakesMessagesAgain)
{
    struct SCase
    {
        const char* fName;
        std::vector<std::size_t> fBefore; // data bytes of the blocks pushed first
    };
    const std::vector<SCase> cases = {
        {"empty", {}},
        {"holding messages", {3, 0, 40}},
        {"overrun", {CCircularBuffer::kCapacity - 12 - 20, 9}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CMessageInput input;
        // In the overrun case the second push is refused, so the results are not checked.
        for (const std::size_t bytes : c.fBefore)
            Push(input, Block(std::vector<unsigned char>(bytes, 0x11)));
        input.Reset();
        EXPECT_FALSE(input.IsMessageAvailable());
        // This push would be refused if an overrun survived Reset.
        ASSERT_TRUE(Push(input, Block({7, 8}, 0, 2)));
        auto message = input.PopNextCompleteMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetSize(), 2);
        EXPECT_EQ(message->GetSlot().fValue, 2);
        EXPECT_FALSE(input.IsMessageAvailable());
    }

    CMessageInput disposed;
    disposed.Dispose();
    disposed.Reset();
    EXPECT_FALSE(Push(disposed, Block({1})));
    EXPECT_FALSE(disposed.IsMessageAvailable());
}
