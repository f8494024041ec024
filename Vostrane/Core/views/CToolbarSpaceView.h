#pragma once

#include "Vostrane/Core/views/CView.h"

// An empty gap of a toolbar strip: fully transparent and drawing nothing, so
// the toolbar's colour shows through. The toolbar's height; first placed
// outside the window until the toolbar lays it out.
namespace NSVostrane
{

class CToolbarSpaceView : public CView
{
public:
    CToolbarSpaceView(CGroupView* parent, s16 width);

    void Draw() override {}
};

} // namespace NSVostrane
