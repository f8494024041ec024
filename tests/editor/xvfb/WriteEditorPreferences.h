#pragma once

#include <functional>
#include <string>

class CPrefManager;

// Writes the editor's preferences by its own code, on a headless desktop of
// 1280 x 1024, into `configHome`/Q5Edit (replacing what stood there), as
// `set` leaves them. The preferences folder is named after the running
// program: written from here, it is moved to the editor's. Failures are
// thrown as std::runtime_error.
void WriteEditorPreferences(const std::string& configHome,
                            const std::function<void(CPrefManager&)>& set);
