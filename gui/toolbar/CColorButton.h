#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "portable/Panel/parts/CFrameButtonGUI.h"

#include <memory>

class CDropDownMenu;
class CPaletteView;

// The module colour button of the main toolbar, 35 x 16 pixels: a field of
// the colour new modules get (the catalogue's current colour) beside an
// arrow strip. A click on the field recolours the top patch's selected
// modules with that colour as one undoable edit; a click on the right-most
// kArrowWidth pixels drops the palette down under the button (made at the
// first drop-down, then kept hidden). The button shows the current colour
// from the next setup pass on; it owns the drop-down and its palette. Main
// thread only.
class CColorButton : public NSVostrane::CControlView
{
public:
    static constexpr NSVostrane::s16 kWidth = 35;
    static constexpr NSVostrane::s16 kHeight = 16;
    // Clicks at x > right - kArrowWidth drop the palette down.
    static constexpr NSVostrane::s16 kArrowWidth = 8;
    static constexpr NSVostrane::u32 kArrowBitmap = 828;

    // Made at the parent's top-left corner; the owner moves it. No tooltip.
    explicit CColorButton(NSVostrane::CGroupView* parent);
    // Deletes the palette, then the drop-down window.
    ~CColorButton() override;

    void Click(NSVostrane::CClickSpec const& spec) override;
    void Draw() override;
    void SetupState() override;

    NSFile_V11::EModuleColor GetShownColor() const { return fShownColor; }
    // Both none before the first drop-down.
    CDropDownMenu* GetDropDown() const { return fDropDown.get(); }
    CPaletteView* GetPalette() const { return fPalette.get(); }

private:
    void DropDown();

    std::unique_ptr<CDropDownMenu> fDropDown;
    std::unique_ptr<CPaletteView> fPalette;
    NSFile_V11::EModuleColor fShownColor{};
    NSVostrane::TBitmapID fArrowBitmap{kArrowBitmap, 1};
    CFrameButtonGUI fGUI;
};
