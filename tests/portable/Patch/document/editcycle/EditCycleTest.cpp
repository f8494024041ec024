// The patch's edit cycle with test molecules: the bubble input's error count
// and kept message, the outputs on a slot of the real synth (the frames the
// simulated instrument received), pairs filed, undo and redo, the history's
// limit, real-time bubbles, and the alert of a change too large to send,
// answered by a key typed into the desktop.
#include "portable/Patch/document/CPatch.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "messages/CBubble.h"
#include "messages/CMolecule.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Patch/content/CUndoRedo.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPOutOfRange.h"
#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using TFrames = std::vector<CSimEditorProtocol::SReceived>;

// Sets the indicator of morph group 0 of the patch it is applied to: a
// change the test reads back, and undoes with the old value. On the wire it
// writes nothing, so that its message is one without data; an oversized one
// writes more than a message holds.
class CMIndicator : public CMolecule
{
public:
    explicit CMIndicator(unsigned char value, bool oversized = false)
        : CMolecule(kDestinationPatch), fValue(value), fOversized(oversized)
    {
    }
    void UseOnPatch(CPatch& patch) const override
    {
        patch.SetMorphIndicator(CPatch::TMorphGroup{0}, fValue);
    }
    void WriteStream(CMIDIOutStream& stream) const override
    {
        if (!fOversized)
            return;
        for (int i = 0; i < 70000; ++i)
            stream.PutUByte(0);
    }
    unsigned char fValue;
    bool fOversized;
};

// What a step of a scripted bubble does when applied: its mark goes into
// the log of applied steps, then it throws what it was told to.
enum class EFail
{
    kNone,
    kDontExist,      // XPDontExist of count 1
    kOutOfRangeOne,  // XPOutOfRange of count 1, message "one"
    kOutOfRangeTwo,  // XPOutOfRange of count 2, message "two"
    kOutOfRangeZero, // XPOutOfRange of count 0, message "zero"
    kOther           // std::runtime_error
};

class CMStep : public CMolecule
{
public:
    CMStep(char mark, EFail fail, std::string* log, EDestination destination = kDestinationPatch)
        : CMolecule(destination), fMark(mark), fFail(fail), fLog(log)
    {
    }
    void UseOnPatch(CPatch&) const override { Apply(); }
    void UseOnPerformance(CPerformance&) const override
    {
        *fLog += '@';
        Apply();
    }

private:
    void Apply() const
    {
        *fLog += fMark;
        switch (fFail)
        {
        case EFail::kNone:
            return;
        case EFail::kDontExist:
        {
            XPDontExist error(XPDontExist::kModule);
            error.fCount = 1;
            error.fMessage = "missing";
            throw error;
        }
        case EFail::kOutOfRangeOne:
            throw Counted(1, "one");
        case EFail::kOutOfRangeTwo:
            throw Counted(2, "two");
        case EFail::kOutOfRangeZero:
            throw Counted(0, "zero");
        case EFail::kOther:
            throw std::runtime_error("not a patch error");
        }
    }
    static XPOutOfRange Counted(std::uint16_t count, char const* message)
    {
        XPOutOfRange error(XPOutOfRange::kParamValue);
        error.fCount = count;
        error.fMessage = message;
        return error;
    }

    char fMark;
    EFail fFail;
    std::string* fLog;
};

// A pair that moves the indicator from `from` to `to`.
std::unique_ptr<CUndoRedoPair> IndicatorPair(unsigned char from, unsigned char to, bool realTime,
                                             bool oversized = false)
{
    auto pair = std::make_unique<CUndoRedoPair>(realTime);
    pair->PushRedoMolecule(std::make_unique<CMIndicator>(to, oversized));
    pair->PushUndoMolecule(std::make_unique<CMIndicator>(from));
    return pair;
}

// The synth is the real one of the simulated instrument, plugged in when a
// test connects.
class EditCycleTest : public NSSynthObjectTest::SynthObjectTest
{
protected:
    void SetUp() override
    {
        SynthObjectTest::SetUp();
        NewPatch();
    }

    // An editable local patch in place of the one there was.
    void NewPatch()
    {
        fPatch.reset();
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
    }

    void TearDown() override
    {
        fPatch.reset();
        SynthObjectTest::TearDown();
    }

    // The instrument plugged in and in step with the editor, once.
    CSynth& ConnectInstrument()
    {
        if (Synth() == nullptr)
        {
            SynthObjectTest::Connect();
            RunUntilQuiet();
        }
        fMark = fRig->Received().size();
        return *Synth();
    }

    // The patch takes slot B of the synth's performance and is sent there
    // whole; what the instrument received until then is forgotten.
    void Connect()
    {
        CSynth& synth = ConnectInstrument();
        fPatch->SetAllSyncronizationFlags();
        fPatch->ConnectSynth(&synth, CPatch::TSlot{1}, true);
        RunUntilQuiet();
        ASSERT_TRUE(fPatch->IsConnected());
        ASSERT_FALSE(fPatch->IsLocked());
        fMark = fRig->Received().size();
    }

    unsigned char Indicator() const { return fPatch->GetMorphIndicator(CPatch::TMorphGroup{0}); }

    // Passes until quiet; the messages of the test's molecules (they carry no
    // data) the instrument received since the last call, in order.
    TFrames Settle()
    {
        if (Synth() != nullptr)
            RunUntilQuiet();
        TFrames frames;
        const auto& received = fRig->Received();
        for (std::size_t i = fMark; i < received.size(); ++i)
            if (received[i].fFrame.fData.empty())
                frames.push_back(received[i]);
        fMark = received.size();
        return frames;
    }
    // The slots of those frames that are sent in real time, or queued.
    static std::vector<unsigned char> Slots(TFrames const& frames, bool realTime)
    {
        std::vector<unsigned char> slots;
        for (CSimEditorProtocol::SReceived const& frame : frames)
            if (frame.IsRealtime() == realTime)
                slots.push_back(frame.Slot());
        return slots;
    }
    // Settles and adds the new frames to the counts of queued and real-time
    // messages.
    void Count()
    {
        const TFrames frames = Settle();
        fQueued += Slots(frames, false).size();
        fRealTime += Slots(frames, true).size();
    }

    // A local performance.
    CPerformance fPerformance;
    std::unique_ptr<CPatch> fPatch;
    std::size_t fMark = 0;
    std::size_t fQueued = 0;
    std::size_t fRealTime = 0;
};

// ---- Bubble input

TEST_F(EditCycleTest, BubbleInputTriesEveryStepAndThrowsOnceWithTheFirstKeptMessage)
{
    struct SStep
    {
        char mark;
        EFail fail;
    };
    struct SCase
    {
        char const* name;
        std::vector<SStep> steps;
        std::string applied;
        std::optional<std::string> thrown; // none: nothing thrown
    };
    const SCase cases[] = {
        {"all succeed", {{'a', EFail::kNone}, {'b', EFail::kNone}}, "ab", std::nullopt},
        {"a missing module keeps no message",
         {{'a', EFail::kNone}, {'b', EFail::kDontExist}, {'c', EFail::kNone}},
         "abc",
         ""},
        {"after a missing module, a later message is not kept",
         {{'a', EFail::kNone}, {'b', EFail::kDontExist}, {'c', EFail::kOutOfRangeOne}},
         "abc",
         ""},
        {"the first of two messages is kept",
         {{'a', EFail::kOutOfRangeOne}, {'b', EFail::kOutOfRangeTwo}},
         "ab",
         "one"},
        {"an error counting nothing neither throws nor keeps its message",
         {{'a', EFail::kOutOfRangeZero}},
         "a",
         std::nullopt},
        {"an error counting nothing leaves the message to the next",
         {{'a', EFail::kOutOfRangeZero}, {'b', EFail::kOutOfRangeTwo}},
         "ab",
         "two"},
    };
    for (SCase const& c : cases)
    {
        std::string log;
        CBubble bubble;
        for (SStep const& s : c.steps)
            bubble.fMolecules.push_back(std::make_unique<CMStep>(s.mark, s.fail, &log));
        std::optional<std::string> thrown;
        try
        {
            fPatch->BubbleInput(bubble, kForceSetup);
        }
        catch (XDrovakBase const& error)
        {
            thrown = error.fMessage;
        }
        EXPECT_EQ(log, c.applied) << c.name;
        EXPECT_EQ(thrown, c.thrown) << c.name;
    }
}

TEST_F(EditCycleTest, AnErrorThatIsNoPatchErrorStopsTheBubbleAndPassesOn)
{
    std::string log;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMStep>('a', EFail::kDontExist, &log));
    bubble.fMolecules.push_back(std::make_unique<CMStep>('b', EFail::kOther, &log));
    bubble.fMolecules.push_back(std::make_unique<CMStep>('c', EFail::kNone, &log));
    EXPECT_THROW(fPatch->BubbleInput(bubble, kNoForceSetup), std::runtime_error);
    EXPECT_EQ(log, "ab");
}

TEST_F(EditCycleTest, APerformanceStepGoesToThePerformanceAndIsSkippedWithoutOne)
{
    std::string log;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMStep>('a', EFail::kNone, &log));
    bubble.fMolecules.push_back(
        std::make_unique<CMStep>('p', EFail::kNone, &log, CMolecule::kDestinationPerformance));
    bubble.fMolecules.push_back(std::make_unique<CMStep>('c', EFail::kNone, &log));
    fPatch->BubbleInput(bubble, kForceSetup);
    EXPECT_EQ(log, "ac");

    log.clear();
    fPatch->ConnectPerformance(&fPerformance, CPatch::TSlot{2});
    fPatch->BubbleInput(bubble, kForceSetup);
    EXPECT_EQ(log, "a@pc");
}

// ---- Outputs

TEST_F(EditCycleTest, OutputsStampTheSlotAndSendOnlyWhenConnected)
{
    struct SCase
    {
        bool connected;
        std::vector<unsigned char> user, realTime, cleaner;
        unsigned char indicator; // after the user and the real-time bubble
    };
    // queued: the user's and the cleaner's message, in that order.
    const SCase cases[] = {
        {false, {}, {}, {}, 6},
        {true, {1}, {1}, {1}, 6},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.connected ? "connected" : "unbound");
        NewPatch();
        // The instrument is there either way; only a connected patch
        // reaches it.
        ConnectInstrument();
        if (c.connected)
            Connect();
        CBubble user, realTime, cleaner;
        user.fMolecules.push_back(std::make_unique<CMIndicator>(5));
        realTime.fMolecules.push_back(std::make_unique<CMIndicator>(6));
        cleaner.fMolecules.push_back(std::make_unique<CMIndicator>(7));
        EXPECT_TRUE(fPatch->UserBubbleOutput(user));
        // The user queue waits for the instrument's answer.
        EXPECT_EQ(Synth()->IsSynthLocked(), c.connected);
        fPatch->RealTimeBubbleOutput(realTime);
        fPatch->CleanerBubbleOutput(cleaner);
        const unsigned char slot = c.connected ? 1 : 0;
        EXPECT_EQ(user.fSlot.fValue, slot);
        EXPECT_EQ(realTime.fSlot.fValue, slot);
        EXPECT_EQ(cleaner.fSlot.fValue, slot);
        const TFrames frames = Settle();
        std::vector<unsigned char> queued = c.user;
        queued.insert(queued.end(), c.cleaner.begin(), c.cleaner.end());
        EXPECT_EQ(Slots(frames, false), queued);
        EXPECT_EQ(Slots(frames, true), c.realTime);
        // The cleaner's bubble is a request: never applied.
        EXPECT_EQ(Indicator(), c.indicator);
    }
}

TEST_F(EditCycleTest, TheRealTimeOutputDropsErrorsOfTheLocalApplicationTheUserOutputPassesThem)
{
    Connect();
    std::string log;
    CBubble realTime;
    realTime.fMolecules.push_back(std::make_unique<CMStep>('a', EFail::kOther, &log));
    realTime.fMolecules.push_back(std::make_unique<CMStep>('b', EFail::kNone, &log));
    EXPECT_NO_THROW(fPatch->RealTimeBubbleOutput(realTime));
    // One real-time message per molecule.
    EXPECT_EQ(Slots(Settle(), true), (std::vector<unsigned char>{1, 1}));

    CBubble user;
    user.fMolecules.push_back(std::make_unique<CMStep>('c', EFail::kOutOfRangeOne, &log));
    EXPECT_THROW(fPatch->UserBubbleOutput(user), XDrovakBase);
    EXPECT_EQ(log, "ac");
}

// ---- Pairs, undo and redo

TEST_F(EditCycleTest, PairsAreFiledAfterTheirRedoIsAppliedAndReplayThroughTheirOwnOutput)
{
    Connect();
    fPatch->UndoUserBubbleOutput(IndicatorPair(0, 3, false));
    fPatch->UndoRealTimeBubbleOutput(IndicatorPair(3, 4, true));
    EXPECT_EQ(Indicator(), 4);
    Count();
    EXPECT_EQ(fQueued, 1u);
    EXPECT_EQ(fRealTime, 1u);
    ASSERT_TRUE(fPatch->AnyUndo());
    EXPECT_FALSE(fPatch->AnyRedo());

    // Undo of the real-time pair goes to the real-time queue, of the user
    // pair to the user queue; redo mirrors it.
    fPatch->Undo();
    EXPECT_EQ(Indicator(), 3);
    Count();
    EXPECT_EQ(fRealTime, 2u);
    fPatch->Undo();
    EXPECT_EQ(Indicator(), 0);
    Count();
    EXPECT_EQ(fQueued, 2u);
    EXPECT_FALSE(fPatch->AnyUndo());
    fPatch->Undo(); // nothing to undo: nothing happens
    Count();
    EXPECT_EQ(fQueued, 2u);

    fPatch->Redo();
    EXPECT_EQ(Indicator(), 3);
    Count();
    EXPECT_EQ(fQueued, 3u);
    fPatch->Redo();
    EXPECT_EQ(Indicator(), 4);
    Count();
    EXPECT_EQ(fRealTime, 3u);
    EXPECT_EQ(fQueued, 3u);
    EXPECT_FALSE(fPatch->AnyRedo());
}

TEST_F(EditCycleTest, UndoOfARealTimePairOnAnUnconnectedPatchIsOnlyAppliedLocally)
{
    ConnectInstrument();
    fPatch->UndoRealTimeBubbleOutput(IndicatorPair(0, 9, true));
    fPatch->Undo();
    EXPECT_EQ(Indicator(), 0);
    EXPECT_TRUE(Settle().empty());
}

TEST_F(EditCycleTest, APairStreamedAlreadyIsFiledWithoutBeingSentOrApplied)
{
    Connect();
    fPatch->AddUndoRedoBubblePair(IndicatorPair(0, 8, true));
    EXPECT_EQ(Indicator(), 0);
    EXPECT_TRUE(Settle().empty());
    fPatch->Undo();
    fPatch->Redo();
    EXPECT_EQ(Indicator(), 8);
}

TEST_F(EditCycleTest, APairWithAnEmptyRedoLeavesTheHistoryAsItWas)
{
    fPatch->UndoUserBubbleOutput(IndicatorPair(0, 1, false));
    fPatch->UndoUserBubbleOutput(IndicatorPair(1, 2, false));
    fPatch->Undo(); // one pair on the redo list
    for (int output = 0; output < 3; ++output)
    {
        auto empty = std::make_unique<CUndoRedoPair>(output == 1);
        empty->PushUndoMolecule(std::make_unique<CMIndicator>(7));
        if (output == 0)
            fPatch->UndoUserBubbleOutput(std::move(empty));
        else if (output == 1)
            fPatch->UndoRealTimeBubbleOutput(std::move(empty));
        else
            fPatch->AddUndoRedoBubblePair(std::move(empty));
        EXPECT_TRUE(fPatch->AnyRedo()) << "output " << output;
    }
    EXPECT_EQ(Indicator(), 1);
    fPatch->Redo();
    EXPECT_EQ(Indicator(), 2);
}

TEST_F(EditCycleTest, AFailedUserOutputFilesNothing)
{
    std::string log;
    auto pair = std::make_unique<CUndoRedoPair>(false);
    pair->PushRedoMolecule(std::make_unique<CMStep>('a', EFail::kOutOfRangeOne, &log));
    pair->PushUndoMolecule(std::make_unique<CMIndicator>(0));
    EXPECT_THROW(fPatch->UndoUserBubbleOutput(std::move(pair)), XDrovakBase);
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(EditCycleTest, TheHistoryKeepsTheNewest100Steps)
{
    const int steps = static_cast<int>(CUndoRedo::kMaxNoOfUndoSteps) + 1;
    for (int v = 1; v <= steps; ++v)
        fPatch->UndoUserBubbleOutput(IndicatorPair(static_cast<unsigned char>(v - 1),
                                                   static_cast<unsigned char>(v), v % 2 == 0));
    int undone = 0;
    while (fPatch->AnyUndo())
    {
        fPatch->Undo();
        ++undone;
    }
    EXPECT_EQ(undone, static_cast<int>(CUndoRedo::kMaxNoOfUndoSteps));
    // The oldest step (0 to 1) was dropped: undo stops at its result.
    EXPECT_EQ(Indicator(), 1);
    while (fPatch->AnyRedo())
        fPatch->Redo();
    EXPECT_EQ(Indicator(), steps);
}

// ---- A change too large to send

TEST_F(EditCycleTest, AnEditTooLargeToSendShowsItsAlertAndIsNeitherAppliedNorFiled)
{
    Connect();
    std::string shown;
    bool answered = false;
    fApp->fOnIdle = [this, &shown, &answered]
    {
        if (answered)
            return;
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
        {
            auto* box =
                dynamic_cast<NSVostrane::CAlertBox*>(NSVostrane::CABCWindow::GetEnumWindow(i));
            if (box == nullptr)
                continue;
            char text[NSVostrane::CStaticTextView::kMaxStringLength + 1] = {};
            box->GetText(0)->GetString(text);
            shown = text;
            // The box's text view ends a line with its break.
            shown.erase(shown.find_last_not_of(' ') + 1);
            // Return answers the box with its default button.
            ScriptKey(40, 0);
            answered = true;
            return;
        }
    };
    fPatch->UndoUserBubbleOutput(IndicatorPair(0, 5, false, true));
    EXPECT_TRUE(answered);
    EXPECT_EQ(shown, "This change is too large to be sent to the synth. It was not made.");
    EXPECT_EQ(Indicator(), 0);
    EXPECT_FALSE(fPatch->AnyUndo());
    // Nothing reached the instrument and the synth is not held.
    EXPECT_FALSE(Synth()->IsSynthLocked());
    EXPECT_TRUE(Settle().empty());

    // A bubble too large to send on its own returns false, with the same
    // alert.
    answered = false;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMIndicator>(5, true));
    EXPECT_FALSE(fPatch->UserBubbleOutput(bubble));
    EXPECT_TRUE(answered);
    EXPECT_EQ(Indicator(), 0);
    EXPECT_TRUE(Settle().empty());

    // The port goes on: a change that fits is sent.
    fPatch->UndoUserBubbleOutput(IndicatorPair(0, 5, false));
    EXPECT_EQ(Indicator(), 5);
    EXPECT_EQ(Slots(Settle(), false), std::vector<unsigned char>{1});
}

} // namespace
