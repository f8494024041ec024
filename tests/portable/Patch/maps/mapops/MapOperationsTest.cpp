// The map operations that read a patch: the repairs of the three maps
// against the patch's modules, and the requests they and the DSP load send
// while the patch synchronises, read from the frames the simulated
// instrument received from the real synth.

#include "messages/patch/CMCtrlMapRequest.h"
#include "messages/patch/CMKnobMapRequest.h"
#include "messages/patch/CMMorphMapRequest.h"
#include "messages/patch/CMPatchLoadRequest.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XPMapError.h"
#include "tests/portable/Patch/document/dumps/PatchTestFixture.h"
#include "tests/portable/Port/synthobject/SynthObjectFixture.h"
#include "tests/sim/CSimSynthRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using NSFile_V11::CBarbTargetSpec;
using NSFile_V7::CParamSpec;
using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;

namespace
{

using TGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;
using TKnob = CKnobMap::TKnob;

class MapOperationsTest : public NSPatchTest::PatchTestFixture
{
protected:
    void SetUp() override
    {
        PatchTestFixture::SetUp();
        fPatch = &NewPatch();
        Add(*fPatch, kVoiceArea, PlainType(), 1);
    }

    // The kind of the map error the repair threw; none when it threw none.
    template <class TMap> std::optional<XPMapError::EMapError> Repair(TMap& map)
    {
        try
        {
            map.ValidateAndRepairMap(*fPatch);
        }
        catch (XPMapError const& error)
        {
            return error.fError;
        }
        return std::nullopt;
    }

    // The instrument's port and synth go first, then the test's patches
    // (leaving their slots), then what the synth made in the managers.
    void TearDown() override
    {
        fRig.reset();
        fPatches.clear();
        if (fPatchManager != nullptr)
        {
            CPerformanceManager::DeleteAll();
            fPatchManager->DeleteAll();
            fPatchManager.reset();
            CPatchManager::gManager = nullptr;
        }
        PatchTestFixture::TearDown();
    }

    // The simulated instrument plugged in and in step; the patch takes slot
    // C of the synth's performance and is sent there whole. What the
    // instrument received until then is forgotten.
    void Connect()
    {
        fPatchManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatchManager.get();
        fRig = std::make_unique<CSimSynthRig>(fClock);
        fRig->Plug();
        ASSERT_TRUE(fRig->Synchronise());
        ASSERT_NE(fRig->Synth(), nullptr);
        fPatch->SetAllSyncronizationFlags();
        fPatch->ConnectSynth(fRig->Synth(), CPatch::TSlot{2}, true);
        Settle();
        fMark = fRig->Received().size();
        ASSERT_TRUE(fPatch->IsConnected());
        ASSERT_FALSE(fPatch->IsLocked());
    }

    // Passes until one makes the editor send nothing; the data of the
    // frames the instrument received since the last call, every one a
    // queued request of slot C in its session. Nothing without an
    // instrument.
    std::vector<NSSynthObjectTest::TBytes> Requests()
    {
        std::vector<NSSynthObjectTest::TBytes> requests;
        if (fRig == nullptr)
            return requests;
        Settle();
        for (std::size_t i = fMark; i < fRig->Received().size(); ++i)
        {
            const CSimEditorProtocol::SReceived& frame = fRig->Received()[i];
            EXPECT_FALSE(frame.IsRealtime());
            EXPECT_EQ(frame.Slot(), 2);
            EXPECT_FALSE(frame.IsVoidSession());
            EXPECT_EQ(frame.Session(), fRig->Protocol().fSlots[2].fSession);
            requests.push_back(frame.fFrame.fData);
        }
        fMark = fRig->Received().size();
        return requests;
    }

    // Passes until one makes the editor send nothing.
    void Settle()
    {
        for (int pass = 0; pass < 400; ++pass)
        {
            const std::size_t before = fRig->Received().size();
            fRig->Instrument().WaitForBlockedInterruptRead();
            fRig->Pass();
            if (fRig->Received().size() == before)
                return;
        }
        ADD_FAILURE() << "the editor did not stop sending";
    }

    CPatch* fPatch = nullptr;
    std::unique_ptr<CPatchManager> fPatchManager;
    std::unique_ptr<CSimSynthRig> fRig;
    std::size_t fMark = 0;
};

using TRequests = std::vector<NSSynthObjectTest::TBytes>;

TEST_F(MapOperationsTest, MorphRepairRemovesMorphsOfMissingParameters)
{
    CMorphMap& map = fPatch->GetMorphMap();
    const CParamSpec valid(kVoiceArea, 1, 0);
    const CParamSpec missing(kVoiceArea, 9, 0);
    const CParamSpec beyond(kVoiceArea, 1, PlainType().paramCount);
    map.AddMorph(0, valid, TGroup(0), 10);
    map.AddMorph(0, missing, TGroup(0), 10);
    map.AddMorph(5, beyond, TGroup(7), -3);

    EXPECT_EQ(Repair(map), XPMapError::kMorphMap);
    EXPECT_TRUE(map.IsParamMorphed(0, valid, TGroup(0)));
    EXPECT_FALSE(map.IsParamMorphed(0, missing));
    EXPECT_FALSE(map.IsParamMorphed(5, beyond));
    // A sound map is left as it is and reports nothing.
    EXPECT_EQ(Repair(map), std::nullopt);
}

TEST_F(MapOperationsTest, KnobRepairTestsLedTargetsAgainstTheLedCount)
{
    SModuleInfo const& type = PlainType();
    struct SCase
    {
        char const* name;
        CBarbTargetSpec target;
        bool kept;
    };
    const SCase cases[] = {
        {"parameter", CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 0)), true},
        {"parameter of a missing module", CBarbTargetSpec(CParamSpec(kVoiceArea, 9, 0)), false},
        {"first LED", CBarbTargetSpec(kVoiceArea, 1, 0, NSFile_V11::kAssignLED), true},
        {"LED beyond the count",
         CBarbTargetSpec(kVoiceArea, 1, NSVostrane::u8(type.ledCount), NSFile_V11::kAssignLED),
         false},
        {"LED of a module in the other area",
         CBarbTargetSpec(kFXArea, 1, 0, NSFile_V11::kAssignLED), false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CKnobMap& map = fPatch->GetKnobMap();
        map.ClearMap();
        map.AddKnob(c.target, TKnob(5));
        EXPECT_EQ(Repair(map), c.kept ? std::nullopt : std::optional(XPMapError::kKnobMap));
        EXPECT_EQ(map.IsKnobUsed(TKnob(5)), c.kept);
    }
}

TEST_F(MapOperationsTest, KnobRepairKeepsADuplicateKnobOnItsFirstTarget)
{
    CKnobMap& map = fPatch->GetKnobMap();
    map.ClearMap();
    // The record's own map interface lets a knob in twice, as a dump may.
    map.emplace(CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 1)), TKnob(3));
    map.emplace(CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 0)), TKnob(3));

    EXPECT_EQ(Repair(map), XPMapError::kKnobMap);
    CBarbTargetSpec target;
    ASSERT_TRUE(map.FindTargetFromKnob(TKnob(3), target));
    EXPECT_EQ(target, CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 0)));
    EXPECT_EQ(map.size(), 1u);
}

TEST_F(MapOperationsTest, ControllerRepairKeepsValidAndPreassignedControllers)
{
    CCtrlMap& map = fPatch->GetCtrlMap();
    map.AddCtrl(CParamSpec(kVoiceArea, 1, 0), 11);
    map.AddCtrl(CParamSpec(kVoiceArea, 1, 1), 21);
    map.AddCtrl(CParamSpec(kVoiceArea, 9, 0), 22);

    EXPECT_EQ(Repair(map), XPMapError::kCtrlMap);
    EXPECT_FALSE(map.IsCtrlUsed(11));
    EXPECT_TRUE(map.IsCtrlUsed(21));
    EXPECT_FALSE(map.IsCtrlUsed(22));
    // The patch settings' own controllers stay.
    EXPECT_TRUE(map.IsCtrlUsed(7));
    EXPECT_TRUE(map.IsCtrlUsed(17));
}

// A dirty map asks for its dump on the synth's cleaner queue, stamped with
// the patch's slot; a clean map asks nothing. An unbound patch sends nothing
// but still answers whether it would have asked.
TEST_F(MapOperationsTest, MapsAskOnlyWhileDirty)
{
    CPatch& patch = *fPatch;
    struct SCase
    {
        char const* name;
        CPatchMapABC& map;
        std::function<bool()> send;
        // The request as a message carries it.
        NSSynthObjectTest::TBytes request;
    };
    const SCase cases[] = {
        {"morph", patch.GetMorphMap(), [&] { return patch.GetMorphMap().SendRequestBubble(patch); },
         NSSynthObjectTest::Written(CMMorphMapRequest())},
        {"knob", patch.GetKnobMap(), [&] { return patch.GetKnobMap().SendRequestBubble(patch); },
         NSSynthObjectTest::Written(CMKnobMapRequest())},
        {"ctrl", patch.GetCtrlMap(), [&] { return patch.GetCtrlMap().SendRequestBubble(patch); },
         NSSynthObjectTest::Written(CMCtrlMapRequest())},
    };
    for (bool connected : {false, true})
    {
        if (connected)
            Connect();
        for (SCase const& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (connected ? " connected" : " unbound"));
            c.map.SetDirty(true);
            EXPECT_TRUE(c.send());
            // A cleaner's request: the user is not held.
            if (connected)
            {
                EXPECT_FALSE(fRig->Synth()->IsSynthLocked());
            }
            EXPECT_EQ(Requests(), connected ? TRequests{c.request} : TRequests{});
            c.map.SetDirty(false);
            EXPECT_FALSE(c.send());
            EXPECT_TRUE(Requests().empty());
        }
    }
}

TEST_F(MapOperationsTest, LoadRequestsTheVoiceAreaThenTheFxAreaThenNothing)
{
    Connect();
    CPatchLoad& load = fPatch->GetPatchLoad();
    ASSERT_TRUE(load.IsLoadReported(kVoiceArea) && load.IsLoadReported(kFXArea));
    // Local changes discard the reports; each request is the first message
    // the instrument receives after it (the instrument's answers report
    // the area asked for, and the patch asks for what is still missing).
    load.DspGroupChanged(kVoiceArea);
    load.DspGroupChanged(kFXArea);
    EXPECT_TRUE(load.SendLoadRequest(*fPatch));
    TRequests sent = Requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), NSSynthObjectTest::Written(CMPatchLoadRequest(kVoiceArea)));
    ASSERT_TRUE(load.IsLoadReported(kVoiceArea) && load.IsLoadReported(kFXArea));

    load.DspGroupChanged(kFXArea);
    EXPECT_TRUE(load.SendLoadRequest(*fPatch));
    sent = Requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), NSSynthObjectTest::Written(CMPatchLoadRequest(kFXArea)));
    ASSERT_TRUE(load.IsLoadReported(kFXArea));

    EXPECT_FALSE(load.SendLoadRequest(*fPatch));
    EXPECT_TRUE(Requests().empty());
}

} // namespace
