// The mutator's focus navigation on a real patch, as one table: where the
// audition starts (an auditioned individual, or a focused variation with no
// marker), which slots hold individuals, the step, and where it lands (an
// individual auditioned with its marker, or a variation focused on the
// patch with no marker left).

#include "tests/portable/Patch/mutator/CMutaFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace NSMutaTest;

enum class EStep
{
    kNext,
    kPrev,
    kUp,
    kDown
};

struct SCase
{
    std::string fName;
    // An individual auditioned first, or (index -1) no marker and the
    // variation fVariation focused.
    CMutaBoxSpec fStart;
    // Read only when fStart is invalid; the cases that start from an individual pass 0, which the
    // loop ignores.
    std::uint8_t fVariation;
    // Slots filled besides the start, which the loop fills itself, so an empty list still leaves
    // one individual when fStart is valid.
    std::vector<CMutaBoxSpec> fFilled;
    EStep fStep;
    // A variation: focused on the patch without a marker.
    CMutaBoxSpec fLanding;
};

class MutaFocusNavigationTest : public CMutaFixture
{
protected:
    // Runs once per case, so no individual, marker or focused variation carries over from the
    // previous row. The patch comes first because the three modules are added to it.
    void Reset()
    {
        NewPatch();
        NewModule(NSFile_V7::kVoiceArea, kOscType, kOsc);
        NewModule(NSFile_V7::kVoiceArea, kLfoType, kLfo);
        NewModule(NSFile_V7::kFXArea, kOut4Type, kOut);
    }

    static void Step(CMutaSynthData& data, EStep step)
    {
        // There is no default: a new EStep value without a case here would move nothing, and the
        // checks would then see the starting place.
        switch (step)
        {
        case EStep::kNext:
            data.InternalFocusNext();
            return;
        case EStep::kPrev:
            data.InternalFocusPrev();
            return;
        case EStep::kUp:
            data.InternalFocusUp();
            return;
        case EStep::kDown:
            data.InternalFocusDown();
            return;
        }
    }
};

TEST_F(MutaFocusNavigationTest, EachStepLandsOnTheNextFilledPlace)
{
    // The index of -1 is what makes IsValid() false and sends the loop to fVariation; the
    // population type plays no part.
    const CMutaBoxSpec none{kMutaBoxPopulation, -1};
    // Sideways cases fit a ring of father, mother, children 0 to 5: back from the mother is the
    // father although child 0 is filled. Storage wraps in rows of eight, so next from 15 passes
    // the empty 8 and lands on 9, not 16. Vertical steps keep the column: child n is in column n +
    // 1, the father in 7, storage s in s % 8, so up from storage 4 finds child 3. With nothing
    // filled on the way, the step ends at the column's variation. Variation 8 has no column, so
    // filled storage 16 is not taken.
    const std::vector<SCase> cases = {
        {"next from the father over empty children: the mother",
         CMutaBoxSpec::kFather,
         0,
         {CMutaBoxSpec::kMother},
         EStep::kNext,
         CMutaBoxSpec::kMother},
        {"next from child 5: the father",
         Population(5),
         0,
         {CMutaBoxSpec::kFather},
         EStep::kNext,
         CMutaBoxSpec::kFather},
        {"previous from the mother: the father",
         CMutaBoxSpec::kMother,
         0,
         {CMutaBoxSpec::kFather, Population(0)},
         EStep::kPrev,
         CMutaBoxSpec::kFather},
        {"previous from child 0: the mother",
         Population(0),
         0,
         {CMutaBoxSpec::kMother},
         EStep::kPrev,
         CMutaBoxSpec::kMother},
        {"next in a storage row wraps within the row",
         Storage(15),
         0,
         {Storage(9), Storage(16)},
         EStep::kNext,
         Storage(9)},
        {"previous in a storage row wraps within the row",
         Storage(16),
         0,
         {Storage(23), Storage(15)},
         EStep::kPrev,
         Storage(23)},
        {"up from child 2: variation 3, no marker", Population(2), 0, {}, EStep::kUp, Variation(3)},
        {"up from storage 4: the population's column 4, child 3",
         Storage(4),
         0,
         {Population(3)},
         EStep::kUp,
         Population(3)},
        {"up from storage 3 over an empty column: variation 3",
         Storage(3),
         0,
         {},
         EStep::kUp,
         Variation(3)},
        {"up from storage 12: storage 4", Storage(12), 0, {Storage(4)}, EStep::kUp, Storage(4)},
        {"down from the father: storage 7",
         CMutaBoxSpec::kFather,
         0,
         {Storage(7)},
         EStep::kDown,
         Storage(7)},
        {"down from storage 2 over empty rows: variation 2",
         Storage(2),
         0,
         {},
         EStep::kDown,
         Variation(2)},
        {"no marker, next from variation 7: variation 0", none, 7, {}, EStep::kNext, Variation(0)},
        {"no marker, next from variation 3: variation 4", none, 3, {}, EStep::kNext, Variation(4)},
        {"no marker, previous from variation 0: variation 7",
         none,
         0,
         {},
         EStep::kPrev,
         Variation(7)},
        {"no marker, up from variation 2: storage 18",
         none,
         2,
         {Storage(18)},
         EStep::kUp,
         Storage(18)},
        {"no marker, down from variation 1: child 0",
         none,
         1,
         {Population(0)},
         EStep::kDown,
         Population(0)},
        {"no marker, up from variation 8: nothing",
         none,
         8,
         {Storage(16)},
         EStep::kUp,
         Variation(8)},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        Reset();
        for (CMutaBoxSpec const& box : c.fFilled)
            Fill(box, 1);
        if (c.fStart.IsValid())
        {
            // A different number from the 1 used for the other slots gives the start other values,
            // so the patch check below can tell the landing from a start that is still auditioned.
            Fill(c.fStart, 2);
            Data().GetFocusIndividMolecules(c.fStart);
            // Fatal on purpose of the table: without the marker on the start, the step would be
            // tried from the wrong place. A failure here also ends the remaining cases.
            ASSERT_EQ(Data().GetFocus(), c.fStart);
        }
        else
            fPatch->InternalSetFocusedParamSetting(c.fVariation);
        Step(Data(), c.fStep);
        if (c.fLanding.fType == kMutaBoxVariations)
        {
            EXPECT_EQ(fPatch->GetFocusedParamSetting(), c.fLanding.fIndex);
            EXPECT_FALSE(Data().GetFocus().IsValid());
        }
        else
        {
            EXPECT_EQ(BoxName(Data().GetFocus()), BoxName(c.fLanding));
            // Variation 9 holds the auditioned individual, so it must stay focused after moving
            // from one individual to another.
            EXPECT_EQ(fPatch->GetFocusedParamSetting(), 9);
            // Individuals keep fractions, the patch whole numbers: 1.25 in the slot is 1 on the
            // patch, hence the flooring before comparing.
            EXPECT_EQ(PatchValues(9), Floored(Values(c.fLanding)));
        }
    }
}

} // namespace
