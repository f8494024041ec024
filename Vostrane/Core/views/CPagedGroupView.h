#pragma once

#include "Vostrane/Core/views/CGroupView.h"

// A group that shows one child, the selected page, at a time: the pages of a
// tabbed dialog. Hidden pages are parked at (-8192, -8192), outside every hit
// test and visible area; only the selected page is drawn and gets the passes.
namespace NSVostrane
{

class CPagedGroupView : public CGroupView
{
public:
    static constexpr s16 kParkedPosition = -8192;

    explicit CPagedGroupView(CGroupView* parent) : CGroupView(parent) {}
    CPagedGroupView(CGroupView* parent, const CViewItemInfo* info) : CGroupView(parent, info) {}

    void Idle() override;
    void Click(const CClickSpec& spec) override;
    void Draw() override;
    void UpdateGraphics() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void PositionSubViews() override;
    void RemoveSubView(CView* view) override;

    void SelectSubView(CView* view);
    // Nothing when there is no child of that index.
    void SelectSubViewIndex(u16 index);
    CView* GetSelectedSubView() const { return fSelectedSubView; }

private:
    CView* fSelectedSubView = nullptr;
};

} // namespace NSVostrane
