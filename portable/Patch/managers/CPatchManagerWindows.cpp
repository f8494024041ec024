// The patch manager's order of the patch windows: the front window, moving a
// window to the front and cycling through them; and the display settings it
// passes to every window.

#include "Vostrane/Core/support/CScopeExit.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <algorithm>
#include <limits>

namespace
{
// One step further back. The numbers grow as windows are cycled: held at the
// largest, a number never wraps round to the front.
NSVostrane::u16 OneStepBack(NSVostrane::u16 order)
{
    return order == std::numeric_limits<NSVostrane::u16>::max()
               ? order
               : static_cast<NSVostrane::u16>(order + 1);
}
} // namespace

CPatch* CPatchManager::FrontPatchWithView() const
{
    CPatch* front = nullptr;
    for (auto const& patch : fPatchList)
        if (patch->HasPatchView() &&
            (front == nullptr || patch->GetWindowOrder() < front->GetWindowOrder()))
            front = patch.get();
    return front;
}

void CPatchManager::ZMoveToTop(CPatchView* view)
{
    if (fSwitching || view == nullptr)
        return;
    const NSVostrane::u16 order = CPatch::GetWindowOrderOf(*view);
    for (auto const& patch : fPatchList)
    {
        CPatchView* other = patch->GetPatchView();
        if (other != nullptr && other != view && patch->GetWindowOrder() < order)
            patch->SetWindowOrder(OneStepBack(patch->GetWindowOrder()));
    }
    CPatch::SetWindowOrderOf(*view, 0);
    // The top patch is handed out and must stay valid while the list holds
    // it: a window of a patch the manager does not hold moves in the order
    // but does not make its patch the top patch.
    if (Contains(CPatch::GetPatchOf(*view)))
        fTopPatch = CPatch::GetPatchOf(*view);
}

void CPatchManager::SelectNextPatchView()
{
    if (GetNumberOfPatchesWithView() < 2 || fTopPatch == nullptr || !fTopPatch->HasPatchView())
        return;
    CPatch* next = nullptr;
    NSVostrane::u16 rearmost = 0;
    for (auto const& patch : fPatchList)
    {
        if (!patch->HasPatchView())
            continue;
        const NSVostrane::u16 order = patch->GetWindowOrder();
        rearmost = std::max(rearmost, order);
        if (patch.get() != fTopPatch && (next == nullptr || order < next->GetWindowOrder()))
            next = patch.get();
    }
    fSwitching = true;
    const NSVostrane::CScopeExit switched([this] { fSwitching = false; });
    // The front window goes behind every other.
    fTopPatch->SetWindowOrder(OneStepBack(rearmost));
    fTopPatch = next;
    next->SetWindowOrder(0);
    next->PatchViewSelect();
}

void CPatchManager::SelectPrevPatchView()
{
    if (GetNumberOfPatchesWithView() < 2 || fTopPatch == nullptr || !fTopPatch->HasPatchView())
        return;
    CPatch* previous = nullptr;
    for (auto const& patch : fPatchList)
        if (patch->HasPatchView() && patch.get() != fTopPatch &&
            (previous == nullptr || patch->GetWindowOrder() > previous->GetWindowOrder()))
            previous = patch.get();
    fSwitching = true;
    const NSVostrane::CScopeExit switched([this] { fSwitching = false; });
    for (auto const& patch : fPatchList)
        if (patch->HasPatchView())
            patch->SetWindowOrder(OneStepBack(patch->GetWindowOrder()));
    fTopPatch = previous;
    previous->SetWindowOrder(0);
    previous->PatchViewSelect();
}

void CPatchManager::SetMutaLockVisible(bool visible) const
{
    for (auto const& patch : fPatchList)
        patch->SetMutaLockVisible(visible);
}

void CPatchManager::OpenPatchView(TPort port, TSlot slot) const
{
    if (!IsPortUsable(port, slot))
        return;
    if (CPatch* patch = GetConnectedPatch(port, slot))
        patch->OpenPatchView(nullptr);
}

void CPatchManager::SelectPatchIfOpen(TPort port, TSlot slot) const
{
    for (CPatch* patch : Snapshot())
        if (patch->IsConnected() && patch->GetSlotNumber() == slot &&
            patch->GetPortNumber() == port.fValue && patch->HasPatchView())
            patch->PatchViewSelect();
}
