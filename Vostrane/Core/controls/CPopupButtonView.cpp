#include "Vostrane/Core/controls/CPopupButtonView.h"

#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CMacNullClip.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CPort.h"

namespace NSVostrane
{
namespace
{
// The platform control: the view with its bottom 1 higher.
CLocalRect ControlRect(CLocalRect r)
{
    r.fBottom = static_cast<s16>(r.fBottom - 1);
    return r;
}

// The value a fixed-width pop-up is made with: its title takes the width of
// its text.
constexpr s16 kCreationValue = -32768;

// Makes the window's port current for its lifetime and puts the port that was
// current back afterwards.
class CWindowPortScope
{
public:
    explicit CWindowPortScope(CABCWindow* window)
    {
        fPrevious = CGraphicManager::gGraphicMgr != nullptr
                        ? CGraphicManager::gGraphicMgr->MacGetSuperPort()
                        : CMacSuperPort(NSPlatform::CPort::Current());
        if (window != nullptr && window->MacGetPort() != nullptr)
            CGraphicManager::MakeCurrent(CMacSuperPort(window->MacGetPort()));
    }
    ~CWindowPortScope() { CGraphicManager::MakeCurrent(fPrevious); }
    CWindowPortScope(const CWindowPortScope&) = delete;
    CWindowPortScope& operator=(const CWindowPortScope&) = delete;

private:
    CMacSuperPort fPrevious;
};
} // namespace

CPopupButtonView::CPopupButtonView(CGroupView* parent) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -21, 0, 0);
    SetTransparentMode(kViewRectRectOpaque);
    MacBuildPopupControl();
}

CPopupButtonView::CPopupButtonView(CGroupView* parent, const CDialogItemInfo* item)
    : CNativeControlView(parent, item)
{
    GetRectPtr()->fBottom = static_cast<s16>(GetRect().fBottom + 1);
    SetTransparentMode(kViewRectRectOpaque);
    MacBuildPopupControl();
}

CPopupButtonView::~CPopupButtonView()
{
    // The platform control goes with the base; a rebuild now would be wasted
    // (and the window may be going too).
    fMenu = nullptr;
}

// ---- The platform control

void CPopupButtonView::MacBuildPopupControl()
{
    if (GetNativeControl() != nullptr)
    {
        MacDeleteNativeControl(GetNativeControl());
        SetNative(nullptr);
    }
    // Nothing is drawn while the control is built: the next update pass
    // shows it.
    CWindowPortScope port(GetMotherWindow());
    CMacNullClip noDrawing;
    noDrawing.Init(GetRect());

    const s16 menuID = IsEmpty() ? kMacDummyMenu : static_cast<s16>(fMenu->MacGetMenuID());
    CreateNative(kPopupButtonProc, "", ControlRect(GetRect()), kCreationValue, menuID, 0);
    TNativeControl control = GetNativeControl();
    if (!IsMacEnabled())
    {
        CMacControlState state(this);
        MacSetActive(control, false);
    }
    MacSetMinimum(control, 0);
    MacSetValue(control, 0);
}

void CPopupButtonView::ConnectMenu(const CMenu* menu)
{
    fMenu = menu;
    MenuChanged();
}

void CPopupButtonView::DisconnectMenu()
{
    ConnectMenu(nullptr);
}

void CPopupButtonView::MenuChanged()
{
    MacBuildPopupControl();
    fSelectedIndex = -1;
    fRedrawFlag = true;
}

bool CPopupButtonView::IsEmpty() const
{
    return fMenu == nullptr || fMenu->CountItems() == 0;
}

s16 CPopupButtonView::CountItems() const
{
    return fMenu != nullptr ? static_cast<s16>(fMenu->CountItems()) : 0;
}

// ---- Requests

void CPopupButtonView::RequestIndex(s16 index)
{
    fRequest.Offer(index, fSelectedIndex, [this] { ForceSetup(); });
}

bool CPopupButtonView::GetRequestedSelection(s16* index)
{
    if (IsEmpty())
        return false;
    return fRequest.Take(index);
}

// ---- View operations

void CPopupButtonView::UpdateGraphics()
{
    MacUpdateGraphics(static_cast<s16>(fSelectedIndex + 1));
    if (fRedrawFlag)
    {
        fRedrawFlag = false;
        Invalidate(true);
    }
}

void CPopupButtonView::PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect)
{
    if (oldRect->GetWidth() == newRect->GetWidth())
    {
        MacPositionControlProper(ControlRect(*newRect));
        return;
    }
    // A fixed-width pop-up takes its width when it is made.
    MacBuildPopupControl();
    fRedrawFlag = true;
}

CLocalRect CPopupButtonView::GetUsedRectangle()
{
    const CLocalRect r = GetRect();
    return CLocalRect(static_cast<s16>(r.fLeft + 1), static_cast<s16>(r.fTop + 1),
                      static_cast<s16>(r.fRight - 1), static_cast<s16>(r.fBottom - 2));
}

void CPopupButtonView::Click(const CClickSpec& spec)
{
    if (IsEmpty())
        return;
    CNativeControlView::Click(spec);
}

void CPopupButtonView::MacControlClicked(s16)
{
    TNativeControl control = GetNativeControl();
    if (control == nullptr)
        return;
    const s16 index = static_cast<s16>(MacGetValue(control) - 1);
    // A control rebuilt during the tracking (its menu changed meanwhile)
    // names no item the user chose.
    if (index == fSelectedIndex || index < 0 || index >= CountItems())
        return;
    // The owner decides: until it selects the item, the old one shows.
    {
        CMacControlState state(this);
        MacSetValue(control, static_cast<s16>(fSelectedIndex + 1));
    }
    RequestIndex(index);
}

} // namespace NSVostrane
