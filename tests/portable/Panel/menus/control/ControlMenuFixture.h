#pragma once

// The control menu of a knob on a module panel of a real patch, on the panel
// tests' canvas: a reverb (type 12: Time, Bright and Mix 0..127 with default
// 64, morphable and MIDI assignable) and a MIDI automation module (type 57:
// its Control parameter neither morphable nor MIDI assignable). Menus pop up
// on the headless desktop and are answered by scripted clicks along a path
// of items.

#include "tests/portable/Panel/panel/PanelFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "messages/CBubble.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/patch/CMMorphChange.h"
#include "platform/window/EEventKind.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/menus/CControlMenu.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "tests/support/CTestMainToolbar.h"
#include "tests/support/PopUpMenuPath.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace NSControlMenuTest
{

using namespace NSVostrane;
using NSFile_V7::CParamSpec;
using NSTestSupport::SMenuStep;

// The menu with its members in reach.
class CTestControlMenu : public CControlMenu
{
public:
    using CControlMenu::CControlMenu;
    using CControlMenu::fCtrlMenu;
    using CControlMenu::fGlobalKnobMenu;
    using CControlMenu::fGlobalKnobPages;
    using CControlMenu::fHasCtrlMenu;
    using CControlMenu::fHasMorphMenu;
    using CControlMenu::fKnobMenu;
    using CControlMenu::fKnobPages;
    using CControlMenu::fMenu;
};

// What an item shows.
struct SItem
{
    bool present = false;
    bool enabled = false;
    bool checked = false;
    std::string name;
    friend bool operator==(SItem const&, SItem const&) = default;
};

inline std::ostream& operator<<(std::ostream& out, SItem const& item)
{
    if (!item.present)
        return out << "absent";
    return out << '"' << item.name << '"' << (item.enabled ? " enabled" : " disabled")
               << (item.checked ? " checked" : "");
}

inline SItem ItemAt(CMenu const& menu, u16 index)
{
    CMenuItemInfo info;
    menu.GetItemInfo(index, &info);
    return {true, !info.fDisabledFlag, info.fCheckedFlag, info.fName};
}

// The item carrying the command in the menu or its submenus.
inline SItem Shown(CMenu& root, unsigned long id)
{
    CMenu* in = nullptr;
    u16 index = 0;
    if (!root.CommandIDToMenu(id, &in, &index))
        return {};
    return ItemAt(*in, index);
}

// The step to the item carrying the command in that menu (not its submenus).
inline SMenuStep StepTo(CMenu const& menu, unsigned long id)
{
    for (u16 i = 0; i < menu.CountItems(); ++i)
        if (menu.GetCommandID(i) == id)
            return {&menu, i};
    ADD_FAILURE() << "no item " << id;
    return {&menu, 0};
}

class ControlMenuFixture : public NSPanelTest::PanelFixture
{
protected:
    static constexpr u8 kReverb = 12, kAutomate = 57;
    static constexpr u8 kReverbId = 3, kAutomateId = 4;
    static constexpr u8 kTime = 0, kBright = 1;
    static constexpr u8 kVariation = 0;

    void SetUp() override
    {
        PanelFixture::SetUp();
        fReverb = AddModule(*fFactory->GetModuleBuilder(kReverb), kReverbId, 10, 10);
        fAutomate = AddModule(*fFactory->GetModuleBuilder(kAutomate), kAutomateId, 300, 10);
        Pump();
    }

    void TearDown() override
    {
        fToolbar.reset();
        PanelFixture::TearDown();
    }

    // The main toolbar with the group focused that the menus made next take
    // (0..7); without a group, no toolbar, and the patch answers none.
    void FocusGroup(std::optional<u8> group)
    {
        fToolbar.reset();
        if (group)
            fToolbar =
                std::make_unique<NSTestSupport::CTestMainToolbar>(CPatch::TMorphGroup(*group));
    }

    static CParamSpec Spec(u8 id, u8 param) { return CParamSpec(NSFile_V7::kVoiceArea, id, param); }
    static CParamSpec Time() { return Spec(kReverbId, kTime); }

    CPnlControl* Control(CModule* module, u8 param) const
    {
        CPnlControl* control = module->GetPanel()->GetControl(param);
        EXPECT_NE(control, nullptr);
        if (control != nullptr)
        {
            EXPECT_EQ(control->GetParamSpec().fParamNumber, param);
        }
        return control;
    }
    CPnlControl* TimeKnob() const { return Control(fReverb, kTime); }

    CMorphMap const& Morphs() const { return std::as_const(*fPatch).GetMorphMap(); }

    // A morph as the synth's own change makes it: applied, neither sent nor
    // filed.
    void MorphIn(CParamSpec const& spec, u8 group, char amount)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMMorphChange>(
            kVariation, spec, CPatch::TMorphGroup(group), amount, true));
        fPatch->BubbleInput(bubble, EForceSetupPreference::kNoForceSetup);
    }

    // The pairs the history holds: each is undone, then all are redone,
    // which leaves the model as it was. Once connected, the instrument
    // takes each step before the next, and what it received is forgotten.
    std::size_t FiledPairs()
    {
        std::size_t pairs = 0;
        for (; fPatch->AnyUndo(); ++pairs)
        {
            fPatch->Undo();
            Settle();
        }
        for (std::size_t i = 0; i < pairs; ++i)
        {
            fPatch->Redo();
            Settle();
        }
        if (fSlotRig != nullptr)
            Forget();
        return pairs;
    }
    void Settle()
    {
        if (fSlotRig != nullptr)
            fSlotRig->Settle();
    }

    // Pops the menu up at the window-local point beside the knob and walks
    // the path: its last item is chosen (an empty path dismisses the menu).
    void Choose(CControlMenu& menu, CPnlControl const& control, std::vector<SMenuStep> path)
    {
        const CLocalRect r = control.GetRect();
        const s16 x = static_cast<s16>(r.fLeft + 4), y = static_cast<s16>(r.fTop + 4);
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(x, y, &h, &v);
        NSTestSupport::ScriptMenuPath(*fSystem, fClock.Ticks(), NSPlatform::SPoint{v, h}, path);
        menu.DoContextMenu(control.GetSuperView(), x, y);
        Drain();
    }

    // Takes every scripted input in and drops the records it made; update
    // records are left out, so that the clock reaches the inputs.
    void Drain()
    {
        constexpr std::uint16_t kInput = NSPlatform::kEveryEventMask &
                                         ~NSPlatform::EventMaskBit(NSPlatform::EEventKind::kUpdate);
        NSPlatform::SEventRecord record;
        while (fSystem->HasScriptedInput())
            fSystem->WaitNextEvent(kInput, 60, record);
        fSystem->FlushEvents(kInput);
    }

    CModule* fReverb = nullptr;
    CModule* fAutomate = nullptr;
    std::unique_ptr<NSTestSupport::CTestMainToolbar> fToolbar;
};

} // namespace NSControlMenuTest
