#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/controls/ControlTypes.h"
#include "platform/controls/SControlSpec.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace NSPlatform
{

class CControl;
class CNativeWindow;
struct SEventRecord;

// The controls of one window, in creation order (later ones lie above
// earlier ones), and the window's keyboard focus among them. Every
// `CNativeWindow` owns one (`CNativeWindow::Controls()`); it owns the
// controls: they are made by `NewControl` and go by `Dispose` or with the
// window, which disposes of them first, without drawing. Main thread only.
class CControlList
{
public:
    explicit CControlList(CNativeWindow& window);
    ~CControlList();
    CControlList(const CControlList&) = delete;
    CControlList& operator=(const CControlList&) = delete;

    CNativeWindow& Window() const { return fWindow; }

    // A new control of the kind registered for `spec.procID`, drawn at once
    // when visible; null when no kind has that definition id. The list owns
    // it; the pointer stays valid until it is disposed of.
    CControl* NewControl(const SControlSpec& spec);
    // Disposes of a control of this list (others are ignored). With `draw`,
    // its area is erased with the port's back colour first; without, the
    // pixels stay as they are.
    void Dispose(CControl* control, bool draw);

    std::size_t Count() const { return fControls.size(); }
    CControl* At(std::size_t index) const { return fControls.at(index).get(); }
    bool Contains(const CControl* control) const;

    // The top-most visible control whose part at the window-local point is
    // not 0, and that part; else the top-most visible control whose bounds
    // hold the point, with part 0; else null and 0.
    CControl* FindControl(SPoint local, ControlPart* part = nullptr) const;

    // Draws every visible control.
    void DrawAll();

    // ---- Keyboard focus
    CControl* Focus() const { return fFocus; }
    ControlPart FocusPart() const { return fFocusPart; }
    // Gives the focus to `control` (a part, or kControlFocusNextPart /
    // kControlFocusPrevPart): the control chooses the part it takes. The
    // control that had the focus loses it. A request of kControlFocusNoPart,
    // a null control or a refusal leave no control focused (refusal answers
    // kFocusRefused). With `draw`, the focus rings are drawn and erased now.
    EControlStatus SetFocus(CControl* control, ControlPart request, bool draw);
    void ClearFocus(bool draw);

    // Hands a key-down or auto-key record to the focused control; returns
    // the part that handled it, 0 when there is no focus or it was ignored.
    ControlPart HandleKey(const SEventRecord& key);

    // Lets every control do its timed work (caret, animations). The list may
    // not change during it.
    void Idle();

private:
    CNativeWindow& fWindow;
    std::vector<std::unique_ptr<CControl>> fControls;
    CControl* fFocus = nullptr;
    ControlPart fFocusPart = kControlNoPart;
};

} // namespace NSPlatform
