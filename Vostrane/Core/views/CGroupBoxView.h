#pragma once

#include "Vostrane/Core/views/CGroupView.h"

// A titled group box: the platform's primary group frame with a title in its
// top edge; its children sit inside the frame (`GetInnerRect`). Moving or
// resizing the box invalidates only its border (custom invalidation), so the
// contents are not redrawn for it. A new title is shown at the next update
// pass. Titles hold at most kMaxTitleLength characters: longer ones are cut.
namespace NSVostrane
{

class CDialogItemInfo;

class CGroupBoxView : public CGroupView
{
public:
    static constexpr int kMaxTitleLength = 200;

    // Rectangle and title from the dialog item.
    CGroupBoxView(CGroupView* parent, const CDialogItemInfo* item);
    // The title is the text of that text id.
    CGroupBoxView(CGroupView* parent, long textID);
    CGroupBoxView(CGroupView* parent, const char* title);

    // Both only store the title.
    void SetTitle(const char* title);
    void SetTitle(long textID);
    // Copies the title into a buffer of at least kMaxTitleLength + 1 bytes.
    void GetTitle(char* title) const;

    CLocalRect GetInnerRect() const override;
    void DrawExceptSubViews() override;
    void UpdateGraphics() override;
    void CustomInvalidate(const CLocalRect* oldRect, const CLocalRect* newRect) override;

private:
    void InvalidateRing(const CLocalRect& rect);

    char fTitle[kMaxTitleLength + 1] = {};
    char fDrawnTitle[kMaxTitleLength + 1] = {};
};

} // namespace NSVostrane
