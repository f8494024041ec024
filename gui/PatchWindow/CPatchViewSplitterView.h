#pragma once

#include "Vostrane/Core/views/CGroupView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CPatchViewDirectionButton.h"
#include "portable/Panel/parts/CSeparatorGUI.h"

#include <memory>

// The bar between a patch window's two areas, 11 pixels high: its up, down
// and restore buttons stand side by side at its left end, and the bar itself
// can be dragged. The splitter holds no place of its own: it keeps requests
// (the requested top in window coordinates, the flags of the buttons and of
// the F and V keys) that the window turns into a new splitter position of
// the patch's header in its change-request pass. A place in between the
// edges is remembered when the splitter goes to an edge, so that a second
// press of the same key returns to it.
//
// The FX edge: the voice area shows only its scroll bar; the voice edge: the
// FX area shows only its scroll bar. Main thread only.
class CPatchView::CSplitterView : public NSVostrane::CGroupView
{
public:
    // The user cursor over the bar.
    static constexpr NSVostrane::s16 kCursorID = 133;
    // The bar is drawn from this far right of the splitter's left edge.
    static constexpr NSVostrane::s16 kBarIndent = 33;

    explicit CSplitterView(NSVostrane::CGroupView* parent);
    ~CSplitterView() override;

    // Follows the mouse while dragging: the requested top becomes the mouse
    // position less 5, and a set-up pass is forced.
    void Idle() override;
    // On the bar: the drag starts and captures the mouse. A click on a
    // button goes to the button.
    void Click(NSVostrane::CClickSpec const& spec) override;
    // Ends the capture when the splitter holds it, and the drag.
    void Release() override;
    void CaptureLost() override;
    void SetMouseCursor() override;
    // The buttons' and the keys' requests, up first, then down, then restore.
    void HandleChangeRequests() override;
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

    // The F key: the FX area to its maximum, or back to the remembered place.
    void VirtualPushShowMono();
    // The V key: the voice area to its maximum, or back.
    void VirtualPushShowPoly();

    bool IsAtFxEdge() const;
    bool IsAtVoiceEdge() const;
    bool IsAtEdge() const { return IsAtFxEdge() || IsAtVoiceEdge(); }
    bool IsDragging() const { return fDragging; }
    // The top the user asks for, in window coordinates.
    NSVostrane::s16 GetRequestedTop() const { return fRequestedTop; }
    // A button or key asked for a new place; cleared by reading it.
    bool TakeChangeRequest();
    // The place a restore returns to, as a requested top; 0 for none yet.
    NSVostrane::s16 GetRememberedPos() const { return fRememberedPos; }

    CPatchView::CDirectionButton& GetUpButton() { return fUpButton; }
    CPatchView::CDirectionButton& GetDownButton() { return fDownButton; }
    CPatchView::CDirectionButton& GetRestoreButton() { return fRestoreButton; }

private:
    // The window's inner rectangle (the root view's), empty without one.
    NSVostrane::CLocalRect WindowRect() const;
    // Remembers the current place when the splitter is at neither edge.
    void RememberUnlessAtEdge();

    CPatchView::CDirectionButton fUpButton;
    CPatchView::CDirectionButton fDownButton;
    CPatchView::CDirectionButton fRestoreButton;
    bool fPushUp = false;
    bool fPushDown = false;
    bool fRestore = false;
    bool fChangeRequested = false;
    NSVostrane::s16 fDragStart = 0;
    NSVostrane::s16 fRequestedTop = 0;
    NSVostrane::s16 fRememberedPos = 0;
    bool fDragging = false;
    std::unique_ptr<CSeparatorGUI> fSeparator;
};
