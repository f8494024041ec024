#pragma once

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/app/CDropSpec.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/views/CMacToolTip.h"
#include "Vostrane/Core/views/CSizerInfo.h"
#include "Vostrane/Core/views/CViewItemInfo.h"

#include <memory>

// The base of everything shown inside a window. Every view but a window's
// root has one parent group, its super view; the views of a window form a
// tree whose root the window owns. All rectangles are in the window's local
// coordinates: moving a parent does not move its children.
//
// Ownership: a view registers itself with its parent in its constructor and
// leaves in its destructor; the parent does not own it. Regions are in
// window-local coordinates.
//
// Class-wide: one mouse capture, one keyboard capture, the view under the
// mouse and the drag-and-drop in progress. Each successful capture holds one
// idle boost of the application until it ends. Main thread only.
namespace NSVostrane
{

class CABCDragDrop;
class CABCWindow;
class CCanvasToWindowLink;
class CGroupView;
class CMenu;
class CMenuBar;

class CView
{
public:
    enum ETransparentMode
    {
        kViewRectAllTransparent = 0,
        kViewRectAllOpaque = 1,
        kViewRectRectOpaque = 2,
        kViewRectMixed = 3
    };
    enum EInvalidateMode
    {
        kInvalidateNothing = 0,
        kInvalidateAllViewOnResize = 1,
        kInvalidateNewArea = 2,
        kInvalidateCustom = 3
    };

    explicit CView(CGroupView* parent);
    CView(CGroupView* parent, const CViewItemInfo* info);
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;
    virtual ~CView();

    // ---- Virtual operations
    virtual CABCWindow* GetMotherWindow() const;
    virtual void Idle() {}
    virtual void Click(const CClickSpec& spec);
    virtual void Drop(const CDropSpec&) {}
    virtual void Release() {}
    virtual void MouseEntered() {}
    virtual void MouseExited() {}
    virtual void HandleKeyDownUp(const CKeySpec* key);
    virtual void CaptureLost() {}
    virtual void SetMouseCursor();
    virtual void HandleFocusLost() {}
    virtual void HandleFocusRecieved() {}
    virtual void SetupMenus(CMenuBar* bar);
    virtual void HandleMenuSelection(CMenuBar* bar, unsigned long command);
    virtual bool WantsDrag(const char*) { return false; }
    virtual void HandleDrag(const char*, long, const unsigned char*) {}
    virtual void Draw() {}
    virtual void UpdateGraphics() {}
    virtual CRGBColor GetBackgroundColor() const;
    virtual void DoContextMenu(const CLocalPoint& point);
    virtual void DoMouseWheel(u16, s16, const CLocalPoint&) {}
    virtual void PositionChanged(const CLocalRect*, const CLocalRect*) {}
    virtual CLocalRect GetUsedRectangle() { return CLocalRect(); }
    // A new region owned by the caller, or null.
    virtual std::unique_ptr<CRegion> CreateUsedRegion() { return nullptr; }
    virtual void PunchOutDrawingAreaFromRegion(CRegion* region);
    virtual void CustomInvalidate(const CLocalRect*, const CLocalRect*) {}
    virtual void Primed() {}
    virtual CLocalRect GetInvalidateLimitRect() const { return fRect; }
    virtual void* GetNative() const { return nullptr; }
    virtual u32 GetContextHelpID() const;
    virtual void SetToolTipText(const char* text);
    virtual void MouseCaptureLost();
    virtual void KeyboardCaptureLost();
    virtual void HandleChangeRequests() {}
    // Called on a view and on every view above it when the view asks for a
    // redraw of any part of itself, moves, or gains or loses a subview,
    // whether its window is shown or not: a view that keeps a picture of what
    // it and its subviews draw drops it here.
    virtual void ContentChanged() {}
    virtual void SetupState() {}
    virtual void AddToEndOfTabOrder();
    virtual void RemoveFromTabOrder();
    virtual void FWSetFocusToThisView();
    virtual void FWSetNoFocus();
    virtual CView* GetViewAtCoord(s16 x, s16 y);

    // ---- Geometry
    CLocalRect GetRect() const { return fRect; }
    // Writing through it moves the view without notice or invalidation.
    CLocalRect* GetRectPtr() { return &fRect; }
    void Position(const CLocalRect* rect);
    void PositionXY(s16 x, s16 y);
    void SetSize(s16 width, s16 height);
    void PositionRelative(s16 x, s16 y, s16 width, s16 height);
    void PositionRelative(s16 x, s16 y);
    bool IsPointInView(s16 x, s16 y) const { return fRect.IsPointIn(x, y); }
    bool IsCoordInView(s16 x, s16 y) const { return fRect.IsPointIn(x, y); }
    bool IsMouseInsideView() const;
    CMouse::CLocalState GetMouseState() const;

    // ---- Drawing and invalidation
    void Invalidate(bool limitToSuperViews);
    void Invalidate(const CLocalRect* rect, bool limitToSuperViews);
    void Invalidate(const CRegion* region, bool limitToSuperViews);
    void Validate();
    void Validate(const CLocalRect* rect);
    // Fills the rectangle with the background colour.
    void EraseRect(CLocalRect* rect) const;
    void Erase() const;
    void DeepDrawPartial(CLocalRect* rect);
    // The window's canvas link with one reference for the caller, or null
    // when the view is in no window.
    CCanvasToWindowLink* GetCanvasSpec() const;
    void SetTransparentMode(ETransparentMode mode) { fTransparentMode = mode; }
    ETransparentMode GetTransparentMode() const { return fTransparentMode; }
    void SetInvalidateMode(EInvalidateMode mode) { fInvalidateMode = mode; }
    EInvalidateMode GetInvalidateMode() const { return fInvalidateMode; }
    // Cuts the rectangle to every ancestor's limit; false when nothing is left.
    bool LimitRectToSuperViews(CLocalRect* rect) const;
    bool LimitRegionToSuperViews(CRegion* region) const;
    void InvalidateFromPositionChange(const CLocalRect* oldRect, const CLocalRect* newRect);
    // ContentChanged on this view and each view above it.
    void NotifyContentChanged();

    // ---- Enabling
    void SetEnabled(bool flag);
    // The own flag and that of every ancestor.
    bool IsEnabled() const;
    bool GetOwnEnabledFlag() const { return fEnabledFlag; }

    // ---- Focus
    bool CanHaveFocus() const { return fCanHaveFocusFlag; }
    void SetCanHaveFocus(bool flag) { fCanHaveFocusFlag = flag; }
    void SetFocus();
    bool HasFocus() const;
    bool DoesThisOrSubViewHaveFocus() const;
    void SetDoesSuperViewDecideFocus() { fDoesSuperViewDecideFocus = true; }
    bool DoesSuperViewDecideFocus() const { return fDoesSuperViewDecideFocus; }

    // ---- Help and tool tips
    void SetContextHelpID(unsigned long id) { fContextHelpID = static_cast<u32>(id); }
    // The text of that string id, cut to 79 characters.
    void SetToolTipTextID(long textID);
    void RemoveTooltip() {}
    // The stored tool-tip text, or null.
    const char* GetToolTipText() const { return fToolTipID ? fToolTipID->GetText() : nullptr; }

    // ---- Context menus
    // Consumes a pending request and hands out its point.
    bool IsContextMenuRequested(CLocalPoint& point);
    // Pops the menu up at the view-local point (converted to global through
    // a canvas on the view's window) and tracks it (CMenu::DoContextMenu):
    // true with the chosen item's index from 0 and its menu (or sub-menu);
    // false with index 666 and no menu when nothing was chosen.
    bool DoContextMenuUtil(const CLocalPoint& point, CMenu* menu, u16* item,
                           CMenu** chosenMenu) const;

    // ---- Captures and drag-and-drop
    bool BeginMouseCapture();
    void EndMouseCapture();
    bool DoesViewHaveMouseCapture() const { return gMouseCaptureOwner == this; }
    static CView* GetMouseCaptureOwner() { return gMouseCaptureOwner; }
    bool BeginKeyboardCapture();
    void EndKeyboardCapture();
    bool DoesViewHaveKeyboardCapture() const { return gKeyboardCaptureOwner == this; }
    static CView* GetKeyboardCaptureOwner() { return gKeyboardCaptureOwner; }
    bool BeginDragDrop(CABCDragDrop* manager);
    void EndDragDrop(CABCDragDrop* manager);
    static CABCDragDrop* GetDragDropManager() { return gDragDropManager; }
    static void SetMouseView(CView* view);
    static CView* GetMouseView() { return gMouseCursorView; }
    void SetDragTarget() { fIsDragTargetFlag = true; }
    bool IsDragTarget() const { return fIsDragTargetFlag; }

    CGroupView* GetSuperView() const { return fSuperView; }

    // ---- Sizer record
    // Keeps a copy of the record whose minimum view size is this view's
    // rectangle now, in place of an earlier one. Without memory for the copy
    // the view is left without a record.
    void SetSizerInfo(const CSizerInfo& info);
    // The kept record; null when none was set.
    const CSizerInfo* GetSizerInfo() const { return fSizerInfo.get(); }

protected:
    // Membership bookkeeping for the group views.
    friend class CGroupView;
    void SetSuperView(CGroupView* group) { fSuperView = group; }

    bool fDrawnEnabledFlag = true;

private:
    void Register(CGroupView* parent);

    static CView* gMouseCaptureOwner;
    static CView* gKeyboardCaptureOwner;
    static CView* gMouseCursorView;
    static CABCDragDrop* gDragDropManager;

    bool fRequestContextMenu = false;
    CLocalPoint fRequestContextMenuPosition;
    CLocalRect fRect;
    CGroupView* fSuperView = nullptr;
    bool fCanHaveFocusFlag = false;
    bool fDoesSuperViewDecideFocus = false;
    u32 fContextHelpID = 0;
    ETransparentMode fTransparentMode = kViewRectAllOpaque;
    EInvalidateMode fInvalidateMode = kInvalidateAllViewOnResize;
    bool fEnabledFlag = true;
    std::unique_ptr<CMacToolTip> fToolTipID;
    bool fIsDragTargetFlag = true;
    std::unique_ptr<CSizerInfo> fSizerInfo;
};

} // namespace NSVostrane
