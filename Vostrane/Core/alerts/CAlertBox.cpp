/*
 * Shows a scripted alert as a modal box and answers which button was pushed. A DoDefaultAlert call
 * builds the box with a pointer to its own local result, adds a variable if it has one, and passes
 * the box to Run, which gives it to the window list and primes it. Priming parses the script
 * through CAlertScript and builds the views from the layout items, so the script and the variables
 * must be in place by then. A push then reaches HandleChangeRequests, which stores the answer
 * through that pointer before it asks the box to close.
 */
#include "Vostrane/Core/alerts/CAlertBox.h"

#include "Vostrane/Core/alerts/CAlertScript.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"

#include <cstdio>
#include <cstring>

namespace NSVostrane
{

namespace
{

// Item numbers start at 1, while fButtons and the script's titles start at 0, so item 1 shows
// title 0.
constexpr s16 kButtonItems[3] = {1, 2, 3};
constexpr s16 kTextItem = 4;
constexpr s16 kIconItem = 5;
constexpr s16 kMessageItem = 6;

// The layout item, or XBadFormat when the dialog resource lacks it.
const CDialogItemInfo* RequireItem(const CABCWindow* window, s16 item)
{
    const CDialogItemInfo* info = window->GetDialogItemInfo(item);
    if (info == nullptr)
        throw XBadFormat();
    return info;
}

} // namespace

CAlertBox::CAlertBox(long id, EResult* result)
    : CModalDialog(CApplication::Get(), kMovableModalStyle, kLayoutDialogID), fResult(result)
{
    GetAlertString(static_cast<s32>(id), fScript, kMaxScriptLength);
}

CAlertBox::CAlertBox(const char* script, EResult* result)
    : CModalDialog(CApplication::Get(), kMovableModalStyle, kLayoutDialogID), fResult(result)
{
    // fScript has 256 zeroed bytes and at most 255 are written, so a longer script is cut and
    // still ends in a zero.
    if (script != nullptr)
        std::strncpy(fScript, script, kMaxScriptLength);
}

CAlertBox::~CAlertBox()
{
    // Needed although the views are in unique_ptrs: members are destroyed in reverse order of
    // declaration, which would delete fBackground before the views that are its children.
    Dispose();
}

void CAlertBox::AddStringVariable(const char* text)
{
    if (fVariableCount >= kMaxVariables)
        return;
    // The slot number is the marker number: the first call supplies ^0, the second ^1.
    fVariables[fVariableCount].Assign(text);
    ++fVariableCount;
}

u16 CAlertBox::CountVariablesInScript(const char* text)
{
    u16 count = 0;
    for (; text != nullptr && *text != 0; ++text)
    {
        if (*text == '^')
            ++count;
    }
    return count;
}

CPushButtonView* CAlertBox::GetButton(int index) const
{
    return index >= 0 && index < 3 ? fButtons[index].get() : nullptr;
}

CStaticTextView* CAlertBox::GetText(int index) const
{
    return index >= 0 && index < 2 ? fTexts[index].get() : nullptr;
}

void CAlertBox::PrimeAtPos(const CGlobalRect* frame)
{
    try
    {
        const CAlertScript script(fScript, fVariables, fVariableCount);
        fBackground = std::make_unique<CSolidColorGroupView>(GetRootView());
        fBackground->SetBackgroundColor(GetBackgroundColor());
        const CLocalRect inner = GetInnerRect();
        fBackground->Position(&inner);
        CSolidColorGroupView* root = fBackground.get();
        const CDialogItemInfo* textItem = RequireItem(this, kTextItem);
        // Required even when the script has no headline, because the single text then covers the
        // rectangles of both items.
        const CDialogItemInfo* messageItem = RequireItem(this, kMessageItem);
        if (script.GetSecondText()[0] != 0)
        {
            fTexts[0] = std::make_unique<CStaticTextView>(root, textItem);
            fTexts[0]->SetString(script.GetFirstText());
            fTexts[1] = std::make_unique<CStaticTextView>(root, messageItem,
                                                          CABCCanvas::GetDefaultTinyFontSpec());
            fTexts[1]->SetString(script.GetSecondText());
        }
        else
        {
            // One text over both items: the first text and the (empty)
            // second one, joined by a space.
            char text[2 * (CAlertScript::kMaxTextLength + 1) + 1] = {};
            std::snprintf(text, sizeof text, "%s %s", script.GetFirstText(),
                          script.GetSecondText());
            fTexts[0] = std::make_unique<CStaticTextView>(root, textItem);
            fTexts[0]->SetString(text);
            CLocalRect both = textItem->fRect;
            both.Add(messageItem->fRect);
            fTexts[0]->Position(&both);
        }
        for (int i = 0; i < 3; ++i)
        {
            // Button 0 is made even for a script without buttons, with an empty title, so the
            // default item and the focus below have a view. With two titles, i = 2 ends the loop
            // and layout item 3 is not asked for.
            if (i > 0 && script.GetButtonCount() <= i)
                break;
            fButtons[i] =
                std::make_unique<CPushButtonView>(root, RequireItem(this, kButtonItems[i]));
            fButtons[i]->SetTitle(script.GetButtonTitle(static_cast<u16>(i)));
            // Tab and Shift-Tab move the focus from button 1 along the row.
            fButtons[i]->AddToEndOfTabOrder();
        }
        fIcon = std::make_unique<CIconView>(root, RequireItem(this, kIconItem));
        fIcon->SetIcon(static_cast<CIconView::EIcon>(script.GetKind()));

        SetDefaultItem(fButtons[0].get());
        CModalDialog::PrimeAtPos(frame);
        SetFocusView(fButtons[0].get());
    }
    catch (...)
    {
        // Copes with a half-built box, since resetting an empty pointer does nothing.
        Dispose();
        throw;
    }
}

void CAlertBox::HandleChangeRequests()
{
    // Indexed like fButtons. For a script ending in "[Cancel][OK]", OK is button 0 and answers
    // kFirstButton, while Cancel is button 1 and answers kSecondButton.
    constexpr EResult kAnswers[3] = {kFirstButton, kSecondButton, kThirdButton};
    for (int i = 0; i < 3; ++i)
    {
        if (fButtons[i] && fButtons[i]->IsActionRequested())
        {
            // Null when the caller wants no answer, or after Run has cut the link because priming
            // failed.
            if (fResult != nullptr)
                *fResult = kAnswers[i];
            TryClosing();
        }
    }
}

// Compares the titles exactly, including case, and takes the first match in button order. The
// fallback may use fButtons[0] because PrimeAtPos fills the array from index 0 without gaps.
// Before priming there are no buttons and the answer is null.
CPushButtonView* CAlertBox::GetEscapeItem() const
{
    int count = 0;
    for (const std::unique_ptr<CPushButtonView>& button : fButtons)
    {
        if (!button)
            continue;
        ++count;
        char title[CPushButtonView::kMaxTitleLength + 1] = {};
        button->GetTitle(title);
        if (std::strcmp(title, "Cancel") == 0)
            return button.get();
    }
    return count == 1 ? fButtons[0].get() : nullptr;
}

void CAlertBox::Dispose()
{
    // The default item points at a button this box owns, so it is cleared before that button is
    // deleted.
    SetDefaultItem(nullptr);
    fIcon.reset();
    fTexts[1].reset();
    fTexts[0].reset();
    fButtons[2].reset();
    fButtons[1].reset();
    fButtons[0].reset();
    fBackground.reset();
}

void CAlertBox::Run(std::unique_ptr<CAlertBox> owned)
{
    // The window list owns the box from here on; the raw pointer serves only to prime and run it.
    CAlertBox* box = CABCWindow::Adopt(std::move(owned));
    try
    {
        box->Prime();
    }
    catch (...)
    {
        // The box is on the window list: the next idle pass deletes it. It
        // must not write into the caller's result any more.
        box->fResult = nullptr;
        box->MarkForClosing();
        throw;
    }
    CModalDialog::DoModalDialog(box);
}

// Run hands each box to the window list: the idle pass after a push deletes
// it, which ends DoModalDialog.
CAlertBox::EResult CAlertBox::DoDefaultAlert(long id)
{
    RequireApplication();
    EResult result = kNoButton;
    Run(std::make_unique<CAlertBox>(id, &result));
    return result;
}

CAlertBox::EResult CAlertBox::DoDefaultAlert(long id, const char* variable)
{
    RequireApplication();
    EResult result = kNoButton;
    auto box = std::make_unique<CAlertBox>(id, &result);
    // Must come before Run, because priming merges the variables into the script.
    box->AddStringVariable(variable);
    Run(std::move(box));
    return result;
}

CAlertBox::EResult CAlertBox::DoDefaultAlert(const char* script)
{
    RequireApplication();
    EResult result = kNoButton;
    Run(std::make_unique<CAlertBox>(script, &result));
    return result;
}

void CAlertBox::RequireApplication()
{
    // Without an application no loop runs the box, and it would outlive the
    // caller's result.
    if (CApplication::Get() == nullptr)
        throw XBase();
}

} // namespace NSVostrane
