#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CViewItemInfo.h"

// One item of a dialog's item list, as the windows and views build their
// controls from it.
namespace NSVostrane
{

class CDialogItemInfo : public CViewItemInfo
{
public:
    enum EType : s32
    {
        kUnknown = 0,
        kPushButton = 1,
        kRadioButton = 2,
        kPopupButton = 3,
        kGroupBox = 4,
        kCheckBox = 5,
        kStaticText = 6,
        kEditText = 7,
        kFader = 8,
        kPicture = 9,
        kIcon = 10,
        kScrollBar = 11,
        kUserItem = 12
    };

    static constexpr int kMaxTextLength = 240;

    // Copies at most 240 characters of the text (null for none).
    CDialogItemInfo(const CLocalRect& rect, EType type, u16 itemId, bool enabled, const char* text,
                    s16 contentsResourceId);

    EType fType;
    u16 fItemID;
    bool fEnableFlag;
    char fString[kMaxTextLength + 1] = {};
    s16 fContentsResourceID;
};

} // namespace NSVostrane
