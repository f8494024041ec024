#pragma once

#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/views/CView.h"

// Draws one bitmap of the application's bitmap cache, addressed by its id,
// with its top-left corner at the view's top-left corner, cut at the view's
// edges. The view has no size until its owner positions it.
namespace NSVostrane
{

class CStaticBitmapView : public CView
{
public:
    CStaticBitmapView(CGroupView* parent, TBitmapID id) : CView(parent), fBitmapID(id) {}

    void Draw() override;
    // A change of the enabled state redraws the view.
    void UpdateGraphics() override;

private:
    TBitmapID fBitmapID;
};

} // namespace NSVostrane
