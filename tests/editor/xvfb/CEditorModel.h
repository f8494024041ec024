#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>
#include <vector>

// What the end-to-end walk knows from the editor's own code, run on a
// headless desktop: where a module type stands in the canvas's context
// menu, where the first knob and the connectors lie on its panel, its
// knob's value in a new module; the preferences the walk starts with; and
// what a saved document holds, read by the document reader. Each call sets
// up the editor headless and takes it down again. Failures are thrown as
// std::runtime_error.
class CEditorModel
{
public:
    // A point relative to a panel's top-left corner.
    struct SOffset
    {
        int x = 0;
        int y = 0;
    };

    // A module type as the walk uses it.
    struct SModuleType
    {
        NSVostrane::u8 type = 0;
        NSVostrane::u8 category = 0;     // item of the Insert menu, from 0
        NSVostrane::u8 toolbarIndex = 0; // item of the category's menu, from 0
        NSVostrane::u8 knobParam = 0;    // the parameter of the panel's first knob
        int knobDefault = 0;             // its value in a new module
        int width = 0;                   // the panel's size
        int height = 0;
        SOffset knob;   // the knob's centre
        SOffset input;  // the centre of input 0 (when the type has one)
        SOffset output; // the centre of output 0 (when the type has one)
    };

    // One module of a document, with the value of a parameter.
    struct SModule
    {
        NSVostrane::u8 id = 0;
        NSVostrane::u8 type = 0;
        std::vector<int> values; // variation 0, every parameter
    };
    // What a document holds in its voice area.
    struct SDocument
    {
        std::vector<SModule> modules;
        // Cables as (output module, output, input module, input).
        struct SCable
        {
            int fromModule = 0;
            int fromOutput = 0;
            int toModule = 0;
            int toInput = 0;
        };
        std::vector<SCable> cables;
    };

    static SModuleType Describe(NSVostrane::u8 type);

    // The item rows of the menus the walk goes through, as the menus lay
    // them out: the centre row of `item` (from 1) below the menu window's
    // top.
    static int CanvasMenuRow(NSVostrane::u16 item);
    static int InsertMenuRow(NSVostrane::u16 item);
    static int CategoryMenuRow(NSVostrane::u8 category, NSVostrane::u16 item);
    // The names the menus are titled with.
    static std::string CategoryName(NSVostrane::u8 category);

    // The centre of the main window's menu bar title `title`, right of the
    // bar's left end, as the bar lays its titles out.
    static int MenuBarTitleCentre(const std::string& title);
    // The centre row of the Window menu's item `item` above the bottom of
    // the menu's window: the open windows listed at the menu's top move its
    // own items down, so only their distance from the bottom is known.
    static int WindowMenuRowAboveBottom(const std::string& item);

    // Writes the preferences file into the folder's program folder (as
    // $XDG_CONFIG_HOME would place it) with knobs turned by vertical drags,
    // in place of any there; with `openTextpad` the Textpad opens at the
    // start, at its default place.
    static void WritePreferences(const std::string& configHome, bool openTextpad = false);

    // The voice area of the document at the path.
    static SDocument Read(const std::string& path);
};
