// The patch-settings panels on a canvas of a real patch: a click or double
// click on the panel outside its items neither selects nor hints; the common
// panels answer for the top patch, of which there is none. The patch's
// settings are made through the module catalogue, published here.

#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CPanelWindowFixture.h"
#include "tests/support/CTestModuleBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using NSVostrane::u8;

class SettingsPanelClicksTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    void SetUp() override
    {
        OpenWindow(320, 240);
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
    }
    void TearDown() override
    {
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CloseWindow();
    }

    // Clicks once, then twice, at a point of the panel that no item covers,
    // with the panel on a canvas of the patch; the hints the canvas then
    // shows or holds pending.
    std::size_t ClickEmptyPlace(CPanel& panel, CPatch& patch)
    {
        auto canvas = std::make_unique<CPatchBackground>(&patch, NSFile_V7::kPatchSettings, 0, 0,
                                                         fBackdrop.get(), NSVostrane::CRGBColor());
        const NSVostrane::CLocalRect all(0, 0, 320, 240);
        canvas->Position(&all);
        canvas->PrfAddModule(&panel);
        const NSVostrane::CLocalRect place(
            0, 0, CPanel::kWidthQuant,
            static_cast<NSVostrane::s16>(panel.GetHeight() * CPanel::kHeightQuant));
        panel.Position(&place);
        panel.Click(ClickAt(200, 100));
        panel.Release();
        panel.Click(ClickAt(200, 100, true));
        CHintViewList const& hints = canvas->GetHintList();
        const std::size_t shown = hints.CountHints() + (hints.GetDelayedHint() != nullptr ? 1 : 0);
        canvas.reset();
        return shown;
    }

    std::unique_ptr<CModuleFactory> fFactory;
};

TEST_F(SettingsPanelClicksTest, AClickOnAPlaceWithoutItemsNeitherSelectsNorHints)
{
    CPatch patch(false, nullptr);
    // A plain panel selects itself and shows its name hint.
    const NSTestSupport::CTestModuleBuilder plain;
    std::unique_ptr<CPanel> control = plain.BuildNewPanel();
    EXPECT_EQ(ClickEmptyPlace(*control, patch), 1u);
    EXPECT_TRUE(control->IsSelected());
    EXPECT_FALSE(patch.IsSelectionEmpty());
    patch.ClearSelection();
    const NSFile_V7::CParamSpec focus = patch.GetParamFocus();

    for (auto [type, name] : {std::pair<u8, char const*>{95, "Gain"},
                              {135, "Glide"},
                              {137, "Bend"},
                              {138, "Vibrato"},
                              {136, "Arpeggiator"},
                              {153, "Misc"}})
    {
        SCOPED_TRACE(name);
        const CBModuleToolbar builder(*ModuleCatalogue::FindModuleInfo(type), name);
        std::unique_ptr<CPanel> panel = builder.BuildNewPanel();
        EXPECT_EQ(ClickEmptyPlace(*panel, patch), 0u);
        EXPECT_TRUE(patch.IsSelectionEmpty());
        EXPECT_EQ(patch.GetParamFocus(), focus);
        EXPECT_FALSE(panel->IsSelected());
    }
}

TEST_F(SettingsPanelClicksTest, ACommonPanelHasNeitherPatchNorModuleWithoutATopPatch)
{
    CPatch patch(false, nullptr);
    for (auto [type, name] : {std::pair<u8, char const*>{135, "Glide"},
                              {137, "Bend"},
                              {138, "Vibrato"},
                              {136, "Arpeggiator"},
                              {153, "Misc"}})
    {
        SCOPED_TRACE(name);
        const CBModuleToolbar builder(*ModuleCatalogue::FindModuleInfo(type), name);
        // Even the panel of a module on a canvas of a patch answers for the
        // top patch.
        std::unique_ptr<CModule> module = builder.BuildNewModule();
        CPanel* panel = module->GetPanel();
        CPatchBackground canvas(&patch, NSFile_V7::kPatchSettings, 0, 0, fBackdrop.get(),
                                NSVostrane::CRGBColor());
        canvas.PrfAddModule(panel);
        EXPECT_EQ(panel->GetPatch(), nullptr);
        EXPECT_EQ(panel->GetModule(), nullptr);
        // Its controls show the type's defaults, whatever the module holds.
        module->SetCommonParamValue(1, 100);
        SModuleInfo const* info = ModuleCatalogue::FindModuleInfo(type);
        for (u8 p = 0; p < info->paramCount; ++p)
            EXPECT_EQ(panel->GetControlContainer().CtrlGetParamValue(panel->GetControl(p)),
                      info->defaults[p])
                << int(p);
    }
}

} // namespace
