// The four generators on a real patch: each one undo/redo pair whose
// molecules come in a fixed order (parent copies, the children, the parent
// count, child 0 auditioned), undo and redo giving the population, the
// parent count and the audition back exactly, and nothing while the patch
// is locked.

#include "portable/Patch/maps/CKnobMap.h"
#include "tests/portable/Patch/mutator/CMutaFixture.h"
#include "tests/portable/Patch/mutator/CScriptedDraws.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace NSMutaTest;
using TLines = std::vector<std::string>;
using TGenerator = std::function<void(CMutaSynthData&)>;

struct SNamedGenerator
{
    std::string fName;
    TGenerator fRun;
};

// Mutate a stored individual, Randomize the focused variation, Cross and
// Interpolate two stored individuals.
std::vector<SNamedGenerator> Generators()
{
    return {
        {"mutate", [](CMutaSynthData& d) { d.GetMutatedChildrenMolecules(Storage(3)); }},
        {"randomize", [](CMutaSynthData& d) { d.GetRandomizedChildrenMolecules(); }},
        {"cross",
         [](CMutaSynthData& d) { d.GetRecombinedChildrenMolecules(Storage(3), Storage(4)); }},
        {"interpolate",
         [](CMutaSynthData& d) { d.GetInterpolatedChildrenMolecules(Storage(3), Storage(4)); }},
    };
}

class MutaPairsTest : public CMutaFixture
{
protected:
    void SetUp() override
    {
        CMutaFixture::SetUp();
        Fill(Storage(3), 2);
        Fill(Storage(4), 9);
        // Every class may change, so that each generator changes values.
        Data().SetLockMask(255);
        Data().SetMutationProbability(1.0);
    }

    // Everything a generator's pair changes.
    struct SState
    {
        std::vector<std::vector<double>> fPopulation;
        std::vector<double> fVariation9;
        std::int32_t fParents;
        std::string fFocus;
        int fFocusedVariation;
        friend bool operator==(SState const&, SState const&) = default;
    };

    SState State()
    {
        SState state;
        for (std::int32_t slot = 0; slot < 8; ++slot)
            state.fPopulation.push_back(Values(Population(slot)));
        state.fVariation9 = PatchValues(9);
        state.fParents = Data().GetParentCount();
        state.fFocus = BoxName(Data().GetFocus());
        state.fFocusedVariation = fPatch->GetFocusedParamSetting();
        return state;
    }
};

TEST_F(MutaPairsTest, EachGeneratorIsOnePairInItsOrder)
{
    // First run: no population yet, so undo clears the six children.
    const TLines focusRedo = {"dump t2 s9", "marker t0 0", "focus 9"};
    struct SCase
    {
        SNamedGenerator fGenerator;
        TLines fCopiesRedo, fCopiesUndo;
        std::string fParents;
    };
    const std::vector<SNamedGenerator> generators = Generators();
    const std::vector<SCase> cases = {
        {generators[0], {"dump t0 s6"}, {"clear t0 6"}, "parents 1"},
        {generators[1], {}, {}, "parents 1"},
        {generators[2], {"dump t0 s6", "dump t0 s7"}, {"clear t0 7", "clear t0 6"}, "parents 2"},
        {generators[3], {"dump t0 s6", "dump t0 s7"}, {"clear t0 7", "clear t0 6"}, "parents 2"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fGenerator.fName);
        ASSERT_FALSE(fPatch->AnyUndo());
        c.fGenerator.fRun(Data());
        TLines redo = c.fCopiesRedo;
        redo.push_back("dump t0 s012345");
        redo.push_back(c.fParents);
        redo.insert(redo.end(), focusRedo.begin(), focusRedo.end());
        EXPECT_EQ(RedoLines(), redo);
        TLines undo = {"focus 0",    "marker t2 -1", "dump t2 s9", "parents 0",  "clear t0 5",
                       "clear t0 4", "clear t0 3",   "clear t0 2", "clear t0 1", "clear t0 0"};
        undo.insert(undo.end(), c.fCopiesUndo.begin(), c.fCopiesUndo.end());
        EXPECT_EQ(UndoLines(), undo);

        // Run again over the children: undo now dumps the old children back.
        const std::int32_t parents = Data().GetParentCount();
        c.fGenerator.fRun(Data());
        TLines again = {"focus 9", "marker t0 0", "dump t2 s9",
                        "parents " + std::to_string(parents), "dump t0 s012345"};
        // The parents' slots are filled now: undo dumps their old content.
        for (auto it = c.fCopiesRedo.rbegin(); it != c.fCopiesRedo.rend(); ++it)
            again.push_back(*it);
        EXPECT_EQ(UndoLines(), again);

        // Back to the start for the next generator.
        fPatch->Undo();
        fPatch->Undo();
        ASSERT_FALSE(fPatch->AnyUndo());
    }
}

TEST_F(MutaPairsTest, ParentsAlreadyInPlaceAreNotCopied)
{
    Fill(Population(6), 5);
    Fill(Population(7), 11);
    struct SCase
    {
        std::string fName;
        TGenerator fRun;
        TLines fRedo;
    };
    const std::vector<SCase> cases = {
        {"mutate the mother",
         [](CMutaSynthData& d) { d.GetMutatedChildrenMolecules(CMutaBoxSpec::kMother); },
         {"dump t0 s012345", "parents 1", "dump t2 s9", "marker t0 0", "focus 9"}},
        {"mutate the father",
         [](CMutaSynthData& d) { d.GetMutatedChildrenMolecules(CMutaBoxSpec::kFather); },
         {"dump t0 s6", "dump t0 s012345", "parents 1", "dump t2 s9", "marker t0 0", "focus 9"}},
        {"cross the parents",
         [](CMutaSynthData& d)
         { d.GetRecombinedChildrenMolecules(CMutaBoxSpec::kMother, CMutaBoxSpec::kFather); },
         {"dump t0 s012345", "parents 2", "dump t2 s9", "marker t0 0", "focus 9"}},
        {"interpolate the mother and a stored one",
         [](CMutaSynthData& d)
         { d.GetInterpolatedChildrenMolecules(CMutaBoxSpec::kMother, Storage(4)); },
         {"dump t0 s7", "dump t0 s012345", "parents 2", "dump t2 s9", "marker t0 0", "focus 9"}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        c.fRun(Data());
        EXPECT_EQ(RedoLines(), c.fRedo);
        fPatch->Undo();
    }
}

TEST_F(MutaPairsTest, UndoAndRedoRestoreThePopulationExactly)
{
    CScriptedDraws draws({}, DrawOf(0.3));
    for (SNamedGenerator const& generator : Generators())
    {
        SCOPED_TRACE(generator.fName);
        // Twice: from no population, and over earlier children.
        for (int run = 0; run < 2; ++run)
        {
            const SState before = State();
            generator.fRun(Data());
            const SState after = State();
            // New children the first time (the same draws and parents give
            // the same children again).
            if (run == 0)
            {
                EXPECT_NE(after.fPopulation, before.fPopulation);
            }
            // Six children, child 0 auditioned in variation 9.
            for (std::int32_t slot = 0; slot < 6; ++slot)
                EXPECT_TRUE(Data().Exists(Population(slot))) << slot;
            EXPECT_EQ(after.fFocus, "p0");
            EXPECT_EQ(after.fFocusedVariation, 9);
            EXPECT_EQ(after.fVariation9, Floored(Values(Population(0))));
            EXPECT_EQ(after.fParents,
                      generator.fName == "mutate" || generator.fName == "randomize" ? 1 : 2);

            fPatch->Undo();
            EXPECT_EQ(State(), before) << "run " << run;
            fPatch->Redo();
            EXPECT_EQ(State(), after) << "run " << run;
        }
        fPatch->Undo();
        fPatch->Undo();
    }
}

TEST_F(MutaPairsTest, NothingWhileLockedOrWithoutAParent)
{
    const SState before = State();
    // A map still to be fetched keeps the patch locked.
    fPatch->GetKnobMap().SetDirty(true);
    ASSERT_TRUE(fPatch->IsLocked());
    CScriptedDraws draws;
    for (SNamedGenerator const& generator : Generators())
    {
        SCOPED_TRACE(generator.fName);
        generator.fRun(Data());
        EXPECT_FALSE(fPatch->AnyUndo());
        EXPECT_EQ(State(), before);
    }
    fPatch->GetKnobMap().SetDirty(false);
    ASSERT_FALSE(fPatch->IsLocked());
    // An empty parent slot makes no children either.
    Data().GetMutatedChildrenMolecules(Storage(5));
    Data().GetRecombinedChildrenMolecules(Storage(3), Storage(5));
    Data().GetInterpolatedChildrenMolecules(Storage(5), Storage(4));
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(draws.Taken(), 0u);
}

} // namespace
