#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/parts/CIncDecButtonGUIABC.h"

#include <memory>
#include <string>

class CPanel;
class CPnlCustom;

// The base of the steppers: a pair of halves, increment and decrement. A
// press reports its half at once, again 400 ms later and then every 100 ms
// while the button is held (as often as idle runs), and the release reports
// kNotClicked; each report runs the request cycle and the owner polls it
// with GetRequestedChange. The stepper shows the half its owner sets with
// SetState, never the one pressed by itself. Times are on the framework's
// millisecond clock.
//
// The embedded forms live inside a panel item or a module panel: they are
// drawn by their parent (the invalidate mode is none), run the cycle through
// the parent's own change-request handling and their own graphics update
// instead of the application's, and leave the parent in their destructor.
// The subclass makes the drawing part and decides the half under a click.
// Main thread only.
class CIncDecButtonABC : public NSVostrane::CControlView
{
public:
    static constexpr NSVostrane::u32 kFirstRepeatMS = 400;
    static constexpr NSVostrane::u32 kRepeatMS = 100;

    ~CIncDecButtonABC() override;

    // True once after each report, with its half.
    bool GetRequestedChange(PanelTypes::EClickedUpDown& half);
    // The half to show from the next graphics update on.
    void SetState(PanelTypes::EClickedUpDown half) { fShownHalf = half; }

    // The repeat while the button holds the mouse capture.
    void Idle() override;
    void Click(NSVostrane::CClickSpec const& spec) override = 0;
    void Release() override;
    void Draw() override;
    void UpdateGraphics() override;

    bool IsEmbedded() const { return fEmbedded; }
    CIncDecButtonGUIABC const* GetGUI() const { return fGUI.get(); }

protected:
    // The embedded forms; the subclass sets the size.
    explicit CIncDecButtonABC(CPnlCustom* parent);
    explicit CIncDecButtonABC(CPanel* parent);
    // The stand-alone form; an empty tooltip sets none.
    CIncDecButtonABC(NSVostrane::CGroupView* parent, std::string const& tooltip);

    void SetGUI(std::unique_ptr<CIncDecButtonGUIABC> gui) { fGUI = std::move(gui); }
    // The embedded forms write the rectangle directly, the stand-alone form
    // resizes through the view.
    void SetButtonSize(NSVostrane::s16 width, NSVostrane::s16 height);
    // Takes the mouse capture and reports the half; a click that cannot take
    // the capture posts nothing. Ends with the view's own click.
    void Press(PanelTypes::EClickedUpDown half, NSVostrane::CClickSpec const& spec);

private:
    void Notify();

    std::unique_ptr<CIncDecButtonGUIABC> fGUI;
    PanelTypes::EClickedUpDown fClickedHalf = PanelTypes::kNotClicked;
    bool fClicked = false;
    PanelTypes::EClickedUpDown fShownHalf = PanelTypes::kNotClicked;
    NSVostrane::u32 fNextRepeat = 0;
    bool fEmbedded;
};
