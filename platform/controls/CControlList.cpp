/*
 * Keeps one window's controls in a vector whose order is also the stacking order, and passes
 * drawing, hit tests, keys and idle time on to them. The vector owns the controls, while the focus
 * is a bare pointer to one of them. So SetFocus accepts only a control that Contains finds, and
 * Dispose and the destructor drop the focus before the control goes.
 */
#include "platform/controls/CControlList.h"

#include "platform/controls/CControl.h"
#include "platform/controls/CControlRegistry.h"

#include <algorithm>

namespace NSPlatform
{

CControlList::CControlList(CNativeWindow& window) : fWindow(window) {}

CControlList::~CControlList()
{
    // Dropped first, so that nothing running in a control's destructor can reach a focused control
    // through the list.
    fFocus = nullptr;
    // Later controls go first, as they were made last.
    while (!fControls.empty())
        fControls.pop_back();
}

CControl* CControlList::NewControl(const SControlSpec& spec)
{
    const CControlRegistry::Factory make = CControlRegistry::Shared().Find(spec.procID);
    if (!make)
        return nullptr;
    std::unique_ptr<CControl> made = make(*this, spec);
    if (!made)
        return nullptr;
    CControl* control = made.get();
    // Stored before drawing, so that code reached from Draw already finds the control in the list.
    fControls.push_back(std::move(made));
    control->Draw();
    return control;
}

void CControlList::Dispose(CControl* control, bool draw)
{
    // Only addresses are compared, so a null or foreign pointer is never dereferenced.
    const auto it = std::find_if(fControls.begin(), fControls.end(),
                                 [control](const auto& c) { return c.get() == control; });
    if (it == fControls.end())
        return;
    if (draw)
        control->Erase();
    if (fFocus == control)
    {
        fFocus = nullptr;
        fFocusPart = kControlNoPart;
    }
    // Out of the list before it goes, so that nothing its destructor causes
    // finds it.
    std::unique_ptr<CControl> gone = std::move(*it);
    fControls.erase(it);
}

bool CControlList::Contains(const CControl* control) const
{
    return control && std::any_of(fControls.begin(), fControls.end(),
                                  [control](const auto& c) { return c.get() == control; });
}

CControl* CControlList::FindControl(SPoint local, ControlPart* part) const
{
    CControl* under = nullptr;
    // Runs from the top down. A part hit lower down beats a mere bounds hit above it: if the top
    // control answers part 0 and the next one part 5, the next one is returned.
    for (auto it = fControls.rbegin(); it != fControls.rend(); ++it)
    {
        CControl* c = it->get();
        if (!c->IsVisible())
            continue;
        const ControlPart p = c->TestPart(local);
        if (p != kControlNoPart)
        {
            if (part)
                *part = p;
            return c;
        }
        if (!under && c->PixelBounds().Contains(local.h, local.v))
            under = c;
    }
    if (part)
        *part = kControlNoPart;
    return under;
}

void CControlList::DrawAll()
{
    for (const auto& c : fControls)
        c->Draw();
}

EControlStatus CControlList::SetFocus(CControl* control, ControlPart request, bool draw)
{
    if (!control || request == kControlFocusNoPart || !Contains(control))
    {
        ClearFocus(draw);
        return EControlStatus::kOk;
    }
    // A control that already has the focus keeps it here, so it can move between its own parts
    // without a FocusLost.
    if (control != fFocus)
        ClearFocus(draw);
    const ControlPart taken = control->TakeFocus(request);
    if (taken == kControlNoPart)
    {
        ClearFocus(draw);
        return EControlStatus::kFocusRefused;
    }
    fFocus = control;
    fFocusPart = taken;
    if (draw)
        control->Draw();
    return EControlStatus::kOk;
}

void CControlList::ClearFocus(bool draw)
{
    CControl* old = fFocus;
    if (!old)
        return;
    // Reset before the calls below, so that Focus() already answers null while the old control
    // reacts and redraws.
    fFocus = nullptr;
    fFocusPart = kControlNoPart;
    old->FocusLost();
    if (draw)
    {
        old->DrawFocusRingOff();
        old->Draw();
    }
}

ControlPart CControlList::HandleKey(const SEventRecord& key)
{
    return fFocus ? fFocus->HandleKey(key) : kControlNoPart;
}

void CControlList::Idle()
{
    for (std::size_t i = 0; i < fControls.size(); ++i)
        fControls[i]->Idle();
}

} // namespace NSPlatform
