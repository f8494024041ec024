#pragma once

#include "Vostrane/Core/alerts/CAlertStringVariable.h"
#include "Vostrane/Core/dialogs/CModalDialog.h"

#include <memory>

// The modal box that shows an alert script (see CAlertScript), laid out by
// the dialog resource 10005: items 1 to 3 the buttons (1 the default), 4 the
// headline or the single text, 5 the icon, 6 the message.
//
// Answers: kFirstButton (title 0, the script's last), kSecondButton,
// kThirdButton, or kNoButton when the box closes without a button (as a quit
// request ends it). Return and Enter push button 1; Escape and the window
// manager's close button push the Cancel button, or the only button.
//
// The box owns its views (all on a group that paints the window's
// background colour). Life: DoDefaultAlert makes it, shows it and runs
// it until the idle pass after a push deletes it; the answer is written into
// the caller's result before the box is marked for closing. Main thread only.
namespace NSVostrane
{

class CIconView;
class CPushButtonView;
class CSolidColorGroupView;
class CStaticTextView;

class CAlertBox : public CModalDialog
{
public:
    enum EResult : s32
    {
        kFirstButton = 33,
        kSecondButton = 34,
        kThirdButton = 35,
        kNoButton = 36
    };

    static constexpr s16 kLayoutDialogID = 10005;
    static constexpr int kMaxScriptLength = 255;
    static constexpr u16 kMaxVariables = 4;

    // The script is the alert string of that text id (the string manager's
    // failures pass on). The result location is the caller's; it may be null.
    CAlertBox(long id, EResult* result);
    // The script is copied (at most 255 characters).
    CAlertBox(const char* script, EResult* result);
    ~CAlertBox() override;

    // Copies the text into the next of four variables (at most 64
    // characters; brackets and "^" are defused); a fifth is left out.
    void AddStringVariable(const char* text);
    // The number of "^" characters in the text.
    static u16 CountVariablesInScript(const char* text);

    // Builds the views and shows the box; a failure deletes the views made
    // so far and passes on.
    void PrimeAtPos(const CGlobalRect* frame) override;
    // A pushed button writes its answer and asks the box to close.
    void HandleChangeRequests() override;
    // Escape and the close button answer as the button titled "Cancel", or
    // as the only button; a box with other choices has no such answer.
    CPushButtonView* GetEscapeItem() const override;
    // Deletes the views; safe to call twice.
    void Dispose();

    // Button i (0 at item 1) and text i (0 at item 4), or null; the box
    // keeps them.
    CPushButtonView* GetButton(int index) const;
    CStaticTextView* GetText(int index) const;
    CIconView* GetIconView() const { return fIcon.get(); }

    // Run an alert from start to end and answer it. XBase without an
    // application; the construction's failures pass on, and a box that could
    // not be shown is left to the next idle pass.
    static EResult DoDefaultAlert(long id);
    static EResult DoDefaultAlert(long id, const char* variable);
    static EResult DoDefaultAlert(const char* script);

private:
    // Hands the box to the window list, shows it and runs it.
    static void Run(std::unique_ptr<CAlertBox> box);
    static void RequireApplication();

    char fScript[kMaxScriptLength + 1] = {};
    u16 fVariableCount = 0;
    CAlertStringVariable fVariables[kMaxVariables];
    std::unique_ptr<CPushButtonView> fButtons[3];
    std::unique_ptr<CStaticTextView> fTexts[2];
    EResult* fResult;
    std::unique_ptr<CIconView> fIcon;
    // Fills the box with the window's background behind the other views,
    // which are its children; made first, deleted last.
    std::unique_ptr<CSolidColorGroupView> fBackground;
};

} // namespace NSVostrane
