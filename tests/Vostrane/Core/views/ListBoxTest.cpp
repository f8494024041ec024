/*
 * Drives a list box through clicks, keys, the wheel and direct calls, then checks selection,
 * scrolling, geometry and redrawing. The list box does not select on its own when the user acts:
 * it offers a change, the owner's callback records it and hands it back to be applied, and the
 * string table then holds the selection. Keys the list does not use travel up to a parent group
 * that records them. Drawing tests ask which points wait to be redrawn, or read pixels after
 * painting, so each table is painted and the pending area cleared before a test acts.
 */
#include "tests/Vostrane/Core/controls/NativeControlFixture.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CListBoxView.h"

#include <string>
#include <vector>

namespace NSControlsTest
{
namespace
{

using CChange = CListBoxView::CChange;

// A group that records the keys that come up the view tree to it.
class CKeyCatcher : public CGroupView
{
public:
    explicit CKeyCatcher(CGroupView* parent) : CGroupView(parent) {}
    // The key is recorded and goes no further up the tree.
    void HandleKeyDownUp(const CKeySpec* key) override { fKeys.push_back(key->fVirtualKey); }
    std::vector<CKeySpec::EVirtualKey> fKeys;
};

// Builds the chain of catcher, list box and table, and offers helpers that act on visible rows. A
// test calls Make before using the list, and may call it again for a table of another size.
class ListBoxTest : public NativeControlFixture
{
protected:
    void SetUp() override
    {
        NativeControlFixture::SetUp();
        fCatcher = std::make_unique<CKeyCatcher>(Root());
        const CLocalRect all(0, 0, 320, 240);
        fCatcher->Position(&all);
        // The owner applies what the list box offers.
        fOwner->fRead = [this]
        {
            CChange change;
            if (fList != nullptr && fList->GetRequestedChange(&change))
            {
                fOffered.push_back(change);
                fList->SetChange(&change);
            }
        };
    }
    void TearDown() override
    {
        // The list goes before the group that is its parent, and both before the base fixture
        // takes down the window.
        fList.reset();
        fCatcher.reset();
        NativeControlFixture::TearDown();
    }
    // The row height of the platform's small system font.
    s16 RowHeight() const
    {
        CCanvas canvas(Root()->GetCanvasSpec());
        return static_cast<s16>(canvas.GetTextHeight(CFontSpec::GetSmallSystemFont()) + 3);
    }
    // A table of `rows` rows of four columns in a list box `width` wide. The
    // grid is six rows and 10 pixels high, so that it shows 7 rows, the
    // seventh in part (as 100 pixels show rows 15 high).
    void Make(s16 rows, s16 width = 300)
    {
        const s16 gridHeight = static_cast<s16>(6 * RowHeight() + 10);
        // The old list points to the old table, so it has to go before the table is replaced.
        fList.reset();
        fMatrix = std::make_unique<CStringMatrix>(4, 0);
        fMatrix->AppendRows(rows);
        // Each cell names its place, such as "r2c1", which makes drawn or stored text easy to
        // trace.
        for (s16 r = 0; r < rows; ++r)
            for (s16 c = 0; c < 4; ++c)
                fMatrix->SetString(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
        fList = std::make_unique<CListBoxView>(fCatcher.get(), fMatrix.get());
        const s16 title = fList->GetTitleRow().GetHeight();
        // The 5 extra pixels and the title row are taken by the list box itself and leave the grid
        // exactly gridHeight high.
        const CLocalRect r(10, 10, static_cast<s16>(10 + width),
                           static_cast<s16>(10 + gridHeight + 5 + title));
        fList->Position(&r);
        // A full paint followed by clearing leaves nothing pending, so what a test finds later
        // comes from its own actions.
        fWindow->Invalidate();
        Update();
        ClearPending();
    }
    CListBoxGridView& Grid() { return fList->GetGrid(); }
    // Compares the most recent offer, leaving earlier ones in place. An empty record fails first,
    // as back() needs an element.
    void Offered(CChange expected)
    {
        ASSERT_FALSE(fOffered.empty());
        EXPECT_EQ(fOffered.back().fKind, expected.fKind);
        EXPECT_EQ(fOffered.back().fRow, expected.fRow);
        EXPECT_EQ(fOffered.back().fAnchor, expected.fAnchor);
    }
    // The row is counted from the top of the view, not of the table, and may lie below the last
    // table row, where the grid still has room.
    void ClickRow(s16 visibleRow, u16 modifiers = 0,
                  CClickSpec::EAction action = CClickSpec::kClick)
    {
        const CLocalRect r = Grid().GetRowRect(visibleRow);
        fList->Click(CClickSpec(action, static_cast<s16>(r.fLeft + 5), static_cast<s16>(r.fTop + 2),
                                0, CModifierKeyStatus(modifiers)));
    }
    void Key(CKeySpec::EVirtualKey key, bool shift = false)
    {
        CKeySpec spec;
        spec.fVirtualKey = key;
        spec.fModifiers = CModifierKeyStatus(shift ? CModifierKeyStatus::kShiftBit : 0);
        fList->HandleKeyDownUp(&spec);
    }
    // Collects table rows in rising order, whatever order they were selected in.
    std::vector<s16> Selected() const
    {
        std::vector<s16> rows;
        for (s16 r = 0; r < fMatrix->GetHeight(); ++r)
            if (fMatrix->IsSelected(r))
                rows.push_back(r);
        return rows;
    }
    // Whether a point in a visible row (x from the grid's left) waits to be drawn.
    bool RowPending(s16 row, int x = 5)
    {
        const CLocalRect r = Grid().GetRowRect(row);
        return IsPending(r.fLeft + x, r.fTop + 2);
    }

    // Members are destroyed from last to first, so the list goes before the table and the parent
    // group it points to, even if TearDown did not reset it.
    std::unique_ptr<CKeyCatcher> fCatcher;
    std::unique_ptr<CStringMatrix> fMatrix;
    std::unique_ptr<CListBoxView> fList;
    // Grows over a whole test; Make does not empty it.
    std::vector<CChange> fOffered;
};

TEST_F(ListBoxTest, TheGeometryOfRowsInTheGrid)
{
    Make(10);
    const s16 h = Grid().GetRowHeight();
    EXPECT_EQ(h, RowHeight());
    EXPECT_EQ(Grid().GetRect().GetHeight(), 6 * h + 10);
    EXPECT_EQ(Grid().GetNumberOfRowsInView(), 7);
    // Six rows fit in full, so the last of 10 is fully shown when row 10 - 6 = 4 is on top.
    EXPECT_EQ(Grid().GetMaxTopRow(), 4);
    EXPECT_TRUE(fList->GetScrollBar().IsEnabled());
    // The thumb dragged to 500: top row 2, then the thumb shows 499.
    fList->GetScrollBar().RequestPosition(500);
    EXPECT_EQ(Grid().GetTopRow(), 2);
    EXPECT_EQ(fList->GetScrollBar().GetPos(), 499);
    // A short table: no scrolling, the bar disabled at 0.
    Make(3);
    EXPECT_EQ(Grid().GetMaxTopRow(), 0);
    EXPECT_FALSE(fList->GetScrollBar().IsEnabled());
    EXPECT_EQ(fList->GetScrollBar().GetPos(), 0);
}

TEST_F(ListBoxTest, ClicksOfferSelectionsByTheirModifiers)
{
    Make(3);
    ClickRow(1);
    Offered(CChange(CListBoxView::kSingleRow, 1, 0));
    EXPECT_EQ(Selected(), std::vector<s16>{1});
    // With the command key a click toggles: the first adds row 2 to row 1, the second takes it out
    // again.
    ClickRow(2, CModifierKeyStatus::kCommandBit);
    Offered(CChange(CListBoxView::kAddRow, 2, 0));
    ClickRow(2, CModifierKeyStatus::kCommandBit);
    Offered(CChange(CListBoxView::kRemoveRow, 2, 0));
    // The range runs from the row clicked last, 2, although it is no longer selected. From the
    // selected row 1 it would cover just 0 and 1.
    ClickRow(0, CModifierKeyStatus::kShiftBit);
    Offered(CChange(CListBoxView::kRowRange, 0, 2));
    EXPECT_EQ(Selected(), (std::vector<s16>{0, 1, 2}));
    // Below the last row: a plain click clears, the others offer nothing.
    const std::size_t offers = fOffered.size();
    ClickRow(5, CModifierKeyStatus::kShiftBit);
    ClickRow(5, CModifierKeyStatus::kCommandBit);
    EXPECT_EQ(fOffered.size(), offers);
    ClickRow(5);
    Offered(CChange(CListBoxView::kClearSelection, -1, 0));
    EXPECT_TRUE(Selected().empty());
}

TEST_F(ListBoxTest, ShiftArrowsExtendFromTheFirstRow)
{
    Make(5);
    // With nothing selected there is nothing above to extend to, so no change is offered.
    Key(CKeySpec::kArrowUp, true);
    EXPECT_TRUE(fOffered.empty());
    // Without a selection the range is anchored at row 0 and its moving end goes to 1, then to 2.
    Key(CKeySpec::kArrowDown, true);
    EXPECT_EQ(Selected(), (std::vector<s16>{0, 1}));
    Key(CKeySpec::kArrowDown, true);
    EXPECT_EQ(Selected(), (std::vector<s16>{0, 1, 2}));
    // Without shift the range collapses to one row, next to its moving end: 2 - 1 = 1.
    Key(CKeySpec::kArrowUp);
    EXPECT_EQ(Selected(), std::vector<s16>{1});
    Make(1);
    // The single row has no successor, so the move stops at row 0 and selects it.
    Key(CKeySpec::kArrowDown, true);
    EXPECT_EQ(Selected(), std::vector<s16>{0});
}

TEST_F(ListBoxTest, ADoubleClickActsAsReturn)
{
    Make(3);
    ClickRow(1);
    ClickRow(1, 0, CClickSpec::kDoubleClick);
    // The one offer is from the first click. The double click sends Return up the tree instead of
    // offering a selection.
    EXPECT_EQ(fOffered.size(), 1u);
    EXPECT_EQ(fCatcher->fKeys, std::vector<CKeySpec::EVirtualKey>{CKeySpec::kReturn});
    // With this switched off, a double click selects like a plain click.
    fList->EnableDoubleClickAsEnter(false);
    ClickRow(2, 0, CClickSpec::kDoubleClick);
    Offered(CChange(CListBoxView::kSingleRow, 2, 0));
}

TEST_F(ListBoxTest, TheWheelScrollsWholeRows)
{
    Make(20);
    Grid().SetTopRow(5);
    struct SCase
    {
        s16 delta;
        s16 top;
    };
    // The cases build on each other, starting from row 5. A row takes 120 units, so 119 moves
    // nothing, 120 goes up to 4 and -240 down to 6. 1200 would go ten rows up and stops at 0.
    for (const SCase& c :
         {SCase{119, 5}, SCase{120, 4}, SCase{-240, 6}, SCase{1200, 0}, SCase{0, 0}})
    {
        fList->DoMouseWheel(0, c.delta, CLocalPoint(50, 50));
        EXPECT_EQ(Grid().GetTopRow(), c.top) << c.delta;
    }
}

TEST_F(ListBoxTest, AColumnWidthMovesTheColumnsToItsRight)
{
    Make(3, 400);
    // A width of 400 gives four columns of 100.
    EXPECT_EQ(fList->GetColumnRights()[0], 100);
    fList->SetColumnWidth(1, 80);
    std::vector<s16> edges;
    for (u32 i = 0; i < 4; ++i)
        edges.push_back(fList->GetColumnRights()[i]);
    // Column 1 now ends at 100 + 80 = 180. The columns after it keep their width of 100 and move
    // left by 20.
    EXPECT_EQ(edges, (std::vector<s16>{100, 180, 280, 380}));
}

TEST_F(ListBoxTest, RowsAndColumnsOutsideTheTableAreRefused)
{
    Make(3);
    EXPECT_THROW(fList->SelectRow(3), XBase);
    // Row 1 exists but 7 does not, and the range is refused as a whole: nothing is selected
    // afterwards.
    EXPECT_THROW(fList->SelectRange(1, 7), XBase);
    EXPECT_TRUE(Selected().empty());
    EXPECT_THROW(fList->SetColumnWidth(4, 10), XBase);
    EXPECT_THROW(fMatrix->SetString(4, 0, "x"), XBase);
    EXPECT_THROW(fMatrix->InsertRow(-1), XBase);
    EXPECT_THROW(fMatrix->DeleteRow(3), XBase);
    EXPECT_EQ(fMatrix->GetHeight(), 3);
    // A table needs at least one column, while having no rows is fine.
    EXPECT_THROW(CStringMatrix(0, 5), XBase);
    CStringMatrix empty(1, 0);
    EXPECT_EQ(empty.GetHeight(), 0);
}

TEST_F(ListBoxTest, OnlyWhatChangedIsInvalidated)
{
    Make(10);
    // One cell, marked.
    fMatrix->SetString(2, 1, "changed");
    fApp->ForceInvalidate();
    EXPECT_FALSE(RowPending(1, 5));
    fList->MatrixChanged();
    fApp->ForceInvalidate();
    const CLocalRect cell = Grid().GetCellRect(2, 1);
    // Points 3 pixels inside and outside the cell's edges show that its neighbours in the row are
    // left alone.
    EXPECT_TRUE(IsPending(cell.fLeft + 3, cell.fTop + 3));
    EXPECT_FALSE(IsPending(cell.fLeft - 3, cell.fTop + 3));
    EXPECT_FALSE(IsPending(cell.fRight + 3, cell.fTop + 3));
    EXPECT_FALSE(RowPending(0));
    fWindow->ForcePaint();
    // One more row selected.
    fList->SelectRow(3);
    fApp->ForceInvalidate();
    EXPECT_TRUE(RowPending(3));
    EXPECT_FALSE(RowPending(2));
    EXPECT_FALSE(RowPending(4));
    fWindow->ForcePaint();
    // The focus: the selected row and the frame ring only.
    fList->SetFocus();
    fApp->ForceInvalidate();
    EXPECT_TRUE(RowPending(3));
    EXPECT_FALSE(RowPending(2));
    const CLocalRect box = fList->GetRect();
    // One pixel in from the left edge lies on the frame ring, beside the rows.
    EXPECT_TRUE(IsPending(box.fLeft + 1, box.fTop + 40));
    fWindow->ForcePaint();
    // A two-row scroll redraws the two exposed rows.
    ClearPending();
    fList->DoMouseWheel(0, -240, CLocalPoint(50, 50));
    EXPECT_EQ(Grid().GetTopRow(), 2);
    // Old rows 2 to 6 move up to places 0 to 4 without being redrawn. Row 6 was shown in part, but
    // the probed point 2 pixels below its top was visible, so place 4 is not pending there.
    for (s16 row = 0; row < 5; ++row)
        EXPECT_FALSE(RowPending(row)) << row;
    EXPECT_TRUE(RowPending(5));
    EXPECT_TRUE(RowPending(6));
}

TEST_F(ListBoxTest, AJumpOfAWholeViewRedrawsTheGrid)
{
    Make(30);
    // -1200 scrolls 1200 / 120 = 10 rows, more than the 7 in view, so no drawn row can be reused.
    fList->DoMouseWheel(0, -1200, CLocalPoint(50, 50));
    EXPECT_EQ(Grid().GetTopRow(), 10);
    for (s16 row = 0; row < 7; ++row)
        EXPECT_TRUE(RowPending(row)) << row;
    fWindow->ForcePaint();
    const CLocalRect cell = Grid().GetCellRect(0, 0);
    // Counts dark pixels in the first cell. More than a few mean that the text of the new top row
    // was really painted.
    int ink = 0;
    for (int y = cell.fTop; y < cell.fBottom; ++y)
        for (int x = cell.fLeft; x < cell.fRight; ++x)
            ink += Pixel(x, y).red < 0x8000 ? 1 : 0;
    EXPECT_GT(ink, 5);
}

TEST_F(ListBoxTest, PixelsBelowTheRowsAndTheTitleRowsExtraCell)
{
    Make(3, 300);
    // Narrowing the last column leaves free width to its right, which the title row fills with the
    // extra cell tested below.
    fList->SetColumnWidth(3, 20);
    fWindow->Invalidate();
    Update();
    const NSPlatform::SColor white = Of(CRGBColor::kWhite);
    const CLocalRect grid = Grid().GetRect();
    // Probes 4 pixels below the third and last row, then near the grid's bottom edge; both must be
    // plain background.
    EXPECT_EQ(Pixel(grid.fLeft + 30, grid.fTop + 3 * RowHeight() + 4), white);
    EXPECT_EQ(Pixel(grid.fLeft + 30, grid.fBottom - 2), white);
    // Text in the first cell of the first row.
    int ink = 0;
    const CLocalRect cell = Grid().GetCellRect(0, 0);
    for (int y = cell.fTop; y < cell.fBottom; ++y)
        for (int x = cell.fLeft; x < cell.fRight; ++x)
            ink += Pixel(x, y).red < 0x8000 ? 1 : 0;
    EXPECT_GT(ink, 5);
    // The header continues past the last column with an empty cell.
    const CListBoxTitleView& title = fList->GetTitleRow();
    // The columns are numbered 0 to 3, so index 4 is the cell past the last one.
    const CLocalRect extra = title.GetCellRect(4);
    // Makes sure that the probe 10 pixels into the cell is still inside it, as otherwise the
    // colours below would prove nothing.
    ASSERT_LT(extra.fLeft + 10, extra.fRight);
    const NSPlatform::SColor face = Pixel(extra.fLeft + 10, extra.fTop + 5);
    EXPECT_NE(face, white);
    EXPECT_NE(face, Of(fList->GetBackgroundColor()));
    // The empty cell must have the same face as a real title cell at the same height.
    EXPECT_EQ(face, Pixel(title.GetCellRect(0).fLeft + 40, extra.fTop + 5));
}

} // namespace
} // namespace NSControlsTest
