// The common patch-settings panels with a real top patch: two real patches
// in their windows on the headless desktop, the second opened last and so on
// top. A panel made without a module, and the panel of the other patch's
// settings module, both answer for the top patch: its settings module at the
// panel's place, its values shown and its values edited.

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using NSVostrane::u8;

struct SCommonCase
{
    u8 fType;
    const char* fName;
    u8 fIndex; // the settings module's place in the patch-settings area
};

constexpr SCommonCase kCommonPanels[] = {{135, "Glide", 3},
                                         {137, "Bend", 4},
                                         {138, "Vibrato", 5},
                                         {136, "Arpeggiator", 6},
                                         {153, "Misc", 7}};

class CommonPanelTopPatchTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        fOther = &fHost->NewPatch();
        fTop = &fHost->NewPatch();
        fHost->OpenAtClient(*fOther, NSVostrane::CGlobalRect(530, 60, 1010, 660));
        fHost->OpenAtClient(*fTop, NSVostrane::CGlobalRect(10, 60, 490, 660));
        for (int i = 0; i < 3; ++i)
        {
            fClock.AdvanceTicks(4);
            Pump();
        }
        ASSERT_EQ(CPatchManager::gManager->GetTopPatch(), fTop);
    }
    void TearDown() override
    {
        fHost.reset();
        StopEditor();
    }

    static CModule* Settings(CPatch const& patch, u8 index)
    {
        return patch.GetPatchData(NSFile_V7::kPatchSettings).GetModule(index);
    }

    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    CPatch* fOther = nullptr;
    CPatch* fTop = nullptr;
};

TEST_F(CommonPanelTopPatchTest, APanelWithOrWithoutAModuleShowsAndEditsTheTopPatchsSettings)
{
    for (SCommonCase const& c : kCommonPanels)
    {
        SCOPED_TRACE(c.fName);
        CModule* top = Settings(*fTop, c.fIndex);
        CModule* other = Settings(*fOther, c.fIndex);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_EQ(top->GetType(), c.fType);
        const CBModuleToolbar builder(*ModuleCatalogue::FindModuleInfo(c.fType), c.fName);
        std::unique_ptr<CPanel> floating = builder.BuildNewPanel();
        ASSERT_NE(other->GetPanel(), nullptr);

        for (CPanel* panel : {floating.get(), other->GetPanel()})
        {
            EXPECT_EQ(panel->GetPatch(), fTop);
            EXPECT_EQ(panel->GetModule(), top);
            // Parameter 1 is a knob or a two-way choice in every panel.
            top->SetCommonParamValue(1, 1);
            other->SetCommonParamValue(1, 0);
            EXPECT_EQ(panel->GetControlContainer().CtrlGetParamValue(panel->GetControl(1)), 1);
            other->SetCommonParamValue(1, 1);
            panel->GetControlContainer().CtrlRequestParamChange(panel->GetControl(1), 0);
            EXPECT_EQ(top->GetParamValue(1, fTop->GetFocusedParamSetting()), 0);
            EXPECT_EQ(other->GetParamValue(1, fOther->GetFocusedParamSetting()), 1)
                << "the other patch is left alone";
        }
    }
}

TEST_F(CommonPanelTopPatchTest, WithoutATopPatchThePanelsHaveNone)
{
    // A patch without its window is no top patch.
    NSVostrane::CABCWindow::CloseAll();
    ASSERT_EQ(CPatchManager::gManager->GetTopPatch(), nullptr);
    for (SCommonCase const& c : kCommonPanels)
    {
        SCOPED_TRACE(c.fName);
        const CBModuleToolbar builder(*ModuleCatalogue::FindModuleInfo(c.fType), c.fName);
        std::unique_ptr<CPanel> panel = builder.BuildNewPanel();
        EXPECT_EQ(panel->GetPatch(), nullptr);
        EXPECT_EQ(panel->GetModule(), nullptr);
    }
}

} // namespace
