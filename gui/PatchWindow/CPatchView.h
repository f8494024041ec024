#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "portable/Panel/TPixel.h"

#include <string>

class CNameDialog;
class CPatch;

// The document window of one patch. Declared here is what the patch model
// and the drag view call. The patch makes its window (CPatch::OpenPatchView)
// and the window list owns it; the window's destructor tells the patch
// (CPatch::HandlePatchViewDestruction). Main thread only.
class CPatchView : public NSVostrane::CDocumentWindow
{
public:
    // The window of the patch at the frame (none: the window places itself).
    CPatchView(CPatch* patch, NSVostrane::CGlobalRect const* frame);
    ~CPatchView() override;

    // The modal save alert for the named patch; one is open at a time.
    // Answers 0 save, 1 do not save, 2 the fourth button (enabled only when
    // allowFourth holds), 3 cancel, 4 another save alert is already open.
    static NSVostrane::s16 SaveAlert(std::string const& name, bool allowFourth);

    // ---- Menu commands and name dialogs
    // The Edit and Patch menu commands the window carries out.
    static constexpr unsigned long kCmdUndo = 200;
    static constexpr unsigned long kCmdRedo = 201;
    static constexpr unsigned long kCmdCut = 202;
    static constexpr unsigned long kCmdCopy = 203;
    static constexpr unsigned long kCmdPaste = 204;
    static constexpr unsigned long kCmdDelete = 205;
    static constexpr unsigned long kCmdSelectAll = 206;
    static constexpr unsigned long kCmdPasteParams = 207;
    static constexpr unsigned long kCmdPatchDownload = 304;
    static constexpr unsigned long kCmdDeleteUnused = 305;
    static constexpr unsigned long kCmdControllerSnapshot = 404;
    static constexpr unsigned long kCmdSaveInSynth = 405;
    static constexpr unsigned long kCmdAutoAssignCtrl = 1086;
    static constexpr unsigned long kCmdDeassignCtrl = 1087;
    static constexpr unsigned long kCmdDeassignAllCtrl = 1088;

    // Enables the window's commands for the patch's state, then the base
    // class. While the patch is locked only the three MIDI controller
    // commands are enabled here.
    void SetupMenus(NSVostrane::CMenuBar* bar) override;
    // Carries out the window's commands on the patch. While the patch is
    // locked, and for any other command, the base class handles it (Close,
    // then the application).
    void HandleMenuSelection(NSVostrane::CMenuBar* bar, unsigned long command) override;

    // The modal name dialog over this window at the screen position, editing
    // name in place (at most maxLength characters): whether the user
    // confirmed. Refused (false, nothing changed) while a name dialog of this
    // window is open. No name dialog is part of the program yet: it answers
    // false and leaves the name as it is.
    bool OpenNameDlg(std::string const& title, std::string& name, NSVostrane::u8 maxLength,
                     TPixel position);
    // "Patch name", 16 characters: a confirmed new name is sent as the
    // patch's flash name.
    bool OpenPatchNameDlg(TPixel position);
    // "Panel name", 16 characters, and "Param name", 7 characters: the
    // caller uses the confirmed name.
    bool OpenPanelNameDlg(std::string& name, TPixel position);
    bool OpenLabelNameDlg(std::string& name, TPixel position);
    // A name dialog of this window is open: the window may not close.
    bool IsNameDialogOpen() const { return fNameDialog != nullptr; }

private:
    // The copy of the selection and its focused variation into the module
    // clipboard, when the application has one.
    void CopySelectionToClipboard();
    // The patch is connected through a port that is not of the Turvik type
    // to a synth whose file protection is off.
    bool CanSaveInSynth() const;

    // The name dialog open over this window, or none; not owned.
    CNameDialog* fNameDialog = nullptr;

public:

    // ---- Shortcut keys
};
