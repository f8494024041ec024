#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"

#include <string>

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

    // ---- Shortcut keys
};
