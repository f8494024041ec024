#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>
#include <vector>

// A parsed menu script: the text of a "VMNU" entry (at most 3000 characters)
// that describes one menu and its items, as in
//   "File;Open=101#O;-;Quit=199?12#Q".
//
// The script is a list of parts separated by ';'; spaces at the start of a
// part are removed before it is examined, and a ';' at the very end gives one
// more, empty item.
// - The first part is the menu: its title is the script's text up to the
//   first '?', ';' or '~' (spaces at its start stay); "?N" gives the menu's
//   help id, "~c" its navigation key.
// - Every further part is an item. Its text runs up to the first '#', '=',
//   '?' or '~'. The text "-" is a divider (enabled, command 0, nothing more);
//   any other text (an empty one too) is a plain item, disabled, cut to 64
//   characters, with marks taken from their first occurrence in the part:
//   "#c" shortcut key, "=N" command id, "?N" help id, "~c" navigation key.
// Numbers are read as StringToLong reads them (blanks and commas skipped,
// signs, then digits); without a digit the value stays 0.
namespace NSVostrane
{

class CMenuScript
{
public:
    static constexpr std::size_t kMaxScriptLength = 3000;
    static constexpr std::size_t kMaxItemTextLength = 64;
    static constexpr std::size_t kMaxTitleLength = 255;

    struct SItem
    {
        bool fDivider = false;
        bool fDisabled = true;
        std::string fText;
        u32 fCommandID = 0;
        u32 fHelpID = 0;
        char fShortCutKey = 0;
        char fNavigationKey = 0;
    };

    // Parses at most the first 3000 characters of the text (null: empty).
    explicit CMenuScript(const char* script);

    const std::string& GetTitle() const { return fTitle; }
    u32 GetHelpID() const { return fHelpID; }
    char GetNavigationKey() const { return fNavigationKey; }
    const std::vector<SItem>& GetItems() const { return fItems; }

private:
    std::string fTitle;
    u32 fHelpID = 0;
    char fNavigationKey = 0;
    std::vector<SItem> fItems;
};

} // namespace NSVostrane
