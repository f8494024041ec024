/*
 * Keeps a window's pixels, bounds, title and strips in step, whatever backend shows them. Drawing
 * lands in fSurface; MarkDrawn gathers the changed area in fDrawn, and Present takes it, lays the
 * strips over the content where the window has some, and passes it to PlatformPresent. Areas still
 * to be drawn gather separately in fUpdate until BeginUpdate takes them. Bounds go through
 * HoldToLimits before they are stored, and ResizeSurface then makes the surface and both regions
 * agree with them.
 */
#include "platform/window/CNativeWindow.h"

#include "platform/controls/CControlList.h"
#include "platform/draw/CMacRoman.h"
#include "platform/window/CWindowSystem.h"

#include <algorithm>
#include <cstring>

namespace NSPlatform
{

namespace
{
int Clamp(int v, int lo, int hi)
{
    // If lo exceeds hi, lo wins: Clamp(5, 10, 3) gives 10.
    return std::max(lo, std::min(v, hi));
}

// A window's content starts in white, the ports' background colour, before
// anything is drawn on it: what its views leave undrawn shows the window's
// background, never the surface's zeroed memory.
constexpr SColor kContentFill{0xFFFF, 0xFFFF, 0xFFFF};

std::unique_ptr<CSurface> NewContentSurface(int width, int height)
{
    return std::make_unique<CSurface>(width, height, 32, kContentFill);
}
} // namespace

// The initialiser of fHost calls IsStrip(), which reads fKind; that works because fKind is
// declared before fHost. For kinds other than kToolbar the host in the description is ignored.
CNativeWindow::CNativeWindow(CWindowSystem& system, const SWindowSpec& spec)
    : fSystem(system), fKind(spec.kind), fCloseBox(spec.closeBox), fResizable(spec.resizable),
      fTitle(spec.title), fHost(IsStrip() ? spec.host : nullptr)
{
    if (fHost != nullptr)
    {
        // The distance is kept, not the global top: a strip made at 130 over a host at 100 keeps
        // 30, and goes to 230 when the host moves to 200.
        fStripTop = spec.bounds.top - fHost->fBounds.top;
        fBounds = StripBounds(spec.bounds.top, spec.bounds.bottom - spec.bounds.top);
    }
    else
    {
        fBounds = HoldToLimits(spec.bounds);
    }
    fSurface = NewContentSurface(fBounds.right - fBounds.left, fBounds.bottom - fBounds.top);
    // A new window has everything still to draw.
    fUpdate = CBandRegion(fSurface->Bounds());
    fControls = std::make_unique<CControlList>(*this);
    fSystem.Register(this);
    if (fHost != nullptr)
        fHost->fStrips.push_back(this);
}

CNativeWindow::~CNativeWindow()
{
    // The controls go first, while the window is still whole.
    fControls.reset();
    // Each strip loses its host before it is hidden, so that its PlatformShow finds no host and
    // marks nothing in a window that is being destroyed.
    for (CNativeWindow* strip : fStrips)
    {
        strip->fHost = nullptr;
        strip->Hide();
    }
    if (fHost != nullptr)
    {
        // The host's own content has to show again where this strip was; fHost stays set because
        // AreaInHost measures from it.
        std::erase(fHost->fStrips, this);
        if (fShown)
            fHost->MarkDrawn(CBandRegion(AreaInHost()));
    }
    fSystem.Unregister(this);
}

bool CNativeWindow::IsFloating() const
{
    // A modal window does not count as floating even while it blocks, so that it can still become
    // the active window.
    switch (fKind)
    {
    case EWindowKind::kFloating:
    case EWindowKind::kToolbar:
    case EWindowKind::kMenu:
        return true;
    case EWindowKind::kDocument:
    case EWindowKind::kModal:
    case EWindowKind::kPopup:
        return false;
    }
    return false;
}

void CNativeWindow::SetTitle(std::string_view macRoman)
{
    fTitle = std::string(macRoman);
    PlatformSetTitle(ShownTitle());
}

void CNativeWindow::SetModified(bool modified)
{
    if (modified == fModified)
        return;
    fModified = modified;
    PlatformSetTitle(ShownTitle());
}

std::string CNativeWindow::ShownTitle() const
{
    const std::string utf8 = CMacRoman::ToUtf8(fTitle);
    return fModified ? "* " + utf8 : utf8;
}

void CNativeWindow::SetBlocking(bool blocking)
{
    if (fBlocking == blocking)
        return;
    // The layer depends on fBlocking, so the flag changes before the window is sorted in again: a
    // modal window that starts to block goes from layer 3 to layer 1.
    fBlocking = blocking;
    fSystem.MoveToFront(this);
}

void CNativeWindow::Show()
{
    if (fShown)
        return;
    fShown = true;
    // What was drawn while hidden never reached the screen.
    fDrawn = CBandRegion(fSurface->Bounds());
    PlatformShow(true);
    fSystem.WindowShown(this);
}

void CNativeWindow::Hide()
{
    if (!fShown)
        return;
    fShown = false;
    PlatformShow(false);
    fSystem.WindowHidden(this);
}

CNativeWindow* CNativeWindow::StripAt(SPoint global) const
{
    // Later strips are drawn over earlier ones, so the search runs backwards. The right and bottom
    // edges lie outside: a strip from 10 to 20 holds 10 to 19.
    for (auto it = fStrips.rbegin(); it != fStrips.rend(); ++it)
    {
        const SRect b = (*it)->fBounds;
        if ((*it)->fShown && global.h >= b.left && global.h < b.right && global.v >= b.top &&
            global.v < b.bottom)
            return *it;
    }
    return nullptr;
}

void CNativeWindow::MoveToHost(CNativeWindow& host)
{
    // fStripTop is not touched by the move, which is how the distance from the top survives it. A
    // strip that was hidden when its host went stays hidden until Show.
    if (!IsStrip() || host.IsStrip() || &host == fHost || &host.fSystem != &fSystem)
        return;
    if (fHost != nullptr)
    {
        // The area left behind must be marked while fHost still names the old host, since
        // AreaInHost measures from it.
        std::erase(fHost->fStrips, this);
        if (fShown)
            fHost->MarkDrawn(CBandRegion(AreaInHost()));
    }
    fHost = &host;
    host.fStrips.insert(host.fStrips.begin(), this);
    const SRect before = fBounds;
    fBounds = StripBounds(host.fBounds.top + fStripTop, before.bottom - before.top);
    ResizeSurface(fBounds.right - fBounds.left, fBounds.bottom - fBounds.top);
    if (fBounds.right - fBounds.left != before.right - before.left)
        fSystem.PushWindowChange(this, EWindowChange::kResized);
    if (fShown)
        host.MarkDrawn(CBandRegion(AreaInHost()));
}

SRect CNativeWindow::FrameBounds() const
{
    const SFrameWidths f = FrameWidths();
    return SRect{static_cast<std::int16_t>(fBounds.top - f.top),
                 static_cast<std::int16_t>(fBounds.left - f.left),
                 static_cast<std::int16_t>(fBounds.bottom + f.bottom),
                 static_cast<std::int16_t>(fBounds.right + f.right)};
}

SRect CNativeWindow::HoldToLimits(const SRect& global) const
{
    // The sums are done in int, so that no 16-bit coordinate overflows. The size is held first and
    // the place then fitted to it: a left of 32700 with a width of 200 becomes 32567, which puts
    // the right edge at 32767.
    const int width = Clamp(int(global.right) - global.left, fMinWidth, fMaxWidth);
    const int height = Clamp(int(global.bottom) - global.top, fMinHeight, fMaxHeight);
    const int left = Clamp(global.left, -32767, 32767 - width);
    const int top = Clamp(global.top, -32767, 32767 - height);
    return SRect{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left),
                 static_cast<std::int16_t>(top + height), static_cast<std::int16_t>(left + width)};
}

SRect CNativeWindow::StripBounds(int top, int height) const
{
    const SRect host = fHost->fBounds;
    return HoldToLimits(SRect{static_cast<std::int16_t>(Clamp(top, -32767, 32767)), host.left,
                              static_cast<std::int16_t>(Clamp(top + height, -32767, 32767)),
                              host.right});
}

SPixelRect CNativeWindow::AreaInHost() const
{
    if (fHost == nullptr)
        return SPixelRect{};
    // With a host at left 100, top 50 and a strip at left 100, top 80, the area starts at (0, 30).
    return SPixelRect::From(fBounds).Offset(-fHost->fBounds.left, -fHost->fBounds.top);
}

void CNativeWindow::PlaceStrips()
{
    for (CNativeWindow* strip : fStrips)
    {
        const SRect b = strip->fBounds;
        const SRect placed = strip->StripBounds(fBounds.top + strip->fStripTop, b.bottom - b.top);
        if (placed == b)
            continue;
        strip->fBounds = placed;
        strip->ResizeSurface(placed.right - placed.left, placed.bottom - placed.top);
        // A move alone makes no record; a new width does, as the strip then has a new surface.
        if (placed.right - placed.left != b.right - b.left)
            fSystem.PushWindowChange(strip, EWindowChange::kResized);
        if (strip->fShown)
            MarkDrawn(CBandRegion(strip->AreaInHost()));
    }
}

void CNativeWindow::ResizeSurface(int width, int height)
{
    if (width == fSurface->Width() && height == fSurface->Height())
        return;
    auto fresh = std::make_unique<CSurface>(*fSurface, width, height, kContentFill);
    // What is uncovered is worked out while fSurface is still the old one. From 100 by 100 to 150
    // by 80 it is the right-hand 50 by 80, and both regions lose what they held below row 80.
    CBandRegion uncovered(fresh->Bounds());
    uncovered.Subtract(CBandRegion(fSurface->Bounds()));
    fSurface = std::move(fresh);
    const CBandRegion inside(fSurface->Bounds());
    fUpdate.Intersect(inside);
    fDrawn.Intersect(inside);
    fUpdate.Union(uncovered);
}

void CNativeWindow::SetClientBounds(const SRect& global)
{
    if (IsMaximised())
        return;
    SRect held = HoldToLimits(global);
    if (fHost != nullptr)
    {
        // The left and right asked for are dropped in favour of the host's. The new distance comes
        // from the held top, so that the next move of the host puts the strip where it really is.
        held = StripBounds(global.top, global.bottom - global.top);
        fStripTop = held.top - fHost->fBounds.top;
    }
    if (held == fBounds)
        return;
    fBounds = held;
    ResizeSurface(held.right - held.left, held.bottom - held.top);
    PlatformSetBounds(fBounds);
    PlaceStrips();
}

// Does not call PlatformSetBounds, as the place came from the window manager; a caller that gets
// back something other than it passed in has to send that to the desktop itself.
SRect CNativeWindow::TakeManagerBounds(const SRect& global)
{
    fBounds = HoldToLimits(global);
    ResizeSurface(fBounds.right - fBounds.left, fBounds.bottom - fBounds.top);
    PlaceStrips();
    return fBounds;
}

void CNativeWindow::SetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight)
{
    // The minimum is settled first and wins over a smaller maximum: a minimum of 200 with a
    // maximum of 100 gives 200 for both.
    fMinWidth = Clamp(minWidth, 1, 32767);
    fMinHeight = Clamp(minHeight, 1, 32767);
    fMaxWidth = Clamp(maxWidth, fMinWidth, 32767);
    fMaxHeight = Clamp(maxHeight, fMinHeight, 32767);
    PlatformSetSizeLimits(fMinWidth, fMinHeight, fMaxWidth, fMaxHeight);
    SetClientBounds(fBounds);
}

void CNativeWindow::Invalidate(const CBandRegion& local)
{
    if (local.IsRect())
    {
        Invalidate(local.Bounds());
        return;
    }
    CBandRegion area = local;
    area.Intersect(CBandRegion(fSurface->Bounds()));
    fUpdate.Union(area);
}

void CNativeWindow::Invalidate(const SPixelRect& local)
{
    fUpdate.UnionRect(local.Intersect(fSurface->Bounds()));
}

void CNativeWindow::Validate(const CBandRegion& local)
{
    fUpdate.Subtract(local);
}

CBandRegion CNativeWindow::BeginUpdate()
{
    // Emptied at once, so that what is invalidated while the caller draws collects for the next
    // update instead of being lost.
    CBandRegion taken = std::move(fUpdate);
    fUpdate.SetEmpty();
    return taken;
}

void CNativeWindow::MarkDrawn(const CBandRegion& local)
{
    CBandRegion area = local;
    area.Intersect(CBandRegion(fSurface->Bounds()));
    fDrawn.Union(area);
}

void CNativeWindow::Present()
{
    if (fDrawn.IsEmpty())
        return;
    // The area is dropped for a hidden window too; nothing is lost, because Show marks the whole
    // surface drawn.
    CBandRegion area = std::move(fDrawn);
    fDrawn.SetEmpty();
    if (!fShown)
        return;
    if (!fStrips.empty())
        Compose(area);
    PlatformPresent(area);
}

void CNativeWindow::Compose(const CBandRegion& area)
{
    if (!fComposed || fComposed->Width() != fSurface->Width() ||
        fComposed->Height() != fSurface->Height())
        fComposed = std::make_unique<CSurface>(fSurface->Width(), fSurface->Height(), 32);
    // dx and dy are the place of `from` in the composed surface: for a strip 30 below the top,
    // composed row 35 comes from strip row 5. Pixels are four bytes and are copied whole, so a
    // strip hides what lies under it.
    const auto copy = [this](const CSurface& from, int dx, int dy, const SPixelRect& r)
    {
        for (int y = r.top; y < r.bottom; ++y)
            std::memcpy(fComposed->Row(y) + 4 * r.left, from.Row(y - dy) + 4 * (r.left - dx),
                        std::size_t(r.Width()) * 4);
    };
    area.ForEachRectIn(fSurface->Bounds(), [&](const SPixelRect& r) { copy(*fSurface, 0, 0, r); });
    for (const CNativeWindow* strip : fStrips)
    {
        if (!strip->fShown)
            continue;
        const SPixelRect at = strip->AreaInHost();
        const SPixelRect limit = SPixelRect{at.left, at.top, at.left + strip->fSurface->Width(),
                                            at.top + strip->fSurface->Height()}
                                     .Intersect(fSurface->Bounds());
        area.ForEachRectIn(limit, [&](const SPixelRect& r)
                           { copy(*strip->fSurface, at.left, at.top, r); });
    }
}

const CSurface& CNativeWindow::ShownSurface() const
{
    // fComposed can outlast the last strip, and Present no longer refreshes it then, so the list
    // of strips is asked too.
    return fComposed && !fStrips.empty() ? *fComposed : *fSurface;
}

} // namespace NSPlatform
