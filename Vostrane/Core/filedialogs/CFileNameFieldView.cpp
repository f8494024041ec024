/*
 * Runs a save dialog's name field on a native edit-text control made in the constructor. SetText,
 * GetText and the key handler reach it through EditText, which yields the typed control or null,
 * so each has a plain way out when there is no field. Editing keys are tried on the field first,
 * and what it does not take falls back to CNativeControlView.
 */
#include "Vostrane/Core/filedialogs/CFileNameFieldView.h"

#include "Vostrane/Core/controls/CMacControlState.h"
#include "platform/controls/CEditTextControl.h"

namespace NSVostrane
{

namespace
{

NSPlatform::CEditTextControl* EditText(CNativeControlView::TNativeControl control)
{
    // The downcast is valid only after the ProcID check, as a static_cast verifies nothing itself.
    return control != nullptr && control->ProcID() == NSPlatform::kEditTextProc
               ? static_cast<NSPlatform::CEditTextControl*>(control)
               : nullptr;
}

} // namespace

CFileNameFieldView::CFileNameFieldView(CGroupView* parent) : CNativeControlView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -22, 0, 0);
    CreateNative(kEditTextProc, "", GetRect(), 0, 0, 0);
    if (NSPlatform::CEditTextControl* field = EditText(GetNativeControl()))
        field->HoldName();
    SetCanHaveFocus(true);
    AddToEndOfTabOrder();
}

void CFileNameFieldView::SetText(const std::string& name, s32 selectionStart, s32 selectionEnd)
{
    NSPlatform::CEditTextControl* field = EditText(GetNativeControl());
    if (field == nullptr)
        return;
    CMacControlState state(this);
    field->SetText(name);
    field->SetSelection(selectionStart, selectionEnd);
}

std::string CFileNameFieldView::GetText() const
{
    const NSPlatform::CEditTextControl* field = EditText(GetNativeControl());
    return field != nullptr ? field->Model().Text() : std::string();
}

void CFileNameFieldView::Click(const CClickSpec& spec)
{
    // Focus is taken before the base handles the click; a disabled field gets the click but no
    // focus.
    if (IsEnabled() && !HasFocus())
        SetFocus();
    CNativeControlView::Click(spec);
}

void CFileNameFieldView::HandleKeyDownUp(const CKeySpec* key)
{
    NSPlatform::CEditTextControl* field = EditText(GetNativeControl());
    const CKeySpec::EVirtualKey k = key->fVirtualKey;
    const bool passOn = k == CKeySpec::kReturn || k == CKeySpec::kNumberPadEnter ||
                        k == CKeySpec::kEscape || k == CKeySpec::kTab;
    // Key releases go to the base too, so one press edits the text once.
    if (field == nullptr || passOn || key->fState == CKeySpec::kUp)
    {
        CNativeControlView::HandleKeyDownUp(key);
        return;
    }
    CMacControlState state(this);
    if (key->fModifiers.IsMenuShortcutKeyDown())
    {
        if (k == CKeySpec::kX)
            field->Cut();
        else if (k == CKeySpec::kC)
            field->Copy();
        else if (k == CKeySpec::kV)
            field->Paste();
        else if (k == CKeySpec::kA)
            field->SetSelection(0, static_cast<s32>(field->Model().Text().size()));
        else
        {
            // An unlisted shortcut, such as Ctrl+S, leaves here and never reaches EditKey, so it
            // types no letter.
            CNativeControlView::HandleKeyDownUp(key);
            return;
        }
        return;
    }
    if (field->EditKey(key->fASCII, key->fMacModifiers, key->fCharacter))
        return;
    CNativeControlView::HandleKeyDownUp(key);
}

void CFileNameFieldView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(*newRect);
}

} // namespace NSVostrane
