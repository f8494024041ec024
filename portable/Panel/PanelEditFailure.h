#pragma once

namespace PanelEditFailure
{

// An edit of a panel that failed while its undo/redo pair was being built or
// handed on: the pair is dropped, what was streamed in real time stays. The
// failure goes to the log and the application's alert 500128006 is shown on
// the next idle pass. Called from inside a catch block only.
void Report() noexcept;

} // namespace PanelEditFailure
