#pragma once

#include "Vostrane/Core/controls/CSingleLineTextEditView.h"

// A one-line field of the framework that takes a signed decimal number: a
// typed character other than the minus sign and the digits rings the system
// beep and is dropped; the accepted ones may stand anywhere ("1-2" can be
// typed), and the value is what a number reading of the text's start gives.
// Main thread only.
class CSingleLineNumberEditView : public NSVostrane::CSingleLineTextEditView
{
public:
    CSingleLineNumberEditView(NSVostrane::CGroupView* parent, long maxLength,
                              ELoseFocusStyle style);
    CSingleLineNumberEditView(NSVostrane::CGroupView* parent, long maxLength,
                              const NSVostrane::CDialogItemInfo* item, ELoseFocusStyle style);

    // The number the text starts with (blanks before it skipped); 0 when it
    // starts with none. A number beyond long reads as long's end on its
    // side (LONG_MAX or LONG_MIN), so that a caller's clamp holds it at the
    // field's range end.
    long GetValue() const;
    // The number as decimal text.
    void SetValue(long value);

    // A refused key beeps once, on its key-down or repeat.
    void HandleKeyDownUp(const NSVostrane::CKeySpec* key) override;
};
