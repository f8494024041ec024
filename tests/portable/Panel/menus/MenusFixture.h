#pragma once

// The panel tests' desktop, catalogue, window, test canvas and real patch,
// with right clicks scripted on the window and a picker that chooses in the
// menu they open. Modules come from the catalogue with their real panels
// (connectors, LEDs and controls as their layouts give them).

#include "tests/portable/Panel/menus/CMenuPicker.h"
#include "tests/portable/Panel/panel/PanelFixture.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/window/EEventKind.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CSavedResourceFile.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace NSMenusTest
{

using namespace NSVostrane;

class MenusFixture : public NSPanelTest::PanelFixture
{
protected:
    void TearDown() override
    {
        fSettingsCanvas.reset();
        PanelFixture::TearDown();
    }

    // A module of the catalogue type in the voice area, its panel on the
    // canvas at (x, y).
    CModule* Add(u8 type, u8 id, s16 x, s16 y)
    {
        return AddModule(*fFactory->GetModuleBuilder(type), id, x, y);
    }

    CPanel* PanelOf(u8 id) const
    {
        CModule* module = fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(id);
        return module != nullptr ? module->GetPanel() : nullptr;
    }

    // A module of the catalogue type in the patch settings, its panel on a
    // canvas of the settings at (x, y) of the window; the voice area's
    // canvas steps aside. (The toolbar's own settings panels answer for the
    // top patch, which the tests do not have.)
    CPanel* SettingsPanel(u8 type, u8 id, s16 x, s16 y)
    {
        const CLocalRect none(0, 0, 0, 0);
        fCanvas->Position(&none);
        std::unique_ptr<CModule> made = fFactory->GetModuleBuilder(type)->BuildNewModule();
        made->SetModuleID(id);
        made->SetContext(NSFile_V7::kPatchSettings);
        made->CleanAllDirtyFlags();
        CModule& module =
            fPatch->GetPatchData(NSFile_V7::kPatchSettings).push_back(std::move(made));
        CPanel* panel = module.GetPanel();
        fSettingsCanvas = std::make_unique<CPatchBackground>(
            fPatch.get(), NSFile_V7::kPatchSettings, 0, 0, fBackdrop.get(), CRGBColor::kWhite);
        const CLocalRect all(0, 0, kWidth, kHeight);
        fSettingsCanvas->Position(&all);
        Place(panel, x, y);
        fSettingsCanvas->PrfAddModule(panel);
        return panel;
    }

    // A window-local point of the panel, inside the window, that no item
    // covers, as low on the panel as there is one.
    static CLocalPoint EmptyPlace(CPanel& panel)
    {
        const CLocalRect r = panel.GetRect();
        const s16 bottom = std::min<s16>(r.fBottom, kHeight);
        const s16 right = std::min<s16>(r.fRight, kWidth);
        for (s16 y = static_cast<s16>(bottom - 2); y > r.fTop; --y)
            for (s16 x = static_cast<s16>(right - 2); x > r.fLeft + 100; x -= 3)
                if (panel.GetViewAtCoord(x, y) == &panel)
                    return CLocalPoint(x, y);
        return CLocalPoint(static_cast<s16>(r.fRight - 2), static_cast<s16>(r.fBottom - 2));
    }

    static CLocalPoint CentreOf(CView const& view)
    {
        const CLocalRect r = view.GetRect();
        return CLocalPoint(static_cast<s16>((r.fLeft + r.fRight) / 2),
                           static_cast<s16>((r.fTop + r.fBottom) / 2));
    }

    // The mouse moved to the window-local point, then a right click there;
    // the picker (made before) chooses in the menu it opens. Then every
    // scripted input is taken in.
    void RightClick(CLocalPoint at)
    {
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(at.fX, at.fY, &h, &v);
        NSPlatform::SInputEvent move;
        move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        move.position = NSPlatform::SPoint{v, h};
        fSystem->Script(move);
        Pump(2);
        // The view under the mouse, as the next idle pass would find it.
        CABCWindow::AdjustMouse();
        NSPlatform::SInputEvent right = NSTestSupport::LeftButtonEvent(true, move.position);
        right.button = NSPlatform::kInputRightButton;
        fSystem->Script(right);
        right.pressed = false;
        fSystem->Script(right);
        Pump();
        Drain();
    }

    // A right click at the point with a picker following the path (item
    // indexes from 0) through the menu titled so; the picker, for reading
    // what was shown.
    std::unique_ptr<CMenuPicker> Choose(CLocalPoint at, std::string const& title,
                                        std::vector<u16> path)
    {
        auto picker = std::make_unique<CMenuPicker>(*fSystem, title, std::move(path));
        RightClick(at);
        return picker;
    }

    // Takes every scripted input in and drops the records it made. Update
    // records are left out: a window to redraw would answer every wait at
    // once, and the clock would never reach the inputs.
    void Drain()
    {
        constexpr std::uint16_t kInput = NSPlatform::kEveryEventMask &
                                         ~NSPlatform::EventMaskBit(NSPlatform::EEventKind::kUpdate);
        NSPlatform::SEventRecord record;
        while (fSystem->HasScriptedInput())
            fSystem->WaitNextEvent(kInput, 60, record);
        fSystem->FlushEvents(kInput);
    }

    // The pairs the history holds, each undone.
    int UndoAll()
    {
        int pairs = 0;
        for (; fPatch->AnyUndo(); ++pairs)
            fPatch->Undo();
        return pairs;
    }

    // The index of the first item carrying the command in the menu script.
    static u16 ItemIndex(long scriptID, unsigned long command)
    {
        CMenu menu(scriptID);
        CMenu* holder = nullptr;
        u16 index = 0;
        EXPECT_TRUE(menu.CommandIDToMenu(command, &holder, &index)) << command;
        EXPECT_EQ(holder, &menu);
        return index;
    }

    std::vector<CPanel*> Selected() const
    {
        std::vector<CPanel*> panels;
        for (CPanel* panel : fPatch->GetSelection().GetPanels())
            panels.push_back(panel);
        std::sort(panels.begin(), panels.end());
        return panels;
    }

    // The editor's resource file as built, with menu list 128 made from the
    // resource source text given and without the alerts listed. A fixture
    // that always derives the same file keeps it in a CSavedResourceFile.
    static std::vector<std::uint8_t> WithMenus(std::string const& source,
                                               std::vector<s16> withoutAlerts = {})
    {
        NSRescomp::CResourceCompiler compiler;
        compiler.AddSource("menus", source);
        std::string error;
        const auto menus = NSPlatform::CResourceFileImage::Parse(compiler.Bytes(), error);
        NSPlatform::CResourceFileImage const* built = NSTestSupport::BuiltResourceImage();
        if (!menus || !built)
            return {};
        const std::uint32_t vmnu = NSPlatform::ResourceTypeFromText("VMNU");
        const std::uint32_t alrt = NSPlatform::ResourceTypeFromText("ALRT");
        NSPlatform::CResourceFileWriter writer;
        for (NSPlatform::CResourceFileImage::SEntry const& e : built->Entries())
        {
            const bool dropped =
                (e.fType == vmnu && e.fId == 128) ||
                (e.fType == alrt && std::find(withoutAlerts.begin(), withoutAlerts.end(), e.fId) !=
                                        withoutAlerts.end());
            if (dropped)
                continue;
            const auto data = built->Data(e);
            writer.Add(e.fType, e.fId, e.fName,
                       std::vector<std::uint8_t>(data.begin(), data.end()));
        }
        const auto list = menus->Data(*menus->Find(vmnu, 128));
        writer.Add(vmnu, 128, "", std::vector<std::uint8_t>(list.begin(), list.end()));
        return writer.Bytes();
    }

    std::unique_ptr<CPatchBackground> fSettingsCanvas;
};

} // namespace NSMenusTest
