/*
 * Keeps a list of child views and passes tree-wide calls and input events on to them. Passes visit
 * the children in list order; events go to the first child that contains the point. For drawing,
 * the group cuts its children's areas out of its own clip region, paints itself, then draws each
 * visible child under a clip of its own. The list holds plain pointers, so a child has to leave
 * it, or the group has to clear the child's super view, before either one is gone.
 */
#include "Vostrane/Core/views/CGroupView.h"

#include "Vostrane/Core/draw/CCanvasToWindowLink.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "Vostrane/Core/windows/CABCWindow.h"

#include <algorithm>
#include <iterator>

namespace NSVostrane
{

CGroupView::CGroupView(CGroupView* parent) : CView(parent)
{
    // A plain group paints nothing itself, so it counts as transparent and needs no redraw of its
    // own. Derived views that paint set other modes after this constructor.
    SetTransparentMode(kViewRectAllTransparent);
    SetInvalidateMode(kInvalidateNothing);
}

CGroupView::CGroupView(CGroupView* parent, const CViewItemInfo* info) : CView(parent, info)
{
    SetTransparentMode(kViewRectAllTransparent);
    SetInvalidateMode(kInvalidateNothing);
}

CGroupView::~CGroupView()
{
    // Children may outlive the group; without this they would keep a pointer to a destroyed super
    // view.
    for (CView* child : fSubViewList)
        child->SetSuperView(nullptr);
    fSubViewList.clear();
}

void CGroupView::AddSubView(CView* view)
{
    // A view added twice is listed twice and gets every pass twice, while RemoveSubView takes out
    // one entry per call.
    fSubViewList.push_back(view);
    view->SetSuperView(this);
    NotifyContentChanged();
}

void CGroupView::RemoveSubView(CView* view)
{
    // From the back: a group that empties itself from its last child on
    // (long lists) finds each at once and moves nothing.
    const auto it = std::find(fSubViewList.rbegin(), fSubViewList.rend(), view);
    if (it == fSubViewList.rend())
        return;
    // Converts the reverse iterator to a forward one for the same element. In A, B, C with it at
    // C, it.base() is the end, and next(it).base() is C.
    fSubViewList.erase(std::next(it).base());
    view->SetSuperView(nullptr);
    NotifyContentChanged();
}

void CGroupView::DeleteAndRemoveSubViews()
{
    // Reads the front anew each round, because deleting one child may take others out of the list
    // too.
    while (!fSubViewList.empty())
    {
        CView* first = fSubViewList.front();
        // The child's destructor takes it out of the list.
        std::unique_ptr<CView> owned(first);
        owned.reset();
        // Drops the entry if the destructor left it there; otherwise the next round would delete
        // the same child again. The old pointer is only compared, not followed.
        if (!fSubViewList.empty() && fSubViewList.front() == first)
            fSubViewList.erase(fSubViewList.begin());
    }
}

// The passes walk by index and read the count again at every step, since a
// child may leave the list while the pass runs.

void CGroupView::Idle()
{
    // When the child at i leaves during its call, the next one slides into its place and is passed
    // over until the next pass. Children appended meanwhile are still reached in this one.
    for (std::size_t i = 0; i < fSubViewList.size(); ++i)
        fSubViewList[i]->Idle();
}

void CGroupView::HandleChangeRequests()
{
    for (std::size_t i = 0; i < fSubViewList.size(); ++i)
        fSubViewList[i]->HandleChangeRequests();
}

void CGroupView::SetupState()
{
    for (std::size_t i = 0; i < fSubViewList.size(); ++i)
        fSubViewList[i]->SetupState();
}

void CGroupView::UpdateGraphics()
{
    for (std::size_t i = 0; i < fSubViewList.size(); ++i)
        fSubViewList[i]->UpdateGraphics();
}

void CGroupView::LocalForceSetup()
{
    // The call is virtual, so a derived group's own change handling runs as well.
    HandleChangeRequests();
}

void CGroupView::Primed()
{
    // Children are positioned first, so that they already have their rectangles when they are
    // primed.
    PositionSubViews();
    for (std::size_t i = 0; i < fSubViewList.size(); ++i)
        fSubViewList[i]->Primed();
}

void CGroupView::PositionChanged(const CLocalRect*, const CLocalRect*)
{
    // Neither rectangle is used; PositionSubViews works from the group's current state.
    PositionSubViews();
}

CView* CGroupView::FindSubViewAt(s16 x, s16 y) const
{
    for (CView* child : fSubViewList)
    {
        if (child->IsPointInView(x, y))
            return child;
    }
    return nullptr;
}

CView* CGroupView::FindEnabledSubViewAt(s16 x, s16 y) const
{
    if (!IsEnabled())
        return nullptr;
    for (CView* child : fSubViewList)
    {
        // Testing the child's own flag is enough, as the group was found enabled above. A disabled
        // child is skipped, not treated as a barrier: an enabled one later in the list that
        // overlaps it gets the event.
        if (child->IsPointInView(x, y) && child->GetOwnEnabledFlag())
            return child;
    }
    return nullptr;
}

void CGroupView::Click(const CClickSpec& spec)
{
    // The base class sees the click even when the point is outside; the test below guards only the
    // children.
    CView::Click(spec);
    if (!IsPointInView(spec.GetX(), spec.GetY()))
        return;
    // The click is passed on unconverted: group and children share one coordinate system.
    if (CView* child = FindEnabledSubViewAt(spec.GetX(), spec.GetY()))
        child->Click(spec);
}

void CGroupView::Drop(const CDropSpec& spec)
{
    if (!IsPointInView(spec.GetX(), spec.GetY()))
        return;
    if (CView* child = FindEnabledSubViewAt(spec.GetX(), spec.GetY()))
        child->Drop(spec);
}

void CGroupView::DoContextMenu(const CLocalPoint& point)
{
    if (!IsPointInView(point.fX, point.fY))
        return;
    // Unlike clicks and drops, context menus and wheel events use the search that ignores enabled
    // flags, so a disabled child still receives them.
    if (CView* child = FindSubViewAt(point.fX, point.fY))
        child->DoContextMenu(point);
}

void CGroupView::DoMouseWheel(u16 modifiers, s16 delta, const CLocalPoint& point)
{
    if (!IsPointInView(point.fX, point.fY))
        return;
    if (CView* child = FindSubViewAt(point.fX, point.fY))
        child->DoMouseWheel(modifiers, delta, point);
}

CView* CGroupView::GetViewAtCoord(s16 x, s16 y)
{
    // A point outside is answered with the super view, which is null for a group without one.
    if (!IsPointInView(x, y))
        return GetSuperView();
    if (CView* child = FindSubViewAt(x, y))
        return child->GetViewAtCoord(x, y);
    return this;
}

// ---- Drawing

bool CGroupView::IsSubViewVisible(const CView* view) const
{
    const CABCWindow* window = GetMotherWindow();
    // Without a window no child counts as visible, so PunchOutSubViews leaves the region whole.
    return window != nullptr && window->IsVisible(view->GetRect());
}

void CGroupView::PunchOutSubViews(CRegion* region)
{
    for (std::size_t i = 0; i < fSubViewList.size(); ++i)
    {
        if (IsSubViewVisible(fSubViewList[i]))
            fSubViewList[i]->PunchOutDrawingAreaFromRegion(region);
    }
}

void CGroupView::PunchOutDrawingAreaFromRegion(CRegion* region)
{
    // Decides what this group takes out of the region of a view drawing beneath it. A fully
    // transparent group passes the question to its children, and nested groups repeat this down
    // the tree; an opaque one needs no look at them.
    switch (GetTransparentMode())
    {
    case kViewRectAllTransparent:
        PunchOutSubViews(region);
        return;
    case kViewRectAllOpaque:
        CView::PunchOutDrawingAreaFromRegion(region);
        return;
    case kViewRectRectOpaque:
    case kViewRectMixed:
        CView::PunchOutDrawingAreaFromRegion(region);
        PunchOutSubViews(region);
        return;
    }
}

std::unique_ptr<CRegion> CGroupView::CreateSubViewClipRegion()
{
    const CLocalRect r = GetRect();
    auto region = std::make_unique<CRegion>(&r);
    PunchOutSubViews(region.get());
    return region;
}

void CGroupView::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    // Held until Draw returns, so the group's own drawing and that of its children fall under one
    // hold.
    const CCanvasToWindowLink::CHold hold(window->GetCanvasSpec());
    {
        // The inner block ends this clip before the children are drawn; their areas are cut out of
        // it, so they would stay unpainted. The clip is declared after the region it uses and
        // therefore goes first.
        const std::unique_ptr<CRegion> region = CreateSubViewClipRegion();
        const CABCWindow::CClipRect clip(window, region.get());
        DrawExceptSubViews();
    }
    DrawSubViewsOnly();
}

void CGroupView::DrawSubViewsOnly()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    for (std::size_t i = 0; i < fSubViewList.size(); ++i)
    {
        CView* child = fSubViewList[i];
        if (!window->IsVisible(child->GetRect()))
            continue;
        // Lasts for one round of the loop, so each child is confined to its own rectangle and the
        // next starts without this clip.
        const CABCWindow::CClipRect clip(window, child->GetRect());
        child->Draw();
    }
}

} // namespace NSVostrane
