#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/geometry/CLocalRect.h"

#include <memory>
#include <string>

namespace NSVostrane
{
class CPushButtonView;
class CScrollBarView;
class CSolidColorGroupView;
class CStringList;
class CTerminalView;
} // namespace NSVostrane

// The small modal window that shows a bank transfer's log: the lines of the
// caller's list (observed, not copied; it outlives the window, and lines
// added while it is open show at the next set-up pass) in a terminal view
// with a vertical scroll bar, and a Close button. Home, End, Page Up and
// Page Down scroll; Return, Enter and Escape do nothing, so that a key
// meant for the transfer dialog never closes the log unseen. The window is
// 300 pixels wide with a client area 300 pixels high. Main thread only.
class CDialogLog : public NSVostrane::CModalDialog
{
public:
    static constexpr NSVostrane::s16 kWidth = 300;
    static constexpr NSVostrane::s16 kClientHeight = 300;

    CDialogLog(NSVostrane::CABCWindow* parent, NSVostrane::CStringList& lines,
               std::string const& title);
    ~CDialogLog() override;

    void Draw() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void HandleKeyDownUp(const NSVostrane::CKeySpec* key) override;
    void PositionSubViews() override;

    NSVostrane::CTerminalView& GetTerminal() const { return *fTerminal; }
    NSVostrane::CPushButtonView& GetCloseButton() const { return *fClose; }
    NSVostrane::CScrollBarView& GetScrollBar() const { return *fScrollBar; }

private:
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CTerminalView> fTerminal;
    std::unique_ptr<NSVostrane::CPushButtonView> fClose;
    std::unique_ptr<NSVostrane::CScrollBarView> fScrollBar;
    // The frame drawn around the terminal and the scroll bar.
    NSVostrane::CLocalRect fFrame;
};
