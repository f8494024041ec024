/*
 * Clicks the buttons of a patch window's toolbar with a scripted mouse and checks what reaches the
 * cable renderers of the voice and FX areas. Each test begins with a fixture patch open in its
 * window. A click travels as a scripted press and release through the pump loop, and its effect is
 * then read back from the renderers and, for colours, from the patch header.
 */
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace NSPatchToolbarWindowTest
{
namespace
{

using namespace NSVostrane;
using NSTestSupport::CPatchWindowHost;

// The band in its patch window: what it asks of the window through the
// patch.
class PatchToolbarWindowTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<CPatchWindowHost>();
        fPatch = &fHost->LoadFixturePatch();
        fWindow = &fHost->OpenAtClient(*fPatch, CGlobalRect(20, 60, 920, 660));
        Pump(2);
        ASSERT_NE(fWindow->GetToolbar(), nullptr);
    }

    void TearDown() override
    {
        // The host goes while the editor still runs, the reverse of the order in SetUp.
        fHost.reset();
        StopEditor();
    }

    // Aims at the middle of the view's rectangle, so a button reaching from 10 to 30 is hit at 20.
    // Both events are queued before the loop runs, and one more pass follows once the script is
    // empty.
    void ClickOn(CView const& view)
    {
        const CLocalRect r = view.GetRect();
        const s16 x = static_cast<s16>((r.fLeft + r.fRight) / 2);
        const s16 y = static_cast<s16>((r.fTop + r.fBottom) / 2);
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, true, x, y));
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, false, x, y));
        while (fSystem->HasScriptedInput())
            Pump();
        Pump();
    }

    // A multiset leaves open which area draws first, yet still counts two equal seeds as two.
    std::multiset<unsigned> Seeds() const
    {
        return {CPatchWindowHost::Voice(*fWindow).GetRenderer().GetShakeSeed(),
                CPatchWindowHost::Fx(*fWindow).GetRenderer().GetShakeSeed()};
    }

    std::unique_ptr<CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
};

TEST_F(PatchToolbarWindowTest, TheShakeButtonShakesTheCurvedCablesOfBothAreas)
{
    fPatch->SetCableStyle(CCableRenderer::kSnake3DStyle);
    // The two seeds the next two shakes draw.
    std::srand(11);
    const unsigned first = static_cast<unsigned char>(std::rand());
    const unsigned second = static_cast<unsigned char>(std::rand());
    // Seeding again rewinds the sequence, so the click draws the numbers just predicted. Another
    // call to rand in between would shift them.
    std::srand(11);
    ClickOn(fWindow->GetToolbar()->GetShakeButton());
    EXPECT_EQ(Seeds(), (std::multiset<unsigned>{first, second}));

    // Straight cables have nothing to shake.
    fPatch->SetCableStyle(CCableRenderer::kStraight3DStyle);
    const std::multiset<unsigned> before = Seeds();
    ClickOn(fWindow->GetToolbar()->GetShakeButton());
    EXPECT_EQ(Seeds(), before);
}

TEST_F(PatchToolbarWindowTest, TheColourButtonsHideTheWindowsCablesOfTheirColour)
{
    CCableRenderer const& voice = CPatchWindowHost::Voice(*fWindow).GetRenderer();
    // Without this the later check for a hidden colour could pass with no click at all.
    ASSERT_TRUE(voice.IsColorVisible(NSFile_V11::kCableColor0));
    ClickOn(fWindow->GetToolbar()->GetColorButton(0));
    EXPECT_FALSE(fPatch->GetRequestedPatchHeader().IsCabelColorVisible(0));
    EXPECT_FALSE(voice.IsColorVisible(NSFile_V11::kCableColor0));
    EXPECT_FALSE(
        CPatchWindowHost::Fx(*fWindow).GetRenderer().IsColorVisible(NSFile_V11::kCableColor0));
    EXPECT_TRUE(voice.IsColorVisible(NSFile_V11::kCableColor1));
}

} // namespace
} // namespace NSPatchToolbarWindowTest
