#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/PanelTypes.h"

#include <functional>

namespace NSVostrane
{
class CView;
}

// The drawing part of a radio grid: columns x rows touching buttons that
// share their one-pixel borders, one of them selected (drawn in the pressed
// face colour), framed in the focus colour when focused, with a raised edge
// round the whole grid while the mouse is over it. Button number = row x
// columns + column, the column from the left and the row in the row order.
// A plain object owned by its view; the owner sets selected, group, active
// and focused, then redraws. Main thread only.
class CABCRadioButtonGUI
{
public:
    enum ERowOrder : int
    {
        kTopDown = 0, // row 0 at the top
        kBottomUp = 1 // row 0 at the bottom
    };

    virtual ~CABCRadioButtonGUI();
    CABCRadioButtonGUI(CABCRadioButtonGUI const&) = delete;
    CABCRadioButtonGUI& operator=(CABCRadioButtonGUI const&) = delete;

    // The grid with its top-left corner at the rectangle's, then the edge.
    virtual void Draw(NSVostrane::CLocalRect const& rect);
    // One button: the frame, the inside in the group's released face colour
    // when notSelected, else in its pressed face colour.
    virtual void DrawButton(NSVostrane::CLocalRect const& rect, bool notSelected);
    // columns x (button width - 1) + 1.
    virtual NSVostrane::s16 GetTotalWidth() const;
    // rows x (button height - 1) + 1.
    virtual NSVostrane::s16 GetTotalHeight() const;

    // The button under the point, the rectangle being the grid's: points
    // outside map to the nearest edge column or row.
    NSVostrane::u8 MapToButton(NSVostrane::s16 x, NSVostrane::s16 y,
                               NSVostrane::CLocalRect const& rect) const;

    void SetSelected(NSVostrane::u8 selected) { fSelected = selected; }
    NSVostrane::u8 GetSelected() const { return fSelected; }
    void SetMorphGroup(PanelTypes::TMorphGroup group) { fMorphGroup = group; }
    PanelTypes::TMorphGroup GetMorphGroup() const { return fMorphGroup; }
    void SetActive(bool active) { fActive = active; }
    bool IsActive() const { return fActive; }
    void SetFocused(bool focused) { fFocused = focused; }
    bool IsFocused() const { return fFocused; }
    NSVostrane::u8 GetColumns() const { return fColumns; }
    NSVostrane::u8 GetRows() const { return fRows; }

protected:
    // At least 1 column and row, buttons at least 2 pixels each way: smaller
    // numbers are raised to these.
    CABCRadioButtonGUI(NSVostrane::CView* owner, int columns, int rows, int buttonWidth,
                       int buttonHeight, ERowOrder order);

    // Walks the buttons in drawing order: row counter r (0 is the first row
    // of the row order), column c, and the button's rectangle.
    void ForEachButton(
        NSVostrane::CLocalRect const& rect,
        std::function<void(NSVostrane::CLocalRect const&, int r, int c)> const& visit) const;
    NSVostrane::CView* GetOwner() const { return fOwner; }
    NSVostrane::s16 GetButtonWidth() const { return fButtonWidth; }
    NSVostrane::s16 GetButtonHeight() const { return fButtonHeight; }
    ERowOrder GetRowOrder() const { return fRowOrder; }

private:
    NSVostrane::u8 fColumns;
    NSVostrane::u8 fRows;
    NSVostrane::s16 fButtonWidth;
    NSVostrane::s16 fButtonHeight;
    ERowOrder fRowOrder;
    NSVostrane::u8 fSelected = 0;
    PanelTypes::TMorphGroup fMorphGroup{PanelTypes::TMorphGroup::kNone};
    bool fActive = false;
    bool fFocused = false;
    NSVostrane::CView* fOwner;
};
