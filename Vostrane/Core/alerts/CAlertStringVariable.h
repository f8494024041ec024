#pragma once

// One variable text merged into an alert script in place of its marker ^n:
// at most 64 characters (Mac Roman), empty when constructed.
namespace NSVostrane
{

class CAlertStringVariable
{
public:
    static constexpr int kMaxLength = 64;

    CAlertStringVariable() = default;

    // Copies at most 64 characters of the text; inside the copy "]" becomes
    // ")", "[" becomes "(" and "^" becomes "~", so that a variable cannot add
    // buttons, headlines or markers to the script it is merged into.
    void Assign(const char* text);
    const char* GetText() const { return fText; }

private:
    char fText[kMaxLength + 1] = {};
};

} // namespace NSVostrane
