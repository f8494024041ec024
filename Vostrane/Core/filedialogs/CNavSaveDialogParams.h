#pragma once

#include "Vostrane/Core/filedialogs/CNavDialogParams.h"
#include "platform/controls/CControlWatch.h"

#include <memory>

// The params of a save dialog that offers several kinds: a custom area of
// 400 by 40 pixels with a label and a pop-up button of the kinds' names,
// made in the dialog's window at the start and disposed of at the end. The
// chosen index follows the pop-up and survives the dialog: it decides the
// kind the save hands out. The kind list is observed and outlives the
// params. Main thread only.
namespace NSVostrane
{

class CMenu;
class CUserFileTypeList;

class CNavSaveDialogParams : public CNavDialogParams
{
public:
    static constexpr s16 kCustomWidth = 400;
    static constexpr s16 kCustomHeight = 40;
    static constexpr int kMaxLabelLength = 255;
    // Memory that must be free before each control is made.
    static constexpr s32 kControlReserve = 3000;

    // The label is cut to kMaxLabelLength characters (Mac Roman).
    CNavSaveDialogParams(const char* label, const CUserFileTypeList* kinds);
    ~CNavSaveDialogParams() override;

    u16 GetChosenIndex() const { return fChosenIndex; }
    void SetChosenIndex(u16 index) { fChosenIndex = index; }
    // The controls while the dialog runs, else null.
    NSPlatform::CControl* GetPopupControl() const { return fPopupControl.Get(); }
    NSPlatform::CControl* GetLabelControl() const { return fLabelControl.Get(); }
    CMenu* GetMenu() const { return fMenu.get(); }

    void DialogPositionChanged(const CLocalRect& rect) override;
    void HandleClickInCustomArea(s16 h, s16 v) override;
    // std::bad_alloc without the memory, XBase when a control cannot be
    // made or the dialog refuses it.
    void CreateCustomControls(SNavCBRec* rec) override;
    void DisposeCustomControls() override;

private:
    NSPlatform::CControlWatch fPopupControl;
    NSPlatform::CControlWatch fLabelControl;
    u16 fChosenIndex = 0;
    const CUserFileTypeList* fFileTypeList;
    std::unique_ptr<CMenu> fMenu;
    char fLabel[kMaxLabelLength + 1] = {};
};

} // namespace NSVostrane
