// A block of modules prepared for its target area and turned into molecules:
// the cut, the adaptation of ids and cables, unique names, the placement of
// a drop, making room in the target, the moves of dragged modules and the
// creation of new modules, on the real patch over the catalogue as built.
// Edits are committed to the patch, undone and redone; the area's grid holds
// at column and row 127 where the arithmetic would pass it, and room that
// would push a module past the last row is not made.

#include "messages/CBubble.h"
#include "portable/Utility/XPAreaFull.h"
#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/patch/CMModuleMove.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMMorphChange.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Utility/XPToMany.h"
#include "tests/support/CModelPatchTest.h"
#include "tests/support/PatchSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::ECableColor;
using NSFile_V7::CConnector;
using NSFile_V7::EContext;
using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;
using NSVostrane::s16;
using NSVostrane::u8;

// The four-tap delay: nine parameters, five inputs, five outputs, six rows
// high, valid in every area. The poly input is valid in the FX area
// only.
constexpr u8 kDelay4 = 175;
constexpr u8 kFxOnly = 127;

// A catalogue type of each height the cases use (valid in every area).
u8 TypeOfHeight(u8 rows)
{
    // A height not listed falls through to the six-row delay; MakeModule and Place check the
    // height, so a case asking for, say, 5 rows fails instead of running on wrong geometry.
    switch (rows)
    {
    case 2:
        return 160;
    case 3:
        return 157;
    case 4:
        return 22;
    case 10:
        return 25;
    default:
        return kDelay4;
    }
}

// A module on the grid: id, column, row, height in rows (its type's).
struct SPlace
{
    u8 fId;
    u8 fColumn;
    u8 fRow;
    // Six rows is the height of kDelay4, the type chosen when a place names no height.
    u8 fHeight = 6;
};

// Of the given type, else of a type of the place's height.
std::unique_ptr<CModule> MakeModule(SPlace const& place, u8 type = 0, std::string name = {})
{
    // Type 0 means none was given, and the type is then chosen by height.
    std::unique_ptr<CModule> module = CModuleFactory::gFactory->CreateModuleFromType(
        type != 0 ? type : TypeOfHeight(place.fHeight));
    // With an explicit type the place's height plays no part, so the module is compared with
    // itself; the check bites when the type came from TypeOfHeight.
    EXPECT_EQ(module->GetHeight(), type != 0 ? module->GetHeight() : place.fHeight);
    module->SetModuleID(place.fId);
    module->SetQuantPos(place.fColumn, place.fRow);
    // Without a name the module keeps the one it was created with.
    if (!name.empty())
        module->SetName(name);
    return module;
}

// The content owns its modules, and they are appended in the order of places, which is the list
// order that Positions later reports.
std::unique_ptr<CPatchData> MakeContent(std::vector<SPlace> const& places,
                                        EContext context = kVoiceArea)
{
    auto content = std::make_unique<CPatchData>(CPatchData::kOwnsModules, context);
    for (SPlace const& place : places)
        content->push_back(MakeModule(place));
    return content;
}

// (id, column, row) of every module, in list order.
using TPositions = std::vector<std::tuple<int, int, int>>;

// List order is kept on purpose: the drop cases use it to show that the block has been sorted.
TPositions Positions(CPatchData const& content)
{
    TPositions positions;
    for (CModule const* module : content)
        positions.emplace_back(module->GetModuleID(), module->GetColumn(), module->GetRow());
    return positions;
}

// (id, column, row) of every module move of a bubble, in order.
TPositions Moves(CBubble const& bubble)
{
    // Molecules of other kinds are skipped, so a bubble that also creates modules or connects
    // cables can be examined for its moves alone.
    TPositions moves;
    for (auto const& molecule : bubble.fMolecules)
    {
        auto const* move = dynamic_cast<CMModuleMove const*>(molecule.get());
        if (move != nullptr)
            moves.emplace_back(move->GetModuleId(), move->GetColumn(), move->GetRow());
    }
    return moves;
}

// Counts the molecules of a bubble whose dynamic type is TMolecule or derives from it.
template <class TMolecule> std::size_t Count(CBubble const& bubble)
{
    return static_cast<std::size_t>(std::count_if(
        bubble.fMolecules.begin(), bubble.fMolecules.end(),
        [](auto const& m) { return dynamic_cast<TMolecule const*>(m.get()) != nullptr; }));
}

// The third member marks an output. Inputs and outputs are numbered separately, so Out(2, 0) and
// In(2, 0) are different connectors of one module.
CConnector Out(u8 id, u8 n)
{
    return {id, n, true};
}
CConnector In(u8 id, u8 n)
{
    return {id, n, false};
}

// A segment as text with its ends in a fixed order, for comparing cables
// whatever shape their tree takes.
std::string Text(CConnector const& c)
{
    return std::to_string(c.fModuleId) + (c.fIsOutput ? ".out" : ".in") +
           std::to_string(c.fConnector);
}
std::string Text(CConnector const& a, CConnector const& b, int colour)
{
    // Ordering the two texts gives a segment one spelling whichever end is the parent: Out(1, 0)
    // and In(2, 0) in colour 1 read "1.out0-2.in0/1" both ways.
    const std::string x = Text(a);
    const std::string y = Text(b);
    return std::min(x, y) + "-" + std::max(x, y) + "/" + std::to_string(colour);
}
std::set<std::string> Segments(CPatchData const& content)
{
    std::set<std::string> segments;
    CCableTree const& tree = content.GetCableTree();
    for (auto node = tree.begin(); node != tree.end(); ++node)
    {
        // A segment is read as a node together with its parent, so a base node, which starts a
        // chain, adds none of its own.
        if (!node.IsBase())
            segments.insert(Text(node->GetSpec().fConnector,
                                 node.get_parent()->GetSpec().fConnector, node->GetColor()));
    }
    return segments;
}

// Gives the tests a live patch to edit. Place fills an area directly, outside the undo history the
// tests go on to check, while Commit hands a prepared pair to the patch as one step that Undo and
// Redo then move across.
class InsertionTest : public NSTestSupport::CModelPatchTest
{
protected:
    // A module of the patch's area at a place, of a type of its height.
    CModule& Place(EContext context, SPlace const& place)
    {
        CModule& module = AddModule(context, TypeOfHeight(place.fHeight), place.fId);
        EXPECT_EQ(module.GetHeight(), place.fHeight);
        // The position is set through the area, after the module has been added to it under its
        // id.
        fPatch->GetPatchData(context).MoveModule(place.fId, place.fColumn, place.fRow);
        return module;
    }

    // Commits the pair as a user edit; false when it held nothing.
    bool Commit(std::unique_ptr<CUndoRedoPair> pair)
    {
        // Must be read before the pair is moved away on the next line, which leaves this pointer
        // null.
        const bool any = pair->GetRedoSize() > 0;
        fPatch->UndoUserBubbleOutput(std::move(pair));
        return any;
    }
};

// ---- Cut

struct SCutCase
{
    const char* fName;
    // The block is built from these types first and then from fMoreBlockModules delays; the kept
    // modules are described the same way by fKeptTypes and fMoreKept.
    std::vector<u8> fBlockTypes;
    std::size_t fMoreBlockModules;
    std::size_t fTargetModules;
    EContext fTargetContext;
    std::vector<u8> fKeptTypes;
    std::size_t fMoreKept;
};

TEST_F(InsertionTest, CutDropsModulesTheTargetMayNotHoldAndEmptiesAFullMerge)
{
    // The size rule is all or nothing and looks at the sum, which must stay below 128: 64 + 63 =
    // 127 keeps the whole block, 64 + 64 = 128 empties it. The type rule drops single modules and
    // leaves the rest.
    const SCutCase cases[] = {
        {"70 modules for a target of 60 are all cut", {}, 70, 60, kVoiceArea, {}, 0},
        {"64 and 64 make 128: cut", {}, 64, 64, kVoiceArea, {}, 0},
        {"64 and 63 make 127: kept", {}, 64, 63, kVoiceArea, {}, 64},
        {"an FX-only type is dropped for the voice area",
         {kFxOnly, kDelay4},
         0,
         2,
         kVoiceArea,
         {kDelay4},
         0},
        {"an FX-only type stays for the FX area",
         {kFxOnly, kDelay4},
         0,
         2,
         kFXArea,
         {kFxOnly, kDelay4},
         0},
    };
    for (SCutCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // The block is a voice block in each case, even when it holds the FX-only type, so the
        // differing results come from the target's context.
        CPatchData block(CPatchData::kOwnsModules, kVoiceArea);
        u8 id = 1;
        for (u8 type : c.fBlockTypes)
            block.push_back(MakeModule({id++, 0, 0}, type));
        for (std::size_t n = 0; n < c.fMoreBlockModules; ++n)
            block.push_back(MakeModule({id++, 0, 0}, kDelay4));
        CPatchData target(CPatchData::kOwnsModules, c.fTargetContext);
        for (std::size_t n = 0; n < c.fTargetModules; ++n)
            target.push_back(MakeModule({static_cast<u8>(n + 1), 1, 0}));

        block.CutForMergingWith(target);

        std::vector<u8> kept;
        for (CModule const* module : block)
            kept.push_back(module->GetType());
        // Comparing the full list of types, not just its length, also checks that the survivors
        // keep their order.
        std::vector<u8> expected = c.fKeptTypes;
        expected.insert(expected.end(), c.fMoreKept, kDelay4);
        EXPECT_EQ(kept, expected);
    }
}

// ---- Adapt

TEST_F(InsertionTest, AdaptRenumbersTheBlockWithItsCablesAndUnfeedsAChainThatLostItsOutput)
{
    // Modules 1, 2, 3 and 9; module 9 stays behind when the block is made.
    CPatchData& area = fPatch->GetPatchData(kVoiceArea);
    // Rows 4, 8, 12 and 36. The first three modules overlap, being six rows high, which does not
    // matter here because adapting leaves positions alone.
    for (u8 id : {1, 2, 3, 9})
        Place(kVoiceArea, {id, 0, static_cast<u8>(id * 4)});
    const ECableColor red = NSFile_V11::kCableColor0;
    const ECableColor blue = NSFile_V11::kCableColor1;
    const ECableColor yellow = NSFile_V11::kCableColor2;
    // A chain fed by 1, inside the block.
    area.ConnectCable(CCableSegmentSpec(Out(1, 0), In(2, 0), blue));
    area.ConnectCable(CCableSegmentSpec(In(2, 0), In(3, 0), blue));
    // A chain fed by the missing 9: it keeps its connectors, unfed.
    area.ConnectCable(CCableSegmentSpec(Out(9, 0), In(2, 1), red));
    area.ConnectCable(CCableSegmentSpec(Out(9, 0), In(3, 1), red));
    // A chain through an input of 9: the rest stays joined.
    area.ConnectCable(CCableSegmentSpec(Out(2, 0), In(9, 0), yellow));
    area.ConnectCable(CCableSegmentSpec(In(9, 0), In(3, 2), yellow));

    // The module is removed from a clone, so the area keeps all four modules and their cables.
    std::unique_ptr<CPatchData> block = area.Clone();
    block->RemoveModule(9);
    // The target uses ids 1 and 2, in another area.
    std::unique_ptr<CPatchData> target = MakeContent({{1, 0, 0}, {2, 1, 0}}, kFXArea);

    block->AdaptForMergingWith(*target, nullptr);

    // Ids 1 and 2 are taken in the target, so 1, 2 and 3 become 3, 4 and 5; columns and rows stay
    // as they were.
    EXPECT_EQ(Positions(*block), (TPositions{{3, 0, 4}, {4, 0, 8}, {5, 0, 12}}));
    EXPECT_EQ(block->GetContext(), kFXArea);
    // The context is stored in each module as well as in the content, and both have to follow the
    // target.
    for (CModule const* module : *block)
        EXPECT_EQ(module->GetContext(), kFXArea);
    // In new ids: the blue chain is unchanged, the red one has lost its output and joins its two
    // inputs in colour 6, and the yellow one now runs straight from 4's output to 5's input past
    // the removed module.
    EXPECT_EQ(Segments(*block), (std::set<std::string>{
                                    Text(Out(3, 0), In(4, 0), blue),
                                    Text(In(4, 0), In(5, 0), blue),
                                    Text(In(4, 1), In(5, 1), NSFile_V11::kCableColor6),
                                    Text(Out(4, 0), In(5, 2), yellow),
                                }));
    // Every node left has a cable.
    EXPECT_EQ(block->GetCableTree().size(), 7u);
}

TEST_F(InsertionTest, AdaptRefusesABlockWhoseIdsWouldNotStayBelow128)
{
    std::unique_ptr<CPatchData> block = MakeContent({{1, 0, 0}, {2, 0, 1}});
    block->ConnectCable(CCableSegmentSpec(Out(1, 0), In(2, 0), NSFile_V11::kCableColor1));
    CPatchData target(CPatchData::kOwnsModules, kFXArea);
    // Ids 1 to 126 are used, which leaves 127 for the first block module and nothing below 128 for
    // the second.
    for (u8 id = 1; id < 127; ++id)
        target.push_back(MakeModule({id, 1, 0}));

    EXPECT_THROW(block->AdaptForMergingWith(target, nullptr), XPToMany);

    // The refusal comes before any change: ids, context and cables are all as they were, so the
    // caller still holds a usable block.
    EXPECT_EQ(Positions(*block), (TPositions{{1, 0, 0}, {2, 0, 1}}));
    EXPECT_EQ(block->GetContext(), kVoiceArea);
    EXPECT_EQ(Segments(*block), (std::set<std::string>{Text(Out(1, 0), In(2, 0), 1)}));
}

// ---- Names

TEST_F(InsertionTest, EachModuleTakesTheTargetsFreeNumberForItsName)
{
    struct SCase
    {
        std::vector<std::string> fTarget;
        std::string fName;
        std::string fExpected;
    };
    // The number is appended to the whole name, so "Osc1" next to "Osc1" gives "Osc11", not
    // "Osc2". It is added even when the target is empty, and names with another stem do not count.
    // A name of 16 characters comes out as its first 15, with no room for a number.
    const SCase cases[] = {
        {{"Osc1", "Osc2"}, "Osc", "Osc3"},           {{"Osc1"}, "Osc1", "Osc11"},
        {{"Filter1", "Osc1"}, "Osc", "Osc2"},        {{}, "Osc", "Osc1"},
        {{}, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName + " among " + std::to_string(c.fTarget.size()));
        CPatchData target(CPatchData::kOwnsModules, kVoiceArea);
        u8 id = 1;
        for (std::string const& name : c.fTarget)
            target.push_back(MakeModule({id++, 0, 0}, kDelay4, name));
        CPatchData block(CPatchData::kOwnsModules, kVoiceArea);
        // The block holds a single module, so its new name depends on the target's names alone.
        block.push_back(MakeModule({1, 0, 0}, kDelay4, c.fName));

        block.AdjustModuleNamesFor(target);

        EXPECT_EQ((*block.begin())->GetName(), c.fExpected);
    }
}

// ---- Drop placement

struct SDropCase
{
    const char* fName;
    std::vector<SPlace> fBlock;
    std::vector<SPlace> fObstacles;
    // The drag distance is in pixels, whereas fOffset below is the distance really moved, in whole
    // columns and rows.
    s16 fDx;
    s16 fDy;
    // When true, target modules whose ids also occur in the block are not treated as obstacles.
    bool fExclude;
    TPixel fOffset;
    TPositions fPlaced;
};

TEST_F(InsertionTest, ADropMovesTheBlockByWholeColumnsAndRowsBelowWhatItWouldLandIn)
{
    // A row is 15 pixels. In the 70-pixel case a six-row obstacle ends at 90 and the block's top
    // is at 20, so 70 is added and 90 pixels make 6 rows. With two obstacles in a column, ending
    // at 30 and 75, the smaller overlap of 10 counts: 20 + 10 = 30, or 2 rows. Across columns the
    // largest overlap wins, because the block moves as one piece.
    const SDropCase cases[] = {
        {"300 px right is one column", {{1, 2, 0}}, {}, 300, 0, false, {1, 0}, {{1, 3, 0}}},
        {"100 px is none", {{1, 2, 0}}, {}, 100, 0, false, {0, 0}, {{1, 2, 0}}},
        {"-130 px is one column left", {{1, 2, 0}}, {}, -130, 0, false, {-1, 0}, {{1, 1, 0}}},
        {"a block at column 0 stays there",
         {{1, 0, 0}, {2, 3, 0}},
         {},
         -300,
         0,
         false,
         {0, 0},
         {{1, 0, 0}, {2, 3, 0}}},
        {"rows round halves away from zero", {{1, 0, 4}}, {}, 0, 23, false, {0, 2}, {{1, 0, 6}}},
        {"no row above the top",
         {{1, 0, 2}, {2, 1, 5}},
         {},
         0,
         -100,
         false,
         {0, -2},
         {{1, 0, 0}, {2, 1, 3}}},
        {"the 70-pixel overlap lands the block at row 6",
         {{1, 0, 0, 3}},
         {{5, 0, 0, 6}},
         0,
         20,
         false,
         {0, 6},
         {{1, 0, 6}}},
        {"the largest column's overlap counts",
         {{1, 0, 0, 3}, {2, 1, 0, 3}},
         {{5, 0, 0, 6}, {6, 1, 0, 2}},
         0,
         20,
         false,
         {0, 6},
         {{1, 0, 6}, {2, 1, 6}}},
        {"a column's smallest overlap counts",
         {{1, 0, 0, 3}},
         {{5, 0, 0, 2}, {6, 0, 1, 4}},
         0,
         20,
         false,
         {0, 2},
         {{1, 0, 2}}},
        {"an obstacle starting below the block is left to make room",
         {{1, 0, 0, 3}},
         {{5, 0, 2, 6}},
         0,
         20,
         false,
         {0, 1},
         {{1, 0, 1}}},
        {"an obstacle in another column is none",
         {{1, 0, 0, 3}},
         {{5, 1, 0, 6}},
         0,
         20,
         false,
         {0, 1},
         {{1, 0, 1}}},
        {"a dragged module is no obstacle to itself",
         {{5, 0, 0, 3}},
         {{5, 0, 0, 6}},
         0,
         20,
         true,
         {0, 1},
         {{5, 0, 1}}},
        {"without exclusion the same id is an obstacle",
         {{5, 0, 0, 3}},
         {{5, 0, 0, 6}},
         0,
         20,
         false,
         {0, 6},
         {{5, 0, 6}}},
        {"the block is sorted by column, then row",
         {{1, 2, 0}, {2, 0, 9}, {3, 0, 1}},
         {},
         0,
         0,
         false,
         {0, 0},
         {{3, 0, 1}, {2, 0, 9}, {1, 2, 0}}},
        // The grid ends at 127: the offsets stop where a module would pass it.
        {"no column past 127",
         {{1, 122, 0}, {2, 126, 0}},
         {},
         768,
         0,
         false,
         {1, 0},
         {{1, 123, 0}, {2, 127, 0}}},
        {"no row past 127", {{1, 0, 122}}, {}, 0, 300, false, {0, 5}, {{1, 0, 127}}},
        {"an overlap pushing past 127 is held",
         {{1, 0, 122, 3}},
         {{5, 0, 121, 10}},
         0,
         0,
         false,
         {0, 5},
         {{1, 0, 127}}},
    };
    for (SDropCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        std::unique_ptr<CPatchData> block = MakeContent(c.fBlock);
        std::unique_ptr<CPatchData> target = MakeContent(c.fObstacles);

        // The returned offset has to be the move after all limits were applied, since
        // GetMoveModulesMolecules subtracts it to find the way back.
        const TPixel offset = block->AdjustPositionForDroppingOn(*target, c.fDx, c.fDy, c.fExclude);

        EXPECT_EQ(offset.x, c.fOffset.x);
        EXPECT_EQ(offset.y, c.fOffset.y);
        // This compares list order too, so the sorting by column and row is checked in each case.
        EXPECT_EQ(Positions(*block), c.fPlaced);
    }
}

// ---- Insert space and make room

TEST_F(InsertionTest, InsertSpacePushesTheModulesOfTheBandAndStacksThem)
{
    struct SCase
    {
        const char* fName;
        std::vector<SPlace> fModules;
        u8 fColumn;
        u8 fHeight;
        u8 fStart;
        TPositions fAfter;
    };
    // In the first case the band starts at row 3 and is 3 high, so module 1 goes to row 6. It now
    // ends before row 8, which pushes module 2 from 6 to 8. That one ends before row 12, so the
    // module at row 20 stays, and column 1 is not touched.
    const SCase cases[] = {
        {"rows 3 and 6 of column 0 move to 6 and 8",
         {{1, 0, 3, 2}, {2, 0, 6, 4}, {3, 0, 20}, {4, 1, 3, 2}},
         0,
         3,
         3,
         {{1, 0, 6}, {2, 0, 8}, {3, 0, 20}, {4, 1, 3}}},
        {"a module beyond the distance moved stays",
         {{1, 0, 3, 2}, {2, 0, 9, 4}},
         0,
         3,
         3,
         {{1, 0, 6}, {2, 0, 9}}},
        {"a module above the band stays",
         {{1, 0, 1, 2}, {2, 0, 3, 2}},
         0,
         2,
         2,
         {{1, 0, 1}, {2, 0, 4}}},
        {"pushed modules reach row 127",
         {{1, 0, 113, 4}, {2, 0, 117, 2}},
         0,
         10,
         113,
         {{1, 0, 123}, {2, 0, 127}}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        std::unique_ptr<CPatchData> content = MakeContent(c.fModules);
        content->MacModulePositionSort();

        content->InsertSpace(c.fColumn, c.fHeight, c.fStart);

        TPositions after = Positions(*content);
        // Sorting by id makes the comparison independent of the order in which the content keeps
        // its modules.
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, c.fAfter);
    }
    // A module pushed past the last row could be neither saved nor sent
    // where it shows: the room is refused.
    std::unique_ptr<CPatchData> full = MakeContent({{1, 0, 114, 4}, {2, 0, 118, 2}});
    full->MacModulePositionSort();
    // The first module would go to 114 + 10 = 124, and being four rows high it would push the
    // second to 128. One row higher, as in the last case above, the second lands on 127 and is
    // accepted.
    EXPECT_THROW(full->InsertSpace(0, 10, 114), XPAreaFull);
}

TEST_F(InsertionTest, MakeRoomMovesTheAreasModulesInTheWayOutAndUndoBringsThemBack)
{
    struct SCase
    {
        const char* fName;
        std::vector<SPlace> fIncoming;
        TPositions fMoves;
    };
    // In the first case the incoming module covers rows 2 to 5, so module 1 moves to row 6 and,
    // being two rows high, pushes module 2 to 8. An incoming id that the area already holds stands
    // for a module being dragged, whose old place is about to become free.
    const SCase cases[] = {
        {"rows 3 and 6 move to 6 and 8, row 20 stays", {{9, 0, 2, 4}}, {{1, 0, 6}, {2, 0, 8}}},
        {"a block overlapping nothing moves nothing", {{9, 0, 40, 4}}, {}},
        {"a module with an incoming id is not in the way", {{1, 0, 2, 4}}, {}},
        {"only the incoming module's column moves", {{9, 1, 2, 2}}, {{4, 1, 4}}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // Rebuilding the fixture gives each case a fresh patch; the framework's own TearDown at
        // the end then matches the last SetUp.
        TearDown();
        SetUp();
        for (SPlace const& place :
             {SPlace{1, 0, 3, 2}, SPlace{2, 0, 6, 4}, SPlace{3, 0, 20}, SPlace{4, 1, 3, 2}})
            Place(kVoiceArea, place);
        CPatchData const& area = fPatch->GetPatchData(kVoiceArea);
        const TPositions before = Positions(area);
        std::unique_ptr<CPatchData> incoming = MakeContent(c.fIncoming);

        auto pair = std::make_unique<CUndoRedoPair>(false);
        area.GetMakeRoomForMolecules(*pair, *incoming);

        EXPECT_EQ(Moves(pair->GetRedoBubble()), c.fMoves);
        TPositions back;
        // Looks up the old place of each moved module, in the order of the moves.
        for (auto const& [id, column, row] : c.fMoves)
            for (auto const& [oldId, oldColumn, oldRow] : before)
                if (oldId == id)
                    back.emplace_back(id, oldColumn, oldRow);
        // The undo bubble runs backwards, so the module moved last is put back first.
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(Moves(pair->GetUndoBubble()), back);
        // Generating molecules must not move anything in the area; positions change when the pair
        // is committed.
        EXPECT_EQ(Positions(area), before);
        // With no moves there is no step to undo, so the remaining checks do not apply.
        if (!Commit(std::move(pair)))
            continue;
        TPositions expected = before;
        // The bindings are references, so std::tie writes the new column and row into the expected
        // list itself; modules without a move keep their old place.
        for (auto& [id, column, row] : expected)
            for (auto const& [movedId, movedColumn, movedRow] : c.fMoves)
                if (movedId == id)
                    std::tie(column, row) = std::tie(movedColumn, movedRow);
        EXPECT_EQ(Positions(area), expected);
        fPatch->Undo();
        EXPECT_EQ(Positions(area), before);
    }
}

// ---- Moves of dragged modules

TEST_F(InsertionTest, MoveMoleculesGoToThePresentPlaceAndBackByTheOffset)
{
    struct SCase
    {
        const char* fName;
        SPlace fModule;
        TPixel fOffset;
        std::tuple<int, int, int> fBack;
    };
    // The block already stands at its destination, so redo names the present place and undo is
    // that place minus the offset: (3, 4) less (1, 2) gives (2, 2). In the last case 127 + 2 and
    // 122 + 9 both pass the edge and are held at 127.
    const SCase cases[] = {
        {"one column and two rows", {3, 3, 4}, {1, 2}, {3, 2, 2}},
        {"back to the left and up", {3, 1, 0}, {-1, -5}, {3, 2, 5}},
        // An offset larger than the way back is held at the grid's edge.
        {"no wrap below 0", {3, 0, 1}, {1, 2}, {3, 0, 0}},
        {"no wrap past 127", {3, 127, 122}, {-2, -9}, {3, 127, 127}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        std::unique_ptr<CPatchData> block = MakeContent({c.fModule});
        CUndoRedoPair pair(false);

        block->GetMoveModulesMolecules(pair, c.fOffset);

        EXPECT_EQ(Moves(pair.GetRedoBubble()),
                  (TPositions{{c.fModule.fId, c.fModule.fColumn, c.fModule.fRow}}));
        EXPECT_EQ(Moves(pair.GetUndoBubble()), TPositions{c.fBack});
    }
}

TEST_F(InsertionTest, ADraggedBlockMovesInThePatchAndUndoPutsItBack)
{
    Place(kVoiceArea, {1, 0, 0, 2});
    Place(kVoiceArea, {2, 1, 4, 2});
    Place(kVoiceArea, {3, 0, 8, 2});
    CPatchData const& area = fPatch->GetPatchData(kVoiceArea);
    const TPositions before = Positions(area);
    // Modules 1 and 2 dragged down by 7 rows onto module 3 (0, 8).
    CPatchSelection selection;
    selection.AddToSelection(area.GetModule(1)->GetPanel());
    selection.AddToSelection(area.GetModule(2)->GetPanel());
    // The cloned modules keep ids 1 and 2, by which both the drop placement and the room making
    // recognise their originals in the area.
    std::unique_ptr<CPatchData> block = area.Clone(selection);

    // Exclusion is on because the area still holds the dragged modules at their old places, where
    // they would otherwise block their own move.
    const TPixel offset = block->AdjustPositionForDroppingOn(area, 0, 7 * 15, true);
    auto pair = std::make_unique<CUndoRedoPair>(false);
    // Room is worked out from the block's new position, so this has to follow the placement. Both
    // sets of moves go into one pair and are undone as a single step.
    area.GetMakeRoomForMolecules(*pair, *block);
    block->GetMoveModulesMolecules(*pair, offset);
    ASSERT_TRUE(Commit(std::move(pair)));

    EXPECT_EQ(offset.y, 7);
    // Module 1 lands on rows 7 and 8. Module 3 starts at row 8, below the block's top, so it does
    // not deflect the drop but is pushed to 7 + 2 = 9. Module 2 goes from 4 to 11.
    EXPECT_EQ(Positions(area), (TPositions{{1, 0, 7}, {2, 1, 11}, {3, 0, 9}}));
    fPatch->Undo();
    EXPECT_EQ(Positions(area), before);
    fPatch->Redo();
    EXPECT_EQ(Positions(area), (TPositions{{1, 0, 7}, {2, 1, 11}, {3, 0, 9}}));
    selection.ClearSelection();
}

// ---- New modules

TEST_F(InsertionTest, APastedBlockIsCreatedWithCablesValuesMorphsAndNamesAndUndoneWhole)
{
    Place(kVoiceArea, {1, 0, 0});
    Place(kVoiceArea, {2, 0, 6});
    CPatchData& area = fPatch->GetPatchData(kVoiceArea);
    area.SetModuleName(1, "Env1");
    area.SetModuleName(2, "Env2");
    area.ConnectCable(CCableSegmentSpec(Out(1, 0), In(2, 0), NSFile_V11::kCableColor1));
    CModule& source = *area.GetModule(2);
    // Limited to the parameter's maximum so that the value is valid for this type and can be
    // compared unchanged after the paste.
    const u8 value = std::min<u8>(77, source.GetMaxParam(3));
    source.SetParamValue(3, 4, value);
    source.SetMorphDelta(5, 2, CModule::TMorphGroup(1), -12);
    // The patch's morph map is kept apart from the amounts in the modules, so the set-up enters
    // the same amount in both.
    fPatch->GetMorphMap().AddMorph(2, {kVoiceArea, 2, 5}, CMorphMap::TMorphGroup(1), -12);
    // Taken once the set-up is complete, so undoing the paste has to return to exactly this state
    // and no further.
    const PatchSnapshot before(*fPatch);

    // Copy both and paste them 40 pixels lower in the same area.
    std::unique_ptr<CPatchData> block = area.Clone();
    block->CutForMergingWith(area);
    // Renumbering must come before room is made: with its old ids 1 and 2 the block would pass for
    // the area's own modules being dragged, and nothing would move aside.
    block->AdaptForMergingWith(area, nullptr);
    block->AdjustModuleNamesFor(area);
    // 40 pixels down leaves each copy 50 pixels inside its original, which is 90 high; 40 + 50 =
    // 90 pixels, or 6 rows. Nothing is excluded, as the originals stay.
    block->AdjustPositionForDroppingOn(area, 0, 40, false);
    auto pair = std::make_unique<CUndoRedoPair>(false);
    // Reads the block's final position, so it follows the placement; the room and the new modules
    // share one pair and so one undo step.
    area.GetMakeRoomForMolecules(*pair, *block);
    block->GetNewModulesMolecules(*pair, *fPatch);
    ASSERT_EQ(Count<CMModuleNew>(pair->GetRedoBubble()), 2u);
    ASSERT_TRUE(Commit(std::move(pair)));

    // The copies land below module 1, which they would cover from below its
    // top (6 rows down); module 2 makes room below both.
    EXPECT_EQ(Positions(area), (TPositions{{1, 0, 0}, {2, 0, 18}, {3, 0, 6}, {4, 0, 12}}));
    EXPECT_EQ(area.GetModule(3)->GetName(), "Env11");
    EXPECT_EQ(area.GetModule(4)->GetName(), "Env21");
    EXPECT_EQ(area.GetModule(4)->GetParamValue(3, 4), value);
    EXPECT_EQ(area.GetModule(4)->GetMorphDelta(5, 2, CModule::TMorphGroup(1)), -12);
    // The amount has to reach the patch's map under the new id as well as the module itself.
    EXPECT_TRUE(
        fPatch->GetMorphMap().IsParamMorphed(2, {kVoiceArea, 4, 5}, CMorphMap::TMorphGroup(1)));
    // The copied cable joins the two copies, and the original one is still there; no cable runs
    // between the old and the new modules.
    EXPECT_EQ(Segments(area),
              (std::set<std::string>{Text(Out(1, 0), In(2, 0), 1), Text(Out(3, 0), In(4, 0), 1)}));
    const PatchSnapshot after(*fPatch);

    fPatch->Undo();
    EXPECT_EQ(PatchSnapshot(*fPatch), before);
    fPatch->Redo();
    EXPECT_EQ(PatchSnapshot(*fPatch), after);
}

TEST_F(InsertionTest, NewModulesAddMorphAmountsWhileTheVariationHoldsAtMost25)
{
    struct SCase
    {
        const char* fName;
        std::size_t fMorphedInPatch;
        // (parameter, group) amounts of the block module in variation 3.
        std::vector<std::pair<u8, u8>> fAmounts;
        std::size_t fAdded;
    };
    // With 24 present one more makes 25 and the next is refused; with 23 both fit. A second group
    // on the same parameter uses up a place of its own, so {0, 0} and {0, 4} count as two.
    const SCase cases[] = {
        {"24 morphed: only the first of two amounts", 24, {{0, 0}, {1, 0}}, 1},
        {"25 morphed: none", 25, {{0, 0}}, 0},
        {"23 morphed: both", 23, {{0, 0}, {1, 0}}, 2},
        {"each amount counts, a parameter's second group too", 24, {{0, 0}, {0, 4}}, 1},
        {"an empty variation takes all", 0, {{0, 0}, {0, 4}, {7, 7}}, 3},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        TearDown();
        SetUp();
        for (std::size_t n = 0; n < c.fMorphedInPatch; ++n)
            fPatch->GetMorphMap().AddMorph(3, {kFXArea, static_cast<u8>(n + 1), 0},
                                           CMorphMap::TMorphGroup(0), 10);
        std::unique_ptr<CPatchData> block = MakeContent({{1, 0, 0}});
        CModule& module = **block->begin();
        for (auto const& [param, group] : c.fAmounts)
            module.SetMorphDelta(param, 3, CModule::TMorphGroup(group), 5);
        // Amounts in another variation are not held back.
        module.SetMorphDelta(2, 4, CModule::TMorphGroup(0), 5);

        CUndoRedoPair pair(false);
        block->GetNewModulesMolecules(pair, *fPatch);

        // Counts the amounts for variation 3 separately, as the bubble also carries the one for
        // variation 4.
        std::size_t added = 0;
        for (auto const& molecule : pair.GetRedoBubble().fMolecules)
            if (auto const* morph = dynamic_cast<CMMorphChange const*>(molecule.get()))
                added += morph->GetParamSetting() == 3 ? 1 : 0;
        EXPECT_EQ(added, c.fAdded);
        // The extra one is variation 4's amount, which goes in even when variation 3 is full. Undo
        // has as many morph changes as redo, so a refused amount leaves no trace in either bubble.
        EXPECT_EQ(Count<CMMorphChange>(pair.GetRedoBubble()), c.fAdded + 1);
        EXPECT_EQ(Count<CMMorphChange>(pair.GetUndoBubble()), c.fAdded + 1);
    }
}

TEST_F(InsertionTest, AFailingNewModulesEditLeavesAnEmptyPair)
{
    // A cable to a module that is neither in the block nor in the area.
    std::unique_ptr<CPatchData> block = MakeContent({{1, 0, 0}, {2, 0, 1}});
    block->ConnectCable(CCableSegmentSpec(Out(1, 0), In(2, 0), NSFile_V11::kCableColor1));
    // AdaptForMergingWith is not called afterwards, so the cable to module 2 is still in the block
    // when the molecules are made.
    block->RemoveModule(2);
    CUndoRedoPair pair(false);

    EXPECT_ANY_THROW(block->GetNewModulesMolecules(pair, *fPatch));

    // Failure is all or nothing: what was gathered before the exception is gone, so a caller that
    // goes on to commit the pair cannot apply half a block.
    EXPECT_EQ(pair.GetRedoSize(), 0u);
    EXPECT_EQ(pair.GetUndoSize(), 0u);
}

// ---- Trimming a block

TEST_F(InsertionTest, KeepSelectionOnlyAndRemoveModuleIfTypePresentIn)
{
    std::unique_ptr<CPatchData> block = MakeContent({{1, 0, 0}, {2, 0, 1}, {3, 0, 2}});
    CPatchSelection selection;
    selection.AddToSelection(block->GetModule(3)->GetPanel());
    selection.AddToSelection(block->GetModule(1)->GetPanel());
    block->KeepSelectionOnly(selection);
    selection.ClearSelection();
    // The modules stay in the block's order, not in the order of selection, which was 3 and then
    // 1.
    EXPECT_EQ(Positions(*block), (TPositions{{1, 0, 0}, {3, 0, 2}}));

    std::unique_ptr<CPatchData> other = MakeContent({{7, 4, 0}});
    // The other content has no module of this type, so the block is left as it is.
    block->RemoveModuleIfTypePresentIn(*other, kFxOnly);
    EXPECT_EQ(block->size(), 2u);
    // Both remaining modules are of this type, yet one call takes out just the first of them.
    block->RemoveModuleIfTypePresentIn(*other, kDelay4);
    EXPECT_EQ(Positions(*block), (TPositions{{3, 0, 2}}));
}

TEST_F(InsertionTest, SetModulePosHoldsColumnAndRowOnTheGrid)
{
    struct SCase
    {
        SPlace fModule;
        int fColumns;
        int fRows;
        int fColumn;
        int fRow;
    };
    // The numbers are distances to add, not target places: (3, 4) with (2, -1) gives (5, 3). Sums
    // outside the grid stop at its edge, so 122 + 10 gives 127 and 2 - 7 gives 0.
    const SCase cases[] = {
        {{1, 3, 4}, 2, -1, 5, 3},
        {{1, 124, 122}, 3, 10, 127, 127},
        {{1, 1, 2}, -3, -7, 0, 0},
    };
    for (SCase const& c : cases)
    {
        std::unique_ptr<CModule> module = MakeModule(c.fModule);
        // The object holds the two distances and is applied to a module like a function, so one of
        // them can shift a whole list of modules alike.
        CPatchData::CSetModulePos{c.fColumns, c.fRows}(*module);
        EXPECT_EQ(module->GetColumn(), c.fColumn);
        EXPECT_EQ(module->GetRow(), c.fRow);
    }
}
} // namespace
