/*
 * Lets the owner rule on typed and pasted characters before they reach the platform control.
 * HandleKeyDownUp and Paste build a change, Offer holds it in fChange for one forced setup pass,
 * and the GetRequestedChange form the owner calls decides whether it is inserted or only reported.
 * Text set by the program takes another path: OverwriteString stores it in fString and raises a
 * flag, and UpdateGraphics writes it to the control once the user is not busy. Insertions copy the
 * control's text back into fString, which keeps the two in step.
 */
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/services/CClipping.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/controls/CEditTextControl.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace NSVostrane
{
namespace
{

// Line breaks end a pasted text.
constexpr char kRemoveThese[] = {10, 13};

CLocalRect ControlRect(CLocalRect r)
{
    r.Shrink(CSingleLineTextEditView::kInset);
    return r;
}

// A maximum of 0 becomes 1 and one of 1000 becomes 255. OverwriteString relies on this bound,
// since its buffer has room for kMaxLength characters and the closing zero.
s32 HoldMaxLength(long maxLength)
{
    return static_cast<s32>(std::clamp<long>(maxLength, 1, CSingleLineTextEditView::kMaxLength));
}

} // namespace

CSingleLineTextEditView::CSingleLineTextEditView(CGroupView* parent, long maxLength,
                                                 ELoseFocusStyle style)
    : CNativeControlView(parent), fLoseFocusStyle(style), fMaxLength(HoldMaxLength(maxLength))
{
    *GetRectPtr() = CLocalRect(-100, -26, 0, 0);
    Build(ControlRect(GetRect()));
}

CSingleLineTextEditView::CSingleLineTextEditView(CGroupView* parent, long maxLength,
                                                 const CDialogItemInfo* item, ELoseFocusStyle style)
    : CNativeControlView(parent, item), fLoseFocusStyle(style), fMaxLength(HoldMaxLength(maxLength))
{
    // The view must grow before Build, which insets the control by kInset on each side. Vertically
    // the two cancel, so the control gets the item's height; horizontally it ends up 2 pixels
    // narrower than the item at each side.
    GetRectPtr()->GrowHorizontal(3);
    GetRectPtr()->GrowVertical(kInset);
    Build(ControlRect(GetRect()));
    SetString(item->fString);
}

void CSingleLineTextEditView::Build(const CLocalRect& controlRect)
{
    SetTransparentMode(kViewRectRectOpaque);
    SetCanHaveFocus(true);
    CreateNative(kEditTextProc, "", controlRect, 0, 0, 0);
    MacSetFontSpec(CABCCanvas::GetDefaultFontSpec());
}

NSPlatform::CEditTextControl* CSingleLineTextEditView::MacGetTEHandle() const
{
    return dynamic_cast<NSPlatform::CEditTextControl*>(GetNativeControl());
}

// ---- Text

void CSingleLineTextEditView::SetString(const char* text)
{
    if (IsBusyWithUser())
        return;
    OverwriteString(text);
}

void CSingleLineTextEditView::OverwriteString(const char* text)
{
    // The zero fill ends the text wherever the copy stops and makes a null text an empty one.
    char wanted[kMaxLength + 1] = {};
    if (text != nullptr)
        std::memcpy(wanted, text, strnlen(text, std::size_t(fMaxLength)));
    // Equal text raises no flag, so an owner may set the same string on every setup pass without
    // the control being rewritten and redrawn.
    if (std::strcmp(wanted, fString) == 0)
        return;
    std::memcpy(fString, wanted, sizeof fString);
    fStringChanged = true;
}

void CSingleLineTextEditView::GetString(char* out) const
{
    GetString(0, kMaxLength, out);
}

void CSingleLineTextEditView::GetString(long start, long length, char* out) const
{
    // Set first so that the caller gets an empty string even when there is no control.
    out[0] = 0;
    const NSPlatform::CEditTextControl* edit = MacGetTEHandle();
    if (edit == nullptr)
        return;
    const std::string& text = edit->Model().Text();
    const long size = static_cast<long>(std::min<std::size_t>(text.size(), kMaxLength));
    // For the text "Hello", a start of 3 and a length of 10 give from 3 and count 2, hence "lo". A
    // start past the end gives an empty string.
    const long from = std::clamp<long>(start, 0, size);
    const long count = std::clamp<long>(length, 0, size - from);
    std::memcpy(out, text.data() + from, std::size_t(count));
    out[count] = 0;
}

long CSingleLineTextEditView::GetStringLength() const
{
    const NSPlatform::CEditTextControl* edit = MacGetTEHandle();
    return edit != nullptr ? static_cast<long>(edit->Model().Text().size()) : 0;
}

void CSingleLineTextEditView::GetSelection(long* start, long* end) const
{
    const NSPlatform::CEditTextControl* edit = MacGetTEHandle();
    *start = edit != nullptr ? edit->Model().SelectionStart() : 0;
    *end = edit != nullptr ? edit->Model().SelectionEnd() : 0;
}

void CSingleLineTextEditView::SetSelection(long start, long end)
{
    NSPlatform::CEditTextControl* edit = MacGetTEHandle();
    if (edit == nullptr)
        return;
    CMacControlState state(this);
    // The control takes 16-bit positions, so larger values are held to 32767 before the cast
    // instead of wrapping to negative ones.
    edit->SetSelection(static_cast<s16>(std::clamp<long>(start, 0, 32767)),
                       static_cast<s16>(std::clamp<long>(end, 0, 32767)));
}

// Writes the control only; fString and fStringChanged stay as they are, and UpdateGraphics clears
// the flag itself.
void CSingleLineTextEditView::MacSetString(const char* text) const
{
    NSPlatform::CEditTextControl* edit = MacGetTEHandle();
    if (edit == nullptr)
        return;
    CMacControlState state(this);
    edit->SetText(std::string_view(text, strnlen(text, kMaxLength)));
}

void CSingleLineTextEditView::CopyControlText()
{
    // Without this copy fString would go stale after typing: with "ab" in the control and "a"
    // still stored, a request to set "a" would look like no change and be ignored.
    GetString(fString);
}

// ---- Insertion

void CSingleLineTextEditView::InsertChars(const char* text)
{
    NSPlatform::CEditTextControl* edit = MacGetTEHandle();
    if (edit == nullptr)
        return;
    {
        CMacControlState state(this);
        // The inserted text replaces the selection, so an empty text just deletes it, which Cut
        // and Delete use. The maximum length is not checked here; HandleKeyDownUp and Paste test
        // it before they offer anything.
        edit->InsertText(std::string_view(text, std::strlen(text)));
    }
    CopyControlText();
}

void CSingleLineTextEditView::InsertChar(char c)
{
    const char text[2] = {c, 0};
    InsertChars(text);
}

void CSingleLineTextEditView::InsertFromKeySpec(const CKeySpec* key)
{
    NSPlatform::CEditTextControl* edit = MacGetTEHandle();
    if (key->fState == CKeySpec::kUp || edit == nullptr)
        return;
    {
        CMacControlState state(this);
        edit->EditKey(static_cast<u8>(key->fMacMessage & 0xFF), key->fMacModifiers);
    }
    CopyControlText();
}

// Accepts a change of any kind, so the GetRequestedChange forms can pass on whatever they did not
// report; the two kinds without text leave the field alone.
void CSingleLineTextEditView::InsertChange(const CChange& change)
{
    switch (change.fKind)
    {
    case kCharChange:
        InsertChar(change.fChar);
        break;
    case kKeyChange:
        InsertFromKeySpec(&change.fKeySpec);
        break;
    case kNoChange:
    case kUserEntryFinished:
        break;
    }
}

// ---- Change requests

void CSingleLineTextEditView::Offer(const CChange& change)
{
    fChange = change;
    // The owner must take the change during this call. Whatever is left afterwards is discarded,
    // which is how an owner refuses a key or character.
    ForceSetup();
    fChange = CChange();
}

void CSingleLineTextEditView::RequestChange(const CKeySpec* key)
{
    CChange change;
    change.fKind = kKeyChange;
    change.fKeySpec = *key;
    Offer(change);
}

void CSingleLineTextEditView::RequestChange(char c)
{
    CChange change;
    change.fKind = kCharChange;
    change.fChar = c;
    Offer(change);
}

void CSingleLineTextEditView::RequestUserEntryFinished()
{
    CChange change;
    change.fKind = kUserEntryFinished;
    Offer(change);
}

// Inserts nothing: an owner that accepts the change passes it to InsertChange itself. Without a
// change *out is left as it is.
bool CSingleLineTextEditView::GetRequestedChange(CChange* out)
{
    const bool offered = fChange.fKind != kNoChange;
    if (offered)
        *out = fChange;
    fChange = CChange();
    return offered;
}

bool CSingleLineTextEditView::GetRequestedChange(char* out)
{
    // Copied before the member is cleared, because InsertChange below still needs it. A finished
    // entry is used up here too, and the answer is false.
    const CChange change = fChange;
    fChange = CChange();
    if (change.fKind == kCharChange)
    {
        *out = change.fChar;
        return true;
    }
    InsertChange(change);
    return false;
}

bool CSingleLineTextEditView::GetRequestedChange()
{
    const CChange change = fChange;
    fChange = CChange();
    if (change.fKind == kUserEntryFinished)
        return true;
    InsertChange(change);
    return false;
}

bool CSingleLineTextEditView::IsValidEditKey(const CKeySpec* key)
{
    return key->fVirtualKey == CKeySpec::kArrowLeft || key->fVirtualKey == CKeySpec::kArrowRight ||
           key->fVirtualKey == CKeySpec::kBackspace;
}

// ---- Keys, mouse and focus

void CSingleLineTextEditView::HandleKeyDownUp(const CKeySpec* key)
{
    const CKeySpec::EVirtualKey vk = key->fVirtualKey;
    // Tab and Escape go to the base class for both key-down and key-up, before any test that could
    // treat them as text.
    if (vk == CKeySpec::kTab || vk == CKeySpec::kEscape)
    {
        CNativeControlView::HandleKeyDownUp(key);
        return;
    }
    if (vk == CKeySpec::kReturn || vk == CKeySpec::kNumberPadEnter)
    {
        // Only the press counts; acting on the release or on a repeat as well would apply the
        // lose-focus style more than once for one keystroke.
        if (key->fState != CKeySpec::kDown)
            return;
        CABCWindow* window = GetMotherWindow();
        if (fLoseFocusStyle == kEnterDropsFocus && window != nullptr)
            window->SetNoFocus();
        else if (fLoseFocusStyle == kEnterPassesOn)
            CNativeControlView::HandleKeyDownUp(key);
        else if (fLoseFocusStyle == kEnterNextField && window != nullptr)
            window->LoseViewFocus();
        return;
    }
    // Tested before the length check, so backspace and the arrows still work in a full field. A
    // key-up is offered as well, but InsertFromKeySpec ignores it.
    if (IsValidEditKey(key) && IsEnabled())
    {
        RequestChange(key);
        return;
    }
    if (key->fState == CKeySpec::kUp)
        return;
    // Must come before the printing test, or the letter of a menu shortcut would be typed into the
    // field.
    if (key->fModifiers.IsMenuShortcutKeyDown())
    {
        CNativeControlView::HandleKeyDownUp(key);
        return;
    }
    if (!key->IsPrinting())
        return;
    // A selection is replaced by the typed character, so the text cannot grow. In a field full at
    // 10 characters a bare caret beeps, while with 3 selected the character is offered and leaves
    // 8.
    long start = 0, end = 0;
    GetSelection(&start, &end);
    if (start == end && GetStringLength() >= fMaxLength)
        SystemBeep();
    else if (IsEnabled())
        RequestChange(static_cast<char>(key->fASCII));
}

void CSingleLineTextEditView::SetMouseCursor()
{
    if (IsEnabled())
        CMouse::SetIBeamShape();
    else
        CNativeControlView::SetMouseCursor();
}

void CSingleLineTextEditView::HandleFocusRecieved()
{
    CNativeControlView::HandleFocusRecieved();
    // The flag pairs one start of blocking with one end, even if focus is reported twice. The
    // blocking is also what IsBusyWithUser tests, so it keeps SetString away from the user's
    // typing.
    if (!fFocusBlocking)
    {
        fFocusBlocking = true;
        StartBlockingUpdateGraphics();
    }
    Invalidate(true);
    if (CABCWindow* window = GetMotherWindow())
        window->ForcePaint();
}

void CSingleLineTextEditView::HandleFocusLost()
{
    CNativeControlView::HandleFocusLost();
    if (fFocusBlocking)
    {
        fFocusBlocking = false;
        EndBlockingUpdateGraphics();
    }
    // Offered after the blocking has ended, so that an owner answering with a corrected text
    // through SetString is not turned away by this field's own block.
    RequestUserEntryFinished();
    Invalidate(true);
}

bool CSingleLineTextEditView::IsBusyWithUser() const
{
    const CABCWindow* window = GetMotherWindow();
    // Blocking alone is not enough: in a window that is not shown nobody is typing, and the
    // program may still set the text.
    return IsUpdateGraphicsBlocked() && window != nullptr && window->IsShown();
}

// ---- Edit menu

bool CSingleLineTextEditView::HasEditCommands() const
{
    // Also covers a missing application, which is why the menu methods use CApplication::Get()
    // without a test once this has answered true.
    const CApplication* app = CApplication::Get();
    return app != nullptr && app->GetCutMenuCommandID() != 0 && app->GetCopyMenuCommandID() != 0 &&
           app->GetPasteMenuCommandID() != 0 && app->GetDeleteMenuCommandID() != 0;
}

void CSingleLineTextEditView::SetupMenus(CMenuBar* bar)
{
    if (HasEditCommands() && IsEnabled() && bar != nullptr)
    {
        const CApplication* app = CApplication::Get();
        long start = 0, end = 0;
        GetSelection(&start, &end);
        const bool selection = end > start;
        bar->SetMenuItemEnable(app->GetCutMenuCommandID(), selection);
        bar->SetMenuItemEnable(app->GetCopyMenuCommandID(), selection);
        bar->SetMenuItemEnable(app->GetDeleteMenuCommandID(), selection);
        bar->SetMenuItemEnable(app->GetPasteMenuCommandID(), app->DoesClippingExist("TEXT"));
    }
    CNativeControlView::SetupMenus(bar);
}

void CSingleLineTextEditView::HandleMenuSelection(CMenuBar* bar, unsigned long command)
{
    if (!HasEditCommands())
        return;
    CApplication* app = CApplication::Get();
    if (command == app->GetCutMenuCommandID() || command == app->GetCopyMenuCommandID())
    {
        // The selected text is read before Cut removes it. Cut and Delete then change the control
        // directly, without offering anything to the owner.
        long start = 0, end = 0;
        GetSelection(&start, &end);
        char selected[kMaxLength + 1];
        GetString(start, end - start, selected);
        app->ZeroClipboard();
        app->AddClipping("TEXT", static_cast<long>(std::strlen(selected)),
                         reinterpret_cast<const unsigned char*>(selected));
        if (command == app->GetCutMenuCommandID())
            InsertChars("");
    }
    else if (command == app->GetDeleteMenuCommandID())
        InsertChars("");
    else if (command == app->GetPasteMenuCommandID())
        Paste();
    else
        CNativeControlView::HandleMenuSelection(bar, command);
}

void CSingleLineTextEditView::Paste()
{
    const CClipping clipping = CApplication::Get()->GetClipping("TEXT");
    char pasted[kMaxLength + 1] = {};
    // Holds the copy to the buffer, whose last byte stays zero. An empty clipping skips the copy,
    // so its data pointer is not touched.
    const long size = std::clamp<long>(clipping.fSize, 0, kMaxLength);
    if (size > 0)
        std::memcpy(pasted, clipping.fData.get(), std::size_t(size));
    // Each line break becomes a zero, and strlen stops at the first: "ab", a return and "cd" paste
    // as "ab".
    for (char& c : pasted)
        if (std::find(std::begin(kRemoveThese), std::end(kRemoveThese), c) !=
            std::end(kRemoveThese))
            c = 0;
    const long length = static_cast<long>(std::strlen(pasted));
    long start = 0, end = 0;
    GetSelection(&start, &end);
    // The selection counts as freed space: with a maximum of 10, 8 characters and 3 of them
    // selected, a paste of 5 fits exactly. A paste of 6 is refused whole, not cut short.
    if (length + GetStringLength() - (end - start) > fMaxLength)
    {
        SystemBeep();
        return;
    }
    // Each character gets its own setup pass, so the owner can refuse single ones. The first one
    // inserted replaces the selection and the rest follow it.
    for (long i = 0; i < length; ++i)
        RequestChange(pasted[i]);
}

// ---- Drawing and the update pass

void CSingleLineTextEditView::UpdateGraphics()
{
    MacUpdateGraphics(0);
    // While the user is busy the flag stays set, so a text stored by OverwriteString waits for a
    // later update.
    if (fStringChanged && !IsBusyWithUser())
    {
        MacSetString(fString);
        fStringChanged = false;
        Invalidate(true);
    }
}

void CSingleLineTextEditView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    // The same inset as at construction, so the control keeps its margin inside the view.
    PositionNative(ControlRect(*newRect));
}

} // namespace NSVostrane
