#pragma once

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CNativeControlView.h"

namespace NSPlatform
{
class CEditTextControl;
}

// A one-line text field over the platform's edit text. Every character typed
// and every editing key (left, right, backspace) is first offered to the
// owner as a one-shot change request; only what the owner takes during that
// setup pass is inserted (see the three GetRequestedChange forms). Leaving
// the field offers kUserEntryFinished. Return and Enter act by the lose-focus
// style. Typing into a full field, and pasting more than fits, ring the
// system beep. Cut, copy, paste and delete come through the application's
// Edit menu commands and the framework's clipboard ("TEXT").
//
// The field holds at most kMaxLength characters: a longer maximum is held to
// it, a maximum below 1 becomes 1. While the field has the keyboard focus the
// program's SetString is ignored (the user's typing wins). Built without a
// dialog item it first sits outside the window until its owner positions
// it; the platform control lies kInset inside the view. Main thread only.
namespace NSVostrane
{

class CSingleLineTextEditView : public CNativeControlView
{
public:
    enum ELoseFocusStyle
    {
        kEnterDropsFocus = 50,
        kEnterPassesOn = 51,
        kEnterNextField = 52
    };
    enum EChange
    {
        kNoChange = 34,
        kCharChange = 35,
        kKeyChange = 36,
        kUserEntryFinished = 37
    };

    class CChange
    {
    public:
        CChange() = default;
        EChange fKind = kNoChange;
        char fChar = 0;
        CKeySpec fKeySpec;
    };

    static constexpr s32 kMaxLength = 255;
    static constexpr s16 kInset = 5;

    CSingleLineTextEditView(CGroupView* parent, long maxLength, ELoseFocusStyle style);
    // The item's text becomes the field's; the view is the item's rectangle
    // grown by 3 left and right and by kInset at top and bottom.
    CSingleLineTextEditView(CGroupView* parent, long maxLength, const CDialogItemInfo* item,
                            ELoseFocusStyle style);

    // Ignored while the user is busy with the field; else OverwriteString.
    void SetString(const char* text);
    // At most the maximum length of the text; shown at the next update.
    void OverwriteString(const char* text);
    // The control's text, at most kMaxLength characters, zero-terminated;
    // out holds kMaxLength + 1 bytes.
    void GetString(char* out) const;
    // The part of the control's text from start on, of at most length
    // characters, both held to the text; zero-terminated.
    void GetString(long start, long length, char* out) const;
    long GetStringLength() const;
    s32 GetMaxLength() const { return fMaxLength; }
    void GetSelection(long* start, long* end) const;
    void SetSelection(long start, long end);
    void SelectAll() { SetSelection(0, 32767); }

    // Replace the selection directly (not offered to the owner).
    void InsertChars(const char* text);
    void InsertChar(char c);
    // The key record to the control's key handling; key-up does nothing.
    void InsertFromKeySpec(const CKeySpec* key);
    void InsertChange(const CChange& change);

    void RequestChange(const CKeySpec* key);
    void RequestChange(char c);
    void RequestUserEntryFinished();
    // The offered change, taken: true when there was one.
    bool GetRequestedChange(CChange* out);
    // A character handed out (true), not inserted; any other change applied.
    bool GetRequestedChange(char* out);
    // True when the entry is finished; characters and keys are applied.
    bool GetRequestedChange();

    // Left, right and backspace.
    virtual bool IsValidEditKey(const CKeySpec* key);

    void HandleKeyDownUp(const CKeySpec* key) override;
    void SetMouseCursor() override;
    void HandleFocusLost() override;
    void HandleFocusRecieved() override;
    void SetupMenus(CMenuBar* bar) override;
    void HandleMenuSelection(CMenuBar* bar, unsigned long command) override;
    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    CLocalRect GetUsedRectangle() override { return GetRect(); }
    // The field has the keyboard focus and its window is shown.
    bool IsBusyWithUser() const override;

    // Puts the text into the control.
    void MacSetString(const char* text) const;
    // The platform's edit text behind the view, or null.
    NSPlatform::CEditTextControl* MacGetTEHandle() const;

private:
    void Build(const CLocalRect& controlRect);
    void CopyControlText();
    void Offer(const CChange& change);
    void Paste();
    bool HasEditCommands() const;

    ELoseFocusStyle fLoseFocusStyle;
    char fString[kMaxLength + 1] = {};
    s32 fMaxLength;
    CChange fChange;
    bool fStringChanged = false;
    // The focus blocks the control's updates (paired with its loss).
    bool fFocusBlocking = false;
};

} // namespace NSVostrane
