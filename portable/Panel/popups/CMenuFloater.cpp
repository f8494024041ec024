/*
 * Wraps one menu view in a popup window and derives the window's size from the number of items. A
 * new item goes to the view first, then the count grows, then the view is resized; selection,
 * capture and release calls pass straight through. GetShowRect covers the items added so far, so
 * read it after the last one.
 */
#include "portable/Panel/popups/CMenuFloater.h"

#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "portable/Panel/popups/CMenuView.h"

#include <utility>

using NSVostrane::s16;

// The view is built from the parameters because fMenuView is declared first and the size fields
// are not yet set.
CMenuFloater::CMenuFloater(CSelectorView* selector, unsigned short itemWidth,
                           unsigned short itemHeight, unsigned short border)
    : fMenuView(
          std::make_unique<CMenuView>(GetRootView(), selector, itemWidth, itemHeight, border)),
      fItemHeight(itemHeight), fItemWidth(itemWidth), fBorder(border)
{
    SetWindowIsControlWindow();
}

CMenuFloater::~CMenuFloater() = default;

s16 CMenuFloater::GetWidth() const
{
    return static_cast<s16>(fItemWidth + 2 * fBorder);
}

s16 CMenuFloater::GetHeight() const
{
    // Three items of 20 pixels with a border of 2 give 3 * 20 + 2 * 2 = 64.
    return static_cast<s16>(fItemCount * fItemHeight + 2 * fBorder);
}

void CMenuFloater::AddMenuItem(NSVostrane::CBitmap32 const* picture, std::string text)
{
    fMenuView->AddMenuItem(picture, std::move(text));
    // Counted before sizing, because GetHeight multiplies by the count.
    ++fItemCount;
    const NSVostrane::CLocalRect view(0, 0, GetWidth(), GetHeight());
    fMenuView->Position(&view);
    fMenuView->PositionSubViews();
}

void CMenuFloater::AddMenuItem(unsigned long bitmapID, std::string text)
{
    fMenuView->AddMenuItem(static_cast<int>(bitmapID), std::move(text));
    ++fItemCount;
    const NSVostrane::CLocalRect view(0, 0, GetWidth(), GetHeight());
    fMenuView->Position(&view);
    // The items were laid out against the old rectangle when added, so they are placed again.
    fMenuView->PositionSubViews();
}

void CMenuFloater::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = *maxWidth = GetWidth();
    *minHeight = *maxHeight = GetHeight();
}

void CMenuFloater::GetShowRect(short h, short v, NSVostrane::CGlobalRect& rect) const
{
    rect = NSVostrane::CGlobalRect(h, v, static_cast<s16>(h + GetWidth()),
                                   static_cast<s16>(v + GetHeight()));
}

void CMenuFloater::SetSelectedId(unsigned char id)
{
    fMenuView->SetSelectedId(id);
}

void CMenuFloater::SetCapture()
{
    fMenuView->SetCapture();
}

void CMenuFloater::ForwardRelease()
{
    fMenuView->Release();
}

int CMenuFloater::GetSelectedId() const
{
    return fMenuView->GetSelectedId();
}
