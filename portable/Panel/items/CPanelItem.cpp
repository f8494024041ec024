/*
 * Gives panel items their position, deferred redraw and change requests. A request has no
 * argument: ForceSetup stores the item in a static shared by all items and calls the superview,
 * which finds the sender by asking IsChangeRequested.
 */
#include "portable/Panel/items/CPanelItem.h"

#include "Vostrane/Core/support/CScopeExit.h"

CPanelItem* CPanelItem::gRequestedChangeView = nullptr;

CPanelItem::CPanelItem(NSVostrane::CGroupView* panel, int x, int y)
    : NSVostrane::CGroupView(panel), fX(static_cast<NSVostrane::s16>(x)),
      fY(static_cast<NSVostrane::s16>(y))
{
    // Position (1, 1) leaves the rectangle where it was; GetCoord still returns the unshifted
    // values.
    GetRectPtr()->Offset(static_cast<NSVostrane::s16>(fX - 1),
                         static_cast<NSVostrane::s16>(fY - 1));
    SetInvalidateMode(kInvalidateNothing);
    SetTransparentMode(kViewRectAllOpaque);
}

CPanelItem::~CPanelItem()
{
    // An item destroyed while its request is served must not leave a dangling pointer behind.
    if (gRequestedChangeView == this)
        gRequestedChangeView = nullptr;
    if (GetSuperView() != nullptr)
        GetSuperView()->RemoveSubView(this);
}

void CPanelItem::Click(NSVostrane::CClickSpec const&) {}

void CPanelItem::UpdateGraphics()
{
    if (fRedraw == 0)
        return;
    fRedraw = 0;
    Invalidate(true);
}

bool CPanelItem::OnClick(short, short)
{
    return true;
}

bool CPanelItem::OnSecondClick(short, short)
{
    return true;
}

void CPanelItem::ReleaseAllDragOperations()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
}

void CPanelItem::GetCoord(int& x, int& y) const
{
    x = fX;
    y = fY;
}

void CPanelItem::GetItemCenter(TPixel& p) const
{
    const NSVostrane::CLocalRect r = GetRect();
    p.x = static_cast<NSVostrane::s16>(r.fLeft + r.GetWidth() / 2);
    p.y = static_cast<NSVostrane::s16>(r.fTop + r.GetHeight() / 2);
}

void CPanelItem::ForceSetup()
{
    NSVostrane::CGroupView* super = GetSuperView();
    if (super == nullptr)
        return;
    gRequestedChangeView = this;
    // Clears the static on an exception too, and captures nothing, so it does not touch the item
    // even if the handling has destroyed it.
    NSVostrane::CScopeExit clear([] { gRequestedChangeView = nullptr; });
    super->LocalForceSetup();
}
