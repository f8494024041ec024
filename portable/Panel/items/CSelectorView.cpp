/*
 * Shows the picture of a part's current value and lets the user pick another from a popup.
 * AddMenuItems has to come first, as it cuts the pictures and allows the popup that GetFloater
 * builds on demand. A press opens the popup in OnClick, and Release either hands the release on to
 * it or leaves it open with the mouse. The choice comes back through MenuClosed as a request to
 * the container; fValue changes only when UpdateGraphics reads the container's value.
 */
#include "portable/Panel/items/CSelectorView.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "portable/Panel/CSelectorContainerInterface.h"
#include "portable/Panel/items/TGroupCrossCast.h"
#include "portable/Panel/popups/CMenuFloater.h"

#include <algorithm>
#include <utility>

using NSVostrane::CABCWindow;
using NSVostrane::s16;

CSelectorView::CSelectorView(NSVostrane::CGroupView* parent, short x, short y, short width,
                             short height, short menuOffset)
    : CPanelItem(parent, x, y), fGUI(this, kSize), fMenuOffset(menuOffset)
{
    fGUI.SetState(kIdle);
    fGUI.SetFaceColor(Color::kPartSelectorFace);
    SetSize(width, height);
    if (CSelectorContainerInterface* container = GetContainer())
        container->AddSelector(this);
}

CSelectorView::~CSelectorView() = default;

CSelectorContainerInterface* CSelectorView::GetContainer() const
{
    NSVostrane::CGroupView* superView = GetSuperView();
    return fContainer.Get(superView, [superView]
                          { return TGroupCrossCast<CSelectorContainerInterface>::Of(superView); });
}

NSVostrane::CBitmap32 const* CSelectorView::GetPicture(std::size_t i) const
{
    return i < fBitmaps.size() ? fBitmaps[i].get() : nullptr;
}

void CSelectorView::ShowPicture()
{
    // fValue may lie past the end of a shorter new strip; the face then stays without a picture
    // until UpdateGraphics brings a value that has one.
    if (fValue < fBitmaps.size())
        fGUI.SetBitmap(fBitmaps[fValue].get(), true);
}

void CSelectorView::AddMenuItems(NSVostrane::CBitmap32 const* strip, int count)
{
    if (count < 1)
        count = 1;
    const int width = strip != nullptr ? strip->GetWidth() : 0;
    // Divided by the full count, before the limit below: 300 pictures in 3000 rows are 10 rows
    // each, and the first 256 are cut at that height.
    const int height = strip != nullptr ? strip->GetHeight() / count : 0;
    // A part selector's value is one byte: of a strip with more pictures
    // than it can choose, only the first 256 are cut.
    count = std::min(count, 256);
    // The face must not keep showing a picture about to go.
    fGUI.SetBitmap(static_cast<NSVostrane::CBitmap32 const*>(nullptr), true);
    // The popup's items point at the old pictures, so it has to go before fBitmaps is cleared.
    fFloater.reset();
    fHasPopup = false;
    fBitmaps.clear();
    // Collected apart from the members: if an allocation throws, fBitmaps is empty and fHasPopup
    // false, with nothing half filled.
    std::vector<std::unique_ptr<NSVostrane::CBitmap32>> pictures;
    if (width >= 1 && height >= 1)
        for (int i = 0; i < count; ++i)
        {
            auto picture = std::make_unique<NSVostrane::CBitmap32>(static_cast<s16>(width),
                                                                   static_cast<s16>(height));
            picture->DrawBitmap(0, 0, strip, 0, static_cast<s16>(i * height),
                                static_cast<s16>(width), static_cast<s16>(height));
            pictures.push_back(std::move(picture));
        }
    fBitmaps = std::move(pictures);
    fItemWidth = static_cast<unsigned short>(width);
    fItemHeight = static_cast<unsigned short>(height);
    // Set even for a null or empty strip: the popup then starts without items, and AddMenuItem can
    // still fill it.
    fHasPopup = true;
    ShowPicture();
    Invalidate(true);
}

CMenuFloater* CSelectorView::GetFloater()
{
    if (fFloater || !fHasPopup)
        return fFloater.get();
    // Kept in a local until the pictures are in, so a throw leaves fFloater empty and the next
    // call starts afresh.
    auto floater = std::make_unique<CMenuFloater>(this, fItemWidth, fItemHeight, 1);
    for (auto const& picture : fBitmaps)
        floater->AddMenuItem(picture.get(), std::string());
    fFloater = std::move(floater);
    return fFloater.get();
}

void CSelectorView::AddMenuItem(unsigned long bitmapID, std::string text)
{
    if (CMenuFloater* floater = GetFloater())
        floater->AddMenuItem(bitmapID, std::move(text));
}

void CSelectorView::AddMenuItem(NSVostrane::CBitmap32 const* picture, std::string text)
{
    if (CMenuFloater* floater = GetFloater())
        floater->AddMenuItem(picture, std::move(text));
}

void CSelectorView::MenuClosed(unsigned char index)
{
    // The request goes out before ForceSetup, so the container has been told the index by the time
    // the change request is raised. fValue is left alone here.
    if (CSelectorContainerInterface* container = GetContainer())
        container->SelectorRequestChange(this, index);
    ForceSetup();
}

bool CSelectorView::OnClick(short, short)
{
    if (DoesViewHaveMouseCapture())
        return false;
    // Made before anything changes: a refused window fails the click whole.
    CMenuFloater* const floater = GetFloater();
    BeginMouseCapture();
    fGUI.SetState(kDown);
    CABCWindow* window = GetMotherWindow();
    if (floater != nullptr && window != nullptr)
    {
        const NSVostrane::CLocalRect r = GetRect();
        s16 h = 0, v = 0;
        window->MacLocalToGlobal(r.fLeft, r.fBottom, &h, &v);
        NSVostrane::CGlobalRect show;
        floater->GetShowRect(static_cast<short>(h + fMenuOffset), v, show);
        const NSVostrane::CGlobalRect screen = NSVostrane::CGraphicManager::GetMainScreenRect();
        // Moves the popup above the selector when it would pass the bottom of the main screen.
        // With v 590, a popup 50 high and a screen bottom of 600, a selector 12 high moves it up
        // by 62.
        if (screen.fBottom < v + show.GetHeight())
            show.Offset(0, static_cast<s16>(-(r.GetHeight() + show.GetHeight())));
        // Set before the popup is shown, so that it opens on the current picture.
        floater->SetSelectedId(fValue);
        floater->PrimeAtPos(&show);
    }
    Invalidate(true);
    return true;
}

void CSelectorView::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    if (fFloater)
    {
        if (CABCWindow::GetWindowUnderMouseCursor() == fFloater.get())
            fFloater->ForwardRelease();
        // A popup still open (released elsewhere, or on its border) takes
        // the mouse, so that the next click chooses a picture or closes it.
        if (fFloater->IsShown())
            fFloater->SetCapture();
    }
    fGUI.SetState(kUp);
    Invalidate(true);
}

void CSelectorView::MouseEntered()
{
    fGUI.SetState(kUp);
    Invalidate(true);
}

void CSelectorView::MouseExited()
{
    fGUI.SetState(kUp);
    Invalidate(true);
}

void CSelectorView::CaptureLost()
{
    if (fFloater)
        fFloater->Hide();
}

void CSelectorView::Draw()
{
    fGUI.DrawDropDown();
}

void CSelectorView::UpdateGraphics()
{
    CPanelItem::UpdateGraphics();
    CSelectorContainerInterface const* container = GetContainer();
    if (container == nullptr)
        return;
    const NSVostrane::u8 value = container->SelectorGetValue(this);
    // A value from a document or the instrument may name no picture.
    if (value == fValue || value >= fBitmaps.size())
        return;
    fValue = value;
    ShowPicture();
    Invalidate(true);
}
