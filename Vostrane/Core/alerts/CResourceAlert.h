#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"

#include <memory>
#include <string>
#include <vector>

// An alert of the application's resource file, as the framework shows its
// own: the alert template ("ALRT") gives the box's size, its item list the
// buttons, the static texts and the icon. The marker ^0 in a static text is
// replaced by the parameter text (^1 to ^3 by nothing). The first button is
// the default one (Return and Enter push it); an alert closes through its
// buttons only.
//
// ShowAndWait runs the alert in a modal loop of its own that needs no running
// event loop (it serves at start-up, before the program's loop runs, too): it
// ends as soon as a button was pushed, or unanswered when a quit request
// waits (CApplication::IsQuitRequestWaiting), and deletes the box itself.
// Main thread only.
namespace NSVostrane
{

class CDialogResource;
class CPushButtonView;
class CStaticTextView;
class CView;

class CResourceAlert : public CModalDialog
{
public:
    static constexpr s16 kVerifyAlertID = 10004;
    static constexpr s16 kUnsupportedDepthAlertID = 10006;
    static constexpr s16 kLowMemoryAlertID = 10007;

    // Shows the alert until a button is pushed and answers the button's item
    // number (1 for the first item); 0 when the box was closed otherwise or
    // a quit request ended it.
    // XBase without an application; a missing or malformed alert or item
    // list passes its failure on (XNotFound, XBadFormat).
    static s16 ShowAndWait(s16 id, const char* paramText);
    // Whether the application's resource file holds the alert.
    static bool Exists(s16 id);

    // Reads the layout and makes the hidden box, centred on the main screen,
    // titled with the application's name. The result location is the
    // caller's.
    CResourceAlert(s16 id, const char* paramText, s16* result);
    ~CResourceAlert() override;

    // Builds the views and shows the box; a failure deletes the views made
    // so far and passes on.
    void PrimeAtPos(const CGlobalRect* frame) override;
    // A pushed button writes its item number.
    void HandleChangeRequests() override;
    bool IsCloseOK() override { return false; }

    // The buttons and static texts in item order (null past their count).
    CPushButtonView* GetButton(std::size_t index) const;
    CStaticTextView* GetText(std::size_t index) const;

    // The text of a static item with the markers replaced, cut to what a
    // static text holds.
    static std::string MergeParamText(const char* itemText, const char* paramText);

private:
    void DeleteViews();

    std::unique_ptr<CDialogResource> fLayout;
    std::string fParamText;
    s16* fResult;
    std::vector<std::unique_ptr<CView>> fViews;
    std::vector<std::pair<CPushButtonView*, s16>> fButtons;
    std::vector<CStaticTextView*> fTexts;
    // False once the box is gone, however it went.
    std::shared_ptr<bool> fAlive = std::make_shared<bool>(true);
};

} // namespace NSVostrane
