/*
 * Pins the texts of the patch error kinds and the way XPatchError collects errors while a patch is
 * read or checked. Each kind turns its enum value into a text through GetErrorString, while
 * GetErrorMessage stays empty until AccumErrorMessage has been called. The collecting error keeps
 * the first message, counts each error given to it and holds on to its own dump type. The last
 * tests check that the kinds can be caught as the base, and which name is printed for a dump type.
 */
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPDoubleAssignment.h"
#include "portable/Utility/XPIncompleteData.h"
#include "portable/Utility/XPMapError.h"
#include "portable/Utility/XPOutOfRange.h"
#include "portable/Utility/XPToMany.h"
#include "portable/Utility/XPatchError.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The value is a plain int so that a table can also list numbers outside the enum, such as -1;
// ExpectTexts casts it to the kind's enum.
struct SText
{
    int value;
    const char* text;
};

// The kind's text for every value of the table, through the base class.
template <class TError, class TEnum> void ExpectTexts(std::initializer_list<SText> cases)
{
    for (const SText& c : cases)
    {
        const TError error(static_cast<TEnum>(c.value));
        // A reference, not a copy: copying into an XPatchError would slice the object and lose the
        // kind's own GetErrorString.
        const XPatchError& base = error;
        EXPECT_EQ(base.GetErrorString(), c.text) << "value " << c.value;
        // A newly made kind has collected nothing, so its count is 0 and its message is empty even
        // though GetErrorString already has a text.
        EXPECT_EQ(base.fCount, 0);
        EXPECT_EQ(base.fDumpType, XPatchError::kNoDump);
        EXPECT_EQ(base.GetErrorMessage(), "");
    }
}
} // namespace

TEST(PatchError, KindTexts)
{
    // The fallback text is expected not only past the ends, at 5 and -1, but also at 1, which lies
    // between two values with texts of their own.
    ExpectTexts<XPDontExist, XPDontExist::EDontExist>({{0, "Module doesn't exist"},
                                                       {1, "??? Doesn't exist"},
                                                       {2, "Parameter doesn't exist"},
                                                       {3, "Connector doesn't exist"},
                                                       {4, "Cable doesn't exist"},
                                                       {5, "??? Doesn't exist"},
                                                       {-1, "??? Doesn't exist"}});
    ExpectTexts<XPOutOfRange, XPOutOfRange::EOutOfRange>({{0, "Parameter value out of range"},
                                                          {1, "Morph delta out of range"},
                                                          {2, "Morph group out of range"},
                                                          {3, "MIDI ctrl out of range"},
                                                          {4, "Knob doesn't exist"},
                                                          {5, "Invalid Morph keyboard assignment"},
                                                          {6, "Invalid context specification"},
                                                          {7, "Module type doesn't exist"},
                                                          {8, "Invalid module name"},
                                                          {9, "Invalid module position"},
                                                          {10, "??? out of range"},
                                                          {12, "??? out of range"}});
    // Here 0 gives the fallback and the specific texts start at 1, unlike the other tables, where
    // 0 already has its own text.
    ExpectTexts<XPDoubleAssignment, XPDoubleAssignment::EDoubleAssignment>(
        {{0, "??? double assignment"},
         {1, "Parameter double assigned to knob"},
         {2, "Parameter double assigned to morph"},
         {3, "MIDI ctrl double assigned"},
         {4, "Knob double assigned"},
         {5, "Module already exist"},
         {6, "??? double assignment"}});
    // This kind's fallback has a dash and other wording, so the fallback texts cannot be merged
    // into one pattern.
    ExpectTexts<XPIncompleteData, XPIncompleteData::EIncompleteData>(
        {{0, "Incomplete custom data"},
         {1, "Incomplete parameter data"},
         {2, "??? - incomplete dump"}});
    ExpectTexts<XPToMany, XPToMany::EToMany>(
        {{0, "Too many modules"}, {1, "Too many morphs assigned"}, {2, "??? too many"}});
    ExpectTexts<XPMapError, XPMapError::EMapError>({{0, "Morph assignment problem"},
                                                    {1, "Ctrl assignment problem"},
                                                    {2, "Knob assignment problem"},
                                                    {3, "Patch settings problem"},
                                                    {4, "??? problem"}});
}

TEST(PatchError, BaseHasNoTextAndNoDumpType)
{
    const XPatchError error;
    EXPECT_EQ(error.GetErrorString(), "");
    EXPECT_EQ(error.fDumpType, XPatchError::kNoDump);
    // The number itself is pinned besides the name: DebugPrintDumpType writes it out, and 12 is
    // the value it calls none.
    EXPECT_EQ(error.fDumpType, 12);
    EXPECT_EQ(error.fCount, 0);
}

TEST(PatchError, FirstCollectedErrorGivesTheMessage)
{
    XPatchError collected(XPatchError::kKnobMap);
    // The order matters. The first call sets the message to the knob text and the count to 1; the
    // second raises the count to 2 and leaves the message, so "Too many modules" never shows up in
    // it.
    collected.AccumErrorMessage(XPMapError(XPMapError::kKnobMap));
    collected.AccumErrorMessage(XPToMany(XPToMany::kModules));
    EXPECT_EQ(collected.fCount, 2);
    // The 4 comes from the collector's constructor. The errors passed in carry kNoDump, which is
    // 12, so collecting must not take over their dump type.
    EXPECT_EQ(collected.fDumpType, 4);
    EXPECT_EQ(collected.GetErrorMessage(), "Knob assignment problem");

    // A copy carries count, dump type and message; thrown and caught through
    // the base it keeps them.
    try
    {
        throw collected;
    }
    catch (const XPatchError& caught)
    {
        EXPECT_EQ(caught.fCount, 2);
        EXPECT_EQ(caught.fDumpType, XPatchError::kKnobMap);
        EXPECT_EQ(caught.GetErrorMessage(), "Knob assignment problem");
    }
}

TEST(PatchError, KindsAreCaughtAsPatchErrorsWithTheirText)
{
    try
    {
        throw XPDontExist(XPDontExist::kConnector);
    }
    catch (const XPatchError& caught)
    {
        // The text is still that of XPDontExist because the handler catches by reference and the
        // call is dispatched on the thrown object.
        EXPECT_EQ(caught.GetErrorString(), "Connector doesn't exist");
    }
}

TEST(PatchError, DebugPrintNamesTheDumpType)
{
    const struct
    {
        int value;
        const char* line;
    } cases[] = {
        {0, "Patch error: dump type 0 (patch header)\n"},
        {3, "Patch error: dump type 3 (cables)\n"},
        {5, "Patch error: dump type 5 (controller map)\n"},
        {10, "Patch error: dump type 10 (parameter focus)\n"},
        {12, "Patch error: dump type 12 (none)\n"},
        {11, "Patch error: dump type 11 (unknown)\n"},
        {-1, "Patch error: dump type -1 (unknown)\n"},
    };
    for (const auto& c : cases)
    {
        const XPatchError error(static_cast<XPatchError::EDumpType>(c.value));
        // Capturing has to start before the print, and GetCapturedStderr ends it, so each row
        // needs its own pair of calls.
        testing::internal::CaptureStderr();
        error.DebugPrintDumpType();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line) << "value " << c.value;
    }
}
