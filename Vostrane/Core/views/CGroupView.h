#pragma once

#include "Vostrane/Core/views/CView.h"

#include <memory>
#include <vector>

// A view that holds child views. It forwards the passes of the tree (idle,
// change requests, setup, graphics, priming) to its children in list order,
// routes clicks, drops, context menus, wheel events and hit tests to the
// first child under the point, and draws itself without painting over its
// opaque children, then its children in list order.
//
// The child list is the drawing order (first drawn first, at the bottom) and
// the search order (first match wins). The group does not own its children
// and does not move them: children register in their constructor and leave
// in their destructor; whoever made them deletes them
// (`DeleteAndRemoveSubViews` deletes them all).
namespace NSVostrane
{

class CGroupView : public CView
{
public:
    explicit CGroupView(CGroupView* parent);
    CGroupView(CGroupView* parent, const CViewItemInfo* info);
    ~CGroupView() override;

    // ---- Operations of a view
    void Idle() override;
    void Click(const CClickSpec& spec) override;
    void Drop(const CDropSpec& spec) override;
    void Draw() override;
    void UpdateGraphics() override;
    void DoContextMenu(const CLocalPoint& point) override;
    void DoMouseWheel(u16 modifiers, s16 delta, const CLocalPoint& point) override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    void PunchOutDrawingAreaFromRegion(CRegion* region) override;
    void Primed() override;
    CLocalRect GetInvalidateLimitRect() const override { return GetInnerRect(); }
    void HandleChangeRequests() override;
    void SetupState() override;
    CView* GetViewAtCoord(s16 x, s16 y) override;

    // ---- Operations of a group
    virtual CLocalRect GetInnerRect() const { return GetRect(); }
    virtual void PositionSubViews() {}
    virtual void DrawExceptSubViews() {}
    // Appends without testing membership; sets the view's super view.
    virtual void AddSubView(CView* view);
    // Nothing when the view is not a member.
    virtual void RemoveSubView(CView* view);

    CLocalRect GetOuterRect() const { return GetRect(); }
    // The change-request pass on this subtree only.
    void LocalForceSetup();
    void DeleteAndRemoveSubViews();
    // The group's rectangle less what its visible children paint.
    std::unique_ptr<CRegion> CreateSubViewClipRegion();
    void DrawSubViewsOnly();

    std::size_t CountSubViews() const { return fSubViewList.size(); }
    CView* GetSubView(std::size_t index) const
    {
        return index < fSubViewList.size() ? fSubViewList[index] : nullptr;
    }

protected:
    // Room for `count` more children, for a group that knows how many it is
    // about to take: its list of children then grows once.
    void ReserveSubViews(std::size_t count) { fSubViewList.reserve(fSubViewList.size() + count); }
    // The first child containing the point, or null.
    CView* FindSubViewAt(s16 x, s16 y) const;
    // The first child containing the point with its own enabled flag set, or
    // null; null whenever the group itself is disabled.
    CView* FindEnabledSubViewAt(s16 x, s16 y) const;
    bool IsSubViewVisible(const CView* view) const;
    void PunchOutSubViews(CRegion* region);

private:
    std::vector<CView*> fSubViewList;
};

} // namespace NSVostrane
