#pragma once

#include "Vostrane/Core/views/CView.h"

// A separator of a toolbar strip: an etched vertical line in a transparent
// view kWidth wide and the toolbar's height; first placed outside the window
// until the toolbar lays it out.
namespace NSVostrane
{

class CToolbarSeparatorView : public CView
{
public:
    static constexpr s16 kWidth = 8;

    explicit CToolbarSeparatorView(CGroupView* parent);

    // The line 4 pixels in, from 3 below the top to 25.
    void Draw() override;
};

} // namespace NSVostrane
