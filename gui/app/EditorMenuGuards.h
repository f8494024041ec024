#pragma once

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "gui/app/CEditorApp.h"
#include "gui/app/EditorMenuCommands.h"
#include "portable/File/XFileBase.h"

#include <cstdio>
#include <optional>
#include <string>

// How the failures of the application's commands reach the user, one guard
// per kind of command. A guard runs the command and reports what it throws;
// an alert is shown after the failure is handled, outside the handler.
// Main thread only.
namespace NSEditorMenuGuards
{

// A command whose failure of any kind is told through the deferred alert:
// the command may run deep inside the model, where no alert may open.
template <class TCommand> void ReportingAnyFailure(TCommand command)
{
    try
    {
        command();
    }
    catch (...)
    {
        CEditorApp::ActivateAlertBox(NSEditorMenuCommands::kCommandFailedAlertID);
    }
}

// What an opening command does with a failure that is not a file error.
enum class EOtherFailure
{
    kDeferredAlert,
    kPassOn,
    kSwallow
};

// Runs the command and keeps a file error's text for an alert shown after
// the handler; other failures as `other` says.
template <class TCommand>
std::optional<std::string> KeepingFileError(TCommand command, EOtherFailure other)
{
    try
    {
        command();
    }
    catch (XFileBase const& e)
    {
        return e.fMessage;
    }
    catch (...)
    {
        switch (other)
        {
        case EOtherFailure::kDeferredAlert:
            CEditorApp::ActivateAlertBox(NSEditorMenuCommands::kCommandFailedAlertID);
            break;
        case EOtherFailure::kPassOn:
            throw;
        case EOtherFailure::kSwallow:
            // The design drops these failures of opening into a slot: the
            // load either made the slot's patch or left it as it was.
            break;
        }
    }
    return std::nullopt;
}

// A command that opens a document: a file error shows alert 500128007 with
// the error's text; other failures as `other` says.
template <class TCommand> void Opening(TCommand command, EOtherFailure other)
{
    if (auto const fileError = KeepingFileError(command, other))
        NSVostrane::CAlertBox::DoDefaultAlert(NSEditorMenuCommands::kFileErrorAlertID,
                                              fileError->c_str());
}

// A command that saves to a file the user chose: a file error shows the
// save error alert with at most 100 characters of its text.
template <class TCommand> void SavingAs(TCommand command)
{
    if (auto const fileError = KeepingFileError(command, EOtherFailure::kDeferredAlert))
    {
        char script[NSVostrane::CAlertBox::kMaxScriptLength + 1] = {};
        std::snprintf(script, sizeof script, "[STOP][File Save Error]%.100s[OK]",
                      fileError->c_str());
        NSVostrane::CAlertBox::DoDefaultAlert(script);
    }
}

// Saving a default patch: a file error shows alert 500128009 with its text.
template <class TCommand> void SavingDefault(TCommand command)
{
    if (auto const fileError = KeepingFileError(command, EOtherFailure::kDeferredAlert))
        NSVostrane::CAlertBox::DoDefaultAlert(NSEditorMenuCommands::kDefaultPatchSaveAlertID,
                                              fileError->c_str());
}

// Commands whose failures the design drops: the save command has told the
// user already (the save reports its own file errors), and the others leave
// nothing half done.
template <class TCommand> void Swallowing(TCommand command)
{
    try
    {
        command();
    }
    catch (...)
    {
    }
}

} // namespace NSEditorMenuGuards
