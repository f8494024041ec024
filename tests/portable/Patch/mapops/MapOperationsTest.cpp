// The map operations that read a patch: the repairs of the three maps
// against the patch's modules, and the requests they and the DSP load send
// while the patch synchronises, on the recording synth.

#include "messages/CMCtrlMapRequest.h"
#include "messages/CMKnobMapRequest.h"
#include "messages/CMMorphMapRequest.h"
#include "messages/CMPatchLoadRequest.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Patch/CCtrlMap.h"
#include "portable/Patch/CKnobMap.h"
#include "portable/Patch/CMorphMap.h"
#include "portable/Patch/CPatchLoad.h"
#include "portable/Patch/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XPMapError.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/portable/Patch/dumps/PatchTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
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
        NSSynthFake::Reset();
        NSSynthFake::ResetPerformanceSide();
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

    // Binds the patch to slot C of a performance on the recording synth.
    void Connect()
    {
        fPerformance.ConnectSynth(&fSynth, false);
        fPatch->ConnectSynth(&fSynth, CPatch::TSlot{2}, false);
        ASSERT_TRUE(fPatch->IsConnected());
        NSSynthFake::gFake.fCalls.clear();
    }

    // The molecules of the bubbles the synth got since the last call, every
    // one on the cleaner queue for slot C.
    static std::vector<std::type_index> CleanerRequests()
    {
        std::vector<std::type_index> molecules;
        for (NSSynthFake::SCall const& call : NSSynthFake::gFake.fCalls)
        {
            EXPECT_EQ(call.fOp, NSSynthFake::EOp::kSendPatchCleanerBubble);
            EXPECT_EQ(call.fSlot, 2);
            molecules.insert(molecules.end(), call.fMolecules.begin(), call.fMolecules.end());
        }
        NSSynthFake::gFake.fCalls.clear();
        return molecules;
    }

    CSynth fSynth;
    CPerformance fPerformance;
    CPatch* fPatch = nullptr;
};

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
        std::type_index request;
    };
    const SCase cases[] = {
        {"morph", patch.GetMorphMap(), [&] { return patch.GetMorphMap().SendRequestBubble(patch); },
         typeid(CMMorphMapRequest)},
        {"knob", patch.GetKnobMap(), [&] { return patch.GetKnobMap().SendRequestBubble(patch); },
         typeid(CMKnobMapRequest)},
        {"ctrl", patch.GetCtrlMap(), [&] { return patch.GetCtrlMap().SendRequestBubble(patch); },
         typeid(CMCtrlMapRequest)},
    };
    for (bool connected : {false, true})
    {
        if (connected)
            Connect();
        for (SCase const& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (connected ? " connected" : " unbound"));
            NSSynthFake::gFake.fCalls.clear();
            c.map.SetDirty(true);
            EXPECT_TRUE(c.send());
            EXPECT_EQ(CleanerRequests(), connected ? std::vector<std::type_index>{c.request}
                                                   : std::vector<std::type_index>{});
            c.map.SetDirty(false);
            EXPECT_FALSE(c.send());
            EXPECT_TRUE(NSSynthFake::gFake.fCalls.empty());
        }
    }
}

TEST_F(MapOperationsTest, LoadRequestsTheVoiceAreaThenTheFxAreaThenNothing)
{
    Connect();
    CPatchLoad& load = fPatch->GetPatchLoad();
    const std::vector<std::type_index> request{typeid(CMPatchLoadRequest)};
    EXPECT_TRUE(load.SendLoadRequest(*fPatch));
    EXPECT_EQ(CleanerRequests(), request);
    load.SetDspReportedLoad(kVoiceArea, SModuleResourceSpec{});
    EXPECT_TRUE(load.SendLoadRequest(*fPatch));
    EXPECT_EQ(CleanerRequests(), request);
    load.SetDspReportedLoad(kFXArea, SModuleResourceSpec{});
    EXPECT_FALSE(load.SendLoadRequest(*fPatch));
    EXPECT_TRUE(CleanerRequests().empty());
}

} // namespace
