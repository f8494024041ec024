/*
 * Finds positions and values by running the editor's own module, menu and document code rather
 * than from stored pixel numbers. Describe and Read each build a headless rig and a patch window
 * host, copy what they need into plain values and let both go on return, so nothing returned
 * points into the editor. The row methods rebuild a menu with the same number and order of items
 * and ask its layout through Row. The labels listed here must therefore keep in step with the
 * menus the editor shows. The class holds no state between calls.
 */
#include "tests/editor/xvfb/CEditorModel.h"

#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "messages/patch/CMCableDump.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CSurface.h"
#include "platform/draw/CText.h"
#include "platform/files/SFileSpec.h"
#include "platform/menus/CMenuBarWindow.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/menus/CNativeMenu.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPrefManager.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SCategoryInfo.h"
#include "portable/Modules/SModuleTypeEntry.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/editor/xvfb/WriteEditorPreferences.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CPatchWindowHost.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace
{

using NSTestSupport::CPatchWindowHost;

// The screen of the headless desktop: the display's.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// The middle in whole pixels, measured from the panel's corner; both rectangles must be in the
// same coordinates. An item from 10 to 31 on a panel starting at 4 gives 41 / 2 - 4 = 16.
CEditorModel::SOffset CentreFrom(const NSVostrane::CRect& item, const NSVostrane::CRect& panel)
{
    return CEditorModel::SOffset{(item.fLeft + item.fRight) / 2 - panel.fLeft,
                                 (item.fTop + item.fBottom) / 2 - panel.fTop};
}

// The main window's menu bar, its titles in order, and the items of its
// Window menu below the open windows it lists.
const char* const kBarTitles[] = {"Q5Edit", "File",    "Edit",  "Patch",  "Performance",
                                  "Synth",  "Options", "Tools", "Window", "Help"};
// The position in this list plus 1 is the item number, and the divider counts: Extended Toolbar is
// item 8.
const char* const kWindowItems[] = {"Parameter Pages",
                                    "Parameter Overview",
                                    "Patch Settings",
                                    "Virtual Keyboard",
                                    "Notes",
                                    "Browser",
                                    "-",
                                    "Extended Toolbar"};

// Items count from 1. One that the layout gives an empty rectangle is reported as missing, because
// its centre would be a row that belongs to nothing.
int Row(const NSPlatform::CNativeMenu& menu, NSVostrane::u16 item)
{
    const NSPlatform::CMenuLayout layout(menu);
    const NSPlatform::SPixelRect r = layout.ItemRect(item);
    if (r.IsEmpty())
        throw std::runtime_error("the menu has no item " + std::to_string(item));
    return (r.top + r.bottom) / 2;
}

} // namespace

CEditorModel::SModuleType CEditorModel::Describe(NSVostrane::u8 type)
{
    const SModuleTypeEntry* entry = ModuleCatalogue::FindType(type);
    if (entry == nullptr || entry->category == SModuleTypeEntry::kNone)
        throw std::runtime_error("type " + std::to_string(type) + " is not on the toolbar");
    SModuleType out;
    out.type = type;
    out.category = entry->category;
    out.toolbarIndex = entry->toolbarIndex;

    NSTestSupport::CHeadlessEditorRig rig(kScreenWidth, kScreenHeight);
    CPatchWindowHost host;
    CPatch& patch = host.NewPatch();
    CModule& module = CPatchWindowHost::AddModule(patch, NSFile_V7::kVoiceArea, type, 1, 0, 0);
    host.Open(patch);
    const CPanel* panel = module.GetPanel();
    if (panel == nullptr)
        throw std::runtime_error("type " + std::to_string(type) + " has no panel");
    const NSVostrane::CLocalRect r = panel->GetRect();
    out.width = r.fRight - r.fLeft;
    out.height = r.fBottom - r.fTop;
    bool knob = false;
    // The control's index on the panel also serves as its parameter number. The loop ends at the
    // first control that is a knob; controls of other classes before it are passed over but still
    // counted.
    for (NSVostrane::u8 p = 0; p < panel->GetNoOfControls() && !knob; ++p)
    {
        const CPnlControl* control = panel->GetControl(p);
        if (dynamic_cast<const CPnlKnobABC*>(control) == nullptr)
            continue;
        knob = true;
        out.knobParam = p;
        out.knobDefault = module.GetParamValue(p, 0);
        out.knob = CentreFrom(control->GetRect(), r);
    }
    if (!knob)
        throw std::runtime_error("type " + std::to_string(type) + " has no knob");
    for (const bool output : {false, true})
    {
        const CPnlHole* hole =
            panel->GetHole(NSFile_V11::CConnectorSpec(1, 0, output, NSFile_V11::kCableColor0));
        // A type without this connector leaves the offset at 0, 0, which can't be told from a real
        // position, so a caller must know that the connector exists.
        if (hole != nullptr)
            (output ? out.output : out.input) = CentreFrom(hole->GetRect(), r);
    }
    return out;
}

int CEditorModel::CanvasMenuRow(NSVostrane::u16 item)
{
    NSPlatform::CNativeMenu menu(30001, "Canvas");
    for (const char* text : {"Cut", "Copy", "Paste", "-", "Insert"})
        menu.AppendItem(text);
    return Row(menu, item);
}

int CEditorModel::InsertMenuRow(NSVostrane::u16 item)
{
    NSPlatform::CNativeMenu menu(30002, "Insert");
    for (const SCategoryInfo& category : ModuleCatalogue::Categories())
        menu.AppendItem(category.name);
    return Row(menu, item);
}

int CEditorModel::CategoryMenuRow(NSVostrane::u8 category, NSVostrane::u16 item)
{
    const auto categories = ModuleCatalogue::Categories();
    if (category >= categories.size())
        throw std::runtime_error("no category " + std::to_string(category));
    // Positions without a type are dividers.
    std::vector<bool> typed(categories[category].itemCount, false);
    // Toolbar index n becomes item n + 1. With five places and types at 0, 1, 3 and 4, index 2
    // becomes a divider and the type at index 3 is item 4. An index at or beyond itemCount is left
    // out.
    for (const SModuleTypeEntry& entry : ModuleCatalogue::Types())
        if (entry.category == category && entry.toolbarIndex < typed.size())
            typed[entry.toolbarIndex] = true;
    NSPlatform::CNativeMenu menu(30003, categories[category].name);
    // Only the rows are read from this menu, so any text that isn't a divider will do for a type.
    for (const bool t : typed)
        menu.AppendItem(t ? "Type" : "-");
    return Row(menu, item);
}

std::string CEditorModel::CategoryName(NSVostrane::u8 category)
{
    const auto categories = ModuleCatalogue::Categories();
    if (category >= categories.size())
        throw std::runtime_error("no category " + std::to_string(category));
    return categories[category].name;
}

void CEditorModel::WritePreferences(const std::string& configHome, bool openTextpad)
{
    WriteEditorPreferences(configHome,
                           [&](CPrefManager& prefs)
                           {
                               prefs.SetKnobMode(kVerticalDrag);
                               // The walk starts from the main window alone: the
                               // virtual keyboard, which a first start opens,
                               // stays closed.
                               prefs.fData.fKeyboardFloater.fOpenOnStart = false;
                               prefs.fData.fNotesDialog.fOpenOnStart = openTextpad;
                           });
}

// Adds up the cells from the left until the title is reached. A cell is the text with padding on
// both sides, so the first begins one padding before its text. Say the text starts at 10 with
// padding 8: the cell begins at 2, a text 40 wide makes it 56, its centre is 2 + 28 = 30 and the
// next begins at 58.
int CEditorModel::MenuBarTitleCentre(const std::string& title)
{
    // Nothing is drawn. The surface only backs a port for measuring, and the font must be set
    // first because the widths depend on it.
    NSPlatform::CSurface scratch(1, 1, 32);
    NSPlatform::CPort port(&scratch);
    NSPlatform::CMenuPainter::SetMenuFont(port, 0);
    int left =
        NSPlatform::CMenuBarWindow::kFirstTitleLeft - NSPlatform::CMenuBarWindow::kTitlePadding;
    for (const char* each : kBarTitles)
    {
        const int width =
            NSPlatform::CText::Width(port, each) + 2 * NSPlatform::CMenuBarWindow::kTitlePadding;
        if (title == each)
            return left + width / 2;
        left += width;
    }
    throw std::runtime_error("the menu bar has no title \"" + title + "\"");
}

int CEditorModel::WindowMenuRowAboveBottom(const std::string& item)
{
    const auto found = std::find(std::begin(kWindowItems), std::end(kWindowItems), item);
    if (found == std::end(kWindowItems))
        throw std::runtime_error("the Window menu has no item \"" + item + "\"");
    NSPlatform::CNativeMenu menu(30004, "Window");
    for (const char* text : kWindowItems)
        menu.AppendItem(text);
    const NSPlatform::CMenuLayout layout(menu);
    // With a height of 200 and a row of 188 the result is 12; 40 more pixels of windows at the top
    // make it 240 - 228, still 12.
    return layout.Height() -
           Row(menu, static_cast<NSVostrane::u16>(found - std::begin(kWindowItems) + 1));
}

CEditorModel::SDocument CEditorModel::Read(const std::string& path)
{
    NSTestSupport::CHeadlessEditorRig rig(kScreenWidth, kScreenHeight);
    CPatchWindowHost host;
    const NSPlatform::SFileSpec file = NSPlatform::FileSpecFromPath(path);
    const NSVostrane::CFileSpec spec(&file);
    const std::unique_ptr<CFileData> data = CPatchFilePort().Load(spec, nullptr);
    if (!data)
        throw std::runtime_error("the document reader refused " + path);
    CPatch* patch = host.Manager().CreateLocalPatchFromFile(CPatchFileCurrent(*data), spec);
    if (patch == nullptr)
        throw std::runtime_error("no patch made from " + path);
    SDocument out;
    const CPatchData& content = patch->GetPatchData(NSFile_V7::kVoiceArea);
    for (const CModule* module : content)
    {
        SModule m;
        m.id = module->GetModuleID();
        m.type = module->GetType();
        for (NSVostrane::u8 p = 0; p < module->GetNoOfParams(); ++p)
            m.values.push_back(module->GetParamValue(p, 0));
        out.modules.push_back(m);
    }
    const CMCableDump dump(content);
    for (NSFile_V11::CCableData_11::CConstIterator it(dump); !it.IsAtEnd(); ++it)
    {
        NSFile_V7::CConnector a = it->fEndA;
        NSFile_V7::CConnector b = it->fEndB;
        // A cable may be stored with either end first. Swapping the copies puts the output in a:
        // input 1 of module 3 joined to output 0 of module 2 is listed as 2, 0, 3, 1.
        if (!a.fIsOutput)
            std::swap(a, b);
        out.cables.push_back(
            SDocument::SCable{a.fModuleId, a.fConnector, b.fModuleId, b.fConnector});
    }
    return out;
}
