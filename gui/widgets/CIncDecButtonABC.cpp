/*
 * Turns a held mouse button into a series of reports. Press, Idle and Release each set the clicked
 * flag and call Notify, which starts a cycle in which the owner polls GetRequestedChange and may
 * answer with SetState. The mouse capture taken in Press is what lets Idle repeat. There is one
 * flag and one half, so reports not polled in time merge into the latest.
 */
#include "gui/widgets/CIncDecButtonABC.h"

#include "Vostrane/Core/app/CTimer.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CPnlCustom.h"

using NSVostrane::s32;
using NSVostrane::u32;

namespace
{

u32 NowMS()
{
    return static_cast<u32>(NSVostrane::CTimer::GetSystemMS());
}

} // namespace

CIncDecButtonABC::CIncDecButtonABC(CPnlCustom* parent)
    : NSVostrane::CControlView(parent), fEmbedded(true)
{
    SetInvalidateMode(kInvalidateNothing);
}

CIncDecButtonABC::CIncDecButtonABC(CPanel* parent)
    : NSVostrane::CControlView(parent), fEmbedded(true)
{
    SetInvalidateMode(kInvalidateNothing);
}

CIncDecButtonABC::CIncDecButtonABC(NSVostrane::CGroupView* parent, std::string const& tooltip)
    : NSVostrane::CControlView(parent), fEmbedded(false)
{
    if (!tooltip.empty())
        SetToolTipText(tooltip.c_str());
}

CIncDecButtonABC::~CIncDecButtonABC()
{
    // Only the embedded forms take themselves out of the parent here.
    if (fEmbedded && GetSuperView() != nullptr)
        GetSuperView()->RemoveSubView(this);
    fGUI.reset();
}

void CIncDecButtonABC::SetButtonSize(NSVostrane::s16 width, NSVostrane::s16 height)
{
    if (fEmbedded)
        GetRectPtr()->SetSize(width, height);
    else
        SetSize(width, height);
}

bool CIncDecButtonABC::GetRequestedChange(PanelTypes::EClickedUpDown& half)
{
    if (!fClicked)
        return false;
    fClicked = false;
    half = fClickedHalf;
    return true;
}

void CIncDecButtonABC::Notify()
{
    if (!fEmbedded)
    {
        ForceSetup();
        return;
    }
    if (NSVostrane::CGroupView* parent = GetSuperView())
        parent->HandleChangeRequests();
    // Runs after the parent's handling, so a half it set with SetState reaches the drawing part in
    // the same call.
    UpdateGraphics();
}

void CIncDecButtonABC::Press(PanelTypes::EClickedUpDown half, NSVostrane::CClickSpec const& spec)
{
    if (BeginMouseCapture())
    {
        fClickedHalf = half;
        fClicked = true;
        fNextRepeat = NowMS() + kFirstRepeatMS;
        Notify();
    }
    NSVostrane::CControlView::Click(spec);
}

void CIncDecButtonABC::Idle()
{
    if (!DoesViewHaveMouseCapture())
        return;
    const u32 now = NowMS();
    // Strictly later, across the clock's wrap.
    if (static_cast<s32>(now - fNextRepeat) <= 0)
        return;
    fClicked = true;
    // Counted from now and not from the missed due time, so a late idle does not cause a burst of
    // repeats.
    fNextRepeat = now + kRepeatMS;
    Notify();
}

void CIncDecButtonABC::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    fClickedHalf = PanelTypes::kNotClicked;
    fClicked = true;
    Notify();
    NSVostrane::CControlView::Release();
}

void CIncDecButtonABC::Draw()
{
    if (fGUI)
        fGUI->Draw(GetRect());
}

void CIncDecButtonABC::UpdateGraphics()
{
    if (!fGUI || fGUI->GetState() == fShownHalf)
        return;
    fGUI->SetState(fShownHalf);
    Invalidate(true);
}
