/*
 * Builds morph edits against a small prepared map and compares the resulting molecules, decoded
 * into plain values, with expected lists. A builder leaves the map alone and writes its steps into
 * an undo/redo pair, so the edit tests check two lists: redo in the order of the steps, and undo
 * in the order of replay, last step first. Table-driven cases get a fresh map and pair each
 * through ExpectCases. The closing tests change the map itself, by a dump and by copying, and read
 * it back in list order through an iterator.
 */
#include "portable/Patch/maps/CMorphMap.h"

#include "messages/CBubble.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMMorphMapDump.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Utility/XPOutOfRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using NSFile_V7::CParamSpec;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;
using TMorphGroup = CMorphMap::TMorphGroup;

namespace
{
// Passed as the variation to mean all of them; a builder that takes it is expected to expand it
// into one change per variation.
constexpr unsigned char kAll = CPatchParamSetting::kAllParamSettings;
constexpr bool kRealTime = true;

// One morph change as the molecule carries it.
struct SChange
{
    unsigned variation;
    int context;
    unsigned module;
    unsigned param;
    unsigned group;
    int amount;
    bool realTime;

    // The defaulted comparison covers all the fields, so a wrong real-time flag fails a case just
    // as a wrong amount does.
    friend bool operator==(const SChange&, const SChange&) = default;
    // Used by gtest to print a mismatch: variation 2, context 1, module 3, parameter 4, group 3,
    // amount 10, real-time comes out as {v2 c1 m3 p4 g3 a10 rt}.
    friend std::ostream& operator<<(std::ostream& out, const SChange& c)
    {
        return out << "{v" << c.variation << " c" << c.context << " m" << c.module << " p"
                   << c.param << " g" << c.group << " a" << c.amount << (c.realTime ? " rt}" : "}");
    }
};

using TChanges = std::vector<SChange>;

// The bubble's molecules decoded; anything but a morph change fails the test.
TChanges Decode(const CBubble& bubble)
{
    TChanges changes;
    for (const auto& molecule : bubble.fMolecules)
    {
        const auto* change = dynamic_cast<const CMMorphChange*>(molecule.get());
        // EXPECT records the failure but does not leave the function, so the null check below is
        // still needed before the pointer is used. ASSERT could not be used here, as it needs a
        // function returning void.
        EXPECT_NE(change, nullptr) << "not a morph change";
        if (change == nullptr)
        {
            continue;
        }
        changes.push_back({change->GetParamSetting(), change->GetContext(), change->GetModuleId(),
                           change->GetParam(), change->GetMorphGroup().fValue, change->GetAmount(),
                           change->IsRealTime()});
    }
    return changes;
}

SChange Change(unsigned variation, CParamSpec spec, unsigned group, int amount, bool realTime)
{
    return {variation, spec.fContext, spec.fModuleId, spec.fParamNumber, group, amount, realTime};
}

// The change in the variations first..last, ascending or descending.
TChanges InVariations(unsigned first, unsigned last, CParamSpec spec, unsigned group, int amount,
                      bool realTime, bool descending)
{
    TChanges changes;
    // Both ends are included, so 1 to 9 gives nine changes; a first above last gives an empty
    // list.
    for (unsigned v = first; v <= last; ++v)
    {
        changes.push_back(Change(v, spec, group, amount, realTime));
    }
    // Undo lists run from the last variation to the first: 1 to 3 becomes 3, 2, 1.
    if (descending)
    {
        std::reverse(changes.begin(), changes.end());
    }
    return changes;
}

// These two differ in area alone. A lookup that compared just module and parameter numbers would
// mix them up.
const CParamSpec kSpec(kVoiceArea, 3, 4);
const CParamSpec kOther(kFXArea, 3, 4);

// The patch's variations 0..9 and a map made over them holding them, as the
// patch makes it.
struct SPatchMap
{
    // Has to stay declared before the map: members are initialised in declaration order, and the
    // map is constructed from the settings.
    CPatchParamSetting settings;
    CMorphMap map{settings};

    explicit SPatchMap(unsigned count = 10)
    {
        // Both objects get the same ids here. Some tests later add an id to just one of them, to
        // make the two disagree.
        for (unsigned v = 0; v < count; ++v)
        {
            settings.AddParamSetting(static_cast<unsigned char>(v));
            map.AddParamSetting(static_cast<unsigned char>(v));
        }
    }

    // Parameters 0..24 of voice-area module 20 morphed in group 0.
    void Fill(unsigned char variation)
    {
        // Brings the variation to its limit of morphed parameters. Module 20 is used so that
        // kSpec, in module 3, is not among them and would be the 26th. The amount 1 is what the
        // case that reassigns one of these parameters expects to get back.
        for (unsigned char p = 0; p < CMorphMap::kMaxMorphedParams; ++p)
        {
            map.AddMorph(variation, CParamSpec(kVoiceArea, 20, p), TMorphGroup(0), 1);
        }
    }
};

// One edit: how the map is prepared, what is built, and what must come out.
struct SCase
{
    std::string name;
    std::function<void(SPatchMap&)> prepare;
    // The optional lets one signature serve all builders: assignments give 1 or 0, RemoveOne gives
    // an amount, and builders without a result give nullopt.
    std::function<std::optional<int>(const CMorphMap&, CUndoRedoPair&)> build;
    std::optional<int> result;
    TChanges redo;
    TChanges undo;
};

void ExpectCases(const std::vector<SCase>& cases)
{
    for (const SCase& c : cases)
    {
        // The map and the pair are made anew for each case, so no case depends on the order of the
        // table or on what an earlier one left behind.
        SPatchMap patch;
        c.prepare(patch);
        CUndoRedoPair pair(false);
        const std::optional<int> result = c.build(patch.map, pair);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(Decode(pair.GetRedoBubble()), c.redo) << c.name;
        EXPECT_EQ(Decode(pair.GetUndoBubble()), c.undo) << c.name;
    }
}

auto Assign(unsigned char variation, CParamSpec spec, unsigned char group, int amount,
            bool realTime = kRealTime)
{
    // Captures by copy, because the lambda runs in ExpectCases, long after the parameters of this
    // function are gone.
    return [=](const CMorphMap& map, CUndoRedoPair& pair) -> std::optional<int>
    {
        return map.GetAssignMorphToParamMolecules(pair, spec, variation, TMorphGroup(group),
                                                  static_cast<std::int8_t>(amount), realTime);
    };
}

auto Deassign(unsigned char variation, CParamSpec spec, unsigned char group)
{
    return [=](const CMorphMap& map, CUndoRedoPair& pair) -> std::optional<int>
    {
        // This builder has no result to compare, so its cases expect nullopt and rest on the two
        // lists alone.
        map.GetDeassignMorphMolecules(pair, spec, variation, TMorphGroup(group), kRealTime);
        return std::nullopt;
    };
}

auto Morph(unsigned char variation, CParamSpec spec, unsigned char group, int amount)
{
    // Writes into the map directly instead of through a builder. That allows states the builders
    // refuse to produce, such as an entry in group 8.
    return [=](SPatchMap& patch)
    { patch.map.AddMorph(variation, spec, TMorphGroup(group), static_cast<std::int8_t>(amount)); };
}

const auto kNothing = [](SPatchMap&) {};
} // namespace

// The limit of 25 counts parameters, not morphs: a parameter already among the 25 may take a
// further group, while a new one is refused with 0 and empty lists. The same refusal is expected
// for groups 8 and 12 and for variations outside 0 to 9. With all variations asked for, the result
// is 1 as soon as one of them takes the morph; full ones are skipped.
TEST(MorphMapTest, MorphAssignments)
{
    // Where there is no morph yet, one change sets the given amount and its undo sets 0, which
    // means no morph. Reassigning in a group that already has the morph gives two steps: down to
    // 0, then back to the held amount. With 40 held and 10 asked for, redo is 0, 40. Undo inverts
    // each step in reverse order, 0 for the second and 40 for the first, so both lists read alike.
    ExpectCases({
        {"a new morph gets the given amount",
         kNothing,
         Assign(2, kSpec, 3, 10),
         1,
         {Change(2, kSpec, 3, 10, kRealTime)},
         {Change(2, kSpec, 3, 0, kRealTime)}},
        {"a negative amount, not real-time",
         kNothing,
         Assign(0, kSpec, 7, -64, false),
         1,
         {Change(0, kSpec, 7, -64, false)},
         {Change(0, kSpec, 7, 0, false)}},
        {"reassigning keeps the amount 40",
         Morph(1, kSpec, 2, 40),
         Assign(1, kSpec, 2, 10),
         1,
         {Change(1, kSpec, 2, 0, kRealTime), Change(1, kSpec, 2, 40, kRealTime)},
         {Change(1, kSpec, 2, 0, kRealTime), Change(1, kSpec, 2, 40, kRealTime)}},
        {"a morph in another group is left alone",
         Morph(1, kSpec, 5, 40),
         Assign(1, kSpec, 2, 10),
         1,
         {Change(1, kSpec, 2, 10, kRealTime)},
         {Change(1, kSpec, 2, 0, kRealTime)}},
        {"a 26th parameter in a full variation adds nothing",
         [](SPatchMap& p) { p.Fill(3); },
         Assign(3, kSpec, 0, 10),
         0,
         {},
         {}},
        {"24 parameters leave room for a 25th",
         [](SPatchMap& p)
         {
             p.Fill(3);
             // Has to name group 0, the group Fill used. It leaves 24 morphed parameters, so kSpec
             // becomes the 25th and still fits.
             p.map.RemoveMorph(3, CParamSpec(kVoiceArea, 20, 24), TMorphGroup(0));
         },
         Assign(3, kSpec, 0, 10),
         1,
         {Change(3, kSpec, 0, 10, kRealTime)},
         {Change(3, kSpec, 0, 0, kRealTime)}},
        {"one of the 25 takes another group",
         [](SPatchMap& p) { p.Fill(3); },
         Assign(3, CParamSpec(kVoiceArea, 20, 7), 4, 10),
         1,
         {Change(3, CParamSpec(kVoiceArea, 20, 7), 4, 10, kRealTime)},
         {Change(3, CParamSpec(kVoiceArea, 20, 7), 4, 0, kRealTime)}},
        {"one of the 25 in its own group keeps its amount",
         [](SPatchMap& p) { p.Fill(3); },
         Assign(3, CParamSpec(kVoiceArea, 20, 7), 0, 10),
         1,
         {Change(3, CParamSpec(kVoiceArea, 20, 7), 0, 0, kRealTime),
          Change(3, CParamSpec(kVoiceArea, 20, 7), 0, 1, kRealTime)},
         {Change(3, CParamSpec(kVoiceArea, 20, 7), 0, 0, kRealTime),
          Change(3, CParamSpec(kVoiceArea, 20, 7), 0, 1, kRealTime)}},
        {"all variations, variation 0 full: 1 to 9 only", [](SPatchMap& p) { p.Fill(0); },
         Assign(kAll, kSpec, 6, 20), 1, InVariations(1, 9, kSpec, 6, 20, kRealTime, false),
         InVariations(1, 9, kSpec, 6, 0, kRealTime, true)},
        {"all variations, every variation full: nothing",
         [](SPatchMap& p)
         {
             // All ten have to be full for the result to be 0; the case before shows that one full
             // variation is merely passed over.
             for (unsigned char v = 0; v < 10; ++v)
             {
                 p.Fill(v);
             }
         },
         Assign(kAll, kSpec, 6, 20),
         0,
         {},
         {}},
        {
            "all variations keep each amount",
            [](SPatchMap& p) { Morph(4, kSpec, 1, -30)(p); },
            Assign(kAll, kSpec, 1, 5),
            1,
            []
            {
                // Variation 4 already has this morph, so it adds two steps and keeps its -30
                // instead of taking the 5. The list is 4 changes for 0 to 3, 2 for variation 4 and
                // 5 for 5 to 9, eleven in all.
                TChanges redo = InVariations(0, 3, kSpec, 1, 5, kRealTime, false);
                redo.push_back(Change(4, kSpec, 1, 0, kRealTime));
                redo.push_back(Change(4, kSpec, 1, -30, kRealTime));
                const TChanges rest = InVariations(5, 9, kSpec, 1, 5, kRealTime, false);
                redo.insert(redo.end(), rest.begin(), rest.end());
                return redo;
            }(),
            []
            {
                // Replayed from the end: 9 down to 5, variation 4, then 3 down to 0. The two
                // changes of variation 4 stand in the same order as in redo, since the inverse of
                // setting -30 is 0, the inverse of clearing is -30, and the reversal puts the
                // former first.
                TChanges undo = InVariations(5, 9, kSpec, 1, 0, kRealTime, true);
                undo.push_back(Change(4, kSpec, 1, 0, kRealTime));
                undo.push_back(Change(4, kSpec, 1, -30, kRealTime));
                const TChanges rest = InVariations(0, 3, kSpec, 1, 0, kRealTime, true);
                undo.insert(undo.end(), rest.begin(), rest.end());
                return undo;
            }(),
        },
        {"group 8: nothing, an existing group-8 entry included",
         Morph(0, kSpec, 8, 30),
         Assign(0, kSpec, 8, 10),
         0,
         {},
         {}},
        {"group 12 reads as none", Morph(0, kSpec, 8, 30), Assign(0, kSpec, 12, 10), 0, {}, {}},
        {"variation 10 is out of range", kNothing, Assign(10, kSpec, 0, 10), 0, {}, {}},
        {"variation 126 is out of range", kNothing, Assign(126, kSpec, 0, 10), 0, {}, {}},
        {"variation 255 is out of range", kNothing, Assign(255, kSpec, 0, 10), 0, {}, {}},
    });
}

TEST(MorphMapTest, MorphAllVariationsFollowTheVariationCount)
{
    // A map over the nine variations a document saves assigns 0..8.
    {
        SPatchMap document(9);
        CUndoRedoPair pair(false);
        EXPECT_TRUE(document.map.GetAssignMorphToParamMolecules(pair, kSpec, kAll, TMorphGroup(2),
                                                                9, false));
        EXPECT_EQ(Decode(pair.GetRedoBubble()), InVariations(0, 8, kSpec, 2, 9, false, false));
        EXPECT_EQ(Decode(pair.GetUndoBubble()), InVariations(0, 8, kSpec, 2, 0, false, true));
    }
    // A set that counts an id twice counts 11, but there is no variation 10.
    {
        SPatchMap patch;
        patch.settings.AddParamSetting(3);
        // Puts a real entry at 10, just where a loop running to the count of 11 would arrive. An
        // edit that reached it would show up as an extra change in the lists below.
        patch.map.AddParamSetting(10);
        patch.map.AddMorph(10, kSpec, TMorphGroup(2), 9);
        CUndoRedoPair pair(false);
        EXPECT_TRUE(
            patch.map.GetAssignMorphToParamMolecules(pair, kSpec, kAll, TMorphGroup(2), 9, false));
        EXPECT_EQ(Decode(pair.GetRedoBubble()), InVariations(0, 9, kSpec, 2, 9, false, false));
        // The assignment above only built molecules, so variations 0 to 9 still have no morph for
        // kSpec. The sole one is in variation 10, which has to be ignored, hence both sizes are 0.
        CUndoRedoPair removal(false);
        patch.map.GetDeassignMorphMolecules(removal, kSpec, kAll, TMorphGroup(2), false);
        EXPECT_EQ(removal.GetRedoSize(), 0);
        EXPECT_EQ(removal.GetUndoSize(), 0);
    }
}

TEST(MorphMapTest, MorphRemovals)
{
    // A removal is a change to 0, and its undo carries the amount the map held, so the amount has
    // to be read while building. Where there is no morph, no step is added at all. RemoveOne also
    // returns the held amount, or the one passed in when nothing is held: -12 and 99 in the two
    // cases below.
    ExpectCases({
        {"a morph is removed and comes back on undo",
         Morph(1, kSpec, 2, 40),
         Deassign(1, kSpec, 2),
         std::nullopt,
         {Change(1, kSpec, 2, 0, kRealTime)},
         {Change(1, kSpec, 2, 40, kRealTime)}},
        {"an unmorphed parameter adds nothing",
         Morph(1, kSpec, 2, 40),
         Deassign(1, kSpec, 3),
         std::nullopt,
         {},
         {}},
        {"all variations remove where morphed",
         [](SPatchMap& p)
         {
             Morph(0, kSpec, 2, 40)(p);
             Morph(5, kSpec, 2, -7)(p);
             // Same module and parameter number but another area, so variation 6 must not appear
             // in the lists.
             Morph(6, kOther, 2, 11)(p);
         },
         Deassign(kAll, kSpec, 2),
         std::nullopt,
         {Change(0, kSpec, 2, 0, kRealTime), Change(5, kSpec, 2, 0, kRealTime)},
         {Change(5, kSpec, 2, -7, kRealTime), Change(0, kSpec, 2, 40, kRealTime)}},
        {"group 8 adds nothing",
         Morph(0, kSpec, 8, 30),
         Deassign(0, kSpec, 8),
         std::nullopt,
         {},
         {}},
        {"variation 10 adds nothing",
         [](SPatchMap& p)
         {
             // The map really holds variation 10 with a morph in it, so the empty lists show that
             // the range check decides and not a missing entry.
             p.map.AddParamSetting(10);
             Morph(10, kSpec, 2, 30)(p);
         },
         Deassign(10, kSpec, 2),
         std::nullopt,
         {},
         {}},
        {"RemoveOne gives the current amount",
         Morph(4, kSpec, 0, -12),
         [](const CMorphMap& map, CUndoRedoPair& pair) -> std::optional<int>
         { return map.RemoveOne(pair, kSpec, 4, TMorphGroup(0), 99, false); },
         -12,
         {Change(4, kSpec, 0, 0, false)},
         {Change(4, kSpec, 0, -12, false)}},
        {"RemoveOne without a morph gives the given amount",
         kNothing,
         [](const CMorphMap& map, CUndoRedoPair& pair) -> std::optional<int>
         { return map.RemoveOne(pair, kSpec, 4, TMorphGroup(0), 99, false); },
         99,
         {},
         {}},
        {"AssignOne does not take all variations",
         kNothing,
         [](const CMorphMap& map, CUndoRedoPair& pair) -> std::optional<int>
         {
             // Here kAll goes straight to the builder for a single variation, which has to treat
             // it as no variation and add nothing instead of expanding it.
             map.AssignOne(pair, kSpec, kAll, TMorphGroup(0), 5, false);
             return std::nullopt;
         },
         std::nullopt,
         {},
         {}},
    });
}

TEST(MorphMapTest, MorphDeleteModule)
{
    const CParamSpec p2(kVoiceArea, 9, 2);
    const CParamSpec p5(kVoiceArea, 9, 5);
    ExpectCases({
        {"parameter 2 in groups 0 and 5 of variations 0 and 1",
         [&](SPatchMap& p)
         {
             // Redo goes through variation 0 and then 1, with group 0 before group 5 in each. Undo
             // is the exact reverse, so the morph removed last, -40 in variation 1, comes back
             // first.
             Morph(0, p2, 0, 10)(p);
             Morph(0, p2, 5, -20)(p);
             Morph(1, p2, 0, 30)(p);
             Morph(1, p2, 5, -40)(p);
             // Other modules: the same id in another area, another id.
             Morph(0, CParamSpec(kFXArea, 9, 2), 0, 50)(p);
             Morph(1, CParamSpec(kVoiceArea, 10, 2), 5, 60)(p);
         },
         [](const CMorphMap& map, CUndoRedoPair& pair) -> std::optional<int>
         {
             // The call takes no real-time flag; its changes are expected with the flag off.
             map.GetDeleteModuleMolecules(pair, kVoiceArea, 9);
             return std::nullopt;
         },
         std::nullopt,
         {Change(0, p2, 0, 0, false), Change(0, p2, 5, 0, false), Change(1, p2, 0, 0, false),
          Change(1, p2, 5, 0, false)},
         {Change(1, p2, 5, -40, false), Change(1, p2, 0, 30, false), Change(0, p2, 5, -20, false),
          Change(0, p2, 0, 10, false)}},
        {"morphs in list order; none without a group or in variation 12",
         [&](SPatchMap& p)
         {
             // Added before p2, yet expected after it in redo: the order comes from the map's own
             // list, here the lower parameter number first, and not from the order of adding.
             Morph(2, p5, 1, 3)(p);
             Morph(2, p2, 7, 4)(p);
             Morph(2, p2, 8, 5)(p);
             // Makes the map hold variation 12, so that its morph is left out for being out of
             // range and not for being absent.
             p.map.AddParamSetting(12);
             Morph(12, p2, 1, 6)(p);
         },
         [](const CMorphMap& map, CUndoRedoPair& pair) -> std::optional<int>
         {
             map.GetDeleteModuleMolecules(pair, kVoiceArea, 9);
             return std::nullopt;
         },
         std::nullopt,
         {Change(2, p2, 7, 0, false), Change(2, p5, 1, 0, false)},
         {Change(2, p5, 1, 3, false), Change(2, p2, 7, 4, false)}},
    });
}

TEST(MorphMapTest, MorphBuildersAddToThePairTheyAreGiven)
{
    // A second builder's steps follow the first's on redo and precede them
    // on undo, so the whole edit undoes backwards.
    SPatchMap patch;
    Morph(0, kSpec, 1, 40)(patch);
    CUndoRedoPair pair(true);
    patch.map.GetDeassignMorphMolecules(pair, kSpec, 0, TMorphGroup(1), false);
    // Built while the 40 is still in the map, as the removal above has not been applied. A builder
    // sees the map as it stands, not the steps already in the pair.
    patch.map.GetAssignMorphToParamMolecules(pair, kOther, 0, TMorphGroup(1), 7, false);
    EXPECT_EQ(Decode(pair.GetRedoBubble()),
              (TChanges{Change(0, kSpec, 1, 0, false), Change(0, kOther, 1, 7, false)}));
    EXPECT_EQ(Decode(pair.GetUndoBubble()),
              (TChanges{Change(0, kOther, 1, 0, false), Change(0, kSpec, 1, 40, false)}));
    // Building never changes the map.
    EXPECT_EQ(patch.map.GetMorphDelta(0, kSpec, TMorphGroup(1)), 40);
    EXPECT_FALSE(patch.map.IsParamMorphed(0, kOther));
}

namespace
{
// The morphs of one variation: (context, module, parameter, group, amount).
using TMorphs = std::vector<std::tuple<int, int, int, int, int>>;

TMorphs Morphs(const NSFile_V11::CMorphMapData_11& record, unsigned char variation)
{
    TMorphs morphs;
    // The end is tested before the first read, so a variation without morphs gives an empty list.
    // The morphs keep the order of the iterator, which means that comparing two lists checks the
    // order as well as the contents.
    for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator it(record, variation); !it.IsAtEnd();
         ++it)
    {
        // The tuple holds plain ints, so small integer types show up as numbers and not as
        // characters when a comparison fails.
        morphs.emplace_back(it.GetContext(), it.GetModuleID(), it.GetParamNo(),
                            it.GetMorphGroup().fValue, it.GetMorphDelta());
    }
    return morphs;
}
} // namespace

TEST(MorphMapTest, MorphMapStartsDirtyAndEmpty)
{
    // Unlike SPatchMap, no variation is added to either object, so the checks show what
    // construction alone gives.
    CPatchParamSetting settings;
    const CMorphMap map(settings);
    EXPECT_TRUE(map.IsDirty());
    EXPECT_EQ(map.GetNumberOfParamSettings(), 0);
}

TEST(MorphMapTest, MorphDumpReplacesHeldVariationsOnly)
{
    SPatchMap patch;
    // Set to a value other than the one in the dump, so that taking over the dump's keyboard
    // assignment would be noticed.
    patch.map.SetKeyboardMorphAssign(TMorphGroup(0), NSFile_V7::kKeyboardMorphNone);
    Morph(0, kSpec, 1, 40)(patch);
    Morph(1, kSpec, 2, 50)(patch);

    CMMorphMapDump dump;
    // Variation 0 is held by the map and is replaced as a whole: the 40 on kSpec has to vanish
    // although the dump never mentions it. Variation 1 is not in the dump and keeps its 50.
    dump.AddParamSetting(0);
    dump.AddMorph(0, kOther, TMorphGroup(3), -5);
    dump.AddMorph(0, CParamSpec(kPatchSettings, 1, 0), TMorphGroup(7), 6);
    dump.AddMorph(0, CParamSpec(kVoiceArea, 4, 4), TMorphGroup(8), 7); // no group
    // The map does not hold variation 12, so the dump must neither create it nor raise the count
    // of 10.
    dump.AddParamSetting(12);
    dump.AddMorph(12, kSpec, TMorphGroup(0), 8);
    dump.SetKeyboardMorphAssign(TMorphGroup(0), NSFile_V7::kKeyboardMorphAssign1);

    patch.map.ReceiveDumpMolecule(dump);

    EXPECT_EQ(Morphs(patch.map, 0),
              (TMorphs{{kFXArea, 3, 4, 3, -5}, {kPatchSettings, 1, 0, 7, 6}}));
    EXPECT_EQ(Morphs(patch.map, 1), (TMorphs{{kVoiceArea, 3, 4, 2, 50}}));
    EXPECT_FALSE(patch.map.DoesParamSettingExist(12));
    EXPECT_EQ(patch.map.GetNumberOfParamSettings(), 10);
    EXPECT_EQ(patch.map.GetKeybAssignFromGroup(TMorphGroup(0)), NSFile_V7::kKeyboardMorphNone);
    // The handler that applies the dump clears the flag, not the map.
    EXPECT_TRUE(patch.map.IsDirty());
}

TEST(MorphMapTest, MorphCopyParamSetting)
{
    SPatchMap patch;
    Morph(2, kSpec, 1, 40)(patch);
    Morph(2, kOther, 6, -3)(patch);
    // Already at the destination before the copy. It must be gone afterwards, which tells a
    // replacement from a merge.
    Morph(7, CParamSpec(kVoiceArea, 8, 8), 0, 9)(patch);

    patch.map.CopyParamSetting(2, 7);
    // The effects-area morph comes first although it was added second, so this is list order once
    // more.
    const TMorphs expected{{kFXArea, 3, 4, 6, -3}, {kVoiceArea, 3, 4, 1, 40}};
    EXPECT_EQ(Morphs(patch.map, 7), expected);
    EXPECT_EQ(Morphs(patch.map, 2), expected);
    EXPECT_EQ(patch.map.GetNumberOfParamSettings(), 10);

    // Copying a variation onto itself has to keep its morphs; emptying the destination before
    // reading the source would lose both.
    patch.map.CopyParamSetting(2, 2);
    EXPECT_EQ(Morphs(patch.map, 2), expected);

    // Out of range or not held: refused, nothing changed.
    patch.map.RemoveParamSetting(9);
    // Now 9 is in range but not held, and 12 is held but out of range, so each reason for refusal
    // can be met without the other.
    patch.map.AddParamSetting(12);
    // Hides the SCase of the edit tables within this test. The members are unsigned so that the
    // failure message prints numbers.
    struct SCase
    {
        unsigned source;
        unsigned destination;
    };
    // Each reason is tried on both sides: 10 and 12 as destination out of range, 12 and 127 as
    // source out of range, and 9 as a source and as a destination that is not held.
    for (const SCase c :
         {SCase{2, 10}, SCase{12, 2}, SCase{2, 12}, SCase{127, 2}, SCase{9, 2}, SCase{2, 9}})
    {
        EXPECT_THROW(patch.map.CopyParamSetting(static_cast<unsigned char>(c.source),
                                                static_cast<unsigned char>(c.destination)),
                     XPOutOfRange)
            << c.source << " to " << c.destination;
        // Variation 2 is the source or the destination in all six cases, so a copy that altered it
        // before throwing would be caught here.
        EXPECT_EQ(Morphs(patch.map, 2), expected);
        // Refusing must also not bring variation 9 back as a side effect.
        EXPECT_FALSE(patch.map.DoesParamSettingExist(9));
    }
}
