#pragma once

// Panels of the real patch for the composite custom controls: a module of a
// catalogue record's type whose panel carries only the items a test makes,
// a control from the custom-object factory with the dependencies a layout
// would give, the values of the focused variation, presses passed on by the
// control as the panel passes a click on, and the depth of the history.

#include "tests/portable/Panel/panel/PanelFixture.h"

#include "portable/Panel/builders/CCustomObjectFactory.h"
#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlCustom.h"

#include <memory>
#include <vector>

namespace NSPanelTest
{

inline constexpr u8 kId = 3;

inline std::vector<u8> Range(u8 from, u8 count)
{
    std::vector<u8> params(count);
    for (u8 i = 0; i < count; ++i)
        params[i] = static_cast<u8>(from + i);
    return params;
}

class CustomControlFixture : public PanelFixture
{
protected:
    void TearDown() override
    {
        fControls.clear();
        PanelFixture::TearDown();
    }

    // A module of the record's type on the canvas at (10, 10), its panel
    // 11 units high with no items of its own; the patch is bound to the synth.
    void MakePanel(SModuleInfo const& info)
    {
        fBuilder = std::make_unique<CPanelBuilder>(info, 11);
        fModule = AddModule(*fBuilder, kId, 10, 10);
        fPanel = fModule->GetPanel();
        Connect();
    }

    // The factory's control of the id at (x, y), with parameter dependencies.
    template <class TControl> TControl& MakeControl(int id, int x, int y, std::vector<u8> params)
    {
        CPnlCustom& made = Keep(CCustomObjectFactory::CreateCustom(id, fPanel, x, y, 0), params);
        auto* control = dynamic_cast<TControl*>(&made);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }

    // The control, kept until the tear-down (the panel lists it until it
    // goes), with parameter dependencies.
    CPnlCustom& Keep(std::unique_ptr<CPnlCustom> control, std::vector<u8> const& params)
    {
        for (u8 p : params)
            control->AddDependency(CDependencyItem(CDependencyItem::kParameter, p));
        fControls.push_back(std::move(control));
        return *fControls.back();
    }

    u8 Value(u8 param) const
    {
        return fModule->GetParamValue(param, fPatch->GetFocusedParamSetting());
    }
    std::vector<u8> Values(std::vector<u8> const& params) const
    {
        std::vector<u8> values;
        for (u8 p : params)
            values.push_back(Value(p));
        return values;
    }
    void SetValue(u8 param, u8 value)
    {
        fModule->SetParamValue(param, fPatch->GetFocusedParamSetting(), value);
    }

    // A press and release on the widget, passed on by the control as the
    // panel passes a click on.
    void Press(CPnlCustom& control, CView const& widget, s16 dy = 0)
    {
        const CLocalRect r = widget.GetRect();
        const auto x = static_cast<short>(r.fLeft + r.GetWidth() / 2);
        const auto y = static_cast<short>(r.fTop + (dy != 0 ? dy : r.GetHeight() / 2));
        ASSERT_TRUE(control.OnClick(x, y));
        ASSERT_NE(CView::GetMouseCaptureOwner(), nullptr);
        CView::GetMouseCaptureOwner()->Release();
    }

    // The steps of the history; the history is left as it was.
    std::size_t UndoSteps()
    {
        std::size_t steps = 0;
        for (; fPatch->AnyUndo(); ++steps)
            fPatch->Undo();
        for (std::size_t i = 0; i < steps; ++i)
            fPatch->Redo();
        return steps;
    }

    std::unique_ptr<CPanelBuilder> fBuilder;
    CModule* fModule = nullptr;
    CPanel* fPanel = nullptr;
    std::vector<std::unique_ptr<CPnlCustom>> fControls;
};

} // namespace NSPanelTest
