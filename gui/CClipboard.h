#pragma once

class CPatchBackground;

namespace NSVostrane
{
class CView;
}

// The editor's module clipboard: the copied modules and every way of putting
// modules onto a patch area (paste, placing a module chosen from a menu,
// moving or drag-copying a selection). Declared here is only what the area
// canvases and their context menu call; the class's bodies are not built
// yet, so a program that links the canvas links a clipboard of its own (the
// tests, their recording one). The application makes and deletes the one
// instance; none before and after. Main thread only.
class CClipboard
{
public:
    // The application's clipboard, or none.
    static inline CClipboard* gClipboard = nullptr;

    // Nothing is copied (no content, or one without modules).
    bool IsEmpty() const;
    // The user chose a module type in a canvas's context menu: the new
    // module follows the mouse until it is placed on a canvas.
    void BeginContextMenuPasteOperation(NSVostrane::CView* view, unsigned char moduleType);
    // The exclusive-or frames of a running drag on the canvas (drawing twice
    // erases them); with onlyWhenCurrent, nothing unless the canvas is the
    // drag's current target.
    void DrawSelectionBoxes(CPatchBackground* canvas, bool onlyWhenCurrent);
};
