/*
 * Shows entries as rows of equal height, keeps one selection and the first shown row, and turns
 * clicks into requests that are polled. GetRowRect maps rows to pixels and RowAt maps them back,
 * both counting from fTopRow, so drawing and hit testing agree. Scrolling by wheel, bar or
 * selection goes through ScrollTo, which clamps the row and updates the bar.
 */
#include "Vostrane/Core/filedialogs/CFileListView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CScrollBarView.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/filedialogs/CFileListScrollBar.h"
#include "platform/draw/CNameText.h"

#include <algorithm>

namespace NSVostrane
{

namespace
{

const CRGBColor kSelectedBack(0x3333, 0x6666, 0xCCCC);
const CRGBColor kFrameColour(0x8080, 0x8080, 0x8080);
const CRGBColor kGreyText(0x9999, 0x9999, 0x9999);
// The horizontal ellipsis, as a name's character.
constexpr char kEllipsis[] = "\xE2\x80\xA6";

// Cuts the name by whole characters, with an ellipsis, until it fits the
// width.
std::string FitName(CCanvas& canvas, const std::string& name, const CFontSpec& font, s16 width)
{
    if (canvas.GetNameWidth(name, font) <= width)
        return name;
    // Holds where each character starts, so cutting at the last entry drops the last character:
    // "abc" is tried as "ab", "a" and then nothing, each with the ellipsis. The ellipsis alone is
    // returned even if it is too wide.
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < name.size(); at += NSPlatform::CNameText::CharLength(name, at))
        ends.push_back(at);
    while (!ends.empty() &&
           canvas.GetNameWidth(name.substr(0, ends.back()) + kEllipsis, font) > width)
        ends.pop_back();
    return name.substr(0, ends.empty() ? 0 : ends.back()) + kEllipsis;
}

} // namespace

// The bar receives this list while it is still under construction; the bar's constructor only
// stores the pointer.
CFileListView::CFileListView(CGroupView* parent)
    : CView(parent), fScrollBar(std::make_unique<CFileListScrollBar>(parent, this))
{
    *GetRectPtr() = CLocalRect(-100, -100, -10, 0);
}

CFileListView::~CFileListView() = default;

void CFileListView::SetEntries(std::vector<SEntry> entries)
{
    fEntries = std::move(entries);
    // An old index could name a different entry or lie past the end of the new ones.
    fSelection = kNoSelection;
    fTopRow = 0;
    UpdateScrollBar();
    Invalidate(false);
}

const CFileListView::SEntry* CFileListView::GetSelectedEntry() const
{
    return fSelection == kNoSelection ? nullptr : &fEntries[static_cast<std::size_t>(fSelection)];
}

// An index out of range or of an unselectable row clears the selection. No request is raised here;
// Click and MoveSelection do that themselves.
void CFileListView::Select(int index)
{
    const bool valid = index >= 0 && index < static_cast<int>(fEntries.size()) &&
                       fEntries[static_cast<std::size_t>(index)].fSelectable;
    const int selection = valid ? index : kNoSelection;
    if (selection != fSelection)
    {
        fSelection = selection;
        Invalidate(false);
    }
    if (fSelection == kNoSelection)
        return;
    // Scrolls just far enough to show the row: with 5 rows shown from row 0, selecting row 7
    // scrolls to 3, so rows 3 to 7 are visible.
    const int shown = std::max(1, CountVisibleRows());
    if (fSelection < fTopRow)
        ScrollTo(fSelection);
    else if (fSelection >= fTopRow + shown)
        ScrollTo(fSelection - shown + 1);
}

// Counts only selectable rows and stops at the farthest one found when there are fewer than asked
// for. With no selection it starts just outside the list, so a step down takes the first
// selectable row and a step up the last. A delta of 0 does nothing.
void CFileListView::MoveSelection(int delta)
{
    const int count = static_cast<int>(fEntries.size());
    const int step = delta < 0 ? -1 : 1;
    int index = fSelection;
    if (index == kNoSelection)
        index = delta < 0 ? count : -1;
    int target = kNoSelection;
    for (int moved = 0, i = index + step; i >= 0 && i < count && moved < std::abs(delta); i += step)
    {
        if (fEntries[static_cast<std::size_t>(i)].fSelectable)
        {
            target = i;
            ++moved;
        }
    }
    if (target == kNoSelection)
        return;
    Select(target);
    Offer(&fSelectionChangeRequest);
}

void CFileListView::ScrollTo(int topRow)
{
    const int last = std::max(0, static_cast<int>(fEntries.size()) - CountVisibleRows());
    topRow = std::clamp(topRow, 0, last);
    if (topRow != fTopRow)
    {
        fTopRow = topRow;
        Invalidate(false);
    }
    // Done even when the row stays the same, since the number of rows that fit may have changed.
    UpdateScrollBar();
}

int CFileListView::CountVisibleRows() const
{
    // The 2 leaves out the frame's top and bottom lines; a row that fits only partly is not
    // counted.
    return std::max(0, (GetRect().GetHeight() - 2) / kRowHeight);
}

CLocalRect CFileListView::GetRowRect(int index) const
{
    const CLocalRect r = GetRect();
    const int top = r.fTop + 1 + (index - fTopRow) * kRowHeight;
    return CLocalRect(static_cast<s16>(r.fLeft + 1), static_cast<s16>(top),
                      static_cast<s16>(r.fRight - 1), static_cast<s16>(top + kRowHeight));
}

int CFileListView::RowAt(s16 x, s16 y) const
{
    const CLocalRect r = GetRect();
    // The frame's top line is refused here, because the division below rounds toward zero and
    // would take it for the first row.
    if (!r.IsPointIn(x, y) || y < r.fTop + 1)
        return kNoSelection;
    const int row = fTopRow + (y - r.fTop - 1) / kRowHeight;
    if (row - fTopRow >= CountVisibleRows() || row >= static_cast<int>(fEntries.size()))
        return kNoSelection;
    return row;
}

bool CFileListView::IsSelectionChangeRequested()
{
    const bool requested = fSelectionChangeRequest;
    fSelectionChangeRequest = false;
    return requested;
}

bool CFileListView::IsActivationRequested()
{
    const bool requested = fActivationRequest;
    fActivationRequest = false;
    return requested;
}

// The flag is up only while the setup pass runs. The guard's destructor lowers it even if the pass
// throws, so an unread request does not linger until a later pass.
void CFileListView::Offer(bool* flag)
{
    *flag = true;
    struct SClear
    {
        bool* flag;
        ~SClear() { *flag = false; }
    } clear{flag};
    CApplication::ForceSetupIfRunning();
}

void CFileListView::Click(const CClickSpec& spec)
{
    CView::Click(spec);
    const int row = RowAt(spec.GetX(), spec.GetY());
    if (row == kNoSelection || !fEntries[static_cast<std::size_t>(row)].fSelectable)
        return;
    if (row != fSelection)
    {
        Select(row);
        Offer(&fSelectionChangeRequest);
    }
    // The first click of a double-click selected the row already.
    if (spec.IsDoubleClick() && row == fSelection)
        Offer(&fActivationRequest);
}

void CFileListView::Draw()
{
    CCanvas canvas(GetCanvasSpec());
    const CLocalRect r = GetRect();
    CLocalRect inside(static_cast<s16>(r.fLeft + 1), static_cast<s16>(r.fTop + 1),
                      static_cast<s16>(r.fRight - 1), static_cast<s16>(r.fBottom - 1));
    canvas.DrawRect(&inside, CRGBColor::kWhite);
    CLocalRect frame = r;
    canvas.DrawFrame(&frame, kFrameColour);
    const CFontSpec font = CABCCanvas::GetDefaultFontSpec();
    const s16 markWidth = 12;
    const int last = std::min(static_cast<int>(fEntries.size()), fTopRow + CountVisibleRows());
    for (int i = fTopRow; i < last; ++i)
    {
        const SEntry& entry = fEntries[static_cast<std::size_t>(i)];
        CLocalRect row = GetRowRect(i);
        const bool selected = i == fSelection;
        if (selected)
            canvas.DrawRect(&row, kSelectedBack);
        const CRGBColor& ink =
            selected ? CRGBColor::kWhite : (entry.fSelectable ? CRGBColor::kBlack : kGreyText);
        CLocalRect text = row;
        text.fLeft = static_cast<s16>(text.fLeft + 4);
        // In a row 100 wide the text area runs from 4 to 84 and the folder mark starts at 88.
        text.fRight = static_cast<s16>(text.fRight - markWidth - 4);
        // The name as the file system gives it, in any script.
        const std::string shown = FitName(canvas, entry.fName, font, text.GetWidth());
        CLocalRect line(text.fLeft, 0, text.fRight, canvas.GetTextHeight(font));
        line.CenterVertically(text);
        canvas.DrawName(static_cast<s16>(text.fLeft + 2),
                        static_cast<s16>(line.fTop + canvas.GetTextBaseline(font)), shown, font,
                        ink);
        if (entry.fIsFolder)
        {
            // A small triangle pointing right: the row opens a folder.
            const s16 x = static_cast<s16>(row.fRight - markWidth);
            const s16 mid = static_cast<s16>((row.fTop + row.fBottom) / 2);
            // Five columns, each one pixel shorter at both ends than the one before, shrinking to
            // a point at the middle.
            for (s16 d = 0; d < 5; ++d)
                canvas.DrawVerticalLine(static_cast<s16>(x + d), static_cast<s16>(mid - 4 + d),
                                        static_cast<s16>(mid + 4 - d), ink);
        }
    }
}

void CFileListView::DoMouseWheel(u16, s16 delta, const CLocalPoint& point)
{
    if (!GetRect().IsPointIn(point.fX, point.fY) || delta == 0)
        return;
    // 120 per notch, positive away from the user: three rows up per notch.
    int rows = -(delta * 3) / 120;
    // A delta under a third of a notch rounds to no rows, so it moves one row instead: 30 gives
    // -90 / 120 = 0, then one row up.
    if (rows == 0)
        rows = delta > 0 ? -1 : 1;
    ScrollTo(fTopRow + rows);
}

void CFileListView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    const s16 width = CScrollBarView::GetSystemScrollBarWidth();
    // The bar starts on the list's right frame line, so the two share that one-pixel edge.
    const CLocalRect bar(static_cast<s16>(newRect->fRight - 1), newRect->fTop,
                         static_cast<s16>(newRect->fRight - 1 + width), newRect->fBottom);
    fScrollBar->Position(&bar);
    // A taller list has a smaller last top row, so the current one is clamped again: with 20
    // entries, top row 10 becomes 5 once 15 rows fit.
    ScrollTo(fTopRow);
}

void CFileListView::UpdateScrollBar()
{
    const int shown = CountVisibleRows();
    // The maximum is the last useful top row, not the last entry: 20 entries with 8 shown give 12.
    fScrollBar->SetRange(std::max(0, static_cast<int>(fEntries.size()) - shown), fTopRow, shown);
}

} // namespace NSVostrane
