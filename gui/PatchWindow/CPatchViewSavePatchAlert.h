#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "gui/PatchWindow/CPatchView.h"

#include <array>
#include <memory>
#include <string>

namespace NSVostrane
{
class CIconView;
class CPushButtonView;
class CSolidColorGroupView;
class CStaticTextView;
} // namespace NSVostrane

// The modal alert that asks whether a patch is to be saved before its window
// closes or the editor quits (CPatchView::SaveAlert runs it). Dialog resource
// 135 gives its size and items: 1 "Save" (the default button and the first
// focus), 2 "Cancel" (the cancel button), 3 "Discard All" (the fourth choice,
// enabled only when the caller allows it), 4 "Don't Save", 5 the question
// "Patch    <name>    not Saved!", 6 the caution icon. The tab order is 1, 4,
// 3, 2. A pushed button writes its answer to the caller's location and closes
// the alert.
//
// While it exists the alert is the program's one open save alert
// (CPatchView::fSaveAlert): it sets that mark when it is made and clears it
// in its own destructor, so that no idle pass of a modal loop finds a freed
// alert there. The alert owns its views; the window list owns the alert.
// Main thread only.
class CPatchView::CSavePatchAlert : public NSVostrane::CModalDialog
{
public:
    enum EAnswer : NSVostrane::s16
    {
        kSave = 0,
        kDontSave = 1,
        kFourth = 2,
        kCancel = 3
    };
    static constexpr NSVostrane::s16 kDialogID = 135;

    // answer: the caller's, written once by the first button pushed; it must
    // outlive the alert. The resource's failures pass on (no mark is left).
    // kind: the question names a patch, or a performance ("Performance
    // <name> not Saved!").
    CSavePatchAlert(std::string const& name, bool allowFourth, NSVostrane::s16* answer,
                    EDocumentKind kind = kPatchDocument);
    ~CSavePatchAlert() override;
    CSavePatchAlert(CSavePatchAlert const&) = delete;
    CSavePatchAlert& operator=(CSavePatchAlert const&) = delete;

    // Shows the alert with the keyboard focus on "Save".
    void PrimeAtPos(NSVostrane::CGlobalRect const* frame) override;
    // A pushed button answers and closes the alert.
    void HandleChangeRequests() override;

    // The button that gives the answer.
    NSVostrane::CPushButtonView* GetButton(EAnswer answer) const;
    NSVostrane::CStaticTextView* GetText() const { return fText.get(); }
    std::string const& GetPatchName() const { return fName; }

private:
    std::string fName;
    NSVostrane::s16* fAnswer;
    // Paints the window's background behind the items, which are its
    // children; declared first so that it goes last.
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    // Indexed by the answer.
    std::array<std::unique_ptr<NSVostrane::CPushButtonView>, 4> fButtons;
    std::unique_ptr<NSVostrane::CStaticTextView> fText;
    std::unique_ptr<NSVostrane::CIconView> fIcon;
};
