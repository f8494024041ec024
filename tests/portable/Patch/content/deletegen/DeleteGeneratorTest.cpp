// The exact undo/redo molecules of deleting a selection (a filter between
// two chains, an input module in the middle of a chain, a chain's output
// module, a selection holding all its cables) and of deleting the unused
// modules of an area (a cascade found in two passes, a type kept when
// unused), each also applied as the patch's edit, undone and redone.

#include "portable/Patch/content/CPatchParamSetting.h"
#include "tests/portable/Patch/content/deletegen/CModuleEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace NSModuleEditTest;
using NSFile_V11::kCableColor0;

constexpr u8 kFilterType = 92;
constexpr u8 kCtrlSendType = 141;

class DeleteGeneratorTest : public CModuleEditFixture
{
protected:
    // The undo lines that make the module again: new, name, custom data,
    // values.
    std::vector<std::string> Remade(u8 id)
    {
        CModule const& m = *Module(kVoiceArea, id);
        return {"v new " + std::to_string(id) + " t" + std::to_string(m.GetType()) + " @" +
                    std::to_string(m.GetColumn()) + ",0 c0",
                "v name " + std::to_string(id) + " " + m.GetName(),
                "v custom " + std::to_string(id), "v params " + std::to_string(id)};
    }
};

std::vector<std::string> Join(std::vector<std::vector<std::string>> const& parts)
{
    std::vector<std::string> lines;
    for (auto const& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

struct SDeleteCase
{
    std::string fName;
    // Module types by id from 1.
    std::vector<u8> fTypes;
    std::vector<SCable> fCables;
    std::vector<u8> fSelected;
    std::vector<std::string> fRedo;
    // The cable lines of the undo bubble, after the lines that make the
    // modules again (the last selected module first).
    std::vector<std::string> fUndoCables;
};

std::vector<SDeleteCase> DeleteCases()
{
    return {
        {"a filter between two chains: no rejoin, its output's chain loses its feed",
         {kOscType, kFilterType, kOut4Type},
         {{Out(1, 0), In(2, 0), kCableColor0}, {Out(2, 0), In(3, 0), kCableColor0}},
         {2},
         {"v delete 2i0-1o0 k1", "v recolor 3i0-2o0 c6", "v delete 3i0-2o0 k1", "v delete 2"},
         {"v connect 3i0-2o0 c0 k1", "v recolor 3i0-2o0 c0", "v connect 2i0-1o0 c0 k1"}},
        {"an input module in the middle of a chain: the chain is joined around it",
         {kOscType, kOut4Type, kOut4Type},
         {{Out(1, 0), In(2, 0), kCableColor0}, {In(2, 0), In(3, 0), kCableColor0}},
         {2},
         {"v delete 2i0-1o0 k1", "v delete 3i0-2i0 k1", "v connect 3i0-1o0 c0 k1", "v delete 2"},
         {"v delete 3i0-1o0 k1", "v connect 3i0-2i0 c0 k1", "v connect 2i0-1o0 c0 k1"}},
        {"a chain's output module: the chain turns 6, its branches are chained",
         {kOscType, kOut4Type, kOut4Type},
         {{Out(1, 0), In(2, 0), kCableColor0},
          {In(2, 0), In(2, 1), kCableColor0},
          {Out(1, 0), In(3, 0), kCableColor0}},
         {1},
         {"v recolor 2i0-1o0 c6", "v recolor 2i1-2i0 c6", "v recolor 3i0-1o0 c6",
          "v delete 2i0-1o0 k1", "v delete 3i0-1o0 k1", "v connect 2i0-3i0 c6 k1", "v delete 1"},
         {"v delete 2i0-3i0 k1", "v connect 3i0-1o0 c0 k1", "v connect 2i0-1o0 c0 k1",
          "v recolor 3i0-1o0 c0", "v recolor 2i1-2i0 c0", "v recolor 2i0-1o0 c0"}},
        {"every cable inside the selection: deleted, nothing joined",
         {kOscType, kOut4Type, kOut4Type},
         {{Out(1, 0), In(2, 0), kCableColor0}, {In(2, 0), In(2, 1), kCableColor0}},
         {1, 2},
         {"v recolor 2i0-1o0 c6", "v recolor 2i1-2i0 c6", "v delete 2i0-1o0 k1",
          "v delete 2i1-2i0 k1", "v delete 1", "v delete 2"},
         {"v connect 2i1-2i0 c0 k1", "v connect 2i0-1o0 c0 k1", "v recolor 2i1-2i0 c0",
          "v recolor 2i0-1o0 c0"}},
        {"a module without cables: only its own molecules",
         {kOscType, kOut4Type, kLfoType},
         {{Out(1, 0), In(2, 0), kCableColor0}},
         {3},
         {"v delete 3"},
         {}},
    };
}

TEST_F(DeleteGeneratorTest, DeletingASelectionRejoinsChainsAroundIt)
{
    for (SDeleteCase const& c : DeleteCases())
    {
        SCOPED_TRACE(c.fName);
        NewPatch();
        for (u8 i = 0; i < c.fTypes.size(); ++i)
            NewModule(kVoiceArea, c.fTypes[i], u8(i + 1));
        Cables(kVoiceArea, c.fCables);
        fPatch->ClearSelection();
        for (u8 id : c.fSelected)
            fPatch->AddToSelection(Module(kVoiceArea, id)->GetPanel());

        CUndoRedoPair pair(false);
        std::as_const(Area(kVoiceArea))
            .GetDeleteSelectionMolecules(pair, fPatch->GetSelection(), fPatch->GetParamSettings());
        EXPECT_EQ(DescribeAll(pair.GetRedoBubble()), c.fRedo);
        std::vector<std::vector<std::string>> undo;
        for (auto it = c.fSelected.rbegin(); it != c.fSelected.rend(); ++it)
            undo.push_back(Remade(*it));
        undo.push_back(c.fUndoCables);
        EXPECT_EQ(DescribeAll(pair.GetUndoBubble()), Join(undo));

        // The same as the patch's edit: one step that undoes and redoes.
        const auto before = Facts(*fPatch);
        fPatch->InternalDeleteSelection();
        const auto after = Facts(*fPatch);
        for (u8 id : c.fSelected)
            EXPECT_EQ(Module(kVoiceArea, id), nullptr);
        fPatch->Undo();
        EXPECT_EQ(Facts(*fPatch), before);
        fPatch->Redo();
        EXPECT_EQ(Facts(*fPatch), after);
    }
}

TEST_F(DeleteGeneratorTest, UnusedModulesGoInCascadesAsOneEdit)
{
    // 1 feeds only 2, whose output has no cable: 2 goes in the first pass, 1
    // in the second. 3 (a controller send) is kept when unused; 4 has only
    // unconnected inputs; 5 feeds 6, both used.
    NewModule(kVoiceArea, kOscType, 1);
    NewModule(kVoiceArea, kFilterType, 2);
    NewModule(kVoiceArea, kCtrlSendType, 3);
    NewModule(kVoiceArea, kOut4Type, 4);
    NewModule(kVoiceArea, kOscType, 5);
    NewModule(kVoiceArea, kOut4Type, 6);
    NewModule(kFXArea, kOut4Type, 1);
    Cables(kVoiceArea, {{Out(1, 0), In(2, 0), kCableColor0}, {Out(5, 0), In(6, 0), kCableColor0}});
    fPatch->ClearSelection();
    fPatch->AddToSelection(Module(kVoiceArea, 4)->GetPanel());

    CUndoRedoPair pair(false);
    std::as_const(Area(kVoiceArea)).GetDeleteUnusedModulesMolecules(pair, *fPatch);
    EXPECT_EQ(DescribeAll(pair.GetRedoBubble()),
              (std::vector<std::string>{"v recolor 2i0-1o0 c6", "v delete 2i0-1o0 k1", "v delete 2",
                                        "v delete 4", "v delete 1"}));
    EXPECT_EQ(DescribeAll(pair.GetUndoBubble()),
              Join({Remade(1),
                    Remade(4),
                    Remade(2),
                    {"v connect 2i0-1o0 c0 k1", "v recolor 2i0-1o0 c0"}}));
    // The generator's own selection leaves the panels as it found them.
    for (u8 id : {1, 2, 3, 5, 6})
        EXPECT_FALSE(Module(kVoiceArea, id)->GetPanel()->IsSelected()) << int(id);
    EXPECT_TRUE(Module(kVoiceArea, 4)->GetPanel()->IsSelected());
    EXPECT_EQ(fPatch->GetSelection().GetPanels().size(), 1u);

    // Both areas in one edit: the FX area's lone output module goes too.
    const auto before = Facts(*fPatch);
    fPatch->InternalDeleteUnusedModules();
    const auto after = Facts(*fPatch);
    for (u8 id : {1, 2, 4})
        EXPECT_EQ(Module(kVoiceArea, id), nullptr) << int(id);
    for (u8 id : {3, 5, 6})
        EXPECT_NE(Module(kVoiceArea, id), nullptr) << int(id);
    EXPECT_EQ(Module(kFXArea, 1), nullptr);
    fPatch->Undo();
    EXPECT_EQ(Facts(*fPatch), before);
    EXPECT_FALSE(fPatch->AnyUndo());
    fPatch->Redo();
    EXPECT_EQ(Facts(*fPatch), after);

    // Nothing left unused: nothing recorded.
    fPatch->InternalDeleteUnusedModules();
    EXPECT_FALSE(fPatch->AnyRedo());
    fPatch->Undo();
    EXPECT_EQ(Facts(*fPatch), before);
}

TEST_F(DeleteGeneratorTest, RemovingAModulesCablesJoinsTheChainInTheTarget)
{
    // 1o0 feeds 2i0, which feeds 3i0 and 2i1: without module 2 the chain
    // keeps 3i0, joined to 1o0; 2i1 had no other cable and leaves.
    NewModule(kVoiceArea, kOscType, 1);
    NewModule(kVoiceArea, kOut4Type, 2);
    NewModule(kVoiceArea, kOut4Type, 3);
    Cables(kVoiceArea, {{Out(1, 0), In(2, 0), kCableColor0},
                        {In(2, 0), In(3, 0), kCableColor0},
                        {In(2, 0), In(2, 1), kCableColor0}});
    const std::unique_ptr<CPatchData> scratch = Area(kVoiceArea).Clone();
    Area(kVoiceArea).RemoveModuleCablesFromPatchData(*scratch, 2);
    std::vector<std::string> segments;
    for (CPatchData::CCableSegmentIterator it(*scratch); !it.IsAtEnd(); ++it)
        segments.push_back(Name((*it).fEndA) + "-" + Name((*it).fEndB));
    EXPECT_EQ(segments, std::vector<std::string>{"3i0-1o0"});
    EXPECT_EQ(Area(kVoiceArea).GetNoOfCableSegments(), 3u);
}

} // namespace
