/*
 * Draws a face by one of three paths: copying the kept picture, running the callback straight to
 * the current canvas, or running it into a new bitmap that is then copied and kept. All faces
 * share one list, one use counter and one byte total. Keep and Drop maintain that total, and
 * MakeRoom walks the list to drop other faces' pictures when a new one needs space.
 */
#include "portable/Panel/CPanelFace.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CCanvasToWindowLink.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CBandRegion.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CSurface.h"

namespace
{

// Every living face, in a list threaded through them (a plain pointer, so
// faces that outlive the program's static objects still find it).
struct SFaceList
{
    CPanelFace* fFace;
    SFaceList* fNext;
};
SFaceList* gFaces = nullptr;
std::uint64_t gUses = 0;
std::size_t gKeptBytes = 0;

// Whether drawing through the window's current canvas lands in 32 bits:
// in the off-screen bitmap attached last, or else in the window.
bool LandsIn32Bits(NSVostrane::CABCWindow const& window)
{
    NSVostrane::CCanvasToWindowLink const* link = window.GetCanvasToWindowLink();
    NSPlatform::CPort const* port = link != nullptr ? link->GetPort() : window.MacGetPort();
    return port != nullptr && port->Surface() != nullptr && port->Surface()->Depth() == 32;
}

} // namespace

CPanelFace::CPanelFace()
{
    gFaces = new SFaceList{this, gFaces};
}

CPanelFace::~CPanelFace()
{
    // Takes this picture's bytes out of the shared total before the face leaves the list.
    Drop();
    // Walks the links rather than the nodes, so unlinking the head needs no special case.
    for (SFaceList** at = &gFaces; *at != nullptr; at = &(*at)->fNext)
    {
        if ((*at)->fFace != this)
            continue;
        const std::unique_ptr<SFaceList> gone(*at);
        *at = gone->fNext;
        return;
    }
}

void CPanelFace::Draw(NSVostrane::CABCWindow& window, NSVostrane::CLocalRect const& rect,
                      std::function<void()> const& draw)
{
    using NSVostrane::s16;
    const s16 width = rect.GetWidth();
    const s16 height = rect.GetHeight();
    if (fPicture && (fPicture->GetWidth() != width || fPicture->GetHeight() != height))
        Drop();
    const bool deep = LandsIn32Bits(window);
    if (fPicture && deep)
    {
        fLastUse = ++gUses;
        NSVostrane::CCanvas canvas(window.GetCanvasSpec());
        canvas.DrawBitmap(rect.fLeft, rect.fTop, fPicture.get());
        return;
    }
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    NSPlatform::CPort* port = window.MacGetPort();
    // With deep drawing, the first draw after a change finds fDraws at 0 and draws directly, the
    // second captures, the third copies. The size tests come before MakeRoom because a negative
    // side would make bytes meaningless.
    if (!deep || fDraws++ == 0 || width <= 0 || height <= 0 || port == nullptr || !MakeRoom(bytes))
    {
        draw();
        return;
    }
    auto picture = std::make_unique<NSVostrane::CBitmap32>(width, height);
    const std::uint64_t changes = fChanges;
    {
        const NSPlatform::CBandRegion clip = port->Clip();
        port->SetClipRect(NSPlatform::SPixelRect{rect.fLeft, rect.fTop, rect.fRight, rect.fBottom});
        picture->SetOriginPos(rect.fLeft, rect.fTop);
        window.AttachOffscreen(picture.get());
        // Runs at the end of this block, even if draw throws, so the copy below goes to the
        // window's earlier canvas under its old clip.
        const NSVostrane::CScopeExit restore(
            [&]
            {
                window.DetachOffscreen();
                picture->SetOriginPos(0, 0);
                port->SetClip(clip);
            });
        draw();
    }
    NSVostrane::CCanvas canvas(window.GetCanvasSpec());
    canvas.DrawBitmap(rect.fLeft, rect.fTop, picture.get());
    // An item that changed while it drew leaves a picture of no one state.
    if (changes == fChanges)
        Keep(std::move(picture));
}

void CPanelFace::Drop()
{
    ++fChanges;
    fDraws = 0;
    // Bytes reads fPicture, so the subtraction must come before the reset.
    gKeptBytes -= Bytes();
    fPicture.reset();
}

void CPanelFace::DropAll()
{
    for (SFaceList* f = gFaces; f != nullptr; f = f->fNext)
        f->fFace->Drop();
}

std::size_t CPanelFace::KeptBytes()
{
    return gKeptBytes;
}

void CPanelFace::Keep(std::unique_ptr<NSVostrane::CBitmap32> picture)
{
    fPicture = std::move(picture);
    gKeptBytes += Bytes();
    fLastUse = ++gUses;
}

bool CPanelFace::MakeRoom(std::size_t bytes)
{
    // Refused up front, so an oversized face does not evict the others for nothing.
    if (bytes > kBudgetBytes)
        return false;
    while (gKeptBytes + bytes > kBudgetBytes)
    {
        // A smaller fLastUse means an older use. The evicted face also loses its draw count, so it
        // needs two more draws before it is captured again.
        CPanelFace* oldest = nullptr;
        for (SFaceList* f = gFaces; f != nullptr; f = f->fNext)
            if (f->fFace != this && f->fFace->fPicture &&
                (oldest == nullptr || f->fFace->fLastUse < oldest->fLastUse))
                oldest = f->fFace;
        if (oldest == nullptr)
            return false;
        oldest->Drop();
    }
    return true;
}

std::size_t CPanelFace::Bytes() const
{
    return fPicture ? std::size_t(fPicture->GetWidth()) * std::size_t(fPicture->GetHeight()) * 4
                    : 0;
}
