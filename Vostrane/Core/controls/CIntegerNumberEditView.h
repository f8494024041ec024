#pragma once

#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/views/CGroupView.h"

// A group holding one text field that takes digits only and reports a new
// number when the user leaves the field with a text whose leading digits
// differ from the number shown (a one-shot request that stays until the
// owner reads it). The field fills the group. Main thread only.
namespace NSVostrane
{

// The characters the field takes.
inline constexpr char kAllowedIntChars[] = "0123456789";

class CIntegerNumberEditView : public CGroupView
{
public:
    CIntegerNumberEditView(CGroupView* parent, long maxLength,
                           CSingleLineTextEditView::ELoseFocusStyle style);
    CIntegerNumberEditView(CGroupView* parent, long maxLength, const CDialogItemInfo* item,
                           CSingleLineTextEditView::ELoseFocusStyle style);

    // The number and the field's text in decimal.
    void SetNumber(long number);
    long GetNumber() const { return fNumber; }
    bool GetRequestedChange(long* out);

    CSingleLineTextEditView& GetEditView() { return fEdit; }

    // Takes the field's change: digits are inserted, other characters
    // dropped, editing keys applied, a finished entry compared with the
    // number. The group's own setup is not run.
    void SetupState() override;
    void AddToEndOfTabOrder() override;
    void RemoveFromTabOrder() override;
    void PositionSubViews() override;

private:
    CSingleLineTextEditView fEdit;
    bool fRequestPending = false;
    s32 fRequestedNumber = 0;
    s32 fNumber = 0;
};

} // namespace NSVostrane
