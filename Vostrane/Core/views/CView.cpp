/*
 * Gives a view its place in the tree of views and does the common work of positioning,
 * invalidating, enabling, focus and capture. A constructor links the view to its parent, and the
 * mother window is found by asking upwards along that link; without a window, many operations do
 * nothing or return a neutral value. Keys, menu commands and the cursor shape climb the same chain
 * unless a class handles them. Invalidations can be cut by the parents' limits on their way to the
 * window. Captures, the view under the cursor and the drag manager are static, so all windows
 * share them.
 */
#include "Vostrane/Core/views/CView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"

#include <new>

namespace NSVostrane
{

CView* CView::gMouseCaptureOwner = nullptr;
CView* CView::gKeyboardCaptureOwner = nullptr;
CView* CView::gMouseCursorView = nullptr;
CABCDragDrop* CView::gDragDropManager = nullptr;

namespace
{

void StartBoost()
{
    // There may be no application object, in which case boosting is skipped.
    if (CApplication* app = CApplication::Get())
        app->StartBoostIdle();
}

void StopBoost()
{
    if (CApplication* app = CApplication::Get())
        app->StopBoostIdle();
}

void RunSetupCycle()
{
    CApplication::ForceSetupIfRunning();
}

} // namespace

CView::CView(CGroupView* parent)
{
    Register(parent);
}

CView::CView(CGroupView* parent, const CViewItemInfo* info)
{
    // The rectangle is set before Register, so the parent can already read it when the view is
    // added.
    if (info != nullptr)
        fRect = info->fRect;
    Register(parent);
}

void CView::Register(CGroupView* parent)
{
    if (parent != nullptr)
    {
        // The parent link is still null during this call, so GetMotherWindow of the new view
        // returns null until it is done.
        parent->AddSubView(this);
        fSuperView = parent;
    }
}

// Clears the places that could still point to this view: the statics, the window's tab order and
// focus, and the parent's list. Derived parts are already gone, so virtual calls on this view end
// in CView's own versions.
CView::~CView()
{
    fToolTipID.reset();
    if (gMouseCursorView == this)
        gMouseCursorView = nullptr;
    if (gMouseCaptureOwner == this)
    {
        // The owner is cleared first, so a MouseCaptureLost arriving from the window would return
        // at once.
        gMouseCaptureOwner = nullptr;
        if (CABCWindow* window = GetMotherWindow())
            window->EndMouseCapture(this);
    }
    if (gKeyboardCaptureOwner == this)
        gKeyboardCaptureOwner = nullptr;
    if (fSuperView != nullptr)
    {
        // The window is reached through the parent, so all work with it comes before the link is
        // cut below.
        CABCWindow* window = GetMotherWindow();
        if (window != nullptr)
        {
            if (window->IsShown() && fInvalidateMode != kInvalidateNothing)
                Invalidate(true);
            window->RemoveFromTabOrderList(this);
            if (window->GetFocusViewPtr() == this)
                window->SetFocusViewPtr(nullptr);
        }
        fSuperView->RemoveSubView(this);
        fSuperView = nullptr;
    }
}

// ---- Virtual operations

CABCWindow* CView::GetMotherWindow() const
{
    return fSuperView != nullptr ? fSuperView->GetMotherWindow() : nullptr;
}

void CView::Click(const CClickSpec&)
{
    // The view's own flag is not enough: IsEnabled of the parent also takes in the ancestors above
    // it.
    if (fCanHaveFocusFlag && fEnabledFlag && (fSuperView == nullptr || fSuperView->IsEnabled()))
        SetFocus();
}

void CView::HandleKeyDownUp(const CKeySpec* key)
{
    if (fSuperView != nullptr)
        fSuperView->HandleKeyDownUp(key);
}

void CView::SetMouseCursor()
{
    if (fSuperView != nullptr)
        fSuperView->SetMouseCursor();
    else
        CMouse::SetArrowShape();
}

void CView::SetupMenus(CMenuBar* bar)
{
    if (fSuperView != nullptr)
        fSuperView->SetupMenus(bar);
}

void CView::HandleMenuSelection(CMenuBar* bar, unsigned long command)
{
    if (fSuperView != nullptr)
        fSuperView->HandleMenuSelection(bar, command);
}

CRGBColor CView::GetBackgroundColor() const
{
    return fSuperView != nullptr ? fSuperView->GetBackgroundColor()
                                 : CRGBColor::GetDocumentBackground();
}

// Leaves a request with its position and runs a setup cycle, in which code can pick it up through
// IsContextMenuRequested. The request ends with this call even when nobody took it, or when the
// cycle throws.
void CView::DoContextMenu(const CLocalPoint& point)
{
    fRequestContextMenu = true;
    fRequestContextMenuPosition = point;
    const CScopeExit clearRequest([this] { fRequestContextMenu = false; });
    RunSetupCycle();
}

bool CView::IsContextMenuRequested(CLocalPoint& point)
{
    if (!fRequestContextMenu)
        return false;
    // Taking the request uses it up, so a second call in the same cycle returns false.
    fRequestContextMenu = false;
    point = fRequestContextMenuPosition;
    return true;
}

bool CView::DoContextMenuUtil(const CLocalPoint& point, CMenu* menu, u16* item,
                              CMenu** chosenMenu) const
{
    if (menu == nullptr)
    {
        // Both results are optional, and a missing menu still fills them in, so the caller can
        // read them after false.
        if (item != nullptr)
            *item = CMenu::kNoItemChosen;
        if (chosenMenu != nullptr)
            *chosenMenu = nullptr;
        return false;
    }
    s16 h = 0;
    s16 v = 0;
    {
        // The canvas serves just the conversion to global coordinates; its scope ends before the
        // menu runs.
        CCanvas canvas(GetCanvasSpec());
        canvas.LocalToGlobal(point.GetX(), point.GetY(), &h, &v);
    }
    return menu->DoContextMenu(GetMotherWindow(), h, v, item, chosenMenu);
}

// Subtracts the part this view covers opaquely. A transparent view leaves the region alone, an
// opaque one takes out its full or its used rectangle, and a mixed one its used region. Each area
// is first cut to the parents, because what they hide covers nothing.
void CView::PunchOutDrawingAreaFromRegion(CRegion* region)
{
    switch (fTransparentMode)
    {
    case kViewRectAllTransparent:
        return;
    case kViewRectAllOpaque:
    case kViewRectRectOpaque:
    {
        CLocalRect area = fTransparentMode == kViewRectAllOpaque ? fRect : GetUsedRectangle();
        if (LimitRectToSuperViews(&area))
            region->SubRectangle(&area);
        return;
    }
    case kViewRectMixed:
    {
        std::unique_ptr<CRegion> used = CreateUsedRegion();
        if (used && LimitRegionToSuperViews(used.get()))
            region->SubRegion(*used);
        return;
    }
    }
}

u32 CView::GetContextHelpID() const
{
    // An id of 0 means none set, and the nearest ancestor with one decides.
    if (fContextHelpID != 0)
        return fContextHelpID;
    return fSuperView != nullptr ? fSuperView->GetContextHelpID() : 0;
}

void CView::SetToolTipText(const char* text)
{
    fToolTipID = std::make_unique<CMacToolTip>(text);
}

// Replaces the old record with a copy whose minimum size is the view's current rectangle, whatever
// the caller put there. The old record goes first, so after a failed allocation there is none.
void CView::SetSizerInfo(const CSizerInfo& info)
{
    fSizerInfo.reset();
    try
    {
        auto copy = std::make_unique<CSizerInfo>(info);
        copy->fMinViewSize = fRect;
        fSizerInfo = std::move(copy);
    }
    catch (const std::bad_alloc&)
    {
        // The record is optional: the view goes on without one.
    }
}

void CView::SetToolTipTextID(long textID)
{
    char text[CMacToolTip::kMaxLength + 1] = {};
    GetMaxedResourceString(static_cast<s32>(textID), text, CMacToolTip::kMaxLength);
    SetToolTipText(text);
}

void CView::MouseCaptureLost()
{
    // A notice for a view that no longer owns the capture is ignored, so CaptureLost does not run
    // for it.
    if (gMouseCaptureOwner != this)
        return;
    gMouseCaptureOwner = nullptr;
    StopBoost();
    CaptureLost();
}

void CView::KeyboardCaptureLost()
{
    gKeyboardCaptureOwner = nullptr;
    StopBoost();
    CaptureLost();
}

void CView::AddToEndOfTabOrder()
{
    if (CABCWindow* window = GetMotherWindow())
        window->AddToEndOfTabOrderList(this);
}

void CView::RemoveFromTabOrder()
{
    if (CABCWindow* window = GetMotherWindow())
        window->RemoveFromTabOrderList(this);
}

void CView::FWSetFocusToThisView()
{
    CABCWindow* window = GetMotherWindow();
    if (window != nullptr)
    {
        // The window's record changes before the view is told, so HandleFocusRecieved finds it up
        // to date; the setup cycle then runs with both done.
        window->SetFocusViewPtr(this);
        window->MacClearKeyboardFocus();
    }
    HandleFocusRecieved();
    RunSetupCycle();
}

void CView::FWSetNoFocus()
{
    if (CABCWindow* window = GetMotherWindow())
        window->SetFocusViewPtr(nullptr);
    HandleFocusLost();
    RunSetupCycle();
}

CView* CView::GetViewAtCoord(s16 x, s16 y)
{
    // A point outside the view yields the parent, which is null at the top of the tree.
    if (fRect.IsPointIn(x, y))
        return this;
    return fSuperView;
}

// ---- Geometry

void CView::Position(const CLocalRect* rect)
{
    // An unchanged rectangle stops here, with no notice and no repaint, so a layout can be
    // repeated at little cost.
    if (rect->IsEqual(fRect))
        return;
    const CLocalRect old = fRect;
    fRect = *rect;
    NotifyContentChanged();
    // The new rectangle is already stored when the hook runs, and invalidation follows last, with
    // the old rectangle from the copy.
    PositionChanged(&old, &fRect);
    InvalidateFromPositionChange(&old, &fRect);
}

void CView::PositionXY(s16 x, s16 y)
{
    CLocalRect r = fRect;
    r.Position(x, y);
    Position(&r);
}

void CView::SetSize(s16 width, s16 height)
{
    CLocalRect r = fRect;
    r.SetSize(width, height);
    Position(&r);
}

void CView::PositionRelative(s16 x, s16 y, s16 width, s16 height)
{
    if (fSuperView == nullptr)
        return;
    // Coordinates count from the parent's inner rectangle: with an inner left of 4, an x of 10
    // puts the view at 14. In a CScrollView that rectangle already includes the drawn offsets.
    const CLocalRect inner = fSuperView->GetInnerRect();
    const s16 left = static_cast<s16>(inner.fLeft + x);
    const s16 top = static_cast<s16>(inner.fTop + y);
    CLocalRect r(left, top, static_cast<s16>(left + width), static_cast<s16>(top + height));
    Position(&r);
}

void CView::PositionRelative(s16 x, s16 y)
{
    PositionRelative(x, y, fRect.GetWidth(), fRect.GetHeight());
}

bool CView::IsMouseInsideView() const
{
    const CMouse::CLocalState state = GetMouseState();
    return IsPointInView(state.fX, state.fY);
}

CMouse::CLocalState CView::GetMouseState() const
{
    const CABCWindow* window = GetMotherWindow();
    return window != nullptr ? window->GetMouseState() : CMouse::CLocalState{};
}

// ---- Drawing and invalidation

void CView::Invalidate(bool limitToSuperViews)
{
    const CLocalRect r = fRect;
    Invalidate(&r, limitToSuperViews);
}

void CView::Invalidate(const CLocalRect* rect, bool limitToSuperViews)
{
    // Goes out before the window is looked at, so the chain hears of a change even when the window
    // is hidden or absent.
    NotifyContentChanged();
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr || !window->IsShown())
        return;
    // Limiting shrinks the rectangle, so it works on a copy and leaves the caller's alone.
    CLocalRect r = *rect;
    if (limitToSuperViews && !LimitRectToSuperViews(&r))
        return;
    window->Invalidate(&r);
}

void CView::Invalidate(const CRegion* region, bool limitToSuperViews)
{
    NotifyContentChanged();
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr || !window->IsShown())
        return;
    CRegion r = *region;
    if (limitToSuperViews && !LimitRegionToSuperViews(&r))
        return;
    window->Invalidate(&r);
}

void CView::NotifyContentChanged()
{
    // Starts with the view itself and goes up to the root, so each ancestor learns that something
    // inside it changed.
    for (CView* v = this; v != nullptr; v = v->fSuperView)
        v->ContentChanged();
}

void CView::Validate()
{
    const CLocalRect r = fRect;
    Validate(&r);
}

void CView::Validate(const CLocalRect* rect)
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr || !window->IsShown())
        return;
    CLocalRect r = *rect;
    // Always cut to the parents, so a view does not validate window area outside their limits.
    if (!LimitRectToSuperViews(&r))
        return;
    window->Validate(&r);
}

void CView::EraseRect(CLocalRect* rect) const
{
    CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(rect, GetBackgroundColor());
}

void CView::Erase() const
{
    CLocalRect r = fRect;
    EraseRect(&r);
}

void CView::DeepDrawPartial(CLocalRect* rect)
{
    if (CABCWindow* window = GetMotherWindow())
        window->DrawComplete(rect);
}

CCanvasToWindowLink* CView::GetCanvasSpec() const
{
    const CABCWindow* window = GetMotherWindow();
    return window != nullptr ? window->GetCanvasSpec() : nullptr;
}

// Cuts the rectangle to the limit of each ancestor in turn. With false nothing visible is left,
// and the caller must not use the rectangle, which may have been cut part of the way. A view
// without a parent keeps it whole.
bool CView::LimitRectToSuperViews(CLocalRect* rect) const
{
    for (const CGroupView* g = fSuperView; g != nullptr; g = g->GetSuperView())
    {
        if (!rect->Intersect(g->GetInvalidateLimitRect()))
            return false;
    }
    return true;
}

bool CView::LimitRegionToSuperViews(CRegion* region) const
{
    for (const CGroupView* g = fSuperView; g != nullptr; g = g->GetSuperView())
    {
        const CLocalRect limit = g->GetInvalidateLimitRect();
        region->AndRectangle(&limit);
        if (region->IsEmpty())
            return false;
    }
    return !region->IsEmpty();
}

// Chooses what to repaint after a move or resize by the view's invalidate mode. None of the calls
// here limits the area to the parents.
void CView::InvalidateFromPositionChange(const CLocalRect* oldRect, const CLocalRect* newRect)
{
    switch (fInvalidateMode)
    {
    case kInvalidateNothing:
        return;
    case kInvalidateAllViewOnResize:
        // Applies to a plain move as well, since Position calls this for each changed rectangle.
        Invalidate(oldRect, false);
        Invalidate(newRect, false);
        return;
    case kInvalidateNewArea:
        if (oldRect->fLeft == newRect->fLeft && oldRect->fTop == newRect->fTop)
        {
            // With the top-left corner fixed, just the area in one rectangle but not the other
            // changes: growing from 100 by 50 to 120 by 50 invalidates the 20 by 50 strip on the
            // right.
            CRegion changed(oldRect);
            changed.InvertRectangle(newRect);
            Invalidate(&changed, false);
        }
        else
        {
            Invalidate(oldRect, false);
            Invalidate(newRect, false);
        }
        return;
    case kInvalidateCustom:
        CustomInvalidate(oldRect, newRect);
        return;
    }
}

// ---- Enabling

void CView::SetEnabled(bool flag)
{
    if (flag == fEnabledFlag)
        return;
    fEnabledFlag = flag;
    // Focus may sit in a child, which is now disabled through its parent, so the whole subtree is
    // checked. The flag is already off when the window takes the focus away.
    if (!flag && DoesThisOrSubViewHaveFocus())
    {
        if (CABCWindow* window = GetMotherWindow())
            window->LoseViewFocus();
    }
}

// Walks up to the root: one disabled ancestor disables the view, though its own flag stays set and
// counts again once that ancestor is enabled.
bool CView::IsEnabled() const
{
    for (const CView* v = this; v != nullptr; v = v->fSuperView)
    {
        if (!v->fEnabledFlag)
            return false;
    }
    return true;
}

// ---- Focus

void CView::SetFocus()
{
    if (!fEnabledFlag)
        return;
    if (CABCWindow* window = GetMotherWindow())
        window->SetFocusView(this);
}

bool CView::HasFocus() const
{
    const CABCWindow* window = GetMotherWindow();
    return window != nullptr && window->GetFocusView() == this;
}

bool CView::DoesThisOrSubViewHaveFocus() const
{
    const CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return false;
    // Climbs from the focused view, so the cost depends on the depth of the tree and not on the
    // number of children.
    for (const CView* v = window->GetFocusView(); v != nullptr; v = v->fSuperView)
    {
        if (v == this)
            return true;
    }
    return false;
}

// ---- Captures

bool CView::BeginMouseCapture()
{
    // There is one capture for all windows. It is refused while a view holds it, even if that is
    // this view, so an accepted begin calls for one end.
    if (gMouseCaptureOwner != nullptr)
        return false;
    if (CABCWindow* window = GetMotherWindow())
        window->BeginMouseCapture(this);
    gMouseCaptureOwner = this;
    StartBoost();
    return true;
}

void CView::EndMouseCapture()
{
    // Cleared before the window is told, so that a loss reported back finds no owner and does not
    // reach CaptureLost.
    gMouseCaptureOwner = nullptr;
    StopBoost();
    if (CABCWindow* window = GetMotherWindow())
        window->EndMouseCapture(this);
}

bool CView::BeginKeyboardCapture()
{
    // Granted just to a view in the selected non-floating window, and while no other keyboard
    // capture runs.
    const CABCWindow* window = GetMotherWindow();
    if (window == nullptr || window != CABCWindow::GetNonFloatingSelected() ||
        gKeyboardCaptureOwner != nullptr)
        return false;
    gKeyboardCaptureOwner = this;
    StartBoost();
    return true;
}

void CView::EndKeyboardCapture()
{
    gKeyboardCaptureOwner = nullptr;
    StopBoost();
}

bool CView::BeginDragDrop(CABCDragDrop* manager)
{
    // A drag runs on the mouse capture, so the manager is stored after that has been granted; a
    // refusal leaves the current one in place.
    if (!BeginMouseCapture())
        return false;
    gDragDropManager = manager;
    return true;
}

void CView::EndDragDrop(CABCDragDrop*)
{
    EndMouseCapture();
    gDragDropManager = nullptr;
}

void CView::SetMouseView(CView* view)
{
    if (view == gMouseCursorView)
        return;
    // The old view hears of the exit while it is still recorded, and the new one of the entry once
    // it is. Either may be null, when the cursor comes from or goes to no view.
    if (gMouseCursorView != nullptr)
        gMouseCursorView->MouseExited();
    gMouseCursorView = view;
    if (view != nullptr)
        view->MouseEntered();
}

} // namespace NSVostrane
