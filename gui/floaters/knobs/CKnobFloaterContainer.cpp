/*
 * Builds, lays out and draws the eight knob groups and the page selectors beside them, and takes
 * their clicks. The focused row and column are the shared state from which GetKnobId turns a
 * group's position into a knob number. A click goes first to the base view, then to the knobs and
 * buttons of assigned groups, and last to a plate or a selector, where it starts a drag. After
 * Dispose the groups are gone, so the layout, click and lookup methods test fGroups first.
 */
#include "gui/floaters/knobs/CKnobFloaterContainer.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "gui/Font.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/clipboard/CPageTarget.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "gui/floaters/knobs/CFloaterKnobGroup.h"
#include "gui/floaters/knobs/CKnobFloaterButton.h"
#include "gui/floaters/knobs/CKnobFloaterKnob.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/widgets/CCanvasEx.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextRadioButton.h"
#include "portable/Patch/document/CPatch.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::u16;
using NSVostrane::u8;

namespace
{
constexpr s16 kCellWidth = 20;
constexpr s16 kCellHeight = 14;
constexpr s16 kGroupTop = 10;
constexpr s16 kSelectorLeft = 445;
constexpr s16 kTextBackWidth = 72;
constexpr char const* kRowLabels[] = {"Osc", "LFO", "Env", "Filter", "Effect"};

// The page of the last page drag: the drag observes it, and a drag may end
// after the floater has gone.
CPageTarget gPageTarget;

void Place(NSVostrane::CView& view, s16 x, s16 y, s16 width, s16 height)
{
    const CLocalRect r(x, y, static_cast<s16>(x + width), static_cast<s16>(y + height));
    view.Position(&r);
}
} // namespace

CKnobFloaterContainer::CKnobFloaterContainer(NSVostrane::CGroupView* parent)
    : CKnobFloaterView(parent), fGroups(std::make_unique<TGroups>()),
      fOffscreen(std::make_unique<NSVostrane::CBitmap32>(kWidth, kHeight)), fPageDrag(*this)
{
    SetBackgroundColor(Color::kToolbarFace);
    for (auto& group : *fGroups)
        group = std::make_unique<CFloaterKnobGroup>(this, *this);
    fGlobalPages = std::make_unique<CTextCheckButton>(this, "Global Pages", "Global Pages");
    fRowSelector = std::make_unique<CTextRadioButton>(this, 1, 5, kCellWidth, kCellHeight,
                                                      "A,B,C,D,E", "Parameter Page");
    fColumnSelector = std::make_unique<CTextRadioButton>(this, 3, 1, kCellWidth, kCellHeight,
                                                         "1,2,3", "Parameter Page Column");
    const CLocalRect all(0, 0, kWidth, kHeight);
    // PositionSubViews measures from GetRect, so the container needs its own rectangle before its
    // children are placed.
    Position(&all);
    PositionSubViews();
    RegisterDropListner(CDragDropKnobAssign::gDragDropManager);
}

CKnobFloaterContainer::~CKnobFloaterContainer()
{
    Dispose();
}

void CKnobFloaterContainer::Dispose()
{
    if (fDisposed)
        return;
    fDisposed = true;
    fPageDrag.Abort();
    // The plates are reached through fGroups, so they leave the manager before the groups are
    // deleted. Done after the reset, RemoveDropListner would return at once and the manager would
    // keep pointers to deleted plates.
    RemoveDropListner(CDragDropKnobAssign::gDragDropManager);
    fGroups.reset();
    fRowSelector.reset();
    fColumnSelector.reset();
    fGlobalPages.reset();
}

void CKnobFloaterContainer::RegisterDropListner(CDragDropKnobAssign* manager)
{
    if (manager == nullptr || fGroups == nullptr)
        return;
    for (auto const& group : *fGroups)
        manager->AddTarget(&group->Plate());
}

void CKnobFloaterContainer::RemoveDropListner(CDragDropKnobAssign* manager)
{
    if (manager == nullptr || fGroups == nullptr)
        return;
    for (auto const& group : *fGroups)
        manager->RemoveTarget(&group->Plate());
}

// ---- Knob numbers

u16 CKnobFloaterContainer::GetKnobId(u8 position) const
{
    // A page is row * 3 + column and holds eight knobs: position 3 on row 2, column 1 is 3 + 7 * 8
    // = 59, and the last knob, position 7 on row 4, column 2, is 7 + 14 * 8 = 119.
    return static_cast<u16>(position + (fFocusedRow * 3 + fFocusedColumn) * kGroups);
}

u8 CKnobFloaterContainer::GetKnobIndexFromControl(CPnlControl const* control) const
{
    if (fGroups == nullptr || control == nullptr)
        return kNoIndex;
    for (u8 i = 0; i < kGroups; ++i)
    {
        CFloaterKnobGroup const& group = Group(i);
        // Controls are told apart by address, so a control that belongs to a panel gives kNoIndex
        // even when it edits the same parameter.
        if (control == &group.Knob() || control == &group.Button())
            return i;
    }
    return kNoIndex;
}

u16 CKnobFloaterContainer::GetKnobIdFromView(NSVostrane::CView const* view) const
{
    if (fGroups == nullptr || view == nullptr)
        return kNoKnob;
    for (u8 i = 0; i < kGroups; ++i)
    {
        CFloaterKnobGroup const& group = Group(i);
        // The plate counts here too, unlike in GetKnobIndexFromControl, so a plate finds its knob
        // number whether or not the knob is assigned.
        if (view == &group.Knob() || view == &group.Button() || view == &group.Plate())
            return GetKnobId(i);
    }
    return kNoKnob;
}

// ---- Layout and drawing

void CKnobFloaterContainer::PositionSubViews()
{
    CKnobFloaterView::PositionSubViews();
    if (fGroups == nullptr)
        return;
    const CLocalRect r = GetRect();
    s16 x = static_cast<s16>(r.fLeft + 4);
    for (int i = 0; i < kGroups; ++i)
    {
        Group(i).Position(x, static_cast<s16>(r.fTop + kGroupTop));
        // The steps alternate so that the groups stand in pairs: the left edges are 4, 56, 113,
        // 165, 222, 274, 331 and 383 from the container's edge.
        x = static_cast<s16>(x + (i % 2 == 0 ? 52 : 57));
    }
    const s16 left = static_cast<s16>(r.fLeft + kSelectorLeft);
    Place(*fGlobalPages, left, static_cast<s16>(r.fTop + 5), 58, kCellHeight);
    const CLocalRect rows = fRowSelector->GetRect();
    Place(*fRowSelector, left, static_cast<s16>(r.fTop + 25), rows.GetWidth(), rows.GetHeight());
    const CLocalRect columns = fColumnSelector->GetRect();
    Place(*fColumnSelector, left, static_cast<s16>(r.fTop + 25 + rows.GetHeight() + 3),
          columns.GetWidth(), columns.GetHeight());
}

void CKnobFloaterContainer::DrawExceptSubViews()
{
    CKnobFloaterView::DrawExceptSubViews();
    const CLocalRect r = GetRect();
    CCanvasEx canvas(GetCanvasSpec());
    const CLocalRect back(static_cast<s16>(r.fRight - kTextBackWidth), r.fTop, r.fRight, r.fBottom);
    canvas.DrawRect(&back, kTextBack);
    if (fRowSelector == nullptr)
        return;
    const CLocalRect rows = fRowSelector->GetRect();
    s16 baseline = static_cast<s16>(rows.fTop + 10);
    for (char const* label : kRowLabels)
    {
        canvas.DrawText(static_cast<s16>(rows.fRight + 3), baseline, label, Font::kTBWindowFontSml,
                        kTextFace2);
        // Each step is one pixel less than a cell, 13, which puts the five baselines 10, 23, 36,
        // 49 and 62 pixels below the selector's top.
        baseline = static_cast<s16>(baseline + kCellHeight - 1);
    }
}

void CKnobFloaterContainer::Draw()
{
    NSVostrane::CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const CLocalRect rect = GetRect();
    fOffscreen->SetOriginPos(rect.fLeft, rect.fTop);
    window->AttachOffscreen(fOffscreen.get());
    {
        // Leaving the block, by an exception as well, puts the bitmap's origin back to 0, 0 and
        // detaches it. This has to happen before the copy below, which must reach the window and
        // not the bitmap itself.
        const NSVostrane::CScopeExit detach(
            [&]
            {
                fOffscreen->SetOriginPos(0, 0);
                window->DetachOffscreen();
            });
        CKnobFloaterView::Draw();
    }
    const NSVostrane::CABCWindow::CClipRect clip(window, GetOuterRect());
    CCanvasEx canvas(window->GetCanvasSpec());
    canvas.DrawBitmap(rect.fLeft, rect.fTop, fOffscreen.get());
}

void CKnobFloaterContainer::UpdateGraphics()
{
    CKnobFloaterView::UpdateGraphics();
}

// ---- Clicks

void CKnobFloaterContainer::Click(NSVostrane::CClickSpec const& spec)
{
    CPatch* top = GetTopPatch();
    if (top == nullptr || top->IsLocked() || fGroups == nullptr)
        return;
    CKnobFloaterView::Click(spec);
    const s16 x = spec.GetX();
    const s16 y = spec.GetY();
    const bool single = spec.IsClick();
    const bool twice = spec.IsDoubleClick();
    for (u8 i = 0; i < kGroups; ++i)
    {
        CFloaterKnobGroup& group = Group(i);
        for (CPanelItem* item :
             {static_cast<CPanelItem*>(&group.Knob()), static_cast<CPanelItem*>(&group.Button())})
        {
            // The knob and button of an unassigned group take no click, but its plate below still
            // starts a drag, with the assigned flag false.
            if (!group.IsAssigned() || !item->GetRect().IsPointIn(x, y))
                continue;
            if (single)
                item->OnClick(x, y);
            else if (twice)
                item->OnSecondClick(x, y);
        }
        if (group.Plate().GetRect().IsPointIn(x, y))
        {
            BeginDrag(GetKnobId(i), group.IsAssigned());
            // A plate that is hit ends the search, so one click never starts both a knob drag and
            // a page drag.
            return;
        }
    }
    if (fRowSelector->GetRect().IsPointIn(x, y))
        BeginPageDrag(true);
    else if (fColumnSelector->GetRect().IsPointIn(x, y))
        BeginPageDrag(false);
}

void CKnobFloaterContainer::BeginPageDrag(bool wholeRow)
{
    CPatch* top = GetTopPatch();
    if (top == nullptr)
        return;
    CTextRadioButton& selector = wholeRow ? *fRowSelector : *fColumnSelector;
    // The click has already passed through the base view, so the selector may still hold the
    // mouse; it lets go before the drag begins.
    if (selector.DoesViewHaveMouseCapture())
        selector.EndMouseCapture();
    if (CPatchView* window = top->GetPatchView())
        window->Select();
    // The selector's click has run its request pass already: the row and
    // column are those the clicked page button asked for, when the patch
    // took the page change.
    const u8 row = fFocusedRow;
    const u8 column = fFocusedColumn;
    gPageTarget.fPatch = top;
    // A whole row is named by its first page: with row 2 and column 1 this is 6 for the row and 7
    // for the single page.
    gPageTarget.fPage = static_cast<u8>(wholeRow ? row * 3 : row * 3 + column);
    gPageTarget.fWholeRow = wholeRow;
    fPageDrag.BeginDrag(&gPageTarget, CDragDropAssignPage::kNoDelay, CDragDropAssignPage::kNoEcho);
}
