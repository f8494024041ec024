#pragma once

#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/controls/CControlView.h"

#include <memory>
#include <optional>
#include <string>

class CTabButtonBar;
class CToolFloater;

// One module button of the module tabs, 24 x 24 pixels: the module type's
// icon in a frame that shows the button pressed, under the mouse or holding
// its bar's keyboard focus. A press reports the button to its bar, which
// starts the drag of a new module of the type through the toolbar; a double
// click (or Return while it has the focus) inserts the module into the top
// patch at once. Resting the mouse on it for kTooltipDelay shows the module's
// panel in a floater kTooltipDrop pixels below the mouse, until the mouse
// leaves. The bar makes, places and deletes it. Main thread only.
class CTabButton : public NSVostrane::CControlView
{
public:
    static constexpr NSVostrane::s16 kSize = 24;
    static constexpr NSVostrane::s16 kIconSize = 22;
    static constexpr NSVostrane::TMilliSecond kTooltipDelay = 375;
    static constexpr NSVostrane::s16 kTooltipDrop = 16;

    // id: the module type; caption: its toolbar hint, the tooltip's info line.
    CTabButton(CTabButtonBar* bar, NSVostrane::u8 id, std::string const& caption);
    // A shown tooltip is hidden and handed to the window list's closing pass.
    ~CTabButton() override;

    void Idle() override;
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Release() override;
    void MouseEntered() override;
    void MouseExited() override;
    void CaptureLost() override;
    void Draw() override;

    NSVostrane::u8 GetID() const { return fID; }
    std::string const& GetCaption() const { return fCaption; }
    // With a top patch that is not locked: a new module of the type, placed
    // under the lowest selected module of the rightmost selected column
    // (column 0, row 0 without a selection in an area), merged into the
    // patch's focused area as one undoable edit. A type the catalogue cannot
    // make, or one that needs more memory than the patch has free, inserts
    // nothing.
    void Action();
    // Shows (true) or hides (false) the module's floater; showing holds the
    // mouse capture until the floater is hidden. A failure while showing
    // closes the half-made floater and passes on.
    void EnableModuleTooltip(bool enable);

    bool IsPressed() const { return fPressed; }
    bool IsMouseOver() const { return fMouseOver; }
    bool IsTooltipShown() const { return fTooltipShown; }
    // The floater while shown, else none.
    CToolFloater* GetTooltip() const { return fTooltip.get(); }

private:
    bool fPressed = false;
    bool fMouseOver = false;
    CTabButtonBar* fBar; // the owner
    NSVostrane::u8 fID;
    // Owned while shown; hiding hands it to the window list to close.
    std::unique_ptr<CToolFloater> fTooltip;
    std::string fCaption;
    std::optional<NSVostrane::TMilliSecond> fTooltipDue;
    bool fTooltipShown = false;
};
