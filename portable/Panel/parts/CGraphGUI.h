#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"

namespace NSVostrane
{
class CView;
}

// The drawing part of a display graph's frame. A plain object owned by the
// view that draws through it.
class CGraphGUI
{
public:
    // owner: the view whose canvas is used; not owned.
    explicit CGraphGUI(NSVostrane::CView* owner) : fOwner(owner) {}
    // Not virtual: the part is held by value, never deleted through a base.
    ~CGraphGUI() = default;
    CGraphGUI(CGraphGUI const&) = delete;
    CGraphGUI& operator=(CGraphGUI const&) = delete;

    // A one-pixel frame of the rectangle in the graph frame colour.
    virtual void Draw(NSVostrane::CLocalRect const& rect);

private:
    NSVostrane::CView* fOwner;
};
