#include "gui/widgets/CSingleLineNumberEditView.h"

#include "Vostrane/Core/support/ToolboxHelpers.h"

#include <limits>
#include <sstream>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view kNumberChars = "-0123456789";
}

CSingleLineNumberEditView::CSingleLineNumberEditView(NSVostrane::CGroupView* parent, long maxLength,
                                                     ELoseFocusStyle style)
    : CSingleLineTextEditView(parent, maxLength, style)
{
}

CSingleLineNumberEditView::CSingleLineNumberEditView(NSVostrane::CGroupView* parent, long maxLength,
                                                     const NSVostrane::CDialogItemInfo* item,
                                                     ELoseFocusStyle style)
    : CSingleLineTextEditView(parent, maxLength, item, style)
{
}

long CSingleLineNumberEditView::GetValue() const
{
    char text[kMaxLength + 1];
    GetString(text);
    std::istringstream in(text);
    long value = 0;
    in >> value;
    if (!in.fail())
        return value;
    // A failed reading stores 0 when no number starts the text, and the
    // nearest end of long when the number overflows it; the caller holds
    // that end in its range as it does any other number out of range.
    return value == std::numeric_limits<long>::max() || value == std::numeric_limits<long>::min()
               ? value
               : 0;
}

void CSingleLineNumberEditView::SetValue(long value)
{
    SetString(std::to_string(value).c_str());
}

void CSingleLineNumberEditView::HandleKeyDownUp(const NSVostrane::CKeySpec* key)
{
    if (key->IsPrinting() && kNumberChars.find(static_cast<char>(key->fASCII)) == kNumberChars.npos)
    {
        if (key->fState != NSVostrane::CKeySpec::kUp)
            NSVostrane::SystemBeep();
        return;
    }
    CSingleLineTextEditView::HandleKeyDownUp(key);
}
