// A slot patch kept in step with the simulated instrument through the real
// synth object and port: which requests the instrument receives for the
// slot, in which order, and when held-back header changes reach it on the
// headless clock.
#include "portable/Patch/document/CPatch.h"

#include "messages/CBubble.h"
#include "messages/CMoleculeFactory.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchLoad.h"
#include "messages/patch/CMPatchNameDump.h"
#include "portable/File/CPatchFile.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/CSynth.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"
#include "tests/sim/CSimSynthRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;

// A request as the instrument received it: the command byte and, for the
// requests of one area, the context byte (else 0xFF).
struct SRequest
{
    std::uint8_t fCommand = 0;
    std::uint8_t fContext = 0xFF;

    friend bool operator==(SRequest const&, SRequest const&) = default;
    friend std::ostream& operator<<(std::ostream& out, SRequest const& r)
    {
        out << "0x" << std::hex << int(r.fCommand);
        if (r.fContext != 0xFF)
            out << " c" << std::dec << int(r.fContext);
        return out;
    }
};

constexpr std::uint8_t kNone = 0xFF;

// What a slot's patch asks of the instrument, in the order in which it asks
// when everything is missing: header and name, page focus, module lists,
// cables, parameters, the morph, knob and controller maps, module names,
// custom data, current notes, textpad, the DSP loads, the LED flush and the
// parameter focus.
const std::vector<SRequest> kPatchRequests{
    {0x3C, kNone}, {0x20, kNone}, {0x28, kNone}, {0x58, kNone}, {0x4B, 1},
    {0x4B, 0},     {0x53, 1},     {0x53, 0},     {0x4C, 2},     {0x4C, 1},
    {0x4C, 0},     {0x66, kNone}, {0x63, kNone}, {0x61, kNone}, {0x4E, 1},
    {0x4E, 0},     {0x4F, 2},     {0x4F, 1},     {0x4F, 0},     {0x68, kNone},
    {0x6E, kNone}, {0x71, 1},     {0x71, 0},     {0x70, kNone}, {0x2E, kNone}};

bool IsAreaRequest(std::uint8_t command)
{
    return command == 0x4B || command == 0x53 || command == 0x4C || command == 0x4E ||
           command == 0x4F || command == 0x71;
}

bool IsPatchRequest(std::uint8_t command)
{
    return std::any_of(kPatchRequests.begin(), kPatchRequests.end(),
                       [command](SRequest const& r) { return r.fCommand == command; });
}

// FX modules of ids 3 and 5, voice modules 1 and 2, a cable in each area.
constexpr NSVostrane::u8 kOscType = 9;
constexpr NSVostrane::u8 kEnvType = 84;
constexpr NSVostrane::u8 kOut2Type = 4;

class PatchSyncTest : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    void SetUp() override
    {
        ModuleFactoryFixture::SetUp();
        fPatchManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatchManager.get();
        fRig = std::make_unique<CSimSynthRig>(fClock);
        // The other slots hold empty patches, as the editor writes them.
        for (std::size_t slot = 0; slot < CSimEditorProtocol::kSlots; ++slot)
            fRig->Protocol().fSlots[slot].fDocument = SlotDocument(slot == 0);
        fRig->Plug();
        ASSERT_TRUE(fRig->Synchronise());
        ASSERT_NE(fRig->Synth(), nullptr);
    }

    void TearDown() override
    {
        fBound.reset();
        fRig.reset();
        fPatchManager->DeleteAll();
        CPerformanceManager::DeleteAll();
        CPatchManager::gManager = nullptr;
        fPatchManager.reset();
        ModuleFactoryFixture::TearDown();
    }

    // A document as the editor writes it: with modules 1 and 2 in the voice
    // area and 3 and 5 in the FX area, or empty.
    static CPatchFileCurrent SlotDocument(bool withModules)
    {
        CPatch source(false, nullptr);
        source.ClearAllDirtyFlags();
        using TModule = std::tuple<NSFile_V7::EContext, NSVostrane::u8, NSVostrane::u8>;
        std::vector<TModule> modules;
        if (withModules)
            modules = {{kVoiceArea, kOscType, 1},
                       {kVoiceArea, kEnvType, 2},
                       {kFXArea, kOut2Type, 3},
                       {kFXArea, kOut2Type, 5}};
        for (auto [context, type, id] : modules)
            source.InternalNewModule(context, type, id, 0, id, NSFile_V11::kModuleColor0,
                                     NSFile_V11::kControlRate, {}, false);
        CPatchFileCurrent document;
        source.PatchToFile(&document, source.GetParamSettings());
        return document;
    }

    CSynth& Synth() const { return *fRig->Synth(); }
    CPatch& SlotPatch(unsigned char slot) const
    {
        CPatch* patch = Synth().GetPatch(CSynth::TSlot(slot));
        EXPECT_NE(patch, nullptr);
        return *patch;
    }

    // The patch requests for slot A the instrument has received since frame
    // `from`.
    std::vector<SRequest> SlotRequests(std::size_t from = 0) const
    {
        std::vector<SRequest> requests;
        auto const& received = fRig->Received();
        for (std::size_t i = from; i < received.size(); ++i)
        {
            auto const& frame = received[i];
            if (frame.Slot() != 0 || frame.IsRealtime() || !IsPatchRequest(frame.Command()))
                continue;
            SRequest request{frame.Command(), kNone};
            if (IsAreaRequest(request.fCommand) && frame.fFrame.fData.size() > 1)
                request.fContext = frame.fFrame.fData[1];
            requests.push_back(request);
        }
        return requests;
    }

    // The frames of slot A whose first molecule starts with the byte, since
    // frame `from`.
    std::size_t CountSlotFrames(std::uint8_t command, std::size_t from = 0) const
    {
        std::size_t count = 0;
        auto const& received = fRig->Received();
        for (std::size_t i = from; i < received.size(); ++i)
            if (received[i].Slot() == 0 && received[i].Command() == command)
                ++count;
        return count;
    }

    // A new patch of the test's bound to slot A in place of the synth's: it
    // knows nothing yet, and the synth reads the slot again.
    CPatch& BindNewPatch()
    {
        fBound = std::make_unique<CPatch>(false, nullptr);
        fBound->ConnectSynth(&Synth(), CPatch::TSlot{0}, false);
        return *fBound;
    }

    // The first patch request for slot A that reaches the instrument from
    // now on; none when the synth sends none.
    std::optional<SRequest> NextRequest()
    {
        const std::size_t from = fRig->Received().size();
        if (!fRig->IdleUntil([&] { return !SlotRequests(from).empty(); }))
            return std::nullopt;
        return SlotRequests(from).front();
    }

    // Idle passes with nothing to wait for: whatever is due goes.
    void Passes(int count = 20)
    {
        for (int i = 0; i < count; ++i)
            fRig->Pass();
    }

    static void Apply(CPatch& patch, std::unique_ptr<CMolecule> molecule)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::move(molecule));
        patch.BubbleInput(bubble, kNoForceSetup);
    }

    std::unique_ptr<CPatchManager> fPatchManager;
    std::unique_ptr<CSimSynthRig> fRig;
    std::unique_ptr<CPatch> fBound;
};

// Consecutive repeats of one request (an ordinary message, which the port
// does not wait for, may go again before its answer arrives) count once.
std::vector<SRequest> Distinct(std::vector<SRequest> requests)
{
    requests.erase(std::unique(requests.begin(), requests.end()), requests.end());
    return requests;
}

TEST_F(PatchSyncTest, AnUploadPatchFetchesEveryPartOnceInThePriorityOrderThenIsClean)
{
    // The header arrives with the name (0x3C), so neither is asked for
    // alone; FX area and voice area hold modules, so every area request of
    // both goes, the voice area's first, and the patch settings' parameters
    // and custom data before both.
    std::vector<SRequest> expected;
    for (SRequest const& r : kPatchRequests)
        if (r.fCommand != 0x20 && r.fCommand != 0x28)
            expected.push_back(r);
    EXPECT_EQ(Distinct(SlotRequests()), expected);

    CPatch& patch = SlotPatch(0);
    EXPECT_FALSE(patch.IsPatchDirty());
    const std::size_t before = fRig->Received().size();
    EXPECT_FALSE(patch.CleanDirtyData()) << "nothing is left to ask for";
    Passes();
    EXPECT_EQ(SlotRequests(before), std::vector<SRequest>{});
}

TEST_F(PatchSyncTest, TheHeaderAndNameRequestFollowsWhatIsStillMissing)
{
    struct SCase
    {
        char const* fName;
        bool fHeaderArrived;
        bool fNameArrived;
        SRequest fFirst;
    };
    for (SCase const& c : std::vector<SCase>{{"both missing", false, false, {0x3C, kNone}},
                                             {"name missing", true, false, {0x28, kNone}},
                                             {"header missing", false, true, {0x20, kNone}},
                                             {"both arrived", true, true, {0x58, kNone}}})
    {
        SCOPED_TRACE(c.fName);
        CPatch& patch = BindNewPatch();
        if (c.fHeaderArrived)
            Apply(patch, std::make_unique<CMPatchHeaderDump>(CPatchHeader()));
        if (c.fNameArrived)
            Apply(patch, std::make_unique<CMPatchNameDump>("Known"));
        EXPECT_EQ(NextRequest(), c.fFirst);
        ASSERT_TRUE(fRig->IdleUntil([&] { return !patch.IsPatchDirty(); }));
    }
}

TEST_F(PatchSyncTest, ALateLoadReportFlushesTheLedsAgainButAsksForTheFocusOnce)
{
    CPatch& patch = SlotPatch(0);
    const std::size_t before = fRig->Received().size();
    Apply(patch, std::make_unique<CMPatchLoad>());
    ASSERT_TRUE(fRig->IdleUntil([&] { return CountSlotFrames(0x70, before) == 1; }));
    Passes();
    EXPECT_EQ(Distinct(SlotRequests(before)), (std::vector<SRequest>{{0x70, kNone}}));
    EXPECT_FALSE(patch.CleanDirtyData());
}

TEST_F(PatchSyncTest, TheSlotTakesBlinkMessagesAtOnceWhileBothAreasLoadsAreReported)
{
    // The receive task applies a blink message at once only for an accepted
    // slot; another slot's waits for the main thread, which is not run here.
    CPatch& patch = SlotPatch(0);
    CLedBlinkData const& leds = Synth().GetLedBlinkData(CSynth::TSlot{0});
    // Each case sends LED 0 a value it does not hold yet.
    struct SCase
    {
        char const* fName;
        std::function<void()> fChange;
        std::uint8_t fValue;
        bool fApplied;
    };
    for (SCase const& c :
         std::vector<SCase>{{"both reported", [] {}, 1, true},
                            {"a local change discards the voice area's report",
                             [&] { patch.DspGroupChanged(kVoiceArea); }, 2, false},
                            {"the voice area's report arrives again",
                             [&] { Apply(patch, std::make_unique<CMPatchLoad>()); }, 3, true},
                            {"the FX area's report is discarded",
                             [&] { patch.DspGroupChanged(kFXArea); }, 0, false}})
    {
        SCOPED_TRACE(c.fName);
        c.fChange();
        leds.MarkAllAsRead();
        const std::uint8_t values[] = {c.fValue};
        fRig->Send(
            CSimEditorProtocol::BlinkMessage(0, CLedBlinkData::kBlinkDualCommand, 0, values));
        fRig->Instrument().WaitForBlockedInterruptRead();
        EXPECT_EQ(leds.IsChanged(), c.fApplied);
    }
}

TEST_F(PatchSyncTest, HeaderChangesOfAConnectedPatchReachTheInstrumentOnTime)
{
    // Each step: milliseconds waited before it, then the octave shift or
    // the voice count asked for (if any), and how many header dumps the
    // instrument has received since the case began, once the step is done.
    struct SStep
    {
        std::uint32_t fWaitMs;
        std::optional<int> fOctave;
        std::optional<unsigned char> fVoices;
        std::size_t fHeadersSoFar;
    };
    struct SCase
    {
        char const* fName;
        std::vector<SStep> fSteps;
        unsigned char fVoicesAtEnd;
    };
    const unsigned char voices = SlotPatch(0).GetPatchHeader().GetVoiceCount();
    const auto more = [voices](int n) { return static_cast<unsigned char>(voices + n); };
    for (SCase const& c :
         std::vector<SCase>{{"an octave shift goes at once", {{0, 1, std::nullopt, 1}}, voices},
                            {"a voice count waits 600 ms",
                             {{0, std::nullopt, more(1), 0},
                              {599, std::nullopt, std::nullopt, 0},
                              {1, std::nullopt, std::nullopt, 1}},
                             more(1)},
                            {"three voice counts 200 ms apart go once, 600 ms after the third",
                             {{0, std::nullopt, more(1), 0},
                              {200, std::nullopt, more(2), 0},
                              {200, std::nullopt, more(3), 0},
                              {599, std::nullopt, std::nullopt, 0},
                              {1, std::nullopt, std::nullopt, 1},
                              {1000, std::nullopt, std::nullopt, 1}},
                             more(3)}})
    {
        SCOPED_TRACE(c.fName);
        CPatch& patch = SlotPatch(0);
        const std::size_t from = fRig->Received().size();
        for (SStep const& step : c.fSteps)
        {
            fRig->Advance(step.fWaitMs);
            if (step.fOctave || step.fVoices)
            {
                CPatchHeader header = patch.GetRequestedPatchHeader();
                if (step.fOctave)
                    header.SetOctaveShift(static_cast<signed char>(*step.fOctave));
                if (step.fVoices)
                    header.SetVoiceCount(*step.fVoices);
                patch.RequestPatchHeaderChange(header);
            }
            Passes();
            EXPECT_EQ(CountSlotFrames(CMPatchHeaderDump::kCommand, from), step.fHeadersSoFar);
        }
        EXPECT_EQ(fRig->Protocol().fSlots[0].fDocument.fPatchHeaderData.GetVoiceCount(),
                  c.fVoicesAtEnd);
        EXPECT_EQ(patch.GetPatchHeader().GetVoiceCount(), c.fVoicesAtEnd);
        // Back to the start for the next case, at once or after its wait.
        CPatchHeader header = patch.GetRequestedPatchHeader();
        header.SetOctaveShift(0);
        header.SetVoiceCount(voices);
        patch.RequestPatchHeaderChange(header);
        fRig->Advance(600);
        ASSERT_TRUE(fRig->IdleUntil([&] { return patch.GetPatchHeader() == header; }));
    }
}

TEST_F(PatchSyncTest, AHeaderChangeBeforeTheHeaderArrivedIsIgnored)
{
    CPatch& patch = BindNewPatch();
    CPatchHeader header = patch.GetRequestedPatchHeader();
    header.SetOctaveShift(2);
    patch.RequestPatchHeaderChange(header);
    EXPECT_EQ(patch.GetRequestedPatchHeader().GetOctaveShift(), 0);
    EXPECT_EQ(patch.GetPatchHeader().GetOctaveShift(), 0);
}

TEST_F(PatchSyncTest, AnUnconnectedPatchTakesEveryHeaderChangeAtOnceAndKnowsNoSlot)
{
    CPatch local(false, nullptr);
    local.ClearAllDirtyFlags();
    CPatchHeader header = local.GetPatchHeader();
    header.SetVoiceCount(static_cast<unsigned char>(header.GetVoiceCount() + 4));
    const std::size_t before = fRig->Received().size();
    local.RequestPatchHeaderChange(header);
    EXPECT_EQ(local.GetPatchHeader().GetVoiceCount(), header.GetVoiceCount());
    Passes();
    EXPECT_EQ(fRig->Received().size(), before) << "nothing is sent for a local patch";

    bool known = true;
    EXPECT_EQ(local.GetCurrentNumberOfVoices(known), 0);
    EXPECT_FALSE(known);
    EXPECT_EQ(local.GetLastUsedMidiController(), 120);
    EXPECT_FALSE(local.IsSlotEnabled());
    EXPECT_FALSE(local.IsSelected());
    EXPECT_FALSE(local.IsTrulyFocused());
}

} // namespace
