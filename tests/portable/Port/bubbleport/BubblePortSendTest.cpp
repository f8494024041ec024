#include "tests/portable/Port/bubbleport/BubblePortFixture.h"

#include "messages/flash/CMFlashUsageDump.h"
#include "portable/Port/TOutputMessageHeader.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "usb/XUSBError.h"

#include <functional>
#include <string>

using namespace NSBubbleTest;

namespace
{
enum class EQueue
{
    kUser,
    kCleaner,
    kRealTime,
};

const char* Name(EQueue queue)
{
    switch (queue)
    {
    case EQueue::kUser:
        return "user";
    case EQueue::kCleaner:
        return "cleaner";
    case EQueue::kRealTime:
        return "real-time";
    }
    return "?";
}

class BubblePortSendTest : public CBubblePortFixture
{
protected:
    void Send(EQueue queue, const CBubble& bubble)
    {
        switch (queue)
        {
        case EQueue::kUser:
            fBubblePort->SendUserBubble(bubble);
            return;
        case EQueue::kCleaner:
            fBubblePort->SendCleanerBubble(bubble);
            return;
        case EQueue::kRealTime:
            fBubblePort->SendRealTimeBubble(bubble);
            return;
        }
    }
};

TBytes Joined(const std::vector<TBytes>& parts)
{
    TBytes all;
    for (const TBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
} // namespace

// Real-time messages leave at once; of the waiting ones, cleaner messages go
// before user messages, one at a time, each after the answer to the one
// before.
TEST_F(BubblePortSendTest, RealTimeGoesAtOnceCleanersBeforeUsersOneAtATime)
{
    fBubblePort->SendCleanerBubble(*BubbleOf(0x20, 1, 0x01));
    fBubblePort->SendUserBubble(*BubbleOf(0x21, 1, 0x02));
    auto realTime = std::make_unique<CBubble>();
    Add(*realTime,
        std::make_unique<CTestMolecule>(0x40, TBytes{1, 2, 3, 4, 5}, CMolecule::kRealTime));
    fBubblePort->SendRealTimeBubble(*realTime);
    fBubblePort->SendCleanerBubble(*BubbleOf(0x22, 1, 0x03));

    std::vector<NSSim::SHostFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].fData, (TBytes{0x20, 0x01}));
    EXPECT_FALSE(frames[0].IsRealtime());
    EXPECT_EQ(frames[1].fData, (TBytes{0x40, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(frames[1].IsRealtime());
    EXPECT_TRUE(fBubblePort->IsLocked());

    struct SStep
    {
        TBytes fNextFrame; // empty: nothing more goes
        bool fComplete;
        bool fLocked;
    };
    const SStep steps[] = {
        {{0x22, 0x03}, false, true}, // the first cleaner's answer: the second cleaner goes
        {{0x21, 0x02}, true, true},  // the cleaners are done: the user message goes
        {{}, true, false},           // the user answer completes and unlocks
    };
    std::size_t sent = frames.size();
    int answer = 0;
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(testing::Message() << "answer " << ++answer);
        EXPECT_EQ(Answer(), step.fComplete);
        EXPECT_EQ(fBubblePort->IsLocked(), step.fLocked);
        frames = Frames();
        if (step.fNextFrame.empty())
        {
            EXPECT_EQ(frames.size(), sent);
            continue;
        }
        ASSERT_EQ(frames.size(), sent + 1);
        EXPECT_EQ(frames.back().fData, step.fNextFrame);
        EXPECT_FALSE(frames.back().IsRealtime());
        ++sent;
    }
    EXPECT_FALSE(fPort->IsWaiting());
}

// One message per bubble: its slot, the session or the void session with the
// molecule count, both bubble flags; the kind and the 8-to-7 field from the
// molecules' streams.
TEST_F(BubblePortSendTest, ABubbleBecomesOneMessageWithItsSlotSessionAndCount)
{
    using M = CMolecule;
    const CTestMolecule a(0x20, {0x01});
    const CTestMolecule b(0x21, {0x02, 0x03});
    const CTestMolecule c(0x22, {});
    const CTestMolecule request(0x23, {0x04}, M::kRequest);
    const CTestMolecule highBits(0x24, {0x85}, M::kOrdinary, M::kMSBUsed);
    const CTestMolecule editorOnly(0x25, {0x06}, M::kOrdinary, M::kMSBUsed, true);
    struct SCase
    {
        const char* fName;
        unsigned char fSlot;
        bool fVoid;
        unsigned char fSession;
        std::vector<const CTestMolecule*> fMolecules;
        std::uint8_t fFlags;       // frame byte 3
        std::uint8_t fSessionByte; // frame byte 4
        std::uint8_t fCount;
        bool fRequest;
        bool f8to7;
    };
    const SCase cases[] = {
        {"void, three molecules, slot B", 1, true, 0, {&a, &b, &c}, 0x29, 0x43, 3, false, false},
        {"session 5, three molecules", 1, false, 5, {&a, &b, &c}, 0x29, 0x05, 0, false, false},
        {"no molecule, no slot", 4, true, 0, {}, 0x2C, 0x40, 0, false, false},
        {"an editor-only molecule is not counted",
         3,
         true,
         0,
         {&a, &editorOnly, &b},
         0x2B,
         0x42,
         2,
         false,
         false},
        {"only editor-only molecules", 0, true, 0, {&editorOnly}, 0x28, 0x40, 0, false, false},
        {"a first request makes a request",
         2,
         false,
         9,
         {&request, &a},
         0x2A,
         0x09,
         0,
         true,
         false},
        {"a later request does not", 2, false, 9, {&a, &request}, 0x2A, 0x09, 0, false, false},
        {"a later molecule with high bits asks for 8-to-7",
         0,
         true,
         0,
         {&a, &highBits},
         0x28,
         0x42,
         2,
         false,
         true},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.fName);
        CBubble bubble;
        bubble.fSlot = decltype(bubble.fSlot)(test.fSlot);
        bubble.fSessionVoid = test.fVoid;
        bubble.fSession = test.fSession;
        std::vector<TBytes> expected;
        for (const CTestMolecule* molecule : test.fMolecules)
        {
            Add(bubble, std::make_unique<CTestMolecule>(*molecule));
            if (!molecule->EditorOnly())
                expected.push_back(molecule->Bytes());
        }
        const std::size_t before = Frames().size();
        fBubblePort->SendCleanerBubble(bubble);
        const std::vector<NSSim::SHostFrame> frames = Frames();
        ASSERT_EQ(frames.size(), before + 1);
        EXPECT_TRUE(frames.back().fCrcOk);
        EXPECT_EQ(frames.back().fFlags, test.fFlags);
        EXPECT_EQ(frames.back().fSession, test.fSessionByte);
        EXPECT_EQ(frames.back().fData, Joined(expected));
        const SSent& sent = fPort->fSent.back();
        EXPECT_EQ(sent.fMoleculeCount, test.fCount);
        EXPECT_EQ(sent.fRequest, test.fRequest);
        EXPECT_EQ(sent.f8to7, test.f8to7);
        EXPECT_FALSE(sent.fRealtime);
        EXPECT_TRUE(Answer());
    }
}

// Editor-only molecules stay out of user and cleaner messages; a real-time
// bubble sends every molecule as a message of its own, with the bubble's
// session byte as it stands.
TEST_F(BubblePortSendTest, EditorOnlyMoleculesAreLeftOutButSentInRealTime)
{
    const CTestMolecule a(0x40, {0x01, 0x02});
    const CTestMolecule editorOnly(0x41, {0x03}, CMolecule::kOrdinary, CMolecule::kMSBZero, true);
    const CTestMolecule b(0x42, {0x04});
    struct SCase
    {
        EQueue fQueue;
        std::vector<TBytes> fFrames;
        std::uint8_t fFlags;
        std::uint8_t fSessionByte;
    };
    const SCase cases[] = {
        {EQueue::kUser, {{0x40, 0x01, 0x02, 0x42, 0x04}}, 0x2A, 0x07},
        {EQueue::kCleaner, {{0x40, 0x01, 0x02, 0x42, 0x04}}, 0x2A, 0x07},
        {EQueue::kRealTime, {{0x40, 0x01, 0x02}, {0x41, 0x03}, {0x42, 0x04}}, 0x3A, 0x07},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(Name(test.fQueue));
        CBubble bubble;
        bubble.fSlot = decltype(bubble.fSlot)(2);
        bubble.SetSessionNumber(7);
        for (const CTestMolecule* molecule : {&a, &editorOnly, &b})
            Add(bubble, std::make_unique<CTestMolecule>(*molecule));
        const std::size_t before = Frames().size();
        Send(test.fQueue, bubble);
        const std::vector<NSSim::SHostFrame> frames = Frames();
        ASSERT_EQ(frames.size(), before + test.fFrames.size());
        for (std::size_t i = 0; i < test.fFrames.size(); ++i)
        {
            const NSSim::SHostFrame& frame = frames[before + i];
            EXPECT_EQ(frame.fData, test.fFrames[i]);
            EXPECT_EQ(frame.fFlags, test.fFlags);
            EXPECT_EQ(frame.fSession, test.fSessionByte);
        }
        if (test.fQueue != EQueue::kRealTime)
        {
            EXPECT_TRUE(Answer());
        }
    }
    EXPECT_FALSE(fBubblePort->IsLocked());
}

// A real-time bubble takes its session byte unchanged, even when its session
// is void; the message is of the real-time kind and counts no molecule.
TEST_F(BubblePortSendTest, RealTimeMessagesIgnoreTheVoidSessionFlag)
{
    CBubble bubble;
    bubble.fSlot = decltype(bubble.fSlot)(1);
    bubble.fSession = 12;
    bubble.fSessionVoid = true;
    Add(bubble, std::make_unique<CTestMolecule>(0x40, TBytes{0x01}, CMolecule::kRealTime));
    Add(bubble, std::make_unique<CTestMolecule>(0x40, TBytes{0x02}, CMolecule::kRealTime));
    fBubblePort->SendRealTimeBubble(bubble);

    const std::vector<NSSim::SHostFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    for (const NSSim::SHostFrame& frame : frames)
    {
        EXPECT_EQ(frame.fFlags, 0x39);
        EXPECT_EQ(frame.fSession, 12);
    }
    ASSERT_EQ(fPort->fSent.size(), 2u);
    for (const SSent& sent : fPort->fSent)
    {
        EXPECT_TRUE(sent.fRealtime);
        EXPECT_EQ(sent.fMoleculeCount, 0);
    }
    EXPECT_FALSE(fPort->IsWaiting());
    EXPECT_FALSE(fBubblePort->IsLocked());
}

// A message holds at most 65,528 data bytes, what a USB frame carries. A
// larger bubble is refused while it is written: nothing of it is queued, so
// the messages behind it still go and nothing is left to fail later sends.
TEST_F(BubblePortSendTest, ABubbleOverTheFrameLimitIsRefusedAndTheQueueStaysAsItWas)
{
    constexpr std::size_t kLimit = CBubblePort::kMaxMessageDataLength;
    static_assert(kLimit == 65528);
    struct SCase
    {
        EQueue fQueue;
        std::vector<std::size_t> fSizes; // bytes each molecule writes
        bool fRefused;
    };
    const SCase cases[] = {
        {EQueue::kUser, {kLimit}, false},
        {EQueue::kUser, {kLimit + 1}, true},
        {EQueue::kCleaner, {40000, kLimit - 40000}, false},
        {EQueue::kCleaner, {40000, kLimit - 40000 + 1}, true},
        {EQueue::kCleaner, {kLimit, 1}, true},
        {EQueue::kRealTime, {kLimit, 3}, false},
        {EQueue::kRealTime, {3, kLimit + 1}, true},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << Name(test.fQueue) << ", " << test.fSizes.size()
                                        << " molecules, the last of " << test.fSizes.back());
        CBubble bubble;
        for (const std::size_t size : test.fSizes)
            Add(bubble, std::make_unique<CTestMolecule>(0x30, TBytes(size - 1, 0x5A)));
        // A cleaner message is outstanding, so user and cleaner messages wait.
        fBubblePort->SendCleanerBubble(*BubbleOf(0x20));
        const std::size_t before = Frames().size();

        if (test.fRefused)
        {
            EXPECT_THROW(Send(test.fQueue, bubble), XMStreamOverflow);
            EXPECT_EQ(Frames().size(), before);
            EXPECT_FALSE(fBubblePort->IsLocked());
            // The outstanding answer lets nothing else go: the queue is empty.
            EXPECT_TRUE(Answer());
            EXPECT_EQ(Frames().size(), before);
            // And the next bubble goes as if the refused one had never been.
            fBubblePort->SendUserBubble(*BubbleOf(0x21, 1, 0x09));
            ASSERT_EQ(Frames().size(), before + 1);
            EXPECT_EQ(Frames().back().fData, (TBytes{0x21, 0x09}));
            EXPECT_TRUE(Answer());
            continue;
        }

        Send(test.fQueue, bubble);
        const std::size_t realTime = test.fQueue == EQueue::kRealTime ? test.fSizes.size() : 0;
        EXPECT_EQ(Frames().size(), before + realTime);
        // A cleaner message queued behind the outstanding one keeps the
        // cleaners' result open.
        EXPECT_EQ(Answer(), test.fQueue != EQueue::kCleaner);
        std::vector<NSSim::SHostFrame> frames = Frames();
        if (test.fQueue == EQueue::kRealTime)
        {
            ASSERT_EQ(frames.size(), before + realTime);
            for (std::size_t i = 0; i < realTime; ++i)
                EXPECT_EQ(frames[before + i].fData.size(), test.fSizes[i]);
            continue;
        }
        ASSERT_EQ(frames.size(), before + 1);
        EXPECT_TRUE(frames.back().fWellFormed);
        EXPECT_TRUE(frames.back().fCrcOk);
        std::size_t total = 0;
        for (const std::size_t size : test.fSizes)
            total += size;
        EXPECT_EQ(frames.back().fData.size(), total);
        EXPECT_TRUE(Answer());
    }
}

// Only an outstanding cleaner message is sent again; a user message is not
// kept for that.
TEST_F(BubblePortSendTest, OnlyAnOutstandingCleanerMessageIsSentAgain)
{
    EXPECT_FALSE(fBubblePort->ReSendMessages());
    EXPECT_TRUE(Frames().empty());

    fBubblePort->SendCleanerBubble(*BubbleOf(0x20, 2, 0x07));
    ASSERT_TRUE(fBubblePort->ReSendMessages());
    std::vector<NSSim::SHostFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].fData, frames[0].fData);
    EXPECT_EQ(frames[1].fFlags, frames[0].fFlags);
    EXPECT_EQ(frames[1].fSession, frames[0].fSession);

    // Both were answered: the first answer is the awaited one, the second
    // arrives when nothing is outstanding.
    std::vector<std::unique_ptr<CInputMessage>> answers = Receive();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(fBubblePort->HandleRequestedData(*answers[0]));
    EXPECT_FALSE(fBubblePort->HandleRequestedData(*answers[1]));
    EXPECT_FALSE(fBubblePort->ReSendMessages());

    fBubblePort->SendUserBubble(*BubbleOf(0x21));
    EXPECT_FALSE(fBubblePort->ReSendMessages());
    EXPECT_TRUE(Answer());
    EXPECT_FALSE(fBubblePort->ReSendMessages());
    EXPECT_EQ(Frames().size(), 3u);
}

// An answer that nobody awaits is not parsed (its bytes would fail) and lets
// the next queued message go.
TEST_F(BubblePortSendTest, AnAnswerNobodyAwaitsIsIgnoredAndLetsTheNextMessageGo)
{
    // A request of the port's own keeps it waiting while a user bubble is
    // queued.
    TOutputMessageHeader header;
    header.fSize = 13;
    header.fSession = TOutputMessageHeader::kVoidSessionBit | 1;
    header.fFlags = TOutputMessageHeader::kBubbleBeginFlag | TOutputMessageHeader::kBubbleEndFlag;
    const unsigned char request[] = {0x60};
    Script({{0xFF, 0x7E}});
    fPort->SendMessage(COutputMessage(header, request));
    fBubblePort->SendUserBubble(*BubbleOf(0x21, 1, 0x04));
    ASSERT_EQ(Frames().size(), 1u);
    EXPECT_TRUE(fBubblePort->IsLocked());

    bool complete = true;
    EXPECT_NO_THROW(complete = Answer());
    EXPECT_FALSE(complete);
    EXPECT_TRUE(fBubblePort->GetRequestDataResult().fMolecules.empty());
    const std::vector<TBytes> data = FrameData();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[1], (TBytes{0x21, 0x04}));
    EXPECT_TRUE(fBubblePort->IsLocked());

    EXPECT_TRUE(Answer());
    EXPECT_FALSE(fBubblePort->IsLocked());
}

// The user lock holds from the first user bubble until the answer to the
// last queued one; the request result gathers every answer meanwhile.
TEST_F(BubblePortSendTest, TheUserLockHoldsUntilTheLastUserMessageIsAnswered)
{
    Script({{0x13, 0x05, 0x00, 0x7F}, {0x13, 0x06, 0x00, 0x7F}});
    fBubblePort->SendUserBubble(*BubbleOf(0x21));
    fBubblePort->SendUserBubble(*BubbleOf(0x22));
    EXPECT_TRUE(fBubblePort->IsLocked());
    ASSERT_EQ(Frames().size(), 1u);

    EXPECT_FALSE(Answer());
    EXPECT_TRUE(fBubblePort->IsLocked());
    ASSERT_EQ(Frames().size(), 2u);
    EXPECT_EQ(Frames().back().fData, (TBytes{0x22}));

    EXPECT_TRUE(Answer());
    EXPECT_FALSE(fBubblePort->IsLocked());
    const CBubble& result = fBubblePort->GetRequestDataResult();
    ASSERT_EQ(result.fMolecules.size(), 2u);
    std::vector<std::uint16_t> usages;
    for (const std::unique_ptr<CMolecule>& molecule : result.fMolecules)
    {
        const auto* usage = dynamic_cast<const CMFlashUsageDump*>(molecule.get());
        ASSERT_NE(usage, nullptr);
        usages.push_back(usage->GetUsage());
    }
    EXPECT_EQ(usages, (std::vector<std::uint16_t>{5, 6}));
    EXPECT_EQ(result.fDestination, CMoleculeBuilder::kSynth);

    fBubblePort->ClearRequestResultBubble();
    EXPECT_TRUE(fBubblePort->GetRequestDataResult().fMolecules.empty());
}

// A message that fails to go stays at the front of its list and goes with
// the next send.
TEST_F(BubblePortSendTest, AMessageThatFailsToGoStaysQueued)
{
    fSim.FailNextWrite();
    EXPECT_THROW(fBubblePort->SendCleanerBubble(*BubbleOf(0x20, 1, 0x03)), XUSBError);
    EXPECT_TRUE(Frames().empty());
    EXPECT_FALSE(fPort->IsWaiting());

    fBubblePort->SendPendingMessages();
    ASSERT_EQ(FrameData(), (std::vector<TBytes>{{0x20, 0x03}}));
    EXPECT_TRUE(fBubblePort->ReSendMessages());
    EXPECT_EQ(Frames().size(), 2u);
}
