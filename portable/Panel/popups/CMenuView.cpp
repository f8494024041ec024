/*
 * Stacks items in a column and turns mouse events into one chosen index. Idle moves the highlight,
 * Click highlights or closes, and Release records the index, hides the window and reports to the
 * selector. Click and Release both find their item through MapMouseToMenu. CloseWindow is the
 * shared way out, also taken when the capture is lost or the selector's container has left its
 * window.
 */
#include "portable/Panel/popups/CMenuView.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/Panel/CSelectorContainerInterface.h"
#include "portable/Panel/items/CSelectorView.h"
#include "portable/Panel/popups/CMenuSubView.h"

#include <utility>

using NSVostrane::CABCWindow;
using NSVostrane::CLocalRect;
using NSVostrane::s16;

CMenuView::CMenuView(NSVostrane::CGroupView* parent, CSelectorView* selector,
                     unsigned short itemWidth, unsigned short itemHeight, unsigned short border)
    : NSVostrane::CGroupView(parent), fItemHeight(itemHeight), fItemWidth(itemWidth),
      fBorder(border), fSelector(selector)
{
}

CMenuView::~CMenuView() = default;

bool CMenuView::AddMenuItem(NSVostrane::CBitmap32 const* picture, std::string text)
{
    fItems.push_back(std::make_unique<CMenuSubView>(this, picture, std::move(text)));
    PositionSubViews();
    return true;
}

bool CMenuView::AddMenuItem(int bitmapID, std::string text)
{
    fItems.push_back(
        std::make_unique<CMenuSubView>(this, bitmapID, std::move(text), fItemWidth, fItemHeight));
    PositionSubViews();
    return true;
}

CMenuSubView* CMenuView::GetItem(std::size_t i) const
{
    return i < fItems.size() ? fItems[i].get() : nullptr;
}

void CMenuView::PositionSubViews()
{
    const CLocalRect view = GetRect();
    for (std::size_t i = 0; i < fItems.size(); ++i)
    {
        // With a border of 2 and items 20 high, item 2 in a view whose top is 0 starts at 0 + 2 +
        // 2 * 20 = 42.
        const int top = view.fTop + fBorder + static_cast<int>(i) * fItemHeight;
        const CLocalRect item(static_cast<s16>(view.fLeft + fBorder), static_cast<s16>(top),
                              static_cast<s16>(view.fLeft + fBorder + fItemWidth),
                              static_cast<s16>(top + fItemHeight));
        // The item's rectangle has to be set first, since its PositionSubViews reads it to place
        // the face.
        fItems[i]->Position(&item);
        fItems[i]->PositionSubViews();
    }
}

int CMenuView::MapCoordToMenu(short x, short y) const
{
    if (!IsPointInView(x, y))
        return -1;
    for (std::size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i]->IsPointInView(x, y))
            return static_cast<int>(i);
    return -1;
}

int CMenuView::MapMouseToMenu() const
{
    // The capture brings this view the clicks and releases of every window;
    // only a point over the popup's own window can name an item.
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr || CABCWindow::GetWindowUnderMouseCursor() != window)
        return -1;
    const NSVostrane::CMouse::CLocalState mouse = GetMouseState();
    return MapCoordToMenu(mouse.fX, mouse.fY);
}

// Moves the highlight only: fSelectedId changes in Release alone, so GetSelectedId does not follow
// this call.
void CMenuView::SetSelectedId(int id)
{
    for (std::size_t i = 0; i < fItems.size(); ++i)
        fItems[i]->Select(static_cast<int>(i) == id);
    Invalidate(true);
}

void CMenuView::SetCapture()
{
    if (!DoesViewHaveMouseCapture())
        BeginMouseCapture();
}

void CMenuView::CloseWindow()
{
    // CaptureLost also comes through here, when there may be no capture left to end.
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    if (CABCWindow* window = GetMotherWindow())
        window->Hide();
}

void CMenuView::Idle()
{
    NSVostrane::CGroupView::Idle();
    CABCWindow* window = GetMotherWindow();
    // With the mouse outside the view nothing is touched, so the last highlight stays. On the
    // border the mouse is inside the view but in no item, and the loop below clears the highlight.
    if (window == nullptr || !window->IsShown() || !IsMouseInsideView())
        return;
    for (std::unique_ptr<CMenuSubView> const& item : fItems)
        item->Select(item->IsMouseInsideView());
}

void CMenuView::Click(NSVostrane::CClickSpec const&)
{
    const int index = MapMouseToMenu();
    // A hit only highlights; the choice itself waits for the release.
    if (index < 0)
        CloseWindow();
    else
        SetSelectedId(index);
}

void CMenuView::Release()
{
    const int index = MapMouseToMenu();
    // A release over no item leaves the popup open and the capture as it was.
    if (index < 0)
        return;
    // No item has index -1, so this clears the highlight before the popup is hidden.
    SetSelectedId(-1);
    fSelectedId = index;
    // Closed before the choice is reported: the selector's change edits the
    // patch, which may rebuild the panel and with it this view.
    CloseWindow();
    if (fSelector != nullptr)
        fSelector->MenuClosed(static_cast<unsigned char>(index));
}

void CMenuView::CaptureLost()
{
    CloseWindow();
}

void CMenuView::Draw()
{
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    const CLocalRect all = GetRect();
    // The items are painted over this fill, which leaves the border visible in black.
    canvas.DrawRect(&all, NSVostrane::CRGBColor::kBlack);
    for (std::unique_ptr<CMenuSubView> const& item : fItems)
        item->Draw();
}

void CMenuView::SetupState()
{
    NSVostrane::CGroupView::SetupState();
    if (fSelector == nullptr)
        return;
    // A selector without a container leaves the popup alone; only a container that reports no
    // window closes it.
    if (CSelectorContainerInterface const* container = fSelector->GetContainer();
        container != nullptr && !container->SelectorHasWindow())
        CloseWindow();
}
