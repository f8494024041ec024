#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// A parsed alert script: one line of Mac Roman text naming the alert's kind,
// an optional headline, the message and up to three button titles, as in
//   "[WARN][Convert File]File will be converted.[Cancel][OK]".
//
// - kind: the first six characters: "[STOP]", "[NOTE]" or "[WARN]"; any
//   other six characters give an alert without icon;
// - headline: present when the seventh character is "["; it runs to the first
//   "]" after it;
// - buttons: at most three "[title]" groups at the very end of the script
//   (after the headline); the last one is title 0, the one before it title
//   1, and so on;
// - message: everything between the kind (or the headline) and the buttons,
//   so that a "[" inside a name formatted into the message stays in it.
// The headline and the message are cut of carriage returns and line feeds at
// both ends. Before parsing, the first `count` variables replace the first
// occurrence of their markers ^0 .. ^3; a variable without a marker is left
// out. Every text is bounded: the merged script to 511 characters, each text
// to 510, each title to 255.
namespace NSVostrane
{

class CAlertStringVariable;

class CAlertScript
{
public:
    enum EKind : s32
    {
        kStop = 10,
        kNote = 11,
        kCaution = 12,
        kNoIcon = 13
    };

    static constexpr int kWorkSize = 512;
    static constexpr int kMaxTextLength = 510;
    static constexpr int kMaxTitleLength = 255;
    static constexpr int kMaxButtons = 3;
    static constexpr int kMaxVariables = 4;

    // A null script parses as the empty one; count is at most 4 (more are
    // left out).
    CAlertScript(const char* script, const CAlertStringVariable* variables, u16 count);

    EKind GetKind() const { return fKind; }
    // The headline when the script has one, else the message.
    const char* GetFirstText() const { return fFirstText; }
    // The message when the script has a headline, else empty.
    const char* GetSecondText() const { return fSecondText; }
    u16 GetButtonCount() const { return fButtonCount; }
    // Title i (0 = the script's last); empty for an index without a button.
    const char* GetButtonTitle(u16 index) const;

private:
    EKind fKind = kNoIcon;
    char fFirstText[kMaxTextLength + 1] = {};
    char fSecondText[kMaxTextLength + 1] = {};
    u16 fButtonCount = 0;
    char fButtonTitle[kMaxButtons][kMaxTitleLength + 1] = {};
};

} // namespace NSVostrane
