/*
 * Edits a name in one field inside a modal window and writes it back to the caller's string on
 * confirmation. Run shows the window and then enters the modal loop. There HandleKeyDownUp looks
 * at each key first, to confirm or cancel, and passes it on to the framework; the field's edits
 * come back as requests that HandleChangeRequests filters. An Edit menu paste takes a separate
 * path through CNameField, which cleans the text itself. The name and the accepted flag belong to
 * the caller and are reached by reference and pointer.
 */
#include "portable/Dialogs/CNameDialog.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "portable/Utility/NameUtils.h"

#include <algorithm>
#include <cstring>

using NSVostrane::CSingleLineTextEditView;
using NSVostrane::s16;

// The field pastes by itself: the framework's paste ends a text at its first
// line break and offers its characters one by one, so a refused one would be
// dropped with a beep; a name instead keeps its length and shows a blank.
class CNameDialog::CNameField : public CSingleLineTextEditView
{
public:
    using CSingleLineTextEditView::CSingleLineTextEditView;

    void HandleMenuSelection(NSVostrane::CMenuBar* bar, unsigned long command) override
    {
        const NSVostrane::CApplication* app = NSVostrane::CApplication::Get();
        // Command 0 is never taken for a paste, even if the application's paste command were 0
        // too.
        if (app == nullptr || command == 0 || command != app->GetPasteMenuCommandID())
        {
            CSingleLineTextEditView::HandleMenuSelection(bar, command);
            return;
        }
        const NSVostrane::CClipping clipping = app->GetClipping("TEXT");
        // A negative size becomes 0, and bytes beyond kMaxLength are ignored.
        const long size = std::clamp<long>(clipping.fSize, 0, kMaxLength);
        // The text starts as all blanks and only accepted characters are copied in, each at its
        // own index, so "a~b" becomes "a b" and keeps its length.
        std::string text(std::size_t(size), ' ');
        for (long i = 0; i < size; ++i)
        {
            const char c = static_cast<char>(clipping.fData.get()[i]);
            if (NameUtils::IsVelorixChar(c))
                text[std::size_t(i)] = c;
        }
        long start = 0, end = 0;
        GetSelection(&start, &end);
        // The selected characters are about to be replaced, so they count as free room. With a
        // limit of 16, a full field and 4 characters selected, a paste of 4 fits, while one of 5
        // gives 17 and is refused whole, not cut.
        if (size + GetStringLength() - (end - start) > GetMaxLength())
        {
            NSVostrane::SystemBeep();
            return;
        }
        InsertChars(text.c_str());
    }
};

CNameDialog::CNameDialog(NSVostrane::CABCWindow* parent, std::string const& title,
                         std::string& name, unsigned char maxLength, TPixel position,
                         bool& accepted)
    : CModalDialog(parent, kFixedModalStyle, title.c_str()), fName(name), fMaxLength(maxLength),
      fAccepted(&accepted)
{
    // Cleared up front, so the ways of cancelling need not touch the flag.
    accepted = false;
    fField = std::make_unique<CNameField>(GetRootView(), static_cast<long>(maxLength),
                                          CSingleLineTextEditView::kEnterPassesOn);
    fField->OverwriteString(name.c_str());
    // The caller places the client area, but Position takes the outer frame, hence the conversion.
    const NSVostrane::CGlobalRect client(position.x, position.y,
                                         static_cast<s16>(position.x + kClientWidth),
                                         static_cast<s16>(position.y + kClientHeight));
    NSVostrane::CGlobalRect frame;
    ClientToFrame(&client, &frame);
    Position(&frame);
    fField->AddToEndOfTabOrder();
    fField->SetFocus();
    fField->SelectAll();
}

CNameDialog::~CNameDialog()
{
    // The field goes while the dialog is whole, and the window keeps no
    // pointer to it: the window's own teardown would otherwise take the focus
    // from a field whose owner is gone.
    SetFocusViewPtr(nullptr);
    fField.reset();
}

void CNameDialog::Run(CNameDialog* dialog)
{
    bool shown = false;
    {
        // The guard lives in its own block, so it has fired or stood down before the modal loop
        // starts. It deletes the dialog on the early return and when Prime throws.
        const NSVostrane::CScopeExit deletion(
            [&shown, dialog]
            {
                if (!shown)
                    NSVostrane::CABCWindow::Take(dialog).reset();
            });
        if (NSVostrane::CApplication::Get() == nullptr)
            return;
        dialog->Prime();
        // From here on the guard must not delete the dialog, or DoModalDialog would get a dangling
        // pointer.
        shown = true;
    }
    DoModalDialog(dialog);
}

NSVostrane::CSingleLineTextEditView& CNameDialog::GetField() const
{
    return *fField;
}

void CNameDialog::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    if (fField == nullptr)
        return;
    CSingleLineTextEditView::CChange change;
    if (!fField->GetRequestedChange(&change))
        return;
    switch (change.fKind)
    {
    case CSingleLineTextEditView::kCharChange:
        // A typed character enters the text only through InsertChange, so skipping that call is
        // what refuses it.
        if (NameUtils::IsVelorixChar(change.fChar))
            fField->InsertChange(change);
        else
            NSVostrane::SystemBeep();
        return;
    case CSingleLineTextEditView::kKeyChange:
        fField->InsertChange(change);
        return;
    // Leaves the flag alone: it stays false when the focus is simply lost, and stays true if
    // Return has already confirmed.
    case CSingleLineTextEditView::kUserEntryFinished:
        TryClosing();
        return;
    case CSingleLineTextEditView::kNoChange:
        return;
    }
}

void CNameDialog::HandleKeyDownUp(const NSVostrane::CKeySpec* key)
{
    // Only a press counts, and only while the dialog is not yet closing, so a further Return
    // cannot write the name a second time.
    if (key->fState == NSVostrane::CKeySpec::kDown && !IsMarkedForClosing())
    {
        const NSVostrane::CKeySpec::EVirtualKey k = key->fVirtualKey;
        if (k == NSVostrane::CKeySpec::kReturn || k == NSVostrane::CKeySpec::kNumberPadEnter)
        {
            char text[CSingleLineTextEditView::kMaxLength + 1];
            fField->GetString(text);
            // Never past the field's text: a limit of 0 gives the empty name.
            fName.assign(text, std::min<std::size_t>(std::strlen(text), fMaxLength));
            *fAccepted = true;
            TryClosing();
        }
        else if (k == NSVostrane::CKeySpec::kEscape)
            TryClosing();
    }
    CModalDialog::HandleKeyDownUp(key);
}

void CNameDialog::PositionSubViews()
{
    CModalDialog::PositionSubViews();
    if (fField == nullptr)
        return;
    NSVostrane::CLocalRect r = GetInnerRect();
    // The height is fixed from the top edge, whatever the inner area's height; the width follows
    // the window.
    r.fBottom = static_cast<s16>(r.fTop + kClientHeight);
    fField->Position(&r);
}
