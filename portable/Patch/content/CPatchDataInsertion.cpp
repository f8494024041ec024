/*
 * Prepares a block of modules and cables for joining a target area, and generates the undo/redo
 * molecules for the insertion. The preparing methods change the block itself: they drop modules,
 * renumber ids, extend names and shift positions. The generators leave their own content unchanged
 * and work out consequences on a scratch clone, where modules can be pushed aside or cables
 * connected freely. Ids matter throughout: the block is matched with the target, the scratch and
 * the selection by module id, so the generators must see the block with the ids it will carry in
 * the area.
 */
#include "Vostrane/Core/support/CScopeExit.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleMove.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphChange.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Utility/XPAreaFull.h"
#include "portable/Utility/XPToMany.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{
// The last column and row of an area: the documents keep a module's place
// in seven bits, and the patch takes new modules only there.
constexpr int kGridLast = XPAreaFull::kLastGridPlace;
// Real module ids stay below this; renumbering parks new ids above it.
constexpr unsigned kIdLimit = 128;
// A block and its target together hold fewer modules than this.
constexpr std::size_t kMaxMergedModules = 128;
// New modules add morph amounts to a variation while it holds no more than
// this many.
constexpr std::size_t kMaxMorphs = CMorphMap::kMaxMorphedParams;
// Longest module name AdjustModuleNamesFor sets, with the appended index counted in.
constexpr std::size_t kNameLength = 15;

u8 HeldToGrid(int value)
{
    return static_cast<u8>(std::clamp(value, 0, kGridLast));
}

// The pixel rows a module covers on the canvas: [top, bottom).
int Top(CModule const& module)
{
    return module.GetRow() * CPanel::kHeightQuant;
}
int Bottom(CModule const& module)
{
    return (module.GetRow() + module.GetHeight()) * CPanel::kHeightQuant;
}
// Two spans of one column overlap when they share at least one pixel row.
bool Overlap(int topA, int bottomA, int topB, int bottomB)
{
    // The spans are half open, so modules that merely touch do not overlap: for [0, 30) and [30,
    // 60) the test is 30 < 30, which is false.
    return std::max(topA, topB) < std::min(bottomA, bottomB);
}

// Whole grid steps of a pixel distance, halves away from zero (0.5 added to
// a positive quotient, -0.5 to any other, truncated toward zero).
int RoundedSteps(int pixels, int quant)
{
    // Doubling both sides keeps the half in integers. With a quant of 10, 5 pixels give (10 + 10)
    // / 20 = 1 step and 4 give 18 / 20 = 0. The other branch mirrors this, so -5 gives -1, and
    // zero stays 0.
    if (pixels > 0)
        return (2 * pixels + quant) / (2 * quant);
    return -((2 * -pixels + quant) / (2 * quant));
}

// The offset held so that every position first..last moved by it stays on
// the grid.
int HeldOffset(int offset, int first, int last)
{
    // With first at 3, an offset of -5 is held to -3. The clamp needs its lower bound not above
    // the upper one, which holds while first and last both lie on the grid.
    return std::clamp(offset, -first, kGridLast - last);
}

// Runs build; when it throws, both lists of the pair are emptied before the
// failure goes on.
template <class TBuild> void BuildWhole(CUndoRedoPair& pair, TBuild build)
{
    // Clears the whole pair unless dismissed, so molecules pushed before build started are lost
    // with the half-built ones.
    NSVostrane::CScopeExit clearOnFailure([&pair] { pair.Clear(); });
    build();
    clearOnFailure.Dismiss();
}

void PushMovePair(CUndoRedoPair& pair, CModule const& to, CModule const& back)
{
    pair.PushRedoMolecule(std::make_unique<CMModuleMove>(to));
    pair.PushUndoMolecule(std::make_unique<CMModuleMove>(back));
}
} // namespace

// ---- Function objects

void CPatchData::CSetModulePos::operator()(CModule& module) const
{
    // Column and row are clamped per module, which would squash a block pushed over an edge.
    // AdjustPositionForDroppingOn therefore limits the common offset with HeldOffset first, and
    // the clamp then changes nothing.
    module.SetQuantPos(HeldToGrid(module.GetColumn() + fColumns),
                       HeldToGrid(module.GetRow() + fRows));
}

bool CPatchData::CLessXAbsPos::operator()(CModule const* a, CModule const* b) const
{
    return a->GetColumn() < b->GetColumn();
}

bool CPatchData::CLessYAbsPos::operator()(CModule const* a, CModule const* b) const
{
    return a->GetRow() < b->GetRow();
}

bool CPatchData::CEqualID::operator()(CModule const* module) const
{
    return module->GetModuleID() == fId;
}

bool CPatchData::CEqualType::operator()(CModule const* module) const
{
    return module->GetType() == fType;
}

// ---- Preparation of a block

void CPatchData::CutForMergingWith(CPatchData const& target)
{
    // Drops modules that may not stand in the target's context. The cable tree is not touched
    // here; cables left without their module go in AdaptForMergingWith.
    for (auto it = fModules.begin(); it != fModules.end();)
    {
        if ((*it)->GetBuilder().IsValidContext(target.GetContext()))
            ++it;
        else
            it = fModules.erase(it);
    }
    // Counted after the cut above, so modules already dropped do not weigh in. A block of 60 joins
    // a target of 67 (127 together), but with a target of 68 the sum is 128 and the block is
    // emptied.
    if (size() % 256 + target.size() % 256 >= kMaxMergedModules)
        Clear();
}

// Gives the block ids that suit the target and moves it to the target's context, cleaning its
// cable tree on the way. The tree must be pruned before the renumbering, because IsModulePresent
// compares the nodes with the modules' old ids.
void CPatchData::AdaptForMergingWith(CPatchData const& target, CMutaSynthData const* /*mutator*/)
{
    // The new ids first: ids parked at id + 128 must not wrap onto real ones,
    // so a block that does not fit the target is refused before anything
    // changes.
    std::vector<u8> newIds;
    for (std::size_t k = 1; k <= size(); ++k)
    {
        // The k-th module asks for the k-th id, and newIds keeps the order of fModules, which the
        // renumbering below relies on. The min keeps the cast within a byte; any k above 255 is
        // refused on the next line.
        const u8 id = target.GetUniqueID(static_cast<u8>(std::min<std::size_t>(k, 255)));
        if (k > 255 || id >= kIdLimit)
            throw XPToMany(XPToMany::kModules);
        newIds.push_back(id);
    }

    SetContext(target.GetContext());

    // Cables to modules the block lacks go; after this only a base can still
    // belong to such a module.
    for (auto node = fCables.begin(); node != fCables.end();)
    {
        // Bases are left for the second pass, since removing one affects the chain that hangs
        // below it.
        if (!node.IsBase() && !IsModulePresent(node->GetSpec().fConnector.fModuleId))
            node = fCables.erase(node);
        else
            ++node;
    }
    // A base of a missing module was its chain's source: the rest of the
    // chain is no longer fed and stays joined below its first child. A base
    // left without cables leaves the forest, as a connector without cables
    // is in no tree.
    for (auto node = fCables.begin(); node != fCables.end();)
    {
        // Tested before the missing module, so KeepTreeIntactErase meets only bases that have a
        // child to take their place.
        if (node.IsBase() && node.IsLeaf())
        {
            node = fCables.erase(node);
        }
        else if (node.IsBase() && !IsModulePresent(node->GetSpec().fConnector.fModuleId))
        {
            // Recoloured before the erase, while the node is still the base that holds the whole
            // tree together.
            fCables.RecolorTree(node, NSFile_V11::kCableColor6);
            node = fCables.KeepTreeIntactErase(node);
        }
        else
        {
            ++node;
        }
    }

    // Old and new ids may cross, so the tree is renumbered in two passes. With modules 1 and 2
    // becoming 2 and 3, a direct change would turn 1 into 2 and then both into 3. Parked, they
    // become 130 and 131 first, and then 2 and 3. New ids are below 128, so the parked ones still
    // fit a byte.
    std::vector<u8> parked;
    std::size_t k = 0;
    for (CModule* module : fModules)
    {
        const u8 id = newIds[k++];
        if (fCables.ReplaceID(module->GetModuleID(), static_cast<u8>(id + kIdLimit)))
            parked.push_back(id);
        module->SetModuleID(id);
    }
    // Runs only after every module has left its old id, so no real id given here can be taken for
    // an old one.
    for (const u8 id : parked)
        fCables.ReplaceID(static_cast<u8>(id + kIdLimit), id);
}

void CPatchData::AdjustModuleNamesFor(CPatchData const& target)
{
    for (CModule* module : fModules)
    {
        std::string name =
            module->GetName() + std::to_string(target.GetFreeNameIndex(module->GetName()));
        if (name.size() > kNameLength)
            name.resize(kNameLength);
        module->SetName(name);
    }
}

// Takes a drop distance in pixels, moves the block there as one piece and returns the offset
// actually applied, in grid steps despite the TPixel type. Columns are settled first, because the
// obstacles that count are those in the columns where the block lands. With excludeOwnIds, target
// modules that share an id with the block are no obstacles, as when a block moves within its own
// area.
TPixel CPatchData::AdjustPositionForDroppingOn(CPatchData const& target, s16 dx, s16 dy,
                                               bool excludeOwnIds)
{
    // The extremes below are dereferenced, so an empty block must leave here.
    if (empty())
        return TPixel{};

    std::vector<CModule const*> obstacles;
    for (CModule const* module : target.fModules)
    {
        if (!excludeOwnIds || !IsModulePresent(module->GetModuleID()))
            obstacles.push_back(module);
    }

    const auto [leftmost, rightmost] =
        std::minmax_element(fModules.begin(), fModules.end(), CLessXAbsPos());
    // One offset for the whole block, limited by its outermost columns, keeps the modules' places
    // relative to each other.
    const int columns = HeldOffset(RoundedSteps(dx, CPanel::kWidthQuant), (*leftmost)->GetColumn(),
                                   (*rightmost)->GetColumn());
    std::for_each(fModules.begin(), fModules.end(),
                  [columns](CModule* module) {
                      CSetModulePos{columns, 0}(*module);
                  });

    MacModulePositionSort();

    // The sort puts each column's topmost module first.
    int extraDrop = 0;
    std::set<u8> columnsSeen;
    for (CModule const* module : fModules)
    {
        // Only the topmost module of a column is tested, which is why the sort has to come before
        // this loop.
        if (!columnsSeen.insert(module->GetColumn()).second)
            continue;
        // The rows are not moved yet, so the drop is tested at its exact pixel position, before
        // any rounding.
        const int top = Top(*module) + dy;
        const int bottom = Bottom(*module) + dy;
        std::optional<int> columnOverlap;
        for (CModule const* obstacle : obstacles)
        {
            // Counts an obstacle only when the dropped module's top lies within it. When the top
            // is above the obstacle, the block stays where it was dropped; GetMakeRoomForMolecules
            // pushes standing modules aside instead.
            if (obstacle->GetColumn() != module->GetColumn() ||
                !Overlap(top, bottom, Top(*obstacle), Bottom(*obstacle)) || top < Top(*obstacle))
                continue;
            // The distance that brings the top just below the obstacle. With a quant of 15, a
            // module in row 1 dropped by 25 pixels has its top at 40; an obstacle ending at 60
            // gives 20.
            const int overlap = Bottom(*obstacle) - top;
            columnOverlap = std::min(columnOverlap.value_or(overlap), overlap);
        }
        // The largest need of any column is applied to the whole block, so it stays in one piece.
        if (columnOverlap)
            extraDrop = std::max(extraDrop, *columnOverlap);
    }

    const auto [topmost, lowest] =
        std::minmax_element(fModules.begin(), fModules.end(), CLessYAbsPos());
    // In the example above, 25 + 20 = 45 pixels make 3 steps, so row 1 becomes row 4, at pixel 60
    // directly below the obstacle. Near the grid's end HeldOffset may shorten the drop.
    const int rows = HeldOffset(RoundedSteps(dy + extraDrop, CPanel::kHeightQuant),
                                (*topmost)->GetRow(), (*lowest)->GetRow());
    std::for_each(fModules.begin(), fModules.end(),
                  [rows](CModule* module) {
                      CSetModulePos{0, rows}(*module);
                  });

    return TPixel{static_cast<s16>(columns), static_cast<s16>(rows)};
}

// Frees height rows from start in one column by pushing modules down, each only as far as the one
// before requires. The modules of the column must come in row order, as MacModulePositionSort
// leaves them. It may throw after some have moved, so the caller here runs it on a scratch clone.
void CPatchData::InsertSpace(u8 column, u8 height, u8 start)
{
    int targetRow = start + height;
    int bandStart = start;
    int bandDepth = height;
    for (CModule* module : fModules)
    {
        const int row = module->GetRow();
        // The band is where a module would collide with what has been pushed so far; modules
        // outside it stay put.
        if (module->GetColumn() != column || row < bandStart || row >= bandStart + bandDepth)
            continue;
        // A module pushed past the last row could be neither saved nor sent
        // where it shows: the room cannot be made.
        if (targetRow > kGridLast)
            throw XPAreaFull();
        const u8 newRow = HeldToGrid(targetRow);
        module->SetQuantPos(column, newRow);
        // The band now starts below the module's old place and is as deep as the module moved, so
        // gaps absorb the push. With height 3 and start 4, a module at row 4 of height 2 goes to
        // 7, leaving the band 6 to 8 and target 9. A module at row 8 then moves by just 1, while
        // one at row 9 stays.
        bandStart = row + module->GetHeight();
        bandDepth = newRow - row;
        targetRow = newRow + module->GetHeight();
    }
}

// ---- Generators

void CPatchData::GetMakeRoomForMolecules(CUndoRedoPair& pair, CPatchData const& incoming) const
{
    // Pushes standing modules aside on a scratch clone, then compares it with the unchanged
    // content. A module pushed several times thus yields a single move pair, from its present
    // place to its final one.
    BuildWhole(
        pair,
        [&]
        {
            std::unique_ptr<CPatchData> scratch = Clone();
            // Modules that are themselves being placed must not be pushed out of their own way.
            for (CModule const* module : incoming.fModules)
                scratch->RemoveModule(module->GetModuleID());
            scratch->MacModulePositionSort();

            for (CModule const* standing : scratch->fModules)
            {
                for (CModule const* coming : incoming.fModules)
                {
                    if (coming->GetColumn() != standing->GetColumn() ||
                        !Overlap(Top(*coming), Bottom(*coming), Top(*standing), Bottom(*standing)))
                        continue;
                    // Rows from the standing module's top to the incoming one's bottom. An
                    // incoming module covering rows 2 to 5 and a standing one at row 4 give 6 - 4
                    // = 2, so the standing one goes to row 6. The division is exact, as both edges
                    // are multiples of the quant.
                    const int rows = (Bottom(*coming) - Top(*standing)) / CPanel::kHeightQuant;
                    scratch->InsertSpace(standing->GetColumn(), HeldToGrid(rows),
                                         standing->GetRow());
                }
            }

            for (CModule const* module : fModules)
            {
                // Looked up by id, since the scratch list has been sorted differently; null marks
                // a module removed above.
                CModule const* moved = scratch->GetModule(module->GetModuleID());
                if (moved != nullptr && (moved->GetColumn() != module->GetColumn() ||
                                         moved->GetRow() != module->GetRow()))
                    PushMovePair(pair, *moved, *module);
            }
        });
}

// Expects the modules to stand at their new places already: redo records where they are, and undo
// subtracts the offset, which is in grid steps.
void CPatchData::GetMoveModulesMolecules(CUndoRedoPair& pair, TPixel offset) const
{
    BuildWhole(pair,
               [&]
               {
                   for (CModule const* module : fModules)
                   {
                       pair.PushRedoMolecule(std::make_unique<CMModuleMove>(*module));
                       // Back by the offset, held to the grid.
                       auto back = std::make_unique<CMModuleMove>(*module);
                       // Offset takes a difference, so the held target has the current place
                       // subtracted again. Column 5 with offset 2 gives 3 - 5 = -2; column 1 gives
                       // 0 - 1 = -1, stopping at the edge.
                       back->Offset(
                           static_cast<std::int16_t>(HeldToGrid(module->GetColumn() - offset.x) -
                                                     module->GetColumn()),
                           static_cast<std::int16_t>(HeldToGrid(module->GetRow() - offset.y) -
                                                     module->GetRow()));
                       pair.PushUndoMolecule(std::move(back));
                   }
               });
}

// Redo creates the modules before anything that refers to them. Undo molecules go to the front of
// their list, so pushing the module deletions first makes undo remove the cables before their
// modules. The scratch clone of the patch's area receives the same modules and cables, to give the
// bandwidth follow-up the state after the insertion.
void CPatchData::GetNewModulesMolecules(CUndoRedoPair& pair, CPatch const& patch) const
{
    BuildWhole(pair,
               [&]
               {
                   std::unique_ptr<CPatchData> scratch = patch.GetPatchData(fContext).Clone();

                   for (CModule const* module : fModules)
                   {
                       pair.PushRedoMolecule(std::make_unique<CMModuleNew>(*module));
                       // The scratch gets a clone, so the block keeps its own modules.
                       scratch->push_back(module->Clone());
                       pair.PushUndoMolecule(
                           std::make_unique<CMModuleDelete>(fContext, module->GetModuleID()));
                   }

                   pair.PushRedoMolecule(std::make_unique<CMCableDump>(*this));
                   for (auto node = fCables.begin(); node != fCables.end(); ++node)
                   {
                       // A base has no cable upward, and its parent must not be read.
                       if (node.IsBase())
                           continue;
                       const NSFile_V11::CCableSegmentSpec segment(
                           node->GetSpec().fConnector, node.get_parent()->GetSpec().fConnector,
                           node->GetColor());
                       scratch->ConnectCable(segment);
                       pair.PushUndoMolecule(std::make_unique<CMCableDelete>(
                           fContext, segment.fEndA, segment.fEndB, CMCableDelete::kPartOfDump));
                   }

                   // Parameters, custom data and names have no undo of their own, as undo deletes
                   // the modules that carry them.
                   pair.PushRedoMolecule(
                       std::make_unique<CMModuleParamDump>(patch.GetParamSettings(), *this));

                   for (u8 variation = 0; variation < CModule::kNoOfVariations; ++variation)
                   {
                       // Starts from the morph amounts the patch already has in this variation, so
                       // old and new ones share the limit.
                       std::size_t count = patch.GetMorphMap().GetNumberOfMorphedParams(variation);
                       for (CModule const* module : fModules)
                       {
                           if (count > kMaxMorphs)
                               break;
                           if (module->GetNoOfMorphedParams(variation) == 0)
                               continue;
                           for (u8 param = 0;
                                param < module->GetNoOfParams() && count <= kMaxMorphs; ++param)
                           {
                               for (u8 g = 0; g < CModule::kNoOfMorphGroups; ++g)
                               {
                                   const CModule::TMorphGroup group(g);
                                   const NSVostrane::s8 amount =
                                       module->GetMorphDelta(param, variation, group);
                                   if (amount == 0)
                                       continue;
                                   // Counted before pushing, so the amount that reaches kMaxMorphs
                                   // exactly is still added and the next is not. The count then
                                   // stays above the limit, which also ends the loops over
                                   // parameters and modules.
                                   if (++count > kMaxMorphs)
                                       break;
                                   pair.PushRedoMolecule(std::make_unique<CMMorphChange>(
                                       variation, fContext, module->GetModuleID(), param, group,
                                       static_cast<char>(amount), false));
                                   // Undo sets the amount to zero, the value of a parameter
                                   // without a morph.
                                   pair.PushUndoMolecule(std::make_unique<CMMorphChange>(
                                       variation, fContext, module->GetModuleID(), param, group, 0,
                                       false));
                               }
                           }
                       }
                   }

                   pair.PushRedoMolecule(std::make_unique<CMModuleCustomDataDump>(*this));
                   pair.PushRedoMolecule(std::make_unique<CMModuleNameDump>(*this));
                   // Must come last: the scratch now holds the new modules and cables, and the
                   // resulting molecules refer to modules that redo has created by then.
                   scratch->GenerateBandwidthChangeMolecules(pair);
               });
}

// ---- Trimming a block

void CPatchData::KeepSelectionOnly(CPatchSelection const& selection)
{
    // Cables of dropped modules remain in the tree until AdaptForMergingWith prunes them.
    for (auto it = fModules.begin(); it != fModules.end();)
    {
        if (selection.IsModulePresent((*it)->GetModuleID()))
            ++it;
        else
            it = fModules.erase(it);
    }
}

// Removes at most one module, the first of the type in list order, and none when the other content
// lacks the type.
void CPatchData::RemoveModuleIfTypePresentIn(CPatchData const& other, u8 type)
{
    const CEqualType ofType{type};
    if (std::none_of(other.fModules.begin(), other.fModules.end(), ofType))
        return;
    const auto first = std::find_if(fModules.begin(), fModules.end(), ofType);
    if (first != fModules.end())
        fModules.erase(first);
}
