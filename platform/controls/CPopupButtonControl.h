#pragma once

#include "platform/controls/CControl.h"

namespace NSPlatform
{

class CNativeMenu;

// The older pop-up button definition; its variants are 1008 to 1023 as the
// newer's are 400 to 415.
constexpr std::int16_t kPopupMenuCDEFProc = 1008;
// The pop-up button's menu id (two bytes, a native std::int16_t).
constexpr FourCharCode kControlPopupButtonMenuIDTag = MakeFourCharCode("mnid");

// A pop-up button (definitions 400 and 1008 with their variants 0 to 15): an
// optional title on the left, then a framed box showing the chosen item's
// text and a double arrow. A click anywhere on it (part kControlMenuPart)
// pops its menu up over the box, the chosen item under the mouse and marked,
// and tracks it; choosing an item of the menu sets the value to its number
// and reports kControlMenuPart, anything else reports 0 and leaves the value.
//
// At creation, as the framework writes it: the SControlSpec's value is the title's
// width (0 or less: as wide as the title's text), its minimum the menu's id.
// Then the minimum is 1, the maximum the menu's item count and the value 1
// (0 for an empty menu). The menu is looked up by id in `CMenuRegistry`
// whenever it is drawn or tracked; an id that names no menu shows an empty
// box and ignores clicks. Its id can also be read and changed through the
// data tag kControlPopupButtonMenuIDTag (two bytes, a native std::int16_t).
class CPopupButtonControl : public CControl
{
public:
    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);
    // The definition ids this kind answers: 400 to 415 and 1008 to 1023.
    static bool IsPopupButtonProc(std::int16_t procID);

    CPopupButtonControl(CControlList& owner, const SControlSpec& spec);

    std::int16_t MenuId() const { return fMenuId; }
    // The menu, or null when its id names none.
    CNativeMenu* Menu() const;
    // The box the menu pops up over (window-local).
    SPixelRect BoxRect() const;

protected:
    void DrawControl(CPort& port) override;
    ControlPart PartAt(SPoint local) const override;
    ControlPart TrackClick(SPoint local, const Action& action) override;
    EControlStatus GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                               std::size_t& size) const override;
    EControlStatus SetKindData(FourCharCode tag, std::span<const std::uint8_t> data) override;

private:
    int TitleWidth() const;

    std::int16_t fMenuId;
    int fTitleWidth; // as given at creation; 0 or less: the text's width
};

} // namespace NSPlatform
