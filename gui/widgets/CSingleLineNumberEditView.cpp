#include "gui/widgets/CSingleLineNumberEditView.h"

#include "Vostrane/Core/support/ToolboxHelpers.h"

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
    return in.fail() ? 0 : value;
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
