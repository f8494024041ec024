#pragma once

#include "tests/editor/xvfb/CX11Desktop.h"
#include "tests/editor/xvfb/CX11WindowHints.h"
#include "tests/editor/xvfb/CXTestInput.h"

#include <string>
#include <vector>

#include <X11/Xlib.h>

// The built editor's windows on the X display, under a window manager: what
// a test reads of them and the input it gives, and the steps that open a new
// patch and rename it through its name dialog. The display is the caller's
// and stays open.
class CX11EditorWindows
{
public:
    static constexpr const char* kProgramClass = "Q5Edit";
    static constexpr const char* kMainTitle = "Q5Edit";
    static constexpr const char* kNewPatchTitle = "New patch";
    static constexpr const char* kNameDialogTitle = "Patch name";

    explicit CX11EditorWindows(Display* display)
        : fDisplay(display), fDesktop(display), fHints(display), fInput(display)
    {
    }

    // The program's shown window that is none of `known`, or 0.
    Window NewWindow(const std::vector<Window>& known) const;
    bool IsShown(Window window) const;
    // The window's place while the program shows it; else an empty place.
    CX11Desktop::SPlace PlaceOf(Window window) const;

    void Click(int x, int y);

    // Ctrl+N opens a patch window; once the window manager has placed and
    // sized it (it stands still, with the keyboard focus, showing its name
    // field), a click on its name opens the name dialog, with the focus.
    // An empty text when it did, else where it stopped.
    std::string OpenNameDialogOfNewPatch(CX11Desktop::SPlace& patch, CX11Desktop::SPlace& name);
    // `typed` and Return in the name dialog: it closes, and the patch window
    // is titled `renamedTitle`. An empty text when it was, else what failed.
    std::string Rename(const CX11Desktop::SPlace& name, const char* typed,
                       const char* renamedTitle);

protected:
    Display* const fDisplay;
    CX11Desktop fDesktop;
    CX11WindowHints fHints;
    CXTestInput fInput;

private:
    // The centre of the patch window's name field (root coordinates); false
    // when the window shows none.
    bool NameField(const CX11Desktop::SPlace& patch, int& x, int& y) const;
};
