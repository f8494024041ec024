#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSPlatform
{
class CPort;
}

// Where the canvases of a window draw: into the window's own port, or into an
// off-screen bitmap attached to the window. A window's links form a stack:
// the window's current link is the top, each link remembers the one below it
// and puts it back when it goes.
//
// Reference counted: the maker and every canvas hold one reference each; the
// last Detach disposes of the link and the window frees it. A link to the
// window resets the port's drawing state when it is made, so every drawing
// pass starts from the same state. Main thread only.
namespace NSVostrane
{

class CABCBitmap;
class CABCWindow;
class CCanvasAttributeProxy;

class CCanvasToWindowLink
{
public:
    // A link to the window itself; it becomes the window's link.
    explicit CCanvasToWindowLink(CABCWindow* window);
    // A link to an off-screen bitmap attached to the window.
    CCanvasToWindowLink(CABCWindow* window, CABCBitmap* bitmap);
    ~CCanvasToWindowLink();
    CCanvasToWindowLink(const CCanvasToWindowLink&) = delete;
    CCanvasToWindowLink& operator=(const CCanvasToWindowLink&) = delete;

    CCanvasToWindowLink* Attach();
    // The last reference disposes of the link and frees it.
    void Detach();
    void Dispose();

    CABCWindow* GetWindow() const { return fWindow; }
    CABCBitmap* GetOffscreenBitmap() const { return fOffscreenBitmap; }
    // The drawing state through which canvases draw: the link's own, aimed
    // at the window's port, or the bitmap's.
    CCanvasAttributeProxy* GetProxy() const { return fProxy; }
    // The port drawing lands in: the window's or the bitmap's.
    NSPlatform::CPort* GetPort() const;
    u16 GetRefCount() const { return fRefCount; }
    CCanvasToWindowLink* GetPrevious() const { return fPrevious; }
    // Another link of the window is going: a link that would put it back
    // puts back the one below it instead.
    void Forget(const CCanvasToWindowLink* gone)
    {
        if (fPrevious == gone)
            fPrevious = gone->fPrevious;
    }

    // Holds one reference taken elsewhere for a scope.
    class CHold
    {
    public:
        explicit CHold(CCanvasToWindowLink* link) : fLink(link) {}
        ~CHold()
        {
            if (fLink != nullptr)
                fLink->Detach();
        }
        CHold(const CHold&) = delete;
        CHold& operator=(const CHold&) = delete;
        CCanvasToWindowLink* Get() const { return fLink; }

    private:
        CCanvasToWindowLink* fLink;
    };

private:
    CABCWindow* fWindow;
    CABCBitmap* fOffscreenBitmap = nullptr;
    std::unique_ptr<CCanvasAttributeProxy> fOwnProxy;
    CCanvasAttributeProxy* fProxy = nullptr;
    u16 fRefCount = 1;
    CCanvasToWindowLink* fPrevious;
    bool fDisposed = false;
};

} // namespace NSVostrane
