#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CGroupView.h"

// A group that fills its rectangle with one colour (the metallic background
// at first) around its opaque children.
namespace NSVostrane
{

class CSolidColorGroupView : public CGroupView
{
public:
    explicit CSolidColorGroupView(CGroupView* parent);
    CSolidColorGroupView(CGroupView* parent, const CViewItemInfo* info);

    CRGBColor GetBackgroundColor() const override { return fBackgroundColor; }
    void DrawExceptSubViews() override;
    // Only stores the colour; the caller invalidates.
    void SetBackgroundColor(const CRGBColor& colour) { fBackgroundColor = colour; }

private:
    CRGBColor fBackgroundColor = CRGBColor::GetMetallicBackground();
};

} // namespace NSVostrane
