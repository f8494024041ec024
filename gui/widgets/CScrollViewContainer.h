#pragma once

#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/views/CGroupView.h"

#include <memory>

class CScrollViewEx;

// The frame of one area canvas in a patch window: a horizontal and a
// vertical scroll bar along the bottom and right edges, the corner square
// between them, and the scroll view in the rest. The bars show the view's
// offsets and their moves become the view's requested offsets in the
// change-request pass. The lower container of a window reaches the window's
// bottom edge, where the window's size box takes the corner. Main thread
// only.
class CScrollViewContainer : public NSVostrane::CGroupView
{
public:
    enum EWindowPosition
    {
        kUpper = 0, // under the toolbar
        kLower = 1  // at the window's bottom edge
    };

    CScrollViewContainer(NSVostrane::CGroupView* parent, EWindowPosition position);
    ~CScrollViewContainer() override;

    void UpdateGraphics() override;
    void PositionChanged(NSVostrane::CLocalRect const* oldRect,
                         NSVostrane::CLocalRect const* newRect) override;
    void HandleChangeRequests() override;
    void SetupState() override;
    // The scroll view's rectangle, or the container's own without one.
    NSVostrane::CLocalRect GetInnerRect() const override;
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

    // Takes the view (made without a parent) as a child and owns it until it
    // is removed.
    void AddScrollView(std::unique_ptr<CScrollViewEx> view);
    // Hands the view back, no longer a child; none when there is none.
    std::unique_ptr<CScrollViewEx> RemoveScrollView();
    CScrollViewEx* GetScrollView() const { return fScrollView.get(); }
    // Deletes the scroll view, then the bars.
    void Dispose();

    NSVostrane::CLocalRect GetCornerRect() const;
    void PositionScrollBars();

    NSVostrane::CScrollBarView2* GetHorizontalBar() const { return fHorizontalBar.get(); }
    NSVostrane::CScrollBarView2* GetVerticalBar() const { return fVerticalBar.get(); }
    EWindowPosition GetWindowPosition() const { return fWindowPosition; }

private:
    std::unique_ptr<NSVostrane::CScrollBarView2> fHorizontalBar;
    std::unique_ptr<NSVostrane::CScrollBarView2> fVerticalBar;
    bool fHorizontalEnabled = true;
    bool fVerticalEnabled = true;
    // The window is the front document window; as of the last drawing pass.
    bool fCornerActive = false;
    bool fCornerActiveShown = false;
    EWindowPosition fWindowPosition;
    std::unique_ptr<CScrollViewEx> fScrollView;
};
