#pragma once

#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"

// The root of a window's view tree, owned by the window. It answers for the
// window (mother window, background colour, help id), passes keys and menu
// commands that no view took to the window, places the grow-box view in the
// bottom-right corner, paints nothing of its own, and carries out live
// moving and resizing while the window system lets the program do it
// (`CABCWindow::MacIsRealtimeWindowsEnabled`).
namespace NSVostrane
{

class CABCWindow::CWindowRootGroupView : public CGroupView
{
public:
    enum EClickType
    {
        kClickTypeDrag = 11,
        kClickTypeGrow = 12,
        kClickTypeNone = 13
    };

    explicit CWindowRootGroupView(CABCWindow* window);
    ~CWindowRootGroupView() override;

    CABCWindow* GetMotherWindow() const override { return fOwningWindow; }
    void Idle() override;
    void Release() override;
    void HandleKeyDownUp(const CKeySpec* key) override;
    void SetupMenus(CMenuBar* bar) override;
    void HandleMenuSelection(CMenuBar* bar, unsigned long command) override;
    CRGBColor GetBackgroundColor() const override;
    u32 GetContextHelpID() const override;
    void PositionSubViews() override;
    void DrawExceptSubViews() override {}

    void SetupWindowSizeBox();
    void MacSetupWindowSizeBoxBig(bool big);
    CWindowSizeBoxView* GetWindowSizeBoxView() const { return fWindowSizeBoxView.get(); }

    // Live tracking from a click at a window-local point; nothing when the
    // mouse capture cannot be taken.
    void ClickDrag(s16 x, s16 y);
    void ClickGrow(s16 x, s16 y);
    EClickType GetClickType() const { return fClickType; }

private:
    void BeginTracking(s16 x, s16 y, EClickType type);

    CABCWindow* fOwningWindow;
    std::unique_ptr<CWindowSizeBoxView> fWindowSizeBoxView;
    EClickType fClickType = kClickTypeNone;
    s16 fInitClickX = 0;
    s16 fInitClickY = 0;
    s16 fClickOffsetX = 0;
    s16 fClickOffsetY = 0;
};

} // namespace NSVostrane
