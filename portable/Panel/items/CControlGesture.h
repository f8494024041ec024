#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Patch/content/TPixel.h"

#include <optional>

class CPnlControl;

namespace NSVostrane
{
class CView;
}

// One running mouse gesture on a module panel: a control dragged, stepped
// or reset while it holds the mouse capture, or a click on a panel's own
// body. It holds where the gesture started, what it changes and how far the
// mouse went, and the values the panel files as one undo step when the
// control is released.
//
// The panel layer keeps exactly one, in Running(): main thread only. A
// gesture begins with the click (For) and ends (End) on every way out of it:
// the release, a lost capture (which the controls take as a release), the
// window closing (its captures are lost first), the control or its panel
// being destroyed, the panel's release of all drag operations, and an
// exception leaving a knob's or slider's click or idle pass.
//
// The knobs' mouse mode and the second-click drag option are preferences
// that outlive gestures, and the knob or slider under the mouse is hover
// state between gestures: none of them is kept here.
class CControlGesture
{
public:
    // What the running drag or step changes.
    enum ELockMode : int
    {
        kLockNothing = 0,
        kLockValue = 1,
        kLockMorph = 2
    };
    // Direction of the running auto-repeat.
    enum EUpDownDirection : int
    {
        kNoDirection = 0,
        kUp = 1,
        kDown = 2
    };

    // owner: the control, or the panel whose body was clicked; observed.
    explicit CControlGesture(NSVostrane::CView const* owner) : fOwner(owner) {}

    // The panel layer's one gesture; empty between gestures.
    static std::optional<CControlGesture>& Running();
    // The running gesture of the owner; a new one, ending any other, when
    // none runs for it.
    static CControlGesture& For(NSVostrane::CView const* owner);
    // The running gesture when it is the owner's, or none.
    static CControlGesture* Find(NSVostrane::CView const* owner);
    // Ends the running gesture when it is the owner's.
    static void End(NSVostrane::CView const* owner);

    NSVostrane::CView const* GetOwner() const { return fOwner; }

    // ---- Start point and accumulated delta
    // Window-local point where a circular knob drag began.
    TPixel fGrabPos;
    // The parameter value and the morph amount the drag started from.
    NSVostrane::u8 fReqValue = 0;
    NSVostrane::s8 fReqMrpDelta = 0;
    // Mouse travel in pixels since the drag began, re-based at the range's
    // ends.
    NSVostrane::s32 fSumDistance = 0;

    // ---- Mode
    ELockMode fLockMode = kLockNothing;
    EUpDownDirection fUpDownDirection = kNoDirection;
    // Millisecond clock time of the next repeat step.
    NSVostrane::u32 fUpDownNextStep = 0;
    // The pointer is hidden while the drag runs.
    bool fHideMouse = false;
    // The knob or slider area the click hit (CPnlKnobSliderABC::ETargetArea).
    int fTargetArea = 0;

    // ---- The panel's undo step
    // The control whose edit the release files as one undo step; none once
    // it is filed or dropped.
    CPnlControl const* fUndoControl = nullptr;
    NSVostrane::u8 fUndoParamValue = 0;
    NSVostrane::s8 fUndoMorphDelta = 0;
    // A Command-click has just added the panel to the selection: the release
    // of the same click keeps it there.
    bool fPanelWasJustAddedToSelection = false;

private:
    NSVostrane::CView const* fOwner;
};
