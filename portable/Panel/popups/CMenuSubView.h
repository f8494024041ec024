#pragma once

#include "Vostrane/Core/views/CGroupView.h"
#include "portable/Panel/popups/CFloaterRectGroup.h"

#include <string>

namespace NSVostrane
{
class CBitmap32;
}

// One item of a picture popup (CMenuView): a view that draws only its face,
// highlighted or plain. It takes part in no change-request, setup or
// graphics pass of its own. Main thread only.
class CMenuSubView : public NSVostrane::CGroupView
{
public:
    // A face of the picture's size; the picture is observed and must outlive
    // the item. The text is not shown.
    CMenuSubView(NSVostrane::CGroupView* parent, NSVostrane::CBitmap32 const* picture,
                 std::string const& text);
    // A face of the framework image bitmapID (owner 0), width x height.
    CMenuSubView(NSVostrane::CGroupView* parent, int bitmapID, std::string const& text, int width,
                 int height);
    ~CMenuSubView() override;

    void Draw() override;
    void UpdateGraphics() override {}
    void HandleChangeRequests() override {}
    void SetupState() override {}
    // The face at the item's top-left corner, with its own size.
    void PositionSubViews() override;
    void DrawExceptSubViews() override {}

    // Highlights or not; a change redraws the item.
    void Select(bool selected);
    bool IsSelected() const { return fSelected; }
    CFloaterRectGroup const& GetFace() const { return fFace; }

private:
    CFloaterRectGroup fFace;
    bool fSelected = false;
};
