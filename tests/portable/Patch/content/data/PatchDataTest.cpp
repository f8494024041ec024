/*
 * Exercises the content of a patch area: its modules with their ids and names, its cable tree, its
 * dirty flags, and the copies, selections and patch settings built on it. The tests fill a content
 * through the fixture's Add with light module types made without the catalogue, then connect
 * connectors written as Out and In. Cable trees are compared as lists of strings taken before and
 * after a call, so a refused edit that still changed something is noticed. Tests that need a
 * selection also put the module panels on a small canvas, which must not outlive the content it
 * shows.
 */
#include "portable/Patch/content/CPatchData.h"

#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/content/CPatchToolbarData.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPDoubleAssignment.h"
#include "portable/Utility/XPIncompleteData.h"
#include "portable/Utility/XPOutOfRange.h"
#include "portable/Utility/XPToMany.h"
#include "tests/portable/Patch/content/data/CContentTestBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

using NSContentTest::CContentTestBuilder;
using NSFile_V11::CCableSegmentSpec;
using NSFile_V11::CConnectorSpec;
using NSFile_V7::CConnector;

namespace
{

constexpr NSFile_V11::ECableColor kAudio = NSFile_V11::kCableColor0;
constexpr NSFile_V11::ECableColor kControl = NSFile_V11::kCableColor1;
constexpr auto kColour4 = static_cast<NSFile_V11::EModuleColor>(4);

// Connector numbers count from 0, and the last argument tells an output from an input of the same
// number.
CConnector Out(unsigned char module, unsigned char number = 0)
{
    return CConnector(module, number, true);
}

CConnector In(unsigned char module, unsigned char number = 0)
{
    return CConnector(module, number, false);
}

// Tree queries take this richer type, which also carries a colour; equal connectors are what the
// tests compare it for.
CConnectorSpec Spec(CConnector const& connector)
{
    return CConnectorSpec(connector);
}

// The order of the ends matters when two loose inputs are connected, as the first then hangs below
// the second. An output becomes the parent whichever end it is given as.
CCableSegmentSpec Cable(CConnector const& a, CConnector const& b,
                        NSFile_V11::ECableColor colour = kAudio)
{
    return CCableSegmentSpec(a, b, colour);
}

// Output 0 of module 1 reads 1o0 and input 1 of module 2 reads 2i1.
std::string Name(CConnector const& c)
{
    return std::to_string(c.fModuleId) + (c.fIsOutput ? "o" : "i") + std::to_string(c.fConnector);
}

// Every segment of the content as "node-parent:colour", in tree order.
std::vector<std::string> Segments(CPatchData& content)
{
    std::vector<std::string> segments;
    for (CPatchData::CCableSegmentIterator it(content); !it.IsAtEnd(); ++it)
    {
        // End A is the node and end B its parent, so 2i0 fed by 1o0 in colour 0 gives 2i0-1o0:0.
        const CCableSegmentSpec s = *it;
        segments.push_back(Name(s.fEndA) + "-" + Name(s.fEndB) + ":" + std::to_string(s.fColor));
    }
    return segments;
}

// Keeps the order of the list and does not sort. The ids are widened to int so that a failure
// prints numbers and not characters.
std::vector<int> Ids(CPatchData const& content)
{
    std::vector<int> ids;
    for (CModule const* module : content)
        ids.push_back(module->GetModuleID());
    return ids;
}

// A canvas that answers the content it shows.
class CCanvas : public CPatchBackground
{
public:
    // Takes no parent and a size of zero: the canvas is there to hold panels, not to be shown.
    CCanvas(NSFile_V7::EContext context, CPatchData* content)
        : CPatchBackground(nullptr, context, 0, 0, nullptr, NSVostrane::CRGBColor()),
          fContent(content)
    {
    }
    CPatchData* GetModuleList() const override { return fContent; }

private:
    // Not owned, so tests declare the content before the canvas and it is destroyed after it.
    CPatchData* fContent;
};

// Gives each test an empty voice area and two module types, one with connectors and parameters and
// one bare.
class PatchDataTest : public ::testing::Test
{
protected:
    // A module of the connector type with the id at the grid place, added
    // to the content.
    CModule& Add(CPatchData& content, unsigned char id, unsigned char column = 0,
                 unsigned char row = 0, CContentTestBuilder const* builder = nullptr)
    {
        // A null builder means the type with connectors, which the cable tests need.
        std::unique_ptr<CModule> module = (builder != nullptr ? *builder : fType).BuildNewModule();
        // The id has to be set before the module is handed over, since the content finds its
        // modules by id. Callers choose ids that are not yet in use.
        module->SetModuleID(id);
        module->SetQuantPos(column, row);
        // Ownership passes to the content. The returned reference holds until that module is
        // removed or the content is cleared.
        return content.push_back(std::move(module));
    }

    // Three parameters, two inputs, two outputs and a RAM figure of 10, which the size test counts
    // on.
    CContentTestBuilder fType{200, 3, true, 10};
    // Without parameters, connectors or RAM, for tests that only need many modules or a name.
    CContentTestBuilder fPlain{201, 0, false, 0};
    // Declared after the two builders, so it is destroyed before them, together with the modules
    // they built.
    CPatchData fContent{CPatchData::kOwnsModules, NSFile_V7::kVoiceArea};
};

// ---- Module ids and names

TEST_F(PatchDataTest, UniqueIdsAreTheSmallestFreeIdsInAnyListOrder)
{
    // Asks for the n-th free id, counted from 1 upwards.
    struct SCase
    {
        std::vector<unsigned char> ids;
        unsigned char n;
        unsigned char expected;
    };
    // With 1, 2 and 4 taken the free ids run 3, 5, 6, so n = 1 gives 3 and n = 2 gives 5. With 1
    // and 3 taken they run 2, 4, 5, so n = 3 gives 5. Asking for none gives 0, and the lists out
    // of order show that the search does not rely on sorting.
    const SCase cases[] = {
        {{1, 2, 4}, 1, 3}, {{1, 2, 4}, 2, 5}, {{}, 1, 1},     {{}, 0, 0},
        {{4, 2, 1}, 1, 3}, {{3, 2}, 1, 1},    {{1, 3}, 3, 5},
    };
    for (SCase const& c : cases)
    {
        CPatchData content(CPatchData::kOwnsModules, NSFile_V7::kFXArea);
        for (unsigned char id : c.ids)
            Add(content, id, 0, 0, &fPlain);
        // The count is cast because an unsigned char would be printed as a character.
        EXPECT_EQ(content.GetUniqueID(c.n), c.expected) << "n " << int(c.n);
    }
}

// GetUniqueID itself does not stop at 127: it answers 128, and noticing that the area is full is
// left to the caller.
TEST_F(PatchDataTest, AFullAreaOf127ModulesHasNoFreeIdBelow128)
{
    for (unsigned char id = 1; id <= 127; ++id)
        Add(fContent, id, 0, 0, &fPlain);
    ASSERT_EQ(fContent.size(), 127u);
    EXPECT_EQ(fContent.GetUniqueID(1), 128);

    fContent.RemoveModule(64);
    EXPECT_EQ(fContent.size(), 126u);
    EXPECT_FALSE(fContent.IsModulePresent(64));
    EXPECT_EQ(fContent.GetUniqueID(1), 64);
    // 64 is now the first free id, so the second one lies past the block that is still taken.
    EXPECT_EQ(fContent.GetUniqueID(2), 128);
}

TEST_F(PatchDataTest, AContentUsingEveryEightBitIdHasNoneLeftAndSaysSo)
{
    // The counter is wider than the id on purpose: an unsigned char would wrap from 255 to 0 and
    // the loop would never end.
    for (unsigned id = 1; id <= 255; ++id)
        Add(fContent, static_cast<unsigned char>(id), 0, 0, &fPlain);
    // No eight-bit value is left to return, so the search throws instead of wrapping round to an
    // id in use.
    EXPECT_THROW(fContent.GetUniqueID(1), XPToMany);
    fContent.RemoveModule(200);
    EXPECT_EQ(fContent.GetUniqueID(1), 200);
    // Only 200 is free, so a request for two ids fails although the first of them could be found.
    EXPECT_THROW(fContent.GetUniqueID(2), XPToMany);
}

TEST_F(PatchDataTest, CopyingAParamSettingOutsideTheVariationsChangesNothing)
{
    CModule& module = Add(fContent, 5);
    // Makes variation 2 differ from the others, so that a copy into or out of it would show.
    module.SetParamValue(1, 2, 99);
    std::vector<int> before;
    // The values of parameter 1 in all variations, to compare with after the refused calls.
    for (unsigned char v = 0; v < CModule::kNoOfVariations; ++v)
        before.push_back(module.GetParamValue(1, v));
    // One pair has the target out of range, one the source and one the source at the largest
    // eight-bit value. Each end must be checked before anything is written.
    for (auto [from, to] : {std::pair<int, int>{2, 10}, {10, 2}, {255, 0}})
    {
        EXPECT_THROW(fContent.CopyParamSetting(static_cast<unsigned char>(from),
                                               static_cast<unsigned char>(to)),
                     XPOutOfRange);
    }
    for (unsigned char v = 0; v < CModule::kNoOfVariations; ++v)
        EXPECT_EQ(module.GetParamValue(1, v), before[v]) << int(v);
}

TEST_F(PatchDataTest, FreeNameIndexIsTheSmallestUnusedNumberAfterThePrefix)
{
    struct SCase
    {
        std::vector<std::string> names;
        int expected;
    };
    // A bare Osc uses no number, so 1 stays free beside Osc2. A space before the number is
    // accepted: Osc 1 and Osc2 together give 3. Names with another prefix do not count, so Lfo1
    // and Env2 leave 1 free.
    const SCase cases[] = {
        {{"Osc1", "Osc2", "Osc4"}, 3},
        {{"Osc", "Osc2"}, 1},
        {{"Lfo1", "Env2"}, 1},
        {{"Osc2", "Osc1", "Osc3"}, 4},
        {{"Osc 1", "Osc2"}, 3},
        {{"Osc1x", "Osc1"}, 2},
        {{}, 1},
    };
    for (SCase const& c : cases)
    {
        CPatchData content(CPatchData::kOwnsModules, NSFile_V7::kVoiceArea);
        unsigned char id = 1;
        // Every module gets an id of its own, so the cases differ in names alone.
        for (std::string const& name : c.names)
            Add(content, id++, 0, 0, &fPlain).SetName(name);
        EXPECT_EQ(content.GetFreeNameIndex("Osc"), c.expected) << c.names.size();
    }
}

TEST_F(PatchDataTest, OperationsOnAMissingModuleThrowModuleDoesntExistAndChangeNothing)
{
    // The place 2, 3 differs from the 1, 1 of the MoveModule call below, so moving the wrong
    // module would be noticed.
    Add(fContent, 1, 2, 3);
    // The calls are wrapped so that one loop can check them all. The two cable calls have the
    // missing module 9 at opposite ends, so both ends must be looked up.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"MoveModule", [&] { fContent.MoveModule(9, 1, 1); }},
        {"SetModuleName", [&] { fContent.SetModuleName(9, "x"); }},
        {"SetColor", [&] { fContent.SetColor(9, NSFile_V11::kModuleColor0); }},
        {"SetABCode", [&] { fContent.SetABCode(9, NSFile_V11::kAudioRate); }},
        {"SetDSPCodeGroup", [&] { fContent.SetDSPCodeGroup(9, 0, 1); }},
        {"ValidateParamCount", [&] { fContent.ValidateParamCount(9, 3); }},
        {"ConnectCable", [&] { fContent.ConnectCable(Cable(Out(1), In(9))); }},
        {"DeleteCable", [&] { fContent.DeleteCable(Cable(Out(9), In(1))); }},
    };
    for (auto const& [name, operation] : operations)
    {
        try
        {
            operation();
            ADD_FAILURE() << name << " did not throw";
        }
        catch (XPDontExist const& e)
        {
            // The kind is checked too, as the same exception also reports missing connectors and
            // cables.
            EXPECT_EQ(e.fError, XPDontExist::kModule) << name;
        }
    }
    EXPECT_EQ(fContent.GetModule(1)->GetColumn(), 2);
    EXPECT_EQ(fContent.GetModule(1)->GetRow(), 3);
    EXPECT_TRUE(fContent.GetCableTree().empty());
    // Removing is the exception among these operations: a missing id is passed over without an
    // error.
    fContent.RemoveModule(9);
    EXPECT_EQ(Ids(fContent), std::vector<int>{1});
}

TEST_F(PatchDataTest, ModuleEditsReachTheModule)
{
    CModule& module = Add(fContent, 5);
    fContent.MoveModule(5, 3, 7);
    fContent.SetColor(5, kColour4);
    fContent.SetABCode(5, NSFile_V11::kAudioRate);
    module.SetParamValue(1, 2, 99);
    // Copies from variation 2 to variation 6, so the 99 set above for parameter 1 has to turn up
    // in variation 6.
    fContent.CopyParamSetting(2, 6);
    // Must reach the modules already in the list as well as the content, which is why both
    // contexts are read below.
    fContent.SetContext(NSFile_V7::kFXArea);

    EXPECT_EQ(module.GetColumn(), 3);
    EXPECT_EQ(module.GetRow(), 7);
    EXPECT_EQ(module.GetColor(), kColour4);
    EXPECT_EQ(module.GetABCodeState(), NSFile_V11::kAudioRate);
    EXPECT_EQ(module.GetParamValue(1, 6), 99);
    EXPECT_EQ(module.GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(fContent.GetContext(), NSFile_V7::kFXArea);
    // Three is the parameter count of fType; the call only compares and must accept it silently.
    EXPECT_NO_THROW(fContent.ValidateParamCount(5, 3));
    try
    {
        fContent.ValidateParamCount(5, 4);
        ADD_FAILURE() << "a wrong parameter count was taken";
    }
    catch (XPIncompleteData const& e)
    {
        EXPECT_EQ(e.fError, XPIncompleteData::kParamData);
    }
}

// ---- Cables

TEST_F(PatchDataTest, ConnectCableRefusesBadConnectorsAndLoopsBeforeTheTreeChanges)
{
    for (unsigned char id = 1; id <= 4; ++id)
        Add(fContent, id);
    // Builds the chain 1o0-2i0-3i0 and leaves module 4 without cables, so its connectors are free
    // for the cases that must fail for another reason.
    fContent.ConnectCable(Cable(Out(1), In(2)));
    fContent.ConnectCable(Cable(In(2), In(3)));
    const std::vector<std::string> before = Segments(fContent);

    struct SCase
    {
        const char* what;
        CCableSegmentSpec cable;
        int dontExist; // the XPDontExist kind, or -1 for a refused loop
    };
    // Modules of this type have the connectors 0 and 1 on each side, so number 2 is the first one
    // too many. The last two cases would close a loop: 1o0 and 3i0 are joined only by way of 2i0,
    // while 3i0 and 2i0 share a cable already.
    const SCase cases[] = {
        {"module missing", Cable(Out(1), In(9)), XPDontExist::kModule},
        {"first module missing", Cable(Out(9), In(4)), XPDontExist::kModule},
        {"input beyond the count", Cable(Out(4), In(1, 2)), XPDontExist::kConnector},
        {"output beyond the count", Cable(Out(4, 2), In(1)), XPDontExist::kConnector},
        {"one connector twice", Cable(In(4), In(4)), -1},
        {"both in one chain", Cable(Out(1), In(3)), -1},
        {"both in one chain, inputs", Cable(In(3), In(2)), -1},
    };
    for (SCase const& c : cases)
    {
        try
        {
            fContent.ConnectCable(c.cable);
            ADD_FAILURE() << c.what << ": taken";
        }
        catch (XPDontExist const& e)
        {
            // A loop case that lands here fails as well, because its -1 matches no expected
            // missing kind.
            EXPECT_EQ(e.fError, c.dontExist) << c.what;
        }
        catch (XPDoubleAssignment const&)
        {
            EXPECT_EQ(c.dontExist, -1) << c.what;
        }
        // Checked after each case, because a connector might be put into the tree before the
        // refusal.
        EXPECT_EQ(Segments(fContent), before) << c.what;
    }
}

TEST_F(PatchDataTest, DeleteCableOfConnectorsNotJoinedCutsNothing)
{
    for (unsigned char id = 1; id <= 3; ++id)
        Add(fContent, id);
    // Leaves 1o0 with the children 2i0 and 3i0, and 1i0 below 3i0.
    fContent.ConnectCable(Cable(Out(1), In(2)));
    fContent.ConnectCable(Cable(Out(1), In(3)));
    fContent.ConnectCable(Cable(In(3), In(1)));
    const std::vector<std::string> before = Segments(fContent);

    // 2i0 and 3i0 are siblings below 1o0: both in the tree, not joined.
    const CCableSegmentSpec notJoined[] = {Cable(In(2), In(3)), Cable(In(2), In(1)),
                                           Cable(In(2), Out(2))};
    // The pairs are two siblings, two nodes on different branches, and a node with a connector
    // that is in no tree.
    for (CCableSegmentSpec const& cable : notJoined)
    {
        try
        {
            fContent.DeleteCable(cable);
            ADD_FAILURE() << Name(cable.fEndA) << "-" << Name(cable.fEndB) << " cut";
        }
        catch (XPDontExist const& e)
        {
            // Both modules exist here, so the missing thing is the cable and not a module.
            EXPECT_EQ(e.fError, XPDontExist::kCable);
        }
        EXPECT_EQ(Segments(fContent), before);
    }

    // Connected as 3i0 to 1i0 and deleted with the ends the other way round: the order of the ends
    // does not matter for a delete.
    fContent.DeleteCable(Cable(In(1), In(3)));
    EXPECT_EQ(Segments(fContent), (std::vector<std::string>{"2i0-1o0:0", "3i0-1o0:0"}));
    // With its last cable gone a connector leaves the tree instead of staying as a lone node.
    EXPECT_FALSE(fContent.IsInTree(Spec(In(1))));
    fContent.DeleteCable(Cable(Out(1), In(2)));
    fContent.DeleteCable(Cable(In(3), Out(1)));
    // The base 1o0 goes with its last cable too, so no empty tree remains.
    EXPECT_TRUE(fContent.GetCableTree().empty());
}

TEST_F(PatchDataTest, ChainIdIsTheFeedingOutputElseTheBaseAndSignalFollowsIt)
{
    for (unsigned char id = 1; id <= 4; ++id)
        Add(fContent, id);
    // Two inputs in no chain: the first hangs below the second.
    fContent.ConnectCable(Cable(In(2), In(3)));
    // No output feeds this chain, so its base 3i0 stands for it. Code that stores a chain id must
    // expect it to change when an output joins.
    EXPECT_EQ(fContent.GetCableChainID(Spec(In(2))), Spec(In(3)));
    EXPECT_FALSE(fContent.HasSignal(Spec(In(2))));
    EXPECT_TRUE(fContent.IsLeafNode(Spec(In(2))));
    EXPECT_FALSE(fContent.IsLeafNode(Spec(In(3))));
    // A connector without cable is its own chain.
    EXPECT_EQ(fContent.GetCableChainID(Spec(In(4, 1))), Spec(In(4, 1)));
    EXPECT_FALSE(fContent.HasSignal(Spec(In(4, 1))));
    EXPECT_FALSE(fContent.IsInTree(Spec(In(4, 1))));
    // Not being in the tree is different from being a leaf: both questions are answered with false
    // for a connector without cable.
    EXPECT_FALSE(fContent.IsLeafNode(Spec(In(4, 1))));

    // An output joins: the whole chain carries its signal.
    fContent.ConnectCable(Cable(In(2), Out(1), kControl));
    // 2i0 and 3i0 now name 1o0 instead of the former base 3i0, and all three connectors agree.
    for (CConnector const& c : {In(2), In(3), Out(1)})
    {
        EXPECT_EQ(fContent.GetCableChainID(Spec(c)), Spec(Out(1))) << Name(c);
        EXPECT_TRUE(fContent.HasSignal(Spec(c))) << Name(c);
    }
    // The first cable was made in the audio colour, but the id found from 3i0 carries the control
    // colour given with the output's cable.
    EXPECT_EQ(fContent.GetCableChainID(Spec(In(3))).fColor, kControl);
    // Counts cables and not connectors: three connectors joined by two segments.
    EXPECT_EQ(fContent.GetNoOfCableSegments(), 2);
}

TEST_F(PatchDataTest, CableWalksAndRecolouring)
{
    for (unsigned char id = 1; id <= 4; ++id)
        Add(fContent, id);
    // Two separate chains, 1o0-2i0-3i0 and 4o0-1i0. Module 1 has a connector in each, which the
    // walk over its cables relies on.
    fContent.ConnectCable(Cable(Out(1), In(2)));
    fContent.ConnectCable(Cable(In(2), In(3)));
    fContent.ConnectCable(Cable(Out(4), In(1)));
    EXPECT_EQ(Segments(fContent),
              (std::vector<std::string>{"2i0-1o0:0", "3i0-2i0:0", "1i0-4o0:0"}));

    // One cable is named but its whole chain changes, so 2i0-1o0 turns to colour 1 as well, while
    // the chain of 4o0 keeps 0.
    fContent.RecolorCable(Cable(In(2), In(3), kControl));
    // Unlike DeleteCable, which throws for connectors that are not joined, this is ignored.
    fContent.RecolorCable(Cable(In(1), In(3), kControl)); // no such cable
    EXPECT_EQ(Segments(fContent),
              (std::vector<std::string>{"2i0-1o0:1", "3i0-2i0:1", "1i0-4o0:0"}));

    std::vector<std::string> onModule1;
    // Visits the cables with either end on module 1, across both chains. The cable 3i0-2i0 does
    // not touch the module and is left out.
    for (CPatchData::CConnectedCablesIterator it(fContent, 1); !it.IsAtEnd(); it++)
    {
        CConnector first;
        CConnector second;
        // The first connector is the parent end and the second the node below it, the reverse of
        // the order in Segments.
        it.Get(first, second);
        onModule1.push_back(Name(first) + "<" + Name(second) + ":" + std::to_string(it.GetColor()));
    }
    EXPECT_EQ(onModule1, (std::vector<std::string>{"1o0<2i0:1", "4o0<1i0:0"}));

    int branch = 0;
    for (CPatchData::CCableIterator it(fContent, Spec(In(3))); !it.IsAtEnd(); ++it)
        ++branch;
    // Starting from 3i0 the walk covers 3i0-2i0 and 2i0-1o0, and not the chain of 4o0.
    EXPECT_EQ(branch, 2);
}

TEST_F(PatchDataTest, ConnectorColoursComeFromThePanelItems)
{
    struct SCase
    {
        CConnector connector;
        CPatchData::EConnectorColor colour;
        NSFile_V11::ECableColor cable;
    };
    // The expected colours mirror the connector items of the test panel: its inputs are audio then
    // control, its outputs audio then logic.
    const SCase cases[] = {
        {In(1, 0), CPatchData::EConnectorColor::kAudio, NSFile_V11::kCableColor0},
        {In(1, 1), CPatchData::EConnectorColor::kControl, NSFile_V11::kCableColor1},
        {Out(1, 0), CPatchData::EConnectorColor::kAudio, NSFile_V11::kCableColor0},
        {Out(1, 1), CPatchData::EConnectorColor::kLogic, NSFile_V11::kCableColor2},
    };
    Add(fContent, 1);
    for (SCase const& c : cases)
    {
        EXPECT_EQ(fContent.GetConnectorColor(Spec(c.connector)), c.colour) << Name(c.connector);
        EXPECT_EQ(fContent.MapConnectorColorToCableColor(Spec(c.connector)), c.cable);
    }
    // No connector of the test type has this colour, so the mapping is asked directly.
    EXPECT_EQ(
        CPatchData::MapConnectorColorToCableColor(CPatchData::EConnectorColor::kLogicAtAudioRate),
        NSFile_V11::kCableColor3);
    // The type has the inputs 0 and 1; a number without an item must throw instead of falling back
    // to some colour.
    EXPECT_THROW(fContent.GetConnectorColor(Spec(In(1, 2))), XPDontExist);
}

// ---- Dirty flags, size and geometry

TEST_F(PatchDataTest, DirtyFlags)
{
    // Starts at a value no query should give, so the 0 below proves that the call wrote it.
    NSVostrane::u16 count = 99;
    EXPECT_TRUE(fContent.IsCablesDirty(count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(fContent.IsDirty());

    // Added out of id order, so that the smallest dirty id and the first one in the list are
    // different modules.
    Add(fContent, 7);
    Add(fContent, 3);
    Add(fContent, 5);
    fContent.ClearAllDirtyFlags();
    EXPECT_FALSE(fContent.IsDirty());
    EXPECT_FALSE(fContent.IsCablesDirty(count));
    NSVostrane::u8 id = 0;
    EXPECT_FALSE(fContent.IsModuleNameDirty(id));
    EXPECT_FALSE(fContent.IsModuleParamsDirty(id));

    // A module's parameters do not make the content dirty; its name does.
    fContent.GetModule(7)->SetParamsDirty(true);
    fContent.GetModule(5)->SetParamsDirty(true);
    EXPECT_FALSE(fContent.IsDirty());
    EXPECT_TRUE(fContent.IsModuleParamsDirty(id));
    // Modules 7 and 5 are both dirty and 7 comes first in the list, yet the smaller id is
    // reported.
    EXPECT_EQ(id, 5);
    // Clears one module only. Clearing the reported id and asking again works through the dirty
    // modules in rising order.
    fContent.ClearDirtyModuleParamsFlag(5);
    EXPECT_TRUE(fContent.IsModuleParamsDirty(id));
    EXPECT_EQ(id, 7);

    fContent.GetModule(7)->SetNameDirty(true);
    fContent.GetModule(3)->SetNameDirty(true);
    EXPECT_TRUE(fContent.IsDirty());
    EXPECT_TRUE(fContent.IsModuleNameDirty(id));
    EXPECT_EQ(id, 3);
    fContent.ClearDirtyModuleNameFlag(3);
    fContent.ClearDirtyModuleNameFlag(7);
    EXPECT_FALSE(fContent.IsDirty());
}

// The owning content answers from counts its modules keep up to date, a
// sharing one by walking its modules: after any sequence of flag changes,
// additions and removals both answer as a walk over the modules does.
TEST_F(PatchDataTest, DirtyModuleQueriesFollowEveryFlagChange)
{
    // What a plain walk finds, used as the reference answer. The ids stay at -1 while no module is
    // dirty.
    struct SWalk
    {
        bool fParams = false;
        bool fNames = false;
        int fFirstParams = -1;
        int fFirstName = -1;
    };
    auto walk = [](CPatchData const& content)
    {
        SWalk seen;
        for (CModule const* module : content)
        {
            const int id = module->GetModuleID();
            // Tests the found flag before it is updated further down; the other way round, the
            // first dirty module would be compared with -1 and never taken.
            if (module->AreParamsDirty() && (!seen.fParams || id < seen.fFirstParams))
                seen.fFirstParams = id;
            if (module->IsNameDirty() && (!seen.fNames || id < seen.fFirstName))
                seen.fFirstName = id;
            seen.fParams = seen.fParams || module->AreParamsDirty();
            seen.fNames = seen.fNames || module->IsNameDirty();
        }
        return seen;
    };
    // The id is compared only when something is dirty, as otherwise no module is reported.
    auto expectAgrees = [&walk](CPatchData const& content, unsigned seed, int step)
    {
        const SWalk seen = walk(content);
        NSVostrane::u8 id = 0;
        EXPECT_EQ(content.IsModuleParamsDirty(id), seen.fParams) << seed << "/" << step;
        if (seen.fParams)
        {
            EXPECT_EQ(id, seen.fFirstParams) << seed << "/" << step;
        }
        EXPECT_EQ(content.IsModuleNameDirty(id), seen.fNames) << seed << "/" << step;
        if (seen.fNames)
        {
            EXPECT_EQ(id, seen.fFirstName) << seed << "/" << step;
        }
    };

    // Fixed seeds make every run the same, and the seed and step in a message are enough to find a
    // failing sequence again.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
    {
        CPatchData content(CPatchData::kOwnsModules, NSFile_V7::kVoiceArea);
        // Holds pointers to modules that content owns, so it has to be emptied before any of them
        // is deleted.
        CPatchData shared(CPatchData::kSharesModules, NSFile_V7::kVoiceArea);
        // A new content starts dirty. Without this the comparison of IsDirty with the module names
        // would fail from the first step.
        content.ClearAllDirtyFlags();
        unsigned state = seed;
        // A linear congruential generator that relies on unsigned wrap-around. The upper half of
        // the state is used because the low bits of such a generator repeat quickly.
        auto next = [&state](unsigned range)
        {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % range;
        };
        for (int step = 0; step < 200; ++step)
        {
            // Twelve ids over 200 steps are few enough that modules are often added, changed,
            // removed and added again.
            const auto id = static_cast<unsigned char>(1 + next(12));
            // Null when the id is free at the moment, so the cases that need a module do nothing
            // in that step.
            CModule* module = content.GetModule(id);
            switch (next(7))
            {
            case 0:
                if (module == nullptr)
                    Add(content, id); // new modules start dirty
                break;
            case 1:
                shared.Clear(); // it must not outlive what it shares
                // May hit a free id, which changes nothing. Removing a dirty module must take it
                // out of the owner's counts.
                content.RemoveModule(id);
                break;
            case 2:
                if (module != nullptr)
                    module->SetParamsDirty(next(2) == 0);
                break;
            case 3:
                if (module != nullptr)
                    module->SetNameDirty(next(2) == 0);
                break;
            case 4:
                if (module != nullptr)
                    content.ClearDirtyModuleParamsFlag(id);
                break;
            case 5:
                if (module != nullptr)
                    module->CleanAllDirtyFlags();
                break;
            case 6:
                if (module != nullptr && !shared.IsModulePresent(id))
                    shared.push_back(*module);
                break;
            }
            expectAgrees(content, seed, step);
            expectAgrees(shared, seed, step);
            // Parameters are left out here, since a module with changed parameters alone does not
            // make its content dirty.
            EXPECT_EQ(content.IsDirty(), walk(content).fNames) << seed << "/" << step;
        }
        // Emptied ahead of the owner, which deletes the modules in its own Clear below.
        shared.Clear();
        content.ClearAllDirtyFlags();
        // The negative steps mark the two closing checks, after clearing the flags and after
        // removing all modules.
        expectAgrees(content, seed, -1);
        content.Clear();
        expectAgrees(content, seed, -2);
    }
}

TEST_F(PatchDataTest, DynamicSizeAndSummedRectangle)
{
    EXPECT_TRUE(fContent.GetSummedAbsRect().IsEmpty());
    Add(fContent, 1, 1, 2);
    Add(fContent, 2, 3, 10);
    Add(fContent, 3, 0, 0, &fPlain);
    fContent.ConnectCable(Cable(Out(1), In(2)));
    // The two tens are the RAM figures of the modules of fType; the plain module has a RAM figure
    // of 0.
    EXPECT_EQ(fContent.GetDynamicSize(), 3 + 10 + 10);

    // Columns of 256 pixels, rows of 15; the plain module sits at 0, 0.
    const NSVostrane::CRect sum = fContent.GetSummedAbsRect();
    EXPECT_EQ(sum.fLeft, 0);
    EXPECT_EQ(sum.fTop, 0);
    // Module 2 stands in column 3 and fills it, so the right edge is the start of column 4, at
    // 1024.
    EXPECT_EQ(sum.fRight, 4 * 256);
    // Module 2 begins in row 10 and is 4 rows high, so the bottom is 14 rows of 15 pixels, or 210.
    EXPECT_EQ(sum.fBottom, (10 + CContentTestBuilder::kHeight) * 15);
    NSVostrane::s16 x = 0;
    NSVostrane::s16 y = 0;
    fContent.GetSelectionAbsCenter(x, y);
    EXPECT_EQ(x, 2 * 256);
    // The centre is that of the summed rectangle and not the mean of the modules: half of 1024 by
    // 210 is 512 by 105.
    EXPECT_EQ(y, (10 + CContentTestBuilder::kHeight) * 15 / 2);
}

// ---- Copies and clones

TEST_F(PatchDataTest, ASharingCopySharesAndNeverDeletesItsModules)
{
    // Kept as references so that the copy can be shown to hold these very modules, and so that
    // they can be read after the copy is gone.
    CModule& one = Add(fContent, 1);
    CModule& two = Add(fContent, 2);
    Add(fContent, 3);
    fContent.ConnectCable(Cable(Out(1), In(2)));
    {
        // Copying an owning content gives a sharing one; an owning duplicate takes Clone.
        CPatchData copy(fContent);
        EXPECT_EQ(copy.GetSelectionType(), CPatchData::kSharesModules);
        EXPECT_EQ(copy.GetContext(), NSFile_V7::kVoiceArea);
        EXPECT_EQ(copy.GetModule(1), &one);
        EXPECT_EQ(copy.GetModule(2), &two);
        EXPECT_EQ(Segments(copy), Segments(fContent));

        // The copy has a cable tree of its own, so this cut must not appear in the original, whose
        // segments are compared at the end.
        copy.DeleteCable(Cable(Out(1), In(2)));
        copy.RemoveModule(2);
        {
            // A copy of a sharing copy shares as well, so neither its Clear nor its destructor may
            // delete a module.
            CPatchData copyOfCopy(copy);
            copyOfCopy.Clear();
        }
        copy.Clear();
        EXPECT_TRUE(copy.empty());
    }
    // The modules live on (the sanitizers would report a use after free).
    EXPECT_EQ(Ids(fContent), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(two.GetModuleID(), 2);
    EXPECT_EQ(Segments(fContent), std::vector<std::string>{"2i0-1o0:0"});
}

TEST_F(PatchDataTest, ClonesOwnCopiesOfTheModulesAndTheWholeCableTree)
{
    CCanvas canvas(NSFile_V7::kVoiceArea, &fContent);
    // The panels are put on a canvas because the selection further down works with panels.
    for (unsigned char id = 1; id <= 3; ++id)
        canvas.PrfAddModule(Add(fContent, id, id, 0).GetPanel());
    fContent.ConnectCable(Cable(Out(1), In(2)));
    fContent.ConnectCable(Cable(Out(2), In(3)));

    const std::unique_ptr<CPatchData> all = fContent.Clone();
    EXPECT_EQ(all->GetSelectionType(), CPatchData::kOwnsModules);
    EXPECT_EQ(Ids(*all), (std::vector<int>{1, 2, 3}));
    // A different object under the same id, unlike the sharing copy above.
    EXPECT_NE(all->GetModule(1), fContent.GetModule(1));
    EXPECT_EQ(all->GetModule(3)->GetColumn(), 3);
    EXPECT_EQ(Segments(*all), Segments(fContent));

    CPatchSelection selection;
    selection.AddToSelection(fContent.GetModule(3)->GetPanel());
    selection.AddToSelection(fContent.GetModule(1)->GetPanel());
    const std::unique_ptr<CPatchData> some = selection.GetSelectionStrippedClone();
    // The modules were selected as 3 and then 1 but come out as 1, 3, so the clone does not follow
    // the order of selecting.
    EXPECT_EQ(Ids(*some), (std::vector<int>{1, 3}));
    EXPECT_EQ(some->GetContext(), NSFile_V7::kVoiceArea);
    // The cable tree is copied whole: it still names connectors of module 2, which the clone does
    // not hold. Code that walks these cables must expect such ends.
    EXPECT_EQ(Segments(*some), Segments(fContent));
    selection.ClearSelection();
}

// ---- Selection

TEST_F(PatchDataTest, SelectionKeepsTheOrderOfAddingAndNeverSpansTwoCanvases)
{
    // Both contents use module id 1, so a selection that told panels apart by id alone would
    // confuse them.
    CPatchData fx(CPatchData::kOwnsModules, NSFile_V7::kFXArea);
    CCanvas voiceCanvas(NSFile_V7::kVoiceArea, &fContent);
    CCanvas fxCanvas(NSFile_V7::kFXArea, &fx);
    for (unsigned char id = 1; id <= 3; ++id)
        voiceCanvas.PrfAddModule(Add(fContent, id).GetPanel());
    fxCanvas.PrfAddModule(Add(fx, 1).GetPanel());
    auto panel = [this](unsigned char id) { return fContent.GetModule(id)->GetPanel(); };

    CPatchSelection selection;
    EXPECT_TRUE(selection.IsEmpty());
    // The second 1 is ignored and keeps its first place, giving 3, 1, 2.
    for (unsigned char id : {3, 1, 2, 1})
        selection.AddToSelection(panel(id));
    EXPECT_EQ(selection.GetPanels(), (std::list<CPanel*>{panel(3), panel(1), panel(2)}));
    EXPECT_EQ(selection.GetContext(), NSFile_V7::kVoiceArea);
    EXPECT_TRUE(panel(1)->IsSelected());

    selection.RemoveFromSelection(1);
    // Module 9 is not selected, so this has no effect and raises no error.
    selection.RemoveFromSelection(9);
    EXPECT_EQ(selection.GetPanels(), (std::list<CPanel*>{panel(3), panel(2)}));
    EXPECT_FALSE(panel(1)->IsSelected());
    EXPECT_FALSE(selection.IsModulePresent(1));
    EXPECT_TRUE(selection.IsModulePresent(2));

    CPanel* other = fx.GetModule(1)->GetPanel();
    // A panel from the other canvas does not join the selection but replaces it, and the panels
    // dropped are unmarked below.
    selection.AddToSelection(other);
    EXPECT_EQ(selection.GetPanels(), std::list<CPanel*>{other});
    EXPECT_EQ(selection.GetContext(), NSFile_V7::kFXArea);
    EXPECT_TRUE(other->IsSelected());
    EXPECT_FALSE(panel(3)->IsSelected());
    EXPECT_FALSE(panel(2)->IsSelected());

    selection.ClearSelection();
    EXPECT_TRUE(selection.IsEmpty());
    EXPECT_FALSE(other->IsSelected());
}

TEST_F(PatchDataTest, SelectionSortsCablesIntoInsideAndBorder)
{
    CCanvas canvas(NSFile_V7::kVoiceArea, &fContent);
    for (unsigned char id = 1; id <= 3; ++id)
        canvas.PrfAddModule(Add(fContent, id).GetPanel());
    CPatchSelection selection(&canvas);
    selection.AddToSelection(fContent.GetModule(1)->GetPanel());
    selection.AddToSelection(fContent.GetModule(2)->GetPanel());

    // A border segment has exactly one end on a selected module. Only then are the two connectors
    // filled in and compared.
    struct SCase
    {
        CCableSegmentSpec cable;
        bool inside;
        bool border;
        CConnector outside;
        CConnector insideEnd;
    };
    // Modules 1 and 2 are selected and 3 is not. The second and third case have the outside end
    // once as input and once as output, and the last lies wholly on module 3, so it is neither
    // inside nor border.
    const SCase cases[] = {
        {Cable(Out(1), In(2)), true, false, {}, {}},
        {Cable(Out(1), In(3)), false, true, In(3), Out(1)},
        {Cable(Out(3), In(2, 1)), false, true, Out(3), In(2, 1)},
        {Cable(Out(3), In(3, 1)), false, false, {}, {}},
    };
    for (SCase const& c : cases)
    {
        CConnector outside;
        CConnector inside;
        EXPECT_EQ(selection.IsInsideSegment(c.cable), c.inside) << Name(c.cable.fEndA);
        EXPECT_EQ(selection.IsBorderSegment(c.cable, outside, inside), c.border);
        if (c.border)
        {
            EXPECT_EQ(outside, c.outside);
            EXPECT_EQ(inside, c.insideEnd);
        }
    }
    selection.ClearSelection();
}

// ---- Patch settings

TEST_F(PatchDataTest, PatchSettingsRefuseAUsedIdAndA129thModuleBeforeMakingOne)
{
    CPatchToolbarData settings;
    EXPECT_EQ(settings.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(settings.GetSelectionType(), CPatchData::kOwnsModules);
    // Takes the id 1 beforehand, so that Initiate runs into a module that is already there.
    Add(settings, 1, 0, 0, &fPlain);
    try
    {
        settings.Initiate();
        ADD_FAILURE() << "module 1 taken twice";
    }
    catch (XPDoubleAssignment const& e)
    {
        EXPECT_EQ(e.fError, XPDoubleAssignment::kModule);
        EXPECT_EQ(e.GetErrorString(), "Module already exist");
    }
    // Together with module 1 this makes 128. The refused Initiate must not have left a module
    // behind, or the final size would be too high.
    for (unsigned char id = 2; id <= 128; ++id)
        Add(settings, id, 0, 0, &fPlain);
    try
    {
        // The id 129 is free, so the refusal can only come from the number of modules.
        settings.AddModule(129, 6, 16);
        ADD_FAILURE() << "a 129th module taken";
    }
    catch (XPToMany const& e)
    {
        EXPECT_EQ(e.fError, XPToMany::kModules);
    }
    // The count is unchanged after both refusals.
    EXPECT_EQ(settings.size(), 128u);
}

} // namespace
