#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

#include <string>

namespace Infos
{

// A label of at most kLabelLength characters, 15 pixels high, in black on
// light grey (the text views' focused colours when focused). The label is
// the item's custom data, exactly kLabelLength bytes, in place of a mode
// byte.
class CLabelText : public CPnlInfoTextABC
{
public:
    static constexpr int kLabelLength = 7;

    CLabelText(CPanel* panel, int x, int y, std::string& label, int width);

    void GetText(std::string& text) const override;
    // The label cut or zero-filled to kLabelLength bytes.
    void GetCustomData(NSFile_V7::CCustomData& data) const override;
    // The next kLabelLength bytes, up to the first zero byte; a record too
    // short for them leaves the label as it is.
    void SetCustomData(NSFile_V7::CCustomData const& data) override;
    // Renames the label in the patch window's label dialog, opened at the
    // field's top-left corner: a confirmed, different text becomes the label
    // and is shown. Takes the click, also off a patch window.
    bool OnSecondClick(short x, short y) override;

    std::string const& GetLabel() const { return fLabel; }

private:
    std::string fLabel;
};

} // namespace Infos
