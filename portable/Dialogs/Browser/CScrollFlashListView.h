#pragma once

#include "Vostrane/Core/geometry/CDimensionState.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "portable/Dialogs/Browser/CFlashListView.h"

#include <array>
#include <memory>

namespace NSVostrane
{
class CScrollBarView2;
}

// A page of the browser: a flash bank list with its vertical scroll bar on
// white. It keeps the scroll offset of each port, so that switching the
// focus to another synth and back shows each where it was, and scrolls back
// when the list shrinks below what it shows. The wheel moves whole rows.
// Main thread only.
class CScrollFlashListView : public NSVostrane::CGroupView
{
public:
    CScrollFlashListView(NSVostrane::CGroupView* parent, EFlashFileType type);
    ~CScrollFlashListView() override;

    CFlashListView& GetList() { return *fList; }
    NSVostrane::CScrollBarView2& GetScrollBar() { return *fScrollBar; }

    // 120ths of a notch, one row (17 pixels) a whole notch, the notches
    // counted toward zero; held to the list.
    void DoMouseWheel(NSVostrane::u16 modifiers, NSVostrane::s16 delta,
                      const NSVostrane::CLocalPoint& point) override;
    void HandleChangeRequests() override;
    void SetupState() override;
    // The bar along the right edge (from 1 above the top to 9 above the
    // bottom, 10 wide and 1 past the edge), the list left of it.
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

private:
    // Keeps the list's offset for the port shown so far and shows the
    // focused port's own.
    void SwitchToFocusedPort();
    // The largest offset of the list: its height less the height shown,
    // never below 0.
    NSVostrane::s32 MaxOffset() const;

    std::unique_ptr<NSVostrane::CScrollBarView2> fScrollBar;
    std::unique_ptr<CFlashListView> fList;
    std::array<NSVostrane::s32, CPortManager::kPortCount> fOffsets{};
    // The port whose offset the list shows; -1 none.
    int fCurrentPort = -1;
    NSVostrane::CDimensionState fDimension{0, 0};
};
