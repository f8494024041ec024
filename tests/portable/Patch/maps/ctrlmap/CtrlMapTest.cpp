/*
 * Checks the undo/redo builders of the controller map, and how the map takes over a dump or a
 * record. Each table case fills a new map, runs one builder on it and compares both bubbles as
 * short texts, so the order of the molecules counts as well as their content. The redo texts make
 * the change, and the undo texts hold the inverse steps in reverse order. A new map already holds
 * two controllers, so the expected texts have to allow for them.
 */
#include "portable/Patch/maps/CCtrlMap.h"

#include "messages/CBubble.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/stream/CBitStream.h"
#include "portable/Patch/content/CUndoRedoPair.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using NSFile_V7::CParamSpec;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;
using TCtrl = CCtrlMap::TCtrl;
using TEntries = std::map<CParamSpec, unsigned>;
using TTexts = std::vector<std::string>;

// The two parameters a new map already ties to controllers 7 and 17. The texts show the patch
// settings as context 2, so kLevel reads 2/2/0.
const CParamSpec kLevel{kPatchSettings, 2, 0};
const CParamSpec kOctShft{kPatchSettings, 7, 0};
// Free parameters for the cases. The voice area prints as 1 and the FX area as 0, so kA reads
// 1/3/2, kB 1/4/0 and kC 0/1/5.
const CParamSpec kA{kVoiceArea, 3, 2};
const CParamSpec kB{kVoiceArea, 4, 0};
const CParamSpec kC{kFXArea, 1, 5};

std::string Text(CParamSpec const& spec)
{
    return std::to_string(spec.fContext) + "/" + std::to_string(spec.fModuleId) + "/" +
           std::to_string(spec.fParamNumber);
}

// "assign <ctrl> to <context>/<module>/<param>" or "deassign <ctrl>".
TTexts Texts(CBubble const& bubble)
{
    TTexts texts;
    for (auto const& molecule : bubble.fMolecules)
    {
        // Each molecule yields one text. One of an unexpected kind becomes "other" and fails the
        // comparison, where skipping it would hide it.
        if (auto const* assign = dynamic_cast<CMCtrlAssign const*>(molecule.get()))
            texts.push_back(
                "assign " + std::to_string(assign->GetCtrl()) + " to " +
                Text(CParamSpec(assign->GetContext(), assign->GetModuleId(), assign->GetParam())));
        else if (auto const* deassign = dynamic_cast<CMCtrlDeassign const*>(molecule.get()))
            texts.push_back("deassign " + std::to_string(deassign->GetCtrl()));
        else
            texts.push_back("other");
    }
    return texts;
}

// Copies the entries into a std::map, so that comparisons do not depend on the order in which the
// record is walked.
TEntries Entries(NSFile_V11::CCtrlMapData_11 const& map)
{
    TEntries entries;
    for (auto const& [spec, ctrl] : map)
        entries.emplace(spec, ctrl);
    return entries;
}

// A new map with the given entries added as a document or a dump adds them.
CCtrlMap MapWith(TEntries const& extra)
{
    CCtrlMap map;
    // The extras come on top of the pre-assigned pair. Numbers past 119 are accepted here too,
    // which the out-of-range cases rely on.
    for (auto const& [spec, ctrl] : extra)
        EXPECT_TRUE(map.AddCtrl(spec, static_cast<unsigned char>(ctrl))) << Text(spec);
    return map;
}

struct SCase
{
    std::string fName;
    TEntries fExtra; // added to a new map
    std::function<void(CCtrlMap const&, CUndoRedoPair&)> fBuild;
    TTexts fRedo;
    TTexts fUndo;
};

void ExpectCases(std::vector<SCase> const& cases)
{
    for (SCase const& c : cases)
    {
        // The cases share the checks below, so a failure needs the case's name to be found.
        SCOPED_TRACE(c.fName);
        CCtrlMap const map = MapWith(c.fExtra);
        TEntries const before = Entries(map);
        CUndoRedoPair pair(false);
        c.fBuild(map, pair);
        EXPECT_EQ(Texts(pair.GetRedoBubble()), c.fRedo);
        EXPECT_EQ(Texts(pair.GetUndoBubble()), c.fUndo);
        EXPECT_EQ(Entries(map), before) << "a builder never changes the map";
    }
}

// Captures by value, because the case table runs the returned builder only after this call has
// ended. A ctrl of 120 or more asks for removal.
auto Assign(CParamSpec spec, unsigned ctrl)
{
    return [spec, ctrl](CCtrlMap const& map, CUndoRedoPair& pair)
    { map.GetAssignCtrlToParamMolecules(pair, spec, TCtrl(static_cast<unsigned char>(ctrl))); };
}

auto DeleteModule(NSFile_V7::EContext context, unsigned char module)
{
    return [context, module](CCtrlMap const& map, CUndoRedoPair& pair)
    { map.GetDeleteModuleMolecules(pair, context, module); };
}

void RemoveAll(CCtrlMap const& map, CUndoRedoPair& pair)
{
    map.GetRemoveAllCtrlMolecules(pair);
}
} // namespace

TEST(CtrlMapTest, NewControllerMapIsDirtyAndHoldsTheTwoPreAssignedControllers)
{
    CCtrlMap const map;
    EXPECT_TRUE(map.IsDirty());
    EXPECT_EQ(Entries(map), (TEntries{{kLevel, 7}, {kOctShft, 17}}));
}

TEST(CtrlMapTest, ControllerAssignments)
{
    // Traced for the second case: kA holds 9, kB holds 5, and kA is to get 5. Redo frees 9, frees
    // 5, then assigns 5 to kA. Undo runs backwards: it frees 5, gives it back to kB, then gives 9
    // back to kA. The deassigns come first so that neither the parameter nor the controller is
    // still in use at the assign.
    ExpectCases({
        {"a free controller on a free parameter",
         {},
         Assign(kA, 5),
         {"assign 5 to 1/3/2"},
         {"deassign 5"}},
        {"replacing the parameter's old controller and the controller's old parameter",
         {{kA, 9}, {kB, 5}},
         Assign(kA, 5),
         {"deassign 9", "deassign 5", "assign 5 to 1/3/2"},
         {"deassign 5", "assign 5 to 1/4/0", "assign 9 to 1/3/2"}},
        {"taking a pre-assigned controller from its parameter",
         {},
         Assign(kA, 7),
         {"deassign 7", "assign 7 to 1/3/2"},
         {"deassign 7", "assign 7 to 2/2/0"}},
        {"removing with 120", {{kA, 9}}, Assign(kA, 120), {"deassign 9"}, {"assign 9 to 1/3/2"}},
        {"removing with 120 from a parameter without controller", {}, Assign(kA, 120), {}, {}},
        {"a number beyond 120 reads as none and only frees the parameter",
         {{kA, 9}},
         Assign(kA, 200),
         {"deassign 9"},
         {"assign 9 to 1/3/2"}},
    });
}

TEST(CtrlMapTest, ControllerRemoveAllSparesPreAssignedAndNonValidControllers)
{
    TEntries nonValid;
    unsigned char module = 10;
    // Each controller gets a module of its own from 10 upwards. With a shared parameter, emplace
    // would drop the later entry without a sign.
    for (unsigned ctrl : {0u, 1u, 11u, 18u, 32u, 64u, 70u, 96u, 97u})
        nonValid.emplace(CParamSpec(kVoiceArea, module++, 0), ctrl);
    TEntries mixed = nonValid;
    // 119, 2 and 50 are the only ones here that remove-all may free. They are expected as 2, 50,
    // 119, by controller number and not by the order added.
    mixed.emplace(kA, 119);
    mixed.emplace(kB, 2);
    mixed.emplace(kC, 50);

    ExpectCases({
        {"a new map", {}, RemoveAll, {}, {}},
        {"only controllers the user may not assign", nonValid, RemoveAll, {}, {}},
        {"assignable controllers, in ascending order",
         mixed,
         RemoveAll,
         {"deassign 2", "deassign 50", "deassign 119"},
         {"assign 119 to 1/3/2", "assign 50 to 0/1/5", "assign 2 to 1/4/0"}},
    });
}

// A module is matched by context and number together: module 3 of the voice area and module 3 of
// the FX area are separate, so deleting one leaves the other's controllers. Unlike remove-all,
// deletion also frees a pre-assigned controller, as the last case shows with 7.
TEST(CtrlMapTest, ControllerDeleteModuleFreesItsParametersInParameterOrder)
{
    TEntries const entries = {
        {{kVoiceArea, 3, 5}, 22}, {{kVoiceArea, 3, 0}, 20}, {{kVoiceArea, 3, 2}, 21},
        {{kVoiceArea, 4, 0}, 23}, {{kFXArea, 3, 1}, 24},
    };
    ExpectCases({
        {"the voice area's module 3",
         entries,
         DeleteModule(kVoiceArea, 3),
         {"deassign 20", "deassign 21", "deassign 22"},
         {"assign 22 to 1/3/5", "assign 21 to 1/3/2", "assign 20 to 1/3/0"}},
        {"the FX area's module 3",
         entries,
         DeleteModule(kFXArea, 3),
         {"deassign 24"},
         {"assign 24 to 0/3/1"}},
        {"a module without controllers", entries, DeleteModule(kFXArea, 9), {}, {}},
        {"the patch settings' toolbar module keeps no exception",
         {},
         DeleteModule(kPatchSettings, 2),
         {"deassign 7"},
         {"assign 7 to 2/2/0"}},
    });
}

TEST(CtrlMapTest, ControllerNumbersOutOfRangeInTheMapReadAsNone)
{
    // As a document or the instrument may give them: 7 bits on the wire.
    TEntries const stray = {{kA, 125}, {kB, 120}, {{kVoiceArea, 3, 4}, 127}};
    // The map stores these numbers, but the builders treat such a parameter as having no
    // controller. Giving kA the number 5 while it holds 125 therefore yields a lone assign, with
    // no deassign before it.
    ExpectCases({
        {"freeing a parameter that holds 125", stray, Assign(kA, 120), {}, {}},
        {"giving a parameter that holds 125 a controller",
         stray,
         Assign(kA, 5),
         {"assign 5 to 1/3/2"},
         {"deassign 5"}},
        {"removing with 120 never frees an entry holding 120", stray, Assign(kC, 120), {}, {}},
        {"remove-all walks 0..119 only", stray, RemoveAll, {}, {}},
        {"deleting the module of 125 and 127", stray, DeleteModule(kVoiceArea, 3), {}, {}},
        {"deleting the module of 120", stray, DeleteModule(kVoiceArea, 4), {}, {}},
    });
}

// Redo steps go to the end of what the pair holds and undo steps to the front, so undoing two
// edits takes back the later one first.
TEST(CtrlMapTest, ControllerBuildersAddToWhatThePairHolds)
{
    CCtrlMap const map = MapWith({{kA, 9}, {kB, 5}});
    CUndoRedoPair pair(false);
    map.GetAssignCtrlToParamMolecules(pair, kC, TCtrl(30));
    // The map itself is still unchanged here, so this builder works from kB on 5 and knows nothing
    // of the assign of 30 above.
    map.GetDeleteModuleMolecules(pair, kVoiceArea, 4);
    EXPECT_EQ(Texts(pair.GetRedoBubble()), (TTexts{"assign 30 to 0/1/5", "deassign 5"}));
    EXPECT_EQ(Texts(pair.GetUndoBubble()), (TTexts{"assign 5 to 1/4/0", "deassign 30"}));
}

TEST(CtrlMapTest, ControllerMapTakesOverADumpAndARecord)
{
    // A dump as the instrument sends it, with a controller beyond the range.
    CMCtrlMapDump sent;
    sent.AddCtrl(kA, 33);
    sent.AddCtrl(kB, 125);
    unsigned char buffer[64] = {};
    CBitStream out(sizeof buffer, buffer);
    sent.WriteStream(out);
    // The reader gets only the bytes that were written, not the zeros that fill the rest of the
    // buffer.
    CBitStream in(out.GetUsedBytes(), buffer);
    CMCtrlMapDump received;
    received.ReadStream(in);

    CCtrlMap map;
    // The dump replaces the whole content, so the pre-assigned 7 and 17 are gone too, and the map
    // counts as clean afterwards.
    map.ReceiveDumpMolecule(received);
    EXPECT_FALSE(map.IsDirty());
    EXPECT_EQ(Entries(map), (TEntries{{kA, 33}, {kB, 125}}));
    CUndoRedoPair pair(false);
    map.GetAssignCtrlToParamMolecules(pair, kB, TCtrl(120));
    EXPECT_EQ(pair.GetRedoSize(), 0) << "125 reads as no controller";

    NSFile_V11::CCtrlMapData_11 record;
    record.AddCtrl(kC, 40);
    map = record;
    EXPECT_FALSE(map.IsDirty()) << "a record leaves the flag";
    EXPECT_EQ(Entries(map), (TEntries{{kC, 40}}));

    // The flag is checked from both sides: the map above was clean and stayed clean, and this new
    // one is dirty and has to stay dirty.
    CCtrlMap fresh;
    fresh = record;
    EXPECT_TRUE(fresh.IsDirty()) << "a record leaves the flag";
    EXPECT_EQ(Entries(fresh), (TEntries{{kC, 40}}));
}
