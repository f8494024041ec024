#pragma once

#include "Vostrane/Core/views/CGroupView.h"

// A group box without a title: the platform's primary group frame along the
// view's rectangle, its children 4 pixels inside. Moving or resizing it
// invalidates only its border.
namespace NSVostrane
{

class CDialogItemInfo;

class CUntitledGroupBoxView : public CGroupView
{
public:
    explicit CUntitledGroupBoxView(CGroupView* parent);
    CUntitledGroupBoxView(CGroupView* parent, const CDialogItemInfo* item);

    CLocalRect GetInnerRect() const override;
    void DrawExceptSubViews() override;
    void UpdateGraphics() override;
    void CustomInvalidate(const CLocalRect* oldRect, const CLocalRect* newRect) override;
};

} // namespace NSVostrane
