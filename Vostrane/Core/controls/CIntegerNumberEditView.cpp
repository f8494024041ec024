/*
 * Filters what the user types into a text field and turns a finished entry into a request for a
 * new number. SetupState takes each change from the field and either applies it or compares the
 * text with fNumber. The number itself changes only in SetNumber, which the owner calls to accept
 * a request.
 */
#include "Vostrane/Core/controls/CIntegerNumberEditView.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace NSVostrane
{

CIntegerNumberEditView::CIntegerNumberEditView(CGroupView* parent, long maxLength,
                                               CSingleLineTextEditView::ELoseFocusStyle style)
    : CGroupView(parent), fEdit(this, maxLength, style)
{
}

CIntegerNumberEditView::CIntegerNumberEditView(CGroupView* parent, long maxLength,
                                               const CDialogItemInfo* item,
                                               CSingleLineTextEditView::ELoseFocusStyle style)
    : CGroupView(parent, item), fEdit(this, maxLength, style)
{
    const CLocalRect rect = item->fRect;
    fEdit.Position(&rect);
}

void CIntegerNumberEditView::SetNumber(long number)
{
    // Values outside 32 bits stop at the nearest limit; the longest text, -2147483648, has 11
    // characters and fits the buffer.
    fNumber = static_cast<s32>(
        std::clamp<long>(number, std::numeric_limits<s32>::min(), std::numeric_limits<s32>::max()));
    char text[16];
    std::snprintf(text, sizeof text, "%d", fNumber);
    fEdit.SetString(text);
}

bool CIntegerNumberEditView::GetRequestedChange(long* out)
{
    if (!fRequestPending)
        return false;
    fRequestPending = false;
    *out = fRequestedNumber;
    return true;
}

void CIntegerNumberEditView::SetupState()
{
    CSingleLineTextEditView::CChange change;
    if (!fEdit.GetRequestedChange(&change))
        return;
    switch (change.fKind)
    {
    case CSingleLineTextEditView::kCharChange:
        // strchr also finds the terminating zero of the list, so character 0 has to be ruled out
        // first.
        if (change.fChar != 0 && std::strchr(kAllowedIntChars, change.fChar) != nullptr)
            fEdit.InsertChar(change.fChar);
        break;
    case CSingleLineTextEditView::kUserEntryFinished:
    {
        char text[CSingleLineTextEditView::kMaxLength + 1];
        fEdit.GetString(text);
        // strtol stops at the first character that is no digit and gives 0 for an empty text, so
        // clearing a field that showed 5 requests 0.
        const long value =
            std::clamp<long>(std::strtol(text, nullptr, 10), std::numeric_limits<s32>::min(),
                             std::numeric_limits<s32>::max());
        // Numbers are compared, not texts: with 7 shown, "007" requests nothing and the typed text
        // stays.
        if (value != fNumber)
        {
            fRequestedNumber = static_cast<s32>(value);
            fRequestPending = true;
        }
        break;
    }
    case CSingleLineTextEditView::kNoChange:
    case CSingleLineTextEditView::kKeyChange:
        fEdit.InsertChange(change);
        break;
    }
}

void CIntegerNumberEditView::AddToEndOfTabOrder()
{
    // The field takes the keyboard, so it joins the tab order in place of the group.
    fEdit.AddToEndOfTabOrder();
}

void CIntegerNumberEditView::RemoveFromTabOrder()
{
    fEdit.RemoveFromTabOrder();
}

void CIntegerNumberEditView::PositionSubViews()
{
    const CLocalRect rect = GetRect();
    fEdit.Position(&rect);
}

} // namespace NSVostrane
