#pragma once

// A small real patch for the module edit tests (the deletion generators,
// the module edits, replacement and the randomised edits), built through
// molecules as the cable tests build theirs, with a selection made of the
// modules' panels and a readable picture of any molecule list.

#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleMove.h"
#include "messages/patch/CMModuleName.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMModuleRecolor.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "tests/portable/Patch/content/cablegen/CCablePatchFixture.h"
#include "tests/support/PatchSnapshot.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace NSModuleEditTest
{
using namespace NSCableTest;

inline std::string Area(NSFile_V7::EContext context)
{
    return context == NSFile_V7::kFXArea ? "f " : "v ";
}

// One line per molecule: cable and bandwidth molecules as the cable tests
// write them ("v connect 1o0-3i0 c0 k1", "v abcode 3 1"); "v new 2 t92 @2,0 c0" (id, type,
// column and row, colour), "v delete 2", "v name 2 Osc1", "v custom 2",
// "v params 2" (the module ids of the dump), "v colour 2 c5",
// "v move 2 @2,6"; "knob 5 v2p0" (an LED target "v2L0"), "knob -5",
// "ctrl 7 v2p1", "ctrl -7", "morph 0 v2p1 g3 +12", "global 9 B v2p0",
// "global -9"; "focus 3".
inline std::string DescribeOne(CMolecule const& molecule)
{
    auto param = [](NSFile_V7::EContext context, int id, int p, bool led = false) {
        return Area(context).substr(0, 1) + std::to_string(id) + (led ? "L" : "p") +
               std::to_string(p);
    };
    if (auto const* m = dynamic_cast<CMCableABC const*>(&molecule))
    {
        const std::string ends = Name(m->GetSegment().fEndA) + "-" + Name(m->GetSegment().fEndB);
        const std::string colour = " c" + std::to_string(m->GetSegment().fColor);
        if (auto const* c = dynamic_cast<CMCableConnect const*>(m))
            return Area(m->GetContext()) + "connect " + ends + colour + " k" +
                   std::to_string(c->GetPartOfDump());
        if (auto const* d = dynamic_cast<CMCableDelete const*>(m))
            return Area(m->GetContext()) + "delete " + ends + " k" +
                   std::to_string(d->GetPartOfDump());
        return Area(m->GetContext()) + "recolor " + ends + colour;
    }
    if (auto const* m = dynamic_cast<CMModuleABCode const*>(&molecule))
        return Area(m->GetContext()) + "abcode " + std::to_string(m->GetModuleId()) + " " +
               std::to_string(m->GetBandWidth());
    if (auto const* m = dynamic_cast<CMModuleNew const*>(&molecule))
        return Area(m->GetContext()) + "new " + std::to_string(m->GetModuleId()) + " t" +
               std::to_string(m->GetType()) + " @" + std::to_string(m->GetColumn()) + "," +
               std::to_string(m->GetRow()) + " c" + std::to_string(m->GetColor());
    if (auto const* m = dynamic_cast<CMModuleDelete const*>(&molecule))
        return Area(m->GetContext()) + "delete " + std::to_string(m->GetModuleId());
    if (auto const* m = dynamic_cast<CMModuleName const*>(&molecule))
        return Area(m->GetContext()) + "name " + std::to_string(m->GetModuleId()) + " " +
               m->GetName();
    if (auto const* m = dynamic_cast<CMCustomData const*>(&molecule))
        return Area(m->GetContext()) + "custom " + std::to_string(m->GetModuleId());
    if (auto const* m = dynamic_cast<CMModuleParamDump const*>(&molecule))
    {
        std::string line = Area(m->GetContext()) + "params";
        for (NSFile_V11::CModuleParamData_11::CModuleIdIterator it(*m); !it.IsAtEnd(); ++it)
            line += " " + std::to_string(*it);
        return line;
    }
    if (auto const* m = dynamic_cast<CMModuleRecolor const*>(&molecule))
        return Area(m->GetContext()) + "colour " + std::to_string(m->GetModuleId()) + " c" +
               std::to_string(m->GetColor());
    if (auto const* m = dynamic_cast<CMModuleMove const*>(&molecule))
        return Area(m->GetContext()) + "move " + std::to_string(m->GetModuleId()) + " @" +
               std::to_string(m->GetColumn()) + "," + std::to_string(m->GetRow());
    if (auto const* m = dynamic_cast<CMKnobAssign const*>(&molecule))
        return "knob " + std::to_string(m->GetKnob().fValue) + " " +
               param(m->GetContext(), m->GetModuleId(), m->GetParam(),
                     m->GetAssignType() == NSFile_V11::kAssignLED);
    if (auto const* m = dynamic_cast<CMKnobDeassign const*>(&molecule))
        return "knob -" + std::to_string(m->GetKnob().fValue);
    if (auto const* m = dynamic_cast<CMCtrlAssign const*>(&molecule))
        return "ctrl " + std::to_string(m->GetCtrl()) + " " +
               param(m->GetContext(), m->GetModuleId(), m->GetParam());
    if (auto const* m = dynamic_cast<CMCtrlDeassign const*>(&molecule))
        return "ctrl -" + std::to_string(m->GetCtrl());
    if (auto const* m = dynamic_cast<CMMorphChange const*>(&molecule))
    {
        const int amount = m->GetAmount();
        return "morph " + std::to_string(m->GetParamSetting()) + " " +
               param(m->GetContext(), m->GetModuleId(), m->GetParam()) + " g" +
               std::to_string(m->GetMorphGroup().fValue) + " " + (amount > 0 ? "+" : "") +
               std::to_string(amount);
    }
    if (auto const* m = dynamic_cast<CMGlobalKnobAssign const*>(&molecule))
        return "global " + std::to_string(m->GetKnob().fValue) + " " +
               std::string(1, char('A' + m->GetSlot().fValue)) + " " +
               param(m->GetContext(), m->GetModuleId(), m->GetParam(),
                     m->GetAssignType() == NSFile_V11::kAssignLED);
    if (auto const* m = dynamic_cast<CMGlobalKnobDeassign const*>(&molecule))
        return "global -" + std::to_string(m->GetKnob().fValue);
    if (auto const* m = dynamic_cast<CMParamSettingFocus const*>(&molecule))
        return "focus " + std::to_string(m->GetParamSetting());
    return "?";
}

inline std::vector<std::string> DescribeAll(CBubble const& bubble)
{
    std::vector<std::string> lines;
    for (auto const& molecule : bubble.fMolecules)
        lines.push_back(DescribeOne(*molecule));
    return lines;
}

// The facts of a patch's snapshot in a fixed order: a module whose deletion
// is undone comes back at the end of its area's list, which changes the
// order of the modules but not the patch.
inline std::vector<std::string> Facts(CPatch const& patch)
{
    std::vector<std::string> lines = PatchSnapshot(patch).GetLines();
    std::sort(lines.begin(), lines.end());
    return lines;
}

class CModuleEditFixture : public CCablePatchFixture
{
protected:
    // The patch's selection becomes the modules of the area, in order.
    void Select(NSFile_V7::EContext context, std::initializer_list<u8> ids)
    {
        fPatch->ClearSelection();
        for (u8 id : ids)
        {
            ASSERT_NE(Module(context, id), nullptr) << "module " << int(id);
            fPatch->AddToSelection(Module(context, id)->GetPanel());
        }
    }

    void Apply(std::unique_ptr<CMolecule> molecule)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::move(molecule));
        fPatch->BubbleInput(bubble, kNoForceSetup);
        fPatch->ClearEditedFlag();
    }
};

} // namespace NSModuleEditTest
