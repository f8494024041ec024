/*
 * Keeps a stack of button bars and shows one of them at a time. Choosing a tab only records the
 * page; the setup pass selects the bar and repaints, and layout then puts the selected bar in view
 * and parks the rest. A button press travels from the bar into a stored request, which a caller
 * collects through GetRequestedChange.
 */
#include "gui/toolbar/CTabScrollView.h"

#include "gui/toolbar/CTabButton.h"
#include "gui/toolbar/CTabButtonBar.h"

#include <stdexcept>

using NSVostrane::s16;

CTabScrollView::CTabScrollView(NSVostrane::CGroupView* parent) : CPagedGroupView(parent)
{
    fBars.reserve(255);
}

CTabScrollView::~CTabScrollView() = default;

CTabButtonBar& CTabScrollView::CreateButtonBar()
{
    fBars.push_back(std::make_unique<CTabButtonBar>(this));
    // Points into fBars, which never drops a bar, so the pointer holds for the view's life.
    fFocusedBar = fBars.back().get();
    PositionSubViews();
    return *fFocusedBar;
}

CTabButton& CTabScrollView::CreateButtonOnFocusedBar(NSVostrane::u8 id, std::string const& caption)
{
    if (fFocusedBar == nullptr)
        throw std::logic_error("a module button needs a tab first");
    return fFocusedBar->CreateButton(id, caption);
}

void CTabScrollView::CreateSpacingOnFocusedBar()
{
    if (fFocusedBar == nullptr)
        throw std::logic_error("a spacing needs a tab first");
    fFocusedBar->CreateSpacing();
}

void CTabScrollView::SetTab(s16 page)
{
    // A negative page is ignored. One past the last bar is stored, but the shown bar stays and
    // keys go unhandled until such a bar exists.
    if (page >= 0)
        fCurrentPage = static_cast<NSVostrane::u16>(page);
}

void CTabScrollView::ButtonClicked(CTabButton* button)
{
    RequestValue(button);
}

void CTabScrollView::RequestValue(CTabButton* button)
{
    fRequest.Request(button);
}

bool CTabScrollView::GetRequestedChange(CTabButton*& button)
{
    return fRequest.Take(button);
}

bool CTabScrollView::RouteKeySpec(NSVostrane::CKeySpec const* key)
{
    CTabButtonBar* bar = GetBar(fCurrentPage);
    return bar != nullptr && bar->RouteKeySpec(key);
}

void CTabScrollView::SetupState()
{
    // fShownPage moves only when a bar was really selected, so a page without a bar yet is tried
    // again on each later pass. Page numbers serve as subview indexes, which relies on the bars
    // being the subviews in order of creation.
    if (fCurrentPage != fShownPage && fCurrentPage < fBars.size())
    {
        SelectSubViewIndex(fCurrentPage);
        fShownPage = fCurrentPage;
        Invalidate(true);
    }
    CPagedGroupView::SetupState();
}

void CTabScrollView::PositionSubViews()
{
    // The shown bar sits at the top-left corner in its own size; the others
    // stay parked out of sight, out of every hit test.
    const NSVostrane::CLocalRect own = GetRect();
    for (std::unique_ptr<CTabButtonBar> const& bar : fBars)
    {
        // Only the position of this copy changes, so each bar keeps its size.
        NSVostrane::CLocalRect r = bar->GetRect();
        if (bar.get() == GetSelectedSubView())
            r.Position(own.fLeft, own.fTop);
        else
            r.Position(kParkedPosition, kParkedPosition);
        bar->Position(&r);
    }
}
