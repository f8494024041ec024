#pragma once

namespace PanelEditFailure
{

// An edit of a panel that failed while its undo/redo pair was being built or
// handed on: the pair is dropped, what was streamed in real time stays, and a
// committed step that failed to apply was put back by its commit. The
// failure goes to the log and the alert that names its cause
// (ReportFailedEdit) is shown on the next idle pass. Called from inside a
// catch block only.
void Report() noexcept;

} // namespace PanelEditFailure
