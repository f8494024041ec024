/*
 * Checks the value semantics of a patch header and of the ordered set of variations a patch holds.
 * Header tests flatten a header into a plain struct of its fields, because the header's own
 * equality ignores the focused variation and so could not show that a copy took it. Tables of
 * small lambdas change one field at a time and state what each comparison or getter must then
 * answer. Variation tests build a set from a list of ids and read it back through its iterator, so
 * order and duplicates are checked along with the counts.
 */
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CPatchParamSetting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using NSFile_V11::CPatchHeaderData_11;
using NSFile_V11::ECategory;

namespace
{
// Every field of a header, the focused variation included, which the
// header's own comparison leaves out.
struct SFields
{
    unsigned voices;
    std::uint32_t mode;
    int octave;
    // The index is the cable colour's number, and true means that colour is shown.
    std::vector<bool> colours;
    bool cables;
    int splitter;
    unsigned focus;
    unsigned category;

    // The defaulted comparison takes in all the members, so a difference in the focused variation
    // alone makes two SFields unequal.
    friend bool operator==(const SFields&, const SFields&) = default;
};

// Takes the base record, so a CPatchHeader and a bare received record can be flattened by the same
// function and compared.
SFields Fields(const CPatchHeaderData_11& header)
{
    // The initialisers follow the member order of SFields; colours starts empty here and is filled
    // by the loop below.
    SFields fields{header.GetVoiceCount(),    header.fVoiceMode,
                   header.GetOctaveShift(),   {},
                   header.AreCablesVisible(), header.GetSplitterPos(),
                   header.fFocusedVariation,  header.GetCategory()};
    for (unsigned char colour = 0; colour < CPatchHeaderData_11::kNumberOfCableColors; ++colour)
    {
        fields.colours.push_back(header.IsCabelColorVisible(colour));
    }
    return fields;
}

// A header with every field away from its new value.
CPatchHeader Edited()
{
    // Each value lies inside its setter's range, so none is refused or clamped and all differ from
    // those of a new header.
    CPatchHeader header;
    header.SetVoiceCount(8);
    header.fVoiceMode = 2;
    header.SetOctaveShift(-1);
    header.SetVisibleCableColor(4, false);
    header.SetVisibleCables(false);
    header.SetSplitterPos(1234);
    header.fFocusedVariation = 7;
    header.SetCategory(static_cast<ECategory>(9));
    return header;
}

// Lists the ids as the iterator yields them, without sorting or merging, so a caller's expected
// list also fixes order and repeats.
std::vector<unsigned> Walk(const CPatchParamSetting& settings)
{
    std::vector<unsigned> ids;
    for (CPatchParamSetting::CParamSettingIdIterator it(settings); !it.IsAtEnd(); ++it)
    {
        ids.push_back(*it);
    }
    return ids;
}

// Adds the ids in the order written and does not filter repeats: {5, 2, 5} makes a set that counts
// three.
CPatchParamSetting Settings(std::initializer_list<unsigned char> ids)
{
    CPatchParamSetting settings;
    for (const unsigned char id : ids)
    {
        settings.AddParamSetting(id);
    }
    return settings;
}
} // namespace

TEST(PatchHeaderTest, NewHeaderHoldsTheNewPatchValues)
{
    const CPatchHeader header;
    // In member order: 2 voices, mode 1, no octave shift, seven colours shown, cables shown,
    // splitter at 600, focus 0 and category 0.
    const SFields expected{2, 1, 0, std::vector<bool>(7, true), true, 600, 0, 0};
    EXPECT_EQ(Fields(header), expected);
}

// The fields fall into groups. The focus affects no comparison; splitter and cable visibility
// break equality but do not mark the patch as edited; voice count, voice mode, octave shift and
// category do both. Voice count is also the one change here after which the relink parameters
// differ.
TEST(PatchHeaderTest, EqualityEditedStatusAndRelinkFollowTheField)
{
    struct SCase
    {
        std::string name;
        std::function<void(CPatchHeader&)> change;
        bool equal;
        bool edited;
        bool relinkSame;
    };
    const std::vector<SCase> cases = {
        {"nothing", [](CPatchHeader&) {}, true, false, true},
        {"focused variation", [](CPatchHeader& h) { h.fFocusedVariation = 5; }, true, false, true},
        {"splitter", [](CPatchHeader& h) { h.SetSplitterPos(601); }, false, false, true},
        {"cables shown", [](CPatchHeader& h) { h.SetVisibleCables(false); }, false, false, true},
        {"colour 6 shown", [](CPatchHeader& h) { h.SetVisibleCableColor(6, false); }, false, false,
         true},
        {"voice count", [](CPatchHeader& h) { h.SetVoiceCount(4); }, false, true, false},
        {"voice mode", [](CPatchHeader& h) { h.fVoiceMode = 0; }, false, true, true},
        {"octave shift", [](CPatchHeader& h) { h.SetOctaveShift(1); }, false, true, true},
        {"category", [](CPatchHeader& h) { h.SetCategory(static_cast<ECategory>(3)); }, false, true,
         true},
    };
    for (const SCase& c : cases)
    {
        // Both headers start from the new-patch values, so the one changed field accounts for any
        // difference found.
        const CPatchHeader reference;
        CPatchHeader changed;
        c.change(changed);
        // The base reference makes the comparisons below run against a bare record, the form in
        // which a received header arrives.
        const CPatchHeaderData_11& record = changed;
        EXPECT_EQ(reference == record, c.equal) << c.name;
        EXPECT_EQ(reference != record, !c.equal) << c.name;
        EXPECT_EQ(changed == reference, c.equal) << c.name;
        EXPECT_EQ(reference.HasChangesEditedStatus(record), c.edited) << c.name;
        // Asked from the other side too: which header is the old one must not alter the answer.
        EXPECT_EQ(changed.HasChangesEditedStatus(reference), c.edited) << c.name;
        EXPECT_EQ(reference.IsRelinkParamsSame(record), c.relinkSame) << c.name;
    }
}

TEST(PatchHeaderTest, SettersKeepTheirRanges)
{
    struct SCase
    {
        std::string name;
        std::function<void(CPatchHeader&)> set;
        std::function<int(const CPatchHeader&)> get;
        int expected;
    };
    const auto voices = [](const CPatchHeader& h) { return int(h.GetVoiceCount()); };
    const auto octave = [](const CPatchHeader& h) { return int(h.GetOctaveShift()); };
    const auto splitter = [](const CPatchHeader& h) { return int(h.GetSplitterPos()); };
    const auto category = [](const CPatchHeader& h) { return int(h.GetCategory()); };
    // Category 4 is set first so that the result 0 proves 16 is replaced by 0; a setter that
    // ignored 16 would leave 4.
    const auto category16 = [](CPatchHeader& h)
    {
        h.SetCategory(static_cast<ECategory>(4));
        h.SetCategory(static_cast<ECategory>(16));
    };
    // Out-of-range input is handled per field. A voice count of 0 or 33 becomes 1, not the nearest
    // limit; a splitter above 16383 is clamped to it, while a negative one leaves the old
    // position.
    const std::vector<SCase> cases = {
        {"0 voices", [](CPatchHeader& h) { h.SetVoiceCount(0); }, voices, 1},
        {"33 voices", [](CPatchHeader& h) { h.SetVoiceCount(33); }, voices, 1},
        {"32 voices", [](CPatchHeader& h) { h.SetVoiceCount(32); }, voices, 32},
        {"octave 3", [](CPatchHeader& h) { h.SetOctaveShift(3); }, octave, 0},
        {"octave -3", [](CPatchHeader& h) { h.SetOctaveShift(-3); }, octave, 0},
        {"octave -2", [](CPatchHeader& h) { h.SetOctaveShift(-2); }, octave, -2},
        {"splitter 20000", [](CPatchHeader& h) { h.SetSplitterPos(20000); }, splitter, 16383},
        {"splitter -5 after 700",
         [](CPatchHeader& h)
         {
             // Starting from 700 tells an ignored -5 apart from one clamped to 0 or reset to the
             // default 600.
             h.SetSplitterPos(700);
             h.SetSplitterPos(-5);
         },
         splitter, 700},
        {"splitter 0", [](CPatchHeader& h) { h.SetSplitterPos(0); }, splitter, 0},
        {"category 16", category16, category, 0},
        {"category 15", [](CPatchHeader& h) { h.SetCategory(static_cast<ECategory>(15)); },
         category, 15},
    };
    for (const SCase& c : cases)
    {
        CPatchHeader header;
        c.set(header);
        EXPECT_EQ(c.get(header), c.expected) << c.name;
    }
}

TEST(PatchHeaderTest, CopiesTakeEveryFieldTheFocusIncluded)
{
    const CPatchHeader source = Edited();
    // If the source equalled a new header, a copy that took nothing would pass the checks below.
    ASSERT_NE(Fields(source), Fields(CPatchHeader()));

    const CPatchHeader copied(source);
    EXPECT_EQ(Fields(copied), Fields(source));

    CPatchHeader assigned;
    assigned = source;
    EXPECT_EQ(Fields(assigned), Fields(source));

    // A received header is a bare record.
    CPatchHeaderData_11 received;
    received.SetVoiceCount(16);
    received.fVoiceMode = 0;
    received.SetSplitterPos(90);
    received.fFocusedVariation = 3;
    // The target starts out edited, so fields the received record left at their defaults, such as
    // the octave shift and colour 4, must be overwritten as well.
    CPatchHeader taken = Edited();
    taken = received;
    EXPECT_EQ(Fields(taken), Fields(received));
}

TEST(PatchHeaderTest, VariationSetCountsRemovesAndWalks)
{
    CPatchParamSetting settings = Settings({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(settings.GetNumberOfParamSettings(), 10);
    EXPECT_EQ(Walk(settings), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Removing from the middle closes the gap without disturbing the order: 5 now follows 3.
    settings.RemoveParamSetting(4);
    EXPECT_EQ(settings.GetNumberOfParamSettings(), 9);
    EXPECT_FALSE(settings.DoesParamSettingExist(4));
    EXPECT_TRUE(settings.DoesParamSettingExist(9));
    EXPECT_EQ(Walk(settings), (std::vector<unsigned>{0, 1, 2, 3, 5, 6, 7, 8, 9}));

    // Insertion order, duplicates counted; one removal takes every copy.
    CPatchParamSetting twice = Settings({5, 2, 5});
    EXPECT_EQ(twice.GetNumberOfParamSettings(), 3);
    EXPECT_EQ(Walk(twice), (std::vector<unsigned>{5, 2, 5}));
    twice.RemoveParamSetting(5);
    EXPECT_EQ(twice.GetNumberOfParamSettings(), 1);
    EXPECT_EQ(Walk(twice), (std::vector<unsigned>{2}));
    // Removing an id that is not held changes nothing.
    twice.RemoveParamSetting(7);
    EXPECT_EQ(twice.GetNumberOfParamSettings(), 1);

    const CPatchParamSetting empty;
    EXPECT_EQ(empty.GetNumberOfParamSettings(), 0);
    EXPECT_TRUE(Walk(empty).empty());
}

TEST(PatchHeaderTest, VariationIteratorStepsBothWays)
{
    // The walk has three positions, 3, 1 and 8, followed by the end.
    CPatchParamSetting settings = Settings({3, 1, 8});
    CPatchParamSetting::CParamSettingIdIterator it(settings);
    ++it;
    EXPECT_EQ(*it, 1);
    --it;
    EXPECT_EQ(*it, 3);
    --it; // back from the first: the walk ends
    EXPECT_TRUE(it.IsAtEnd());
    --it; // back from the end: the last id
    EXPECT_EQ(*it, 8);
    ++it;
    ++it; // stays at the end
    EXPECT_TRUE(it.IsAtEnd());
    // One step back reaches 8 again, which shows that the second increment above did not run past
    // the end.
    --it;
    EXPECT_EQ(*it, 8);

    // A set that shrinks under the iterator only brings its end nearer.
    settings.RemoveParamSetting(8);
    // The iterator stood on 8, the third position; with two ids left that position is the end, and
    // a step back gives 1.
    EXPECT_TRUE(it.IsAtEnd());
    --it;
    EXPECT_EQ(*it, 1);
}

TEST(PatchHeaderTest, VariationSetsCopyByValue)
{
    CPatchParamSetting patch = Settings({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const CPatchParamSetting copy(patch);
    // Changing the source after the copy shows that the two sets share no storage.
    patch.RemoveParamSetting(0);
    EXPECT_EQ(copy.GetNumberOfParamSettings(), 10);
    EXPECT_EQ(Walk(copy), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    CPatchParamSetting assigned;
    assigned = copy;
    EXPECT_EQ(Walk(assigned), Walk(copy));
}

TEST(PatchHeaderTest, DocumentVariationSetHoldsZeroToEight)
{
    // The set a document writer builds: the variations it saves.
    CPatchParamSetting document;
    // The bound is inclusive, giving nine ids and leaving out 9, although 9 is itself a valid
    // variation.
    for (unsigned char id = 0; id <= 8; ++id)
    {
        document.AddParamSetting(id);
    }
    EXPECT_EQ(document.GetNumberOfParamSettings(), 9);
    EXPECT_EQ(Walk(document), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(document.DoesParamSettingExist(9));

    // Variations 0..9 can be held; 127 stands for all and is no variation.
    struct SCase
    {
        // Held as unsigned so that a failure message prints a number instead of a character.
        unsigned id;
        bool valid;
    };
    for (const SCase c :
         {SCase{0, true}, SCase{9, true}, SCase{10, false}, SCase{127, false}, SCase{255, false}})
    {
        EXPECT_EQ(CPatchParamSetting::IsValidParamSetting(c.id), c.valid) << c.id;
    }
}
