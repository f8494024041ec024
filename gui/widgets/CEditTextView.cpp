/*
 * Wraps a native edit text in a view and tells the owner about typing. A key-down passes through
 * HandleKeyDownUp, which filters it, feeds the control, sets the changed flag and starts a setup
 * cycle, in which the owner can poll HasStringChanged and read GetString. The native control holds
 * the text; the view keeps only the flag. SetString leaves that flag alone, so the owner's own
 * writes do not count as edits.
 */
#include "gui/widgets/CEditTextView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "platform/controls/CEditTextControl.h"

#include <algorithm>
#include <vector>

namespace
{
// The character codes of key records that type nothing.
constexpr NSVostrane::u8 kNoCharacter = 0;
constexpr NSVostrane::u8 kFunctionKeyCharacter = 0xF0;

// Used for both creation and moves, so the inset stays the same: a view of 0, 0, 200, 100 gives a
// control of 5, 5, 195, 95.
NSVostrane::CLocalRect ControlRect(NSVostrane::CLocalRect r)
{
    r.Shrink(CEditTextView::kInset);
    return r;
}
} // namespace

CEditTextView::CEditTextView(NSVostrane::CGroupView* parent) : CNativeControlView(parent)
{
    *GetRectPtr() = NSVostrane::CLocalRect(-100, -100, 0, 0);
    SetCanHaveFocus(true);
    CreateNative(kEditTextProc, "", ControlRect(GetRect()), 0, 0, 0);
    MacSetFontSpec(NSVostrane::CABCCanvas::GetDefaultFontSpec());
    const NSVostrane::u8 singleLine = 0;
    MacSetData(GetNativeControl(), &singleLine, 1, NSPlatform::kControlEditTextSingleLineTag);
}

std::string CEditTextView::GetString() const
{
    std::vector<char> text(kMaxLength);
    const NSVostrane::s32 size = MacGetData(GetNativeControl(), text.data(), kMaxLength,
                                            NSPlatform::kControlEditTextTextTag);
    // The clamp keeps the length inside the buffer: a reported size of 1500 yields 1024 bytes, a
    // negative one an empty string.
    return std::string(text.data(), static_cast<std::size_t>(std::clamp(size, 0, kMaxLength)));
}

void CEditTextView::SetString(std::string const& text)
{
    {
        NSVostrane::CMacControlState state(this);
        MacSetData(GetNativeControl(), text.data(), static_cast<NSVostrane::s32>(text.size()),
                   NSPlatform::kControlEditTextTextTag);
    }
    Invalidate(true);
}

bool CEditTextView::HasStringChanged()
{
    const bool changed = fStringChanged;
    fStringChanged = false;
    return changed;
}

void CEditTextView::HandleKeyDownUp(const NSVostrane::CKeySpec* key)
{
    if (key->fState == NSVostrane::CKeySpec::kUp)
        return;
    const auto character = static_cast<NSVostrane::u8>(key->fMacMessage & 0xFF);
    if (character == kNoCharacter || character == kFunctionKeyCharacter)
        return;
    auto* edit = dynamic_cast<NSPlatform::CEditTextControl*>(GetNativeControl());
    if (edit == nullptr)
        return;
    {
        NSVostrane::CMacControlState state(this);
        edit->EditKey(character, key->fMacModifiers);
    }
    // Set before the setup cycle starts, or an owner polling in that cycle would miss the edit.
    fStringChanged = true;
    NSVostrane::CApplication::ForceSetupIfRunning();
}

void CEditTextView::UpdateGraphics()
{
    MacUpdateGraphics(0);
    Invalidate(true);
}

void CEditTextView::PositionChanged(const NSVostrane::CLocalRect*,
                                    const NSVostrane::CLocalRect* newRect)
{
    PositionNative(ControlRect(*newRect));
}
