// The patch's record of where the user works, on its own: the focused area
// takes only the two module areas, and a held-back parameter focus counts only
// while it differs from the focus.
#include "portable/Patch/document/CPatchFocusState.h"

#include <gtest/gtest.h>

namespace
{

using NSFile_V7::CParamSpec;
using NSFile_V7::EContext;

TEST(CPatchFocusStateTest, TheFocusedAreaIsAlwaysOneOfTheTwoModuleAreas)
{
    struct SCase
    {
        EContext fBefore;
        EContext fAsked;
        EContext fAfter;
    };
    const SCase cases[] = {
        {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea, NSFile_V7::kFXArea},
        {NSFile_V7::kFXArea, NSFile_V7::kVoiceArea, NSFile_V7::kVoiceArea},
        {NSFile_V7::kVoiceArea, NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea},
        {NSFile_V7::kFXArea, NSFile_V7::kPatchSettings, NSFile_V7::kFXArea},
        {NSFile_V7::kFXArea, static_cast<EContext>(7), NSFile_V7::kFXArea},
    };
    EXPECT_EQ(CPatchFocusState().GetContextFocus(), NSFile_V7::kVoiceArea);
    for (SCase const& c : cases)
    {
        CPatchFocusState state;
        state.SetContextFocus(c.fBefore);
        state.SetContextFocus(c.fAsked);
        EXPECT_EQ(state.GetContextFocus(), c.fAfter) << int(c.fBefore) << " then " << int(c.fAsked);
    }
}

TEST(CPatchFocusStateTest, AHeldBackFocusCountsOnlyWhileItDiffersFromTheFocus)
{
    CPatchFocusState state;
    EXPECT_EQ(state.GetParamFocus(), CParamSpec::kDefaultFocus);
    EXPECT_TRUE(state.HasFocusedParam());
    EXPECT_FALSE(state.GetHeldBackChange().has_value());

    const CParamSpec wanted(NSFile_V7::kVoiceArea, 3, 2);
    state.HoldBack(wanted);
    ASSERT_TRUE(state.GetHeldBackChange().has_value());
    EXPECT_EQ(*state.GetHeldBackChange(), wanted);

    // The focus got there another way: nothing is left to send.
    state.SetParamFocus(wanted);
    EXPECT_FALSE(state.GetHeldBackChange().has_value());
    EXPECT_TRUE(state.IsOnModule(NSFile_V7::kVoiceArea, 3));
    EXPECT_FALSE(state.IsOnModule(NSFile_V7::kFXArea, 3));

    state.SetParamFocus(CParamSpec(NSFile_V7::kVoiceArea, 0, 0));
    EXPECT_FALSE(state.HasFocusedParam());
    EXPECT_TRUE(state.GetHeldBackChange().has_value()) << "held back until dropped";
    state.DropHeldBack();
    EXPECT_FALSE(state.GetHeldBackChange().has_value());
}

} // namespace
