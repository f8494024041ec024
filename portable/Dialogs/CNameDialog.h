#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "portable/Patch/content/TPixel.h"

#include <memory>
#include <string>

namespace NSVostrane
{
class CSingleLineTextEditView;
}

// The small modal window in which the user types a new name: one edit field
// that holds the current name, all of it selected, and accepts only the
// characters the instrument shows (NameUtils); a refused character rings the
// system beep. Return or Enter confirm: the field's first maxLength
// characters become the name and the caller's flag turns true. Escape, or the
// field losing the keyboard focus, cancel and leave the name as it was. A
// paste through the Edit menu turns every character outside the set (a
// tilde, a control character, a line break) into a blank.
//
// The caller adopts it into the window list and hands it to Run (which
// shows it with Prime and runs it with CModalDialog::DoModalDialog); the
// name and the flag must outlive the run. Main thread only.
class CNameDialog : public NSVostrane::CModalDialog
{
public:
    static constexpr NSVostrane::s16 kClientWidth = 150;
    static constexpr NSVostrane::s16 kClientHeight = 26;

    // position: the screen point of the window's client area, whose size is
    // kClientWidth x kClientHeight. accepted turns false here.
    CNameDialog(NSVostrane::CABCWindow* parent, std::string const& title, std::string& name,
                unsigned char maxLength, TPixel position, bool& accepted);
    ~CNameDialog() override;

    // Shows the dialog, adopted by the window list, and runs it until it is
    // gone. A dialog that fails to show is deleted here and the failure
    // passed on; without an application nothing runs it and it is deleted.
    static void Run(CNameDialog* dialog);

    void HandleChangeRequests() override;
    void HandleKeyDownUp(const NSVostrane::CKeySpec* key) override;
    void PositionSubViews() override;

    NSVostrane::CSingleLineTextEditView& GetField() const;

private:
    class CNameField;

    std::string& fName;
    std::unique_ptr<CNameField> fField;
    unsigned char fMaxLength;
    bool* fAccepted;
};
