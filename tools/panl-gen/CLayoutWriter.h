#pragma once

#include "portable/Modules/SModuleTypeEntry.h"
#include "portable/Panel/builders/CFileObject.h"
#include "tools/panl-gen/SGraphRow.h"

#include <set>
#include <string>
#include <vector>

// Writes the layout description of one generic module type from its catalogue
// entry: the module block (name, tooltip, height), then one block per
// parameter (a control of the kind that fits it, bound to the parameter's
// panel text), per connector, per named LED and per part selector, then one
// "Graph" block per custom control placed on the type. A parameter whose
// step-slider window a custom control reads is shown by a step slider.
//
// The header row right of the name bar holds the LEDs and level meters (a
// meter fills the row's 15 pixels) and the part selectors, right-aligned
// above the output column. A part selector shows each of its choices as a
// picture of its text, in the font of the buttons, black on the selector's
// face colour, which the selector draws as transparent; it is as wide as its
// longest text needs. A part selector given no choices gets no pictures.
//
// Controls flow on a grid between the input column on the left and the output
// column on the right, around the custom controls; nothing reaches past
// x = 255. Buttons show their parameter's texts whole, and are made as wide
// as those texts need in the font the buttons draw them in (measured with the
// platform's pinned font files); a radio row too wide for the panel drops the
// first word its texts share, or else becomes one button that steps through
// them; label radio cells (43 x 14, fixed by their control) wrap into rows.
// std::invalid_argument for a custom control of a function the tools do not
// know.
class CLayoutWriter
{
public:
    // selectors: the texts of the choices of each part selector, by number.
    explicit CLayoutWriter(SModuleTypeEntry const& entry, std::vector<SGraphRow> graphs = {},
                           std::vector<std::vector<std::string>> selectors = {});

    CFileObject const& GetLayout() const { return fLayout; }
    // The layout as resource bytes: every line ended by CR LF.
    std::string GetText() const;
    // The module name the layout gives the type.
    std::string const& GetName() const { return fName; }

    // The bytes of custom data the layout's label and custom controls write.
    int GetCustomDataSize() const { return fCustomDataSize; }

private:
    void WriteControl(unsigned param);
    void WriteConnectors();
    void WriteLeds();
    void WritePartSelectors();
    void WriteGraphs();
    // The next free place of the grid for an item of the size; `gap` pixels
    // are kept free to its right.
    void Place(int width, int height, int& x, int& y, int gap = 4);
    bool IsFree(int x, int y, int width, int height, int& right) const;
    void Begin(char const* kind, int codeRef);
    void End() { fLayout.InsertEndMarkerLast(); }

    SModuleTypeEntry const& fEntry;
    SModuleInfo const& fInfo;
    std::vector<SGraphRow> fGraphs;
    std::vector<std::vector<std::string>> fSelectors;
    std::set<unsigned> fStepSliders;
    CFileObject fLayout;
    std::string fName;
    int fNextId = 1;
    int fX;
    int fY;
    int fRowHeight = 0;
    int fBottom = 0;
    int fCustomDataSize = 0;
};
