// The morph strip on the running editor's toolbar: the group a click picks
// becomes every patch's focused morph group, the patch toolbar of the top
// patch reaches the strip for the morph module, a knob's click and release
// show and take away hints, and a knob turn files one undo step.

#include "tests/gui/toolbar/TBWindowFixture.h"

#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/hints/CHintViewList.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

namespace NSTBWindowTest
{
namespace
{

constexpr unsigned char kMorphModule = 1;

class ToolbarMorphStripTest : public TBWindowFixture
{
protected:
    CMorphContainer& Strip() const { return *Toolbar().GetMorphStrip(); }

    // A new local patch in front.
    CPatch& NewPatch()
    {
        ClickOn(*Toolbar().GetPatchButton(0));
        CPatch* patch = CPatchManager::gManager->GetTopPatch();
        EXPECT_NE(patch, nullptr);
        Refresh();
        return *patch;
    }
    // A click on the strip at (x, y) from its top-left corner.
    void ClickStrip(int x, int y)
    {
        const NSVostrane::CLocalRect r = Strip().GetRect();
        ClickAt(static_cast<s16>(r.fLeft + x), static_cast<s16>(r.fTop + y));
        Refresh();
    }
};

TEST_F(ToolbarMorphStripTest, AClickedGroupBecomesTheFocusedMorphGroupOfThePatches)
{
    CPatch& patch = NewPatch();
    EXPECT_EQ(Strip().GetRect().fLeft, 710);
    EXPECT_EQ(Strip().GetRect().fTop, 41);
    EXPECT_EQ(patch.GetFocusedMorphGroup().fValue, 0) << "group 1 at first";
    struct SCase
    {
        int x;
        u8 group;
    };
    // Columns of 39 pixels: 273 is group 7's first, 272 group 6's last.
    const SCase cases[] = {{273, 7}, {272, 6}, {5, 0}, {39 * 3 + 20, 3}};
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.x);
        ClickStrip(t.x, 2);
        EXPECT_EQ(Toolbar().GetFocusedMorphGroup().fValue, t.group);
        EXPECT_EQ(patch.GetFocusedMorphGroup().fValue, t.group);
        EXPECT_EQ(Strip().GetActiveGroup(), t.group);
    }
}

TEST_F(ToolbarMorphStripTest, ThePatchToolbarOfTheTopPatchReachesTheStrip)
{
    CPatch& first = NewPatch();
    CPatchToolbar* band = first.GetPatchView()->GetToolbar();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetPanel(kMorphModule), &Strip());
    // A hint of the morph module lands on the strip, and goes with the
    // band's.
    band->UpdateParamHint(kMorphModule, 2);
    EXPECT_NE(Strip().GetHintList().GetHint(
                  NSFile_V7::CParamSpec(NSFile_V7::kPatchSettings, kMorphModule, 2)),
              nullptr);
    band->BringDownHintViews();
    EXPECT_EQ(Strip().GetHintList().CountHints(), 0u);

    // Another patch in front: the first one's band no longer reaches it.
    NewPatch();
    EXPECT_EQ(band->GetPanel(kMorphModule), nullptr);
    band->UpdateParamHint(kMorphModule, 2);
    EXPECT_EQ(Strip().GetHintList().CountHints(), 0u);
}

TEST_F(ToolbarMorphStripTest, AKnobTurnShowsItsHintUntilReleaseAndFilesOneUndoStep)
{
    CPatch& patch = NewPatch();
    constexpr u8 kGroup = 4;
    CPnlMorphKnob* knob = Strip().GetKnob(kGroup);
    CControlContainerInterface& container = Strip().GetControlContainer();
    CModule const* morph = patch.GetPatchData(NSFile_V7::kPatchSettings).GetModule(kMorphModule);
    ASSERT_NE(morph, nullptr);
    const u8 variation = patch.GetFocusedParamSetting();
    const u8 start = morph->GetParamValue(kGroup, variation);
    ASSERT_FALSE(patch.AnyUndo());

    container.CtrlClick(knob);
    EXPECT_NE(Strip().GetHintList().GetHint(
                  NSFile_V7::CParamSpec(NSFile_V7::kPatchSettings, kMorphModule, kGroup)),
              nullptr);
    const u8 turned = static_cast<u8>(start < 64 ? start + 20 : start - 20);
    container.CtrlRequestParamChange(knob, turned);
    container.CtrlRequestParamChange(knob, static_cast<u8>(turned + 1));
    container.CtrlRelease(knob);
    Refresh();

    // The release took every hint away and filed the turn as one step.
    EXPECT_EQ(Strip().GetHintList().CountHints(), 0u);
    EXPECT_EQ(morph->GetParamValue(kGroup, variation), turned + 1);
    ASSERT_TRUE(patch.AnyUndo());
    patch.Undo();
    Refresh();
    EXPECT_EQ(morph->GetParamValue(kGroup, variation), start);
    EXPECT_FALSE(patch.AnyUndo());
}

} // namespace
} // namespace NSTBWindowTest
