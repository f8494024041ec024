#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

#include <string>

// The one-line name field of a save dialog: the platform's edit text. While
// it has the keyboard focus it takes the editing keys and Ctrl+X, C, V and
// A (cut, copy, paste, select all); Return, Enter, Escape and Tab go on to
// the dialog. The text is a file name as the file system takes it (UTF-8
// where typed; any bytes where a listed name lends them), kept byte for
// byte. Main thread only.
namespace NSVostrane
{

class CFileNameFieldView : public CNativeControlView
{
public:
    explicit CFileNameFieldView(CGroupView* parent);

    // Puts the text in and selects the characters from start to end.
    void SetText(const std::string& name, s32 selectionStart, s32 selectionEnd);
    std::string GetText() const;

    void Click(const CClickSpec& spec) override;
    void HandleKeyDownUp(const CKeySpec* key) override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
};

} // namespace NSVostrane
