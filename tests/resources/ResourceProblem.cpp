/*
 * Checks one resource row by reading it through the framework's own readers and returns the first
 * problem as text, or an empty string when there is none. ResourceProblem sends dialog rows to
 * DialogProblem and all other rows to StringListProblem, then puts the row's type and id before
 * whatever comes back. The helpers follow the same convention of empty for no problem, so a caller
 * can stop at the first text it gets. The readers work on the application's current resource file,
 * so that file has to be open before a row is checked.
 */
#include "tests/resources/ResourceProblem.h"

#include "Vostrane/Core/alerts/CAlertScript.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/dialogs/CDialogResource.h"
#include "Vostrane/Core/menus/CMenuScript.h"
#include "Vostrane/Core/resources/CStringResource.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using namespace NSVostrane;

using TItemType = CDialogItemInfo::EType;

// The item kind a letter of SResourceRow::fItems names; kUnknown for none.
TItemType ItemType(char letter)
{
    switch (letter)
    {
    case 'b':
        return CDialogItemInfo::kPushButton;
    case 'c':
        return CDialogItemInfo::kCheckBox;
    case 'r':
        return CDialogItemInfo::kRadioButton;
    case 's':
        return CDialogItemInfo::kStaticText;
    case 'e':
        return CDialogItemInfo::kEditText;
    case 'i':
        return CDialogItemInfo::kIcon;
    case 'p':
        return CDialogItemInfo::kPicture;
    case 'u':
        return CDialogItemInfo::kUserItem;
    }
    return CDialogItemInfo::kUnknown;
}

// The letter of SResourceRow::fItems for an item kind; '?' for a kind no
// letter names.
char Letter(TItemType type)
{
    // Inverts ItemType by trying each letter, so the two cannot disagree; a new item kind needs
    // its case above and its letter in this string.
    for (const char letter : std::string_view("bcrseipu"))
        if (ItemType(letter) == type)
            return letter;
    return '?';
}

// The text id's kind digit that goes with a string list's type.
int KindOf(std::string_view type)
{
    if (type == "VSTR")
        return 4;
    if (type == "VALR")
        return 5;
    if (type == "VMNU")
        return 6;
    // Any other type gives 0, and StringListProblem then compares that with the id's kind digit.
    return 0;
}

std::string TextProblem(std::string_view type, const char* text)
{
    // Tested first, because an empty script would otherwise be reported as having no title or no
    // kind.
    if (text[0] == '\0')
        return "missing";
    if (type == "VMNU")
    {
        const CMenuScript script(text);
        if (script.GetTitle().empty())
            return "the menu script has no title";
        if (script.GetItems().empty())
            return "the menu script has no items";
    }
    if (type == "VALR")
    {
        const CAlertScript script(text, nullptr, 0);
        if (script.GetKind() == CAlertScript::kNoIcon)
            return "the alert script names no kind";
        if (script.GetFirstText()[0] == '\0')
            return "the alert script has no text";
        // Both ends are checked: an alert without buttons could not be answered, and kMaxButtons
        // is the most a script may have.
        if (script.GetButtonCount() < 1 || script.GetButtonCount() > CAlertScript::kMaxButtons)
            return "the alert script has " + std::to_string(script.GetButtonCount()) + " buttons";
    }
    return {};
}

std::string StringListProblem(const SResourceRow& row)
{
    const s32 id = static_cast<s32>(row.fId);
    u8 kind = 0;
    u16 list = 0;
    u16 entry = 0;
    SplitID(id, &kind, &list, &entry);
    // A VSTR row such as 400128015 has to split into kind 4. A row whose type and id disagree is
    // reported before anything is read, since the type picks the reader below.
    if (kind != KindOf(row.fType))
        return "the id's kind is not that of its type";
    // One character longer than the size given to the readers and filled with zeros, so the text
    // is terminated and reads as empty if nothing is written.
    std::vector<char> text(CStringResource::kMaxTextLength + 1, '\0');
    const s32 size = CStringResource::kMaxTextLength;
    try
    {
        if (KindOf(row.fType) == 4)
            GetMaxedResourceString(id, text.data(), size);
        else if (KindOf(row.fType) == 5)
            GetAlertString(id, text.data(), size);
        else
            GetMenuScriptString(id, text.data(), size);
    }
    catch (const XNotFound&)
    {
        // A list that is absent is told apart from one that fails to load. Handlers are tried in
        // order, so this one stays ahead of the general XBase.
        return "its list " + std::to_string(list) + " is missing";
    }
    catch (const XBase&)
    {
        return "its list " + std::to_string(list) + " cannot be read";
    }
    return TextProblem(row.fType, text.data());
}

std::string ItemProblem(const CDialogResource& dialog, s16 item, char letter)
{
    const CDialogItemInfo* info = dialog.GetDialogItemInfo(item);
    const std::string name = "item " + std::to_string(item);
    if (info == nullptr)
        return name + " is missing";
    // The message uses the row's own letters, for example "item 2 is 'u', not 's'", so it can be
    // compared directly with fItems.
    if (info->fType != ItemType(letter))
        return name + " is '" + Letter(info->fType) + "', not '" + letter + "'";
    const CGlobalRect content = dialog.GetClientRect();
    const CLocalRect& r = info->fRect;
    // Only the width and height of the client area count, as item rectangles are measured from its
    // top left corner. An edge that exactly meets the right or bottom border is still inside.
    if (r.IsEmpty() || r.fLeft < 0 || r.fTop < 0 || r.fRight > content.GetWidth() ||
        r.fBottom > content.GetHeight())
        return name + " lies outside the dialog or is empty";
    return {};
}

std::string ButtonProblem(const CDialogResource& dialog, s16 item, const char* role)
{
    // Item 0 means that the dialog has no button in this role, as for a row with default 1 and
    // cancel 0.
    if (item == 0)
        return {};
    const CDialogItemInfo* info = dialog.GetDialogItemInfo(item);
    if (info == nullptr || info->fType != CDialogItemInfo::kPushButton)
        return std::string("the ") + role + " item " + std::to_string(item) +
               " is not a push button";
    return {};
}

std::string DialogProblem(const SResourceRow& row)
{
    std::unique_ptr<CDialogResource> dialog;
    try
    {
        dialog = std::make_unique<CDialogResource>(nullptr, static_cast<s16>(row.fId));
    }
    catch (const XNotFound&)
    {
        return "its template or its item list is missing";
    }
    catch (const XBase&)
    {
        return "its template or item list cannot be read";
    }
    // The length of fItems is the expected number of items, one letter for each.
    const s16 count = static_cast<s16>(std::strlen(row.fItems));
    for (s16 item = 1; item <= count; ++item)
    {
        // Items are numbered from 1 but letters from 0, so item 1 is checked against fItems[0].
        std::string problem = ItemProblem(*dialog, item, row.fItems[item - 1]);
        if (!problem.empty())
            return problem;
    }
    // The loop finds missing items only, so the number after the last is probed for a surplus: for
    // "bs" items 1 and 2 must exist and item 3 must not.
    if (dialog->GetDialogItemInfo(static_cast<s16>(count + 1)) != nullptr)
        return "it has more than " + std::to_string(count) + " items";
    std::string problem = ButtonProblem(*dialog, row.fDefault, "default");
    // The cancel button is looked at only when the default one passed, so the first problem is not
    // overwritten.
    if (problem.empty())
        problem = ButtonProblem(*dialog, row.fCancel, "cancel");
    return problem;
}

} // namespace

std::string ResourceProblem(const SResourceRow& row)
{
    const std::string_view type(row.fType);
    const std::string problem = type == "DLOG" ? DialogProblem(row) : StringListProblem(row);
    if (problem.empty())
        return {};
    // A complete message reads, for example, "DLOG 130: item 2 is missing".
    return std::string(type) + " " + std::to_string(row.fId) + ": " + problem;
}
