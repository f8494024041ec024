#pragma once

#include "portable/Panel/CCustomDataInterface.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/parts/CTextRadioButtonGUI.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A radio grid of columns x rows text cells of 43 x 14 pixels, button 0 the
// top-left cell, whose labels the user can rename. The labels belong to the
// control (they do not rename the parameter) and are kept in the module's
// custom data, one record per control:
//   1, the length of what follows (7 x cells + 1), the parameter number,
//   then each cell's label in 7 bytes, zero-filled.
// The length is one byte, so a control of more than kMaxCells cells has no
// record: writing it is refused with XMStreamOverflow, nothing written.
// A record read back that is short or made for another number of cells
// leaves the labels as they are. Clicks behave as those of the radio groups
// (a Command-click too); a control whose maximum is 0 requests nothing.
class CPnlLabelRadioButton : public CPnlControl, public CCustomDataInterface
{
public:
    static constexpr int kCellWidth = 43;
    static constexpr int kCellHeight = 14;
    static constexpr int kLabelLength = 7;
    static constexpr std::size_t kMaxCells = (255 - 1) / kLabelLength;

    // The texts are split at the commas and padded or cut to one a cell.
    CPnlLabelRadioButton(NSVostrane::CGroupView* parent, int x, int y, int columns, int rows,
                         std::string const& texts);
    ~CPnlLabelRadioButton() override;

    // The record with the labels a rename asks for while it is asked (see
    // DoChangeName), else as GetCustomData.
    bool GetCustomRequestedChange(NSFile_V7::CCustomData& data) override;
    // The record with the labels the control holds.
    void GetCustomData(NSFile_V7::CCustomData& data) const override;
    void SetCustomData(NSFile_V7::CCustomData const& data) override;
    // The labels joined with commas.
    virtual void GetText(std::string& text) const;
    virtual NSVostrane::u8 MapToButton(short x, short y) const;

    bool CanChangeName() const override { return true; }
    // Renames the cell under the window-local point in the patch window's
    // label dialog, opened on that cell: a confirmed, different label is
    // sent as the module's custom data (one undo step, whose undo holds the
    // labels as they were), stored and shown. Nothing off a patch window.
    void DoChangeName(NSVostrane::CLocalPoint const& point) override;

    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void OnRelease() override;
    void MouseEntered() override;
    void MouseExited() override;
    void Draw() override;
    // As the radio groups, and the labels too.
    void UpdateGraphics() override;

    std::vector<std::string> const& GetLabels() const { return fLabels; }
    CTextRadioButtonGUI const* GetGui() const { return fGui.get(); }

private:
    std::size_t CellCount() const { return static_cast<std::size_t>(fColumns) * fRows; }
    void WriteRecord(NSFile_V7::CCustomData& data, std::vector<std::string> const& labels) const;

    std::vector<std::string> fLabels;
    // Set only while a rename asks its container for the change.
    std::optional<std::vector<std::string>> fRequestedLabels;
    NSVostrane::s32 fColumns;
    NSVostrane::s32 fRows;
    std::unique_ptr<CTextRadioButtonGUI> fGui;
};
