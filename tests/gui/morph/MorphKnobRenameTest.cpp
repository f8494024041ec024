// Renaming a morph group from its knob on the strip: the name dialog opens
// over the knob's window at the knob's left edge (groups 0 to 3) or ending at
// its right edge (groups 4 to 7), and a confirmed new name becomes the morph
// module's name for the group through one custom-data change of the patch,
// which undo and redo take back and bring again.

#include "gui/morph/CMorphContainer.h"
#include "gui/morph/CPnlMorphName.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CNameDialogAnswerer.h"
#include "tests/support/CPanelWindowFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace
{

using NSVostrane::u8;

// The strip of a top patch.
class CStripOfPatch : public CMorphContainer
{
public:
    using CMorphContainer::CMorphContainer;
    CPatch* GetPatch() const override { return fPatch; }
    CPatch* fPatch = nullptr;
};

class MorphKnobRenameTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    static constexpr int kLeft = 10, kTop = 20;
    static constexpr u8 kMorphModule = 1;

    void SetUp() override
    {
        OpenWindow(340, 100);
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        auto strip = std::make_unique<CStripOfPatch>(fBackdrop.get(), fBuilder);
        const NSVostrane::CLocalRect r(kLeft, kTop, kLeft + CMorphContainer::kWidth,
                                       kTop + CMorphContainer::kHeight);
        strip->Position(&r);
        strip->fPatch = fPatch.get();
        fStrip = std::move(strip);
        Update();
    }
    void TearDown() override
    {
        fApp->fOnIdle = nullptr;
        fStrip.reset();
        fPatch.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CloseWindow();
    }

    CModule& Morph() const
    {
        return *fPatch->GetPatchData(NSFile_V7::kPatchSettings).GetModule(kMorphModule);
    }

    const CBModuleToolbar fBuilder{*ModuleCatalogue::FindModuleInfo(6), "Morph"};
    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CStripOfPatch> fStrip;
};

TEST_F(MorphKnobRenameTest, TheDialogOpensBesideTheKnobAndAConfirmedNameRenamesTheGroup)
{
    struct SCase
    {
        u8 group;
        std::optional<std::string> answer; // "=" types the name as it is
        bool renamed;
        bool rightAligned;
    } const cases[] = {
        {0, "Bright", true, false}, {3, "Breath", true, false},     {4, "Swell", true, true},
        {7, "Wah", true, true},     {5, std::nullopt, false, true}, {2, "=", false, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(int(c.group));
        CPnlMorphKnob& knob = *fStrip->GetKnob(c.group);
        ASSERT_TRUE(knob.CanChangeName());
        std::string before;
        Morph().GetParamName(c.group, before);
        std::optional<std::string> answer = c.answer;
        if (answer == "=")
            answer = before;
        NSTestSupport::CNameDialogAnswerer answerer(*fApp, {answer});
        knob.DoChangeName(NSVostrane::CLocalPoint(0, 0));

        ASSERT_EQ(answerer.fAsked.size(), 1u);
        EXPECT_EQ(answerer.fAsked[0].fTitle, "Param name");
        EXPECT_EQ(answerer.fAsked[0].fName, before);
        const NSVostrane::CLocalRect r = knob.GetRect();
        TPixel corner;
        fWindow->MacLocalToGlobal(r.fLeft, r.fTop, &corner.x, &corner.y);
        if (c.rightAligned)
            corner.x = static_cast<NSVostrane::s16>(corner.x + r.GetWidth() - 150);
        EXPECT_EQ(answerer.fAsked[0].fAt, corner);

        std::string now;
        Morph().GetParamName(c.group, now);
        EXPECT_EQ(now, c.renamed ? *c.answer : before);
        EXPECT_EQ(fPatch->AnyUndo(), c.renamed);
        if (!c.renamed)
            continue;
        // Undo brings the old name back to the group, redo the new one; one
        // step each way, and the strip shows each.
        struct SStep
        {
            const char* what;
            bool undo;
            std::string const& name;
        } const steps[] = {
            {"undo", true, before},
            {"redo", false, *c.answer},
            {"undo again", true, before},
        };
        for (SStep const& step : steps)
        {
            SCOPED_TRACE(step.what);
            if (step.undo)
                fPatch->Undo();
            else
                fPatch->Redo();
            Morph().GetParamName(c.group, now);
            EXPECT_EQ(now, step.name);
            fStrip->UpdateGraphics();
            EXPECT_EQ(fStrip->GetName(c.group)->GetCurrentName(), step.name);
        }
        EXPECT_FALSE(fPatch->AnyUndo());
    }
}

} // namespace
