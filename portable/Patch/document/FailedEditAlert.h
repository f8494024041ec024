#pragma once

#include <exception>

// Telling the user that an edit was not made, from inside event handling:
// the alert is asked for through the framework's deferred alert and shown on
// the next idle pass. The edit's commit has left the patch as it was
// (CPatch::UndoUserBubbleOutput); the alert only names the cause.

// The alert script of an edit that was not made; its variable (^0) is the
// cause in the user's words.
inline constexpr long kChangeNotMadeAlertID = 500128024;

// Logs the failure and asks for the alert that names its cause: the memory
// alert (kGeneralErrorAlertID) for std::bad_alloc, which is what it says;
// kChangeNotMadeAlertID with the text of a patch error (XPatchError) or of
// the editor's own failures (XDrovakBase); the same alert with a plain
// "internal error" text for anything else. Call it from a catch block with
// std::current_exception(). Never throws.
void ReportFailedEdit(std::exception_ptr failure) noexcept;
