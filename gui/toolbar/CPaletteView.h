#pragma once

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "gui/widgets/CColoredCheckButton.h"
#include "messages/NSFile_V11/EModuleColor.h"

#include <array>
#include <cstddef>
#include <memory>

// The palette of the module colour button's drop-down, 112 x 130 pixels on
// white in a black frame: the plain module colour across the top, then the
// other 24 module colours in six rows of four. While shown it holds the
// mouse capture, so every click comes to it: a click on a colour makes it
// the colour of the modules made next (the catalogue's current colour) and
// recolours the top patch's selection; any click, inside or outside, then
// closes the drop-down. The colour button owns it. Main thread only.
class CPaletteView : public NSVostrane::CSolidColorGroupView
{
public:
    static constexpr NSVostrane::s16 kWidth = 112;
    static constexpr NSVostrane::s16 kHeight = 130;
    static constexpr std::size_t kColorCount = 25;

    // One colour of the palette: a coloured button without caption that
    // stands for a module colour id.
    class CColoredMenuButton : public CColoredCheckButton
    {
    public:
        CColoredMenuButton(NSVostrane::CGroupView* parent, NSFile_V11::EModuleColor colour);
        NSFile_V11::EModuleColor GetColorID() const { return fColorID; }

    private:
        NSFile_V11::EModuleColor fColorID;
    };

    // The palette order of the module colour ids.
    static constexpr std::array<int, kColorCount> kOrder = {
        0, 6, 13, 14, 1, 9, 11, 15, 4, 10, 8, 16, 2, 17, 7, 18, 19, 5, 20, 12, 3, 21, 22, 23, 24};

    explicit CPaletteView(NSVostrane::CGroupView* parent);
    ~CPaletteView() override;

    // Hides the window that holds the palette.
    void Hide();

    void Click(NSVostrane::CClickSpec const& spec) override;
    void CaptureLost() override;
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

    CColoredMenuButton const& GetButton(std::size_t position) const { return *fButtons[position]; }

private:
    std::array<std::unique_ptr<CColoredMenuButton>, kColorCount> fButtons;
};
