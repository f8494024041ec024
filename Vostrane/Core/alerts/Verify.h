#pragma once

// The assertion alert: code calls it with its source file's name and line
// where an internal consistency check fails. It shows the caution alert
// 10004 of the application's resource file with the text "Verify failed:
// <file>, line <line>" and returns, whatever the user chose; any answer but
// the first button (or an alert that cannot be shown) writes the text to
// standard error instead of stopping the program. Never throws. Main thread.
namespace NSVostrane
{

void _Verify(const char* file, unsigned int line);

} // namespace NSVostrane
