#pragma once

#include <memory>

class CPanel;
class CPnlCustom;

// Makes the custom items of a panel layout: the item of a graph block from
// its graph function id, the value text of a text field from its text
// function id and dependency count. The items register with the panel
// (their superview) as they are made; the caller owns them. Neither
// operation fails on an id: an unknown id gives the plain graph base or the
// default text.
class CCustomObjectFactory
{
public:
    // The graph or custom control of the id, made at (x, y): ids 2
    // (CPnlSeqClrRnd), 22 (CPnlVocoderPreset), 27 (CPnlNoteSeqClrRnd) and 46
    // (CPnlDrumPresetSelector) reserve their own dependency counts, as do
    // the graphs of ids 8 to 12, 14 to 16, 36 to 39 and 41 to 45 (36 makes
    // the same graph as 9); every id
    // whose class is not built yet, unknown ids and -1 included, gives the
    // plain graph base (CPnlGraphABC) with room for dependencyCount
    // dependencies: an empty item that draws nothing of its own.
    static std::unique_ptr<CPnlCustom> CreateCustom(int id, CPanel* panel, int x, int y,
                                                    unsigned char dependencyCount);
    // The value text of width pixels: the single, dual or triple dependency
    // text with the text function of functionId for 1, 2 or 3 dependencies,
    // else the small default text.
    static std::unique_ptr<CPnlCustom> CreateTextField(CPanel* panel, int x, int y, int width,
                                                       int functionId, int dependencyCount);
};
