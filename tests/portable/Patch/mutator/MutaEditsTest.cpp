// The mutator's edits on a real patch: copying, moving, clearing and
// auditioning individuals as undo/redo pairs (each pair's molecules in their
// exact order, what they change and what undo gives back), nothing while the
// patch is locked, the mutator's side of deleting and replacing modules and
// of focusing another variation, and no mutator molecule in any edit of a
// patch without mutator data.

#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "tests/portable/Patch/mutator/CMutaFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace NSMutaTest;
using TLines = std::vector<std::string>;

// Two module types that the replacement tests exchange, A being replaced by B. The replacer must
// map at least one parameter between them, or the carried count further down stays 0 and that test
// fails.
constexpr u8 kDistA = 61;
constexpr u8 kDistB = 62;

// FillSome is called by each test rather than from SetUp, because filling a box first creates the
// patch's mutator data, and the last test needs a patch that has none.
class MutaEditsTest : public CMutaFixture
{
protected:
    // Storage 3, the mother and child 0 hold individuals.
    void FillSome()
    {
        // The bases differ so that the individuals can be told apart: parameter p holds base + p,
        // held to its maximum, plus 0.25. Filling applies a message directly and leaves no undo
        // step, which the test of the locked patch relies on.
        Fill(Storage(3), 2);
        Fill(Population(6), 5);
        Fill(Population(0), 8);
    }
};

// One copy and the pair it should record, both bubbles in the order their molecules are applied.
struct SCopyCase
{
    std::string fName;
    CMutaBoxSpec fFrom, fTo;
    // Passed on as the copy's last argument: whether the destination is also brought into focus.
    bool fFocus;
    TLines fRedo, fUndo;
};

TEST_F(MutaEditsTest, ACopyIsOnePairThatUndoTakesBack)
{
    // The cases share one patch and each is undone before the next, so stored slot 7 is empty
    // again when the last case uses it. An empty destination is undone by a clear, an occupied one
    // by a dump of what it held.
    const std::vector<SCopyCase> cases = {
        {"onto an empty stored individual",
         Storage(3),
         Storage(7),
         false,
         {"dump t1 s7"},
         {"clear t1 7"}},
        {"onto the mother", Storage(3), Population(6), false, {"dump t0 s6"}, {"dump t0 s6"}},
        {"onto a variation, focused",
         Population(6),
         Variation(2),
         true,
         {"dump t2 s2", "marker t2 -1", "focus 2"},
         {"focus 0", "marker t2 -1", "dump t2 s2"}},
        {"onto a stored individual, auditioned",
         Storage(3),
         Storage(7),
         true,
         {"dump t1 s7", "dump t2 s9", "marker t1 7", "focus 9"},
         {"focus 0", "marker t2 -1", "dump t2 s9", "clear t1 7"}},
    };
    FillSome();
    for (SCopyCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // Read before the edit, since the destination is overwritten and undo is measured against
        // these copies.
        const std::vector<double> from = Values(c.fFrom);
        const std::vector<double> to = Values(c.fTo);
        const std::vector<double> patch = PatchValues(2);
        Data().GetCopyIndividMolecules(c.fFrom, c.fTo, c.fFocus);
        EXPECT_EQ(RedoLines(), c.fRedo);
        EXPECT_EQ(UndoLines(), c.fUndo);
        EXPECT_EQ(Values(c.fTo), from);
        if (c.fTo.fType == kMutaBoxVariations)
        {
            // The patch keeps whole numbers while the mutator's boxes keep fractions: a value of
            // 5.25 in the mother arrives as 5 in variation 2, yet stays 5.25 in the mutator's own
            // copy.
            EXPECT_EQ(PatchValues(2), Floored(from));
        }
        // Without focus the patch stays on variation 0. A focused variation is itself selected,
        // here 2, whereas a stored individual can only be heard through variation 9.
        EXPECT_EQ(fPatch->GetFocusedParamSetting(),
                  c.fFocus ? c.fTo.fType == kMutaBoxVariations ? 2 : 9 : 0);
        fPatch->Undo();
        EXPECT_EQ(Values(c.fTo), to);
        EXPECT_EQ(PatchValues(2), patch);
        EXPECT_EQ(fPatch->GetFocusedParamSetting(), 0);
        // The copy started with no marker set, so the undo bubble's "marker t2 -1" has to leave
        // the focus invalid again.
        EXPECT_FALSE(Data().GetFocus().IsValid());
    }
}

TEST_F(MutaEditsTest, AMoveAuditionsTheDestinationAndUndoRestoresAllThree)
{
    FillSome();
    const std::vector<double> moved = Values(Storage(3));
    // A move also overwrites variation 9, the third thing undo must give back besides source and
    // destination.
    const std::vector<double> variation9 = PatchValues(9);
    Data().GetMoveIndividMolecules(Storage(3), Storage(10));
    // The destination is written before the source is cleared. In the same way undo refills slot 3
    // before it empties slot 10.
    EXPECT_EQ(RedoLines(),
              (TLines{"dump t1 s10", "clear t1 3", "dump t2 s9", "marker t1 10", "focus 9"}));
    EXPECT_EQ(UndoLines(),
              (TLines{"focus 0", "marker t2 -1", "dump t2 s9", "dump t1 s3", "clear t1 10"}));
    EXPECT_FALSE(Data().Exists(Storage(3)));
    EXPECT_EQ(Values(Storage(10)), moved);
    EXPECT_EQ(PatchValues(9), Floored(moved));
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 9);
    EXPECT_EQ(Data().GetFocus(), Storage(10));

    fPatch->Undo();
    EXPECT_EQ(Values(Storage(3)), moved);
    EXPECT_FALSE(Data().Exists(Storage(10)));
    EXPECT_EQ(PatchValues(9), variation9);
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 0);
    EXPECT_FALSE(Data().GetFocus().IsValid());

    // Redo must work from the recorded bubble alone, as slot 10 is empty again at this point.
    fPatch->Redo();
    EXPECT_EQ(Values(Storage(10)), moved);
    EXPECT_EQ(Data().GetFocus(), Storage(10));
}

TEST_F(MutaEditsTest, ClearingTakesStoredIndividualsAndParentsWithTheirMarker)
{
    struct SCase
    {
        std::string fName;
        CMutaBoxSpec fBox;
        bool fAuditioned;
        TLines fRedo, fUndo; // empty: refused
    };
    // Child 0 is filled and still refused, so it is the kind of slot that decides there; stored
    // slot 6 is refused because it holds nothing. The mother comes last because auditioning her
    // adds an edit of its own.
    const std::vector<SCase> cases = {
        {"a child", Population(0), false, {}, {}},
        {"a variation", Variation(3), false, {}, {}},
        {"an empty stored individual", Storage(6), false, {}, {}},
        {"a stored individual", Storage(3), false, {"clear t1 3"}, {"dump t1 s3"}},
        {"the auditioned mother",
         Population(6),
         true,
         {"clear t0 6", "marker t2 -1"},
         {"marker t0 6", "dump t0 s6"}},
    };
    FillSome();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        if (c.fAuditioned)
            Data().GetFocusIndividMolecules(c.fBox);
        // Both are noted because AnyUndo alone could not reveal a new pair once the history
        // already holds one; the newest pair's lines would.
        const bool edits = fPatch->AnyUndo();
        const TLines undoBefore = UndoLines();
        const std::vector<double> before = Values(c.fBox);
        Data().GetClearIndividMolecules(c.fBox);
        if (c.fRedo.empty())
        {
            EXPECT_EQ(fPatch->AnyUndo(), edits);
            EXPECT_EQ(UndoLines(), undoBefore);
            EXPECT_EQ(Values(c.fBox), before);
            continue;
        }
        EXPECT_EQ(RedoLines(), c.fRedo);
        EXPECT_EQ(UndoLines(), c.fUndo);
        EXPECT_FALSE(Data().Exists(c.fBox));
        EXPECT_FALSE(Data().GetFocus().IsValid());
        fPatch->Undo();
        EXPECT_EQ(Values(c.fBox), before);
        // Undo takes back the clear but not the audition before it, so the marker returns just in
        // the case that had set one.
        EXPECT_EQ(Data().GetFocus().IsValid(), c.fAuditioned);
    }
}

TEST_F(MutaEditsTest, AnAuditionWritesVariationNineOnThePatchAndTheInstrument)
{
    // With the patch connected to a slot, its edits reach the instrument's side, where the rig
    // records them.
    Connect(CPatch::TSlot{0});
    FillSome();
    // Whatever is still on its way has to arrive before the count is taken, or it would be
    // mistaken for part of the audition.
    SlotRig().Settle();
    const std::size_t sent = SlotRig().Edits(CPatch::TSlot{0}).size();
    Data().GetFocusIndividMolecules(Population(0));
    EXPECT_EQ(RedoLines(), (TLines{"dump t2 s9", "marker t0 0", "focus 9"}));
    EXPECT_EQ(UndoLines(), (TLines{"focus 0", "marker t2 -1", "dump t2 s9"}));
    EXPECT_EQ(PatchValues(9), Floored(Values(Population(0))));
    EXPECT_EQ(Data().GetFocus(), Population(0));
    SlotRig().Settle();
    auto const& edits = SlotRig().Edits(CPatch::TSlot{0});
    // The whole audition travels as a single edit, not one for each molecule.
    ASSERT_EQ(edits.size(), sent + 1);
    // Three parameter dumps, the morph map dump and the variation focus: the
    // marker stays in the editor.
    const std::vector<std::uint8_t> commands = NSTestSupport::CSynthSlotRig::Commands(edits.back());
    EXPECT_EQ(commands, (std::vector<std::uint8_t>{0x4D, 0x4D, 0x4D, 0x65, 0x6A}));
    // What was sent must match the redo bubble's own data, so the instrument and a later redo get
    // the same content.
    EXPECT_EQ(edits.back().fFrame.fData, NSTestSupport::CSynthSlotRig::Data(
                                             fPatch->GetUndoRedo().PeekUndo()->GetRedoBubble()));
}

TEST_F(MutaEditsTest, NothingIsRecordedWhileThePatchIsLocked)
{
    FillSome();
    // Storage 3 is filled and 4 is empty, so copy, move, clear and audition have valid arguments
    // and the lock is what holds them back.
    const std::vector<std::pair<std::string, std::function<void(CMutaSynthData&)>>> edits = {
        {"copy",
         [](CMutaSynthData& d) { d.GetCopyIndividMolecules(Storage(3), Storage(4), true); }},
        {"move", [](CMutaSynthData& d) { d.GetMoveIndividMolecules(Storage(3), Storage(4)); }},
        {"clear", [](CMutaSynthData& d) { d.GetClearIndividMolecules(Storage(3)); }},
        {"audition", [](CMutaSynthData& d) { d.GetFocusIndividMolecules(Storage(3)); }},
        {"next", [](CMutaSynthData& d) { d.InternalFocusNext(); }},
        {"previous", [](CMutaSynthData& d) { d.InternalFocusPrev(); }},
        {"up", [](CMutaSynthData& d) { d.InternalFocusUp(); }},
        {"down", [](CMutaSynthData& d) { d.InternalFocusDown(); }},
    };
    // A map still to be fetched keeps the patch locked.
    fPatch->GetKnobMap().SetDirty(true);
    // Without the lock the loop below would test nothing it is meant to.
    ASSERT_TRUE(fPatch->IsLocked());
    const std::vector<double> stored = Values(Storage(3));
    for (auto const& [name, edit] : edits)
    {
        SCOPED_TRACE(name);
        edit(Data());
        EXPECT_FALSE(fPatch->AnyUndo());
        EXPECT_EQ(Values(Storage(3)), stored);
        EXPECT_FALSE(Data().Exists(Storage(4)));
        EXPECT_EQ(fPatch->GetFocusedParamSetting(), 0);
    }
}

TEST_F(MutaEditsTest, UndoingAModuleDeletionGivesItsIndividualsBack)
{
    FillSome();
    Fill(Storage(20), 1);
    const CPatchParams::TMorphGroup group(3);
    // Written straight into the boxes, since the filling dumps carry no morph deltas. The
    // arguments run area, module, slot, parameter, group, delta: here the mother's parameter 1
    // gets -9, and below stored slot 20's parameter 0 gets 4.
    Data()
        .GetParams(kMutaBoxPopulation)
        .SetMorphDelta(NSFile_V7::kVoiceArea, kLfo, 6, 1, group, -9);
    Data().GetParams(kMutaBoxStorage).SetMorphDelta(NSFile_V7::kVoiceArea, kLfo, 20, 0, group, 4);
    const CMutaBoxSpec boxes[] = {Population(0), Population(6), Storage(3), Storage(20)};
    std::vector<std::vector<double>> before;
    // Values reads all three modules from the patch, so it can be called only while the LFO
    // exists: here, before the deletion, and again after the undo.
    for (CMutaBoxSpec const& box : boxes)
        before.push_back(Values(box));

    Select(NSFile_V7::kVoiceArea, {kLfo});
    fPatch->InternalDeleteSelection();
    ASSERT_EQ(Module(NSFile_V7::kVoiceArea, kLfo), nullptr);
    EXPECT_EQ(RedoLines().back(), "v delete 2");
    // Restored after the module comes back, before its assignments.
    const TLines undo = UndoLines();
    // Voice area, module 2, eight parameters: the molecule that carries the LFO's values back into
    // the mutator.
    EXPECT_NE(std::find(undo.begin(), undo.end(), "params v2 n8"), undo.end());
    // The deleted module has to leave the variations box as well as the two filled ones.
    for (EMutaBoxType type : {kMutaBoxPopulation, kMutaBoxStorage, kMutaBoxVariations})
        EXPECT_FALSE(
            Data().GetParams(type).GetContext(NSFile_V7::kVoiceArea).DoesModuleExist(kLfo));

    fPatch->Undo();
    // Has to stop the test here, because Values below would go through a null module.
    ASSERT_NE(Module(NSFile_V7::kVoiceArea, kLfo), nullptr);
    for (std::size_t n = 0; n < std::size(boxes); ++n)
        EXPECT_EQ(Values(boxes[n]), before[n]) << BoxName(boxes[n]);
    const NSFile_V7::CParamSpec rate(NSFile_V7::kVoiceArea, kLfo, 1);
    const NSFile_V7::CParamSpec zero(NSFile_V7::kVoiceArea, kLfo, 0);
    EXPECT_EQ(Data().GetParams(kMutaBoxPopulation).GetMorphMap().GetMorphDelta(6, rate, group), -9);
    EXPECT_EQ(Data().GetParams(kMutaBoxStorage).GetMorphMap().GetMorphDelta(20, zero, group), 4);
}

TEST_F(MutaEditsTest, AReplacementCarriesTheValuesThroughTheReplacer)
{
    // The replacement needs this shared database, so it is created first and destroyed at the end
    // of the test.
    CReplaceDataBase::Create();
    // Made first, so that every box takes the module as it comes.
    Data();
    NewModule(NSFile_V7::kVoiceArea, kDistA, 3);
    // Fill covers the fixture's three modules only. It makes the slot exist, and module 3's values
    // are set by hand below.
    Fill(Population(1), 0);
    Fill(Storage(9), 0);
    CModuleParamData<double>& population =
        Data().GetParams(kMutaBoxPopulation).GetContext(NSFile_V7::kVoiceArea);
    CModuleParamData<double>& storage =
        Data().GetParams(kMutaBoxStorage).GetContext(NSFile_V7::kVoiceArea);
    const u8 oldCount = Module(NSFile_V7::kVoiceArea, 3)->GetNoOfParams();
    for (u8 p = 0; p < oldCount; ++p)
    {
        // The whole part names the parameter and the fraction names the box: old parameter 3 is
        // 3.5 in the population and 3.25 in storage, so a value landing in the wrong place shows.
        population.SetParamValue(3, 1, p, 0.5 + p);
        storage.SetParamValue(3, 9, p, 0.25 + p);
    }
    fPatch->InternalReplaceModule(NSFile_V7::kVoiceArea, kDistA, 3, kDistB);

    // Found by its type, so that the test does not depend on which id the replacement is given.
    CModule const* replacing = nullptr;
    for (CModule const* module : fPatch->GetPatchData(NSFile_V7::kVoiceArea))
        if (module->GetType() == kDistB)
            replacing = module;
    ASSERT_NE(replacing, nullptr);
    const u8 id = replacing->GetModuleID();
    EXPECT_EQ(RedoLines().back(),
              "params v" + std::to_string(id) + " n" + std::to_string(replacing->GetNoOfParams()));
    // A second replacer, built with the new type first, gives the expected mapping independently
    // of the edit.
    const CModuleReplacer replacer(kDistB, kDistA, {}, {});
    int carried = 0;
    for (u8 n = 0; n < replacing->GetNoOfParams(); ++n)
    {
        SCOPED_TRACE("new parameter " + std::to_string(n));
        // A new parameter that no old one maps to must hold its module's default in both boxes.
        double populationValue = replacing->GetBuilder().GetDefaultValues()[n];
        double storageValue = populationValue;
        for (u8 p = 0; p < oldCount; ++p)
        {
            u8 mapped = 255;
            if (replacer.MapSrcParam(p, &mapped) && mapped == n)
            {
                populationValue = 0.5 + p;
                storageValue = 0.25 + p;
                ++carried;
            }
        }
        EXPECT_EQ(population.GetParamValue(id, 1, n), populationValue);
        EXPECT_EQ(storage.GetParamValue(id, 9, n), storageValue);
    }
    // Guards against an empty mapping, with which the loop would have compared nothing but
    // defaults.
    EXPECT_GT(carried, 0);

    // The original module returns under id 3 with its fractions intact, so the values are restored
    // and not mapped back through the replacer.
    fPatch->Undo();
    for (u8 p = 0; p < oldCount; ++p)
    {
        EXPECT_EQ(population.GetParamValue(3, 1, p), 0.5 + p);
        EXPECT_EQ(storage.GetParamValue(3, 9, p), 0.25 + p);
    }
    CReplaceDataBase::Destroy();
}

TEST_F(MutaEditsTest, FocusingAnotherVariationPutsTheMarkerBackOnUndo)
{
    FillSome();
    Data().GetFocusIndividMolecules(Storage(3));
    fPatch->InternalSetFocusedParamSetting(4);
    // Choosing another variation drops the marker by itself, so redo needs no marker molecule.
    // Undo sets the marker first, and the "focus 9" that follows must leave it in place.
    EXPECT_EQ(RedoLines(), (TLines{"focus 4"}));
    EXPECT_EQ(UndoLines(), (TLines{"marker t1 3", "focus 9"}));
    EXPECT_FALSE(Data().GetFocus().IsValid());
    fPatch->Undo();
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 9);
    EXPECT_EQ(Data().GetFocus(), Storage(3));
}

TEST_F(MutaEditsTest, WithoutMutatorDataNoEditCarriesAMutatorMolecule)
{
    CReplaceDataBase::Create();
    NewModule(NSFile_V7::kVoiceArea, kDistA, 3);
    // No test step before or within these edits may call Data() or a fill, as either would create
    // the mutator data. The edits build on each other without undo.
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {"delete",
         [this]
         {
             Select(NSFile_V7::kVoiceArea, {kLfo});
             fPatch->InternalDeleteSelection();
         }},
        {"replace",
         [this] { fPatch->InternalReplaceModule(NSFile_V7::kVoiceArea, kDistA, 3, kDistB); }},
        {"focus a variation", [this] { fPatch->InternalSetFocusedParamSetting(5); }},
    };
    for (auto const& [name, edit] : edits)
    {
        SCOPED_TRACE(name);
        edit();
        ASSERT_NE(fPatch->GetUndoRedo().PeekUndo(), nullptr);
        EXPECT_FALSE(HasMutaMolecule(fPatch->GetUndoRedo().PeekUndo()->GetRedoBubble()));
        EXPECT_FALSE(HasMutaMolecule(fPatch->GetUndoRedo().PeekUndo()->GetUndoBubble()));
    }
    // FindMutaSynthData looks without creating, so this also shows that none of the edits made
    // mutator data along the way.
    EXPECT_EQ(fPatch->FindMutaSynthData(), nullptr);
    CReplaceDataBase::Destroy();
}

} // namespace
