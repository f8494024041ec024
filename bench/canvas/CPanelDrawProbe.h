#pragma once

// A view laid over a module panel, as its last subview, that notes when the
// panel draws its subviews: a redraw that draws the panel draws the probe.
// It draws nothing, covers nothing and never invalidates, so the pictures
// stay as they are. It follows the panel when the panel moves; it must go
// before the panel does. Main thread only.

#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/CPanel.h"

class CPanelDrawProbe : public NSVostrane::CView
{
public:
    explicit CPanelDrawProbe(CPanel& panel) : CView(&panel)
    {
        SetTransparentMode(kViewRectAllTransparent);
        SetInvalidateMode(kInvalidateNothing);
        const NSVostrane::CLocalRect all = panel.GetRect();
        Position(&all);
    }

    void Draw() override { fDrawn = true; }

    // Whether the panel was drawn since the last Forget.
    bool WasDrawn() const { return fDrawn; }
    void Forget() { fDrawn = false; }

private:
    bool fDrawn = false;
};
