#include "portable/Panel/items/CControlGesture.h"

std::optional<CControlGesture>& CControlGesture::Running()
{
    // Made on first use, lives until the program ends; holds a gesture only
    // from a click to its end.
    static std::optional<CControlGesture> running;
    return running;
}

CControlGesture& CControlGesture::For(NSVostrane::CView const* owner)
{
    std::optional<CControlGesture>& running = Running();
    if (!running || running->fOwner != owner)
        running.emplace(owner);
    return *running;
}

CControlGesture* CControlGesture::Find(NSVostrane::CView const* owner)
{
    std::optional<CControlGesture>& running = Running();
    if (running && running->fOwner == owner)
        return &*running;
    return nullptr;
}

void CControlGesture::End(NSVostrane::CView const* owner)
{
    std::optional<CControlGesture>& running = Running();
    if (running && running->fOwner == owner)
        running.reset();
}
