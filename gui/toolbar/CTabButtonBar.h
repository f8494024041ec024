#pragma once

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/views/CToolbarView.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace NSVostrane
{
class CABCBitmap;
class CBitmap32;
class CToolbarSpaceView;
} // namespace NSVostrane

class CTabButton;
class CTabScrollView;

// One page of the module tabs: a row of module buttons and 5-pixel spacings,
// 400 x 22 pixels, each item one pixel after the one before and centred
// vertically. One button holds the bar's keyboard focus (the first at the
// start); "<" or "," and ">" or "." move it round the row, Return or keypad
// Enter inserts its module. The module icon sheet ("VMTB" 264) is read
// while the bar draws and let go after. The bar owns its buttons and
// spacings. Main thread only.
class CTabButtonBar : public NSVostrane::CToolbarView
{
public:
    static constexpr NSVostrane::s16 kWidth = 400;
    static constexpr NSVostrane::s16 kHeight = 22;
    static constexpr NSVostrane::s16 kSpacingWidth = 5;
    static constexpr NSVostrane::s16 kIconSheetId = 264;
    static constexpr NSVostrane::s16 kIconGrid = 23;
    static constexpr int kIconsPerRow = 10;

    explicit CTabButtonBar(CTabScrollView* owner);
    ~CTabButtonBar() override;

    CTabButton& CreateButton(NSVostrane::u8 id, std::string const& caption);
    void CreateSpacing();
    // Passes the pressed button on to the scroll view.
    void ButtonClicked(CTabButton* button);
    void SetFocusedButton(CTabButton const* button);
    bool IsButtonFocused(CTabButton const* button) const;
    // Reads and unpacks the icon sheet unless one is held. A sheet that
    // cannot be read or unpacked leaves none held and passes the failure on.
    void LoadModuleIcons();
    // The type's 22 x 22 icon of the held sheet at (x, y) of the bitmap; no
    // sheet, or a type whose cell lies outside it, draws nothing.
    void DrawModuleIcon(NSVostrane::CABCBitmap* bitmap, NSVostrane::s16 x, NSVostrane::s16 y,
                        NSVostrane::u8 type) const;
    bool RouteKeySpec(NSVostrane::CKeySpec const* key);

    void Draw() override;
    void PositionSubViews() override;

    std::size_t CountButtons() const { return fButtons.size(); }
    CTabButton* GetButton(std::size_t index) const
    {
        return index < fButtons.size() ? fButtons[index].get() : nullptr;
    }
    std::size_t GetFocusedIndex() const { return fFocusedButton; }
    bool HoldsModuleIcons() const { return fIcons != nullptr; }

private:
    void InvalidateButton(std::size_t index) const;

    std::unique_ptr<NSVostrane::CBitmap32> fIcons;
    CTabScrollView* fOwner;
    std::size_t fFocusedButton = 0;
    std::vector<std::unique_ptr<CTabButton>> fButtons;
    std::vector<std::unique_ptr<NSVostrane::CToolbarSpaceView>> fSpacings;
};
