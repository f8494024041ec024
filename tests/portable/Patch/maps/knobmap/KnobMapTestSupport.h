#pragma once

// What the knob map tests share: the catalogue as built, molecules written as
// short texts, and the knob molecules applied to a record the way the patch's
// and the performance's handlers apply them (an assign is refused when the
// knob or the target is in use; a deassign drops the knob's entry if any).
//
// Texts: "D9" frees knob 9; "F2" shows page 2; "A5 v3:2" assigns knob 5 to
// parameter 2 of module 3 in the voice area, "A5 v3:L2" to its LED 2; a global
// assign names its slot first: "A5 B:v3:2". Areas: f FX, v voice, s settings.

#include "messages/CBubble.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"

#include <string>
#include <vector>

namespace NSKnobMapTest
{
using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::TKnob;
using TSlot = CBarbTargetSpec::TSlot;
using TTexts = std::vector<std::string>;

inline constexpr TSlot kNoSlot{TSlot::kNone};

inline CBarbTargetSpec Param(NSFile_V7::EContext context, unsigned char module, unsigned char param,
                             TSlot slot = kNoSlot)
{
    return CBarbTargetSpec(slot, context, module, param, NSFile_V11::kAssignParameter);
}

inline CBarbTargetSpec Led(NSFile_V7::EContext context, unsigned char module, unsigned char led,
                           TSlot slot = kNoSlot)
{
    return CBarbTargetSpec(slot, context, module, led, NSFile_V11::kAssignLED);
}

inline std::string TargetText(const CBarbTargetSpec& target)
{
    std::string text;
    if (target.fSlot.fValue != TSlot::kNone)
        text += std::string(1, static_cast<char>('A' + target.fSlot.fValue)) + ":";
    text += "fvs"[target.fParamSpec.fContext];
    text += std::to_string(target.fParamSpec.fModuleId) + ":";
    if (target.fAssignType == NSFile_V11::kAssignLED)
        text += "L";
    return text + std::to_string(target.fParamSpec.fParamNumber);
}

inline std::string Text(const CMolecule& molecule)
{
    auto knob = [](TKnob k) { return std::to_string(k.fValue); };
    if (auto m = dynamic_cast<const CMKnobAssign*>(&molecule))
        return "A" + knob(m->GetKnob()) + " " +
               TargetText(CBarbTargetSpec(m->GetContext(), m->GetModuleId(), m->GetParam(),
                                          m->GetAssignType()));
    if (auto m = dynamic_cast<const CMGlobalKnobAssign*>(&molecule))
        return "A" + knob(m->GetKnob()) + " " + TargetText(m->GetTarget());
    if (auto m = dynamic_cast<const CMKnobDeassign*>(&molecule))
        return "D" + knob(m->GetKnob());
    if (auto m = dynamic_cast<const CMGlobalKnobDeassign*>(&molecule))
        return "D" + knob(m->GetKnob());
    if (auto m = dynamic_cast<const CMParameterPageFocus*>(&molecule))
        return "F" + std::to_string(m->GetPage());
    if (auto m = dynamic_cast<const CMGlobalParameterPageFocus*>(&molecule))
        return "F" + std::to_string(m->GetPage());
    return "?";
}

inline TTexts Texts(const CBubble& bubble)
{
    TTexts texts;
    for (const auto& molecule : bubble.fMolecules)
        texts.push_back(Text(*molecule));
    return texts;
}

// Whether every molecule is of the patch's kinds (destination none) or of the
// performance's (destination performance).
inline bool AllFor(const CBubble& bubble, CMolecule::EDestination destination)
{
    for (const auto& molecule : bubble.fMolecules)
    {
        if (molecule->GetDestination() != destination)
            return false;
    }
    return true;
}

inline void Apply(NSFile_V11::CKnobMapData_11& record, const CBubble& bubble)
{
    for (const auto& molecule : bubble.fMolecules)
    {
        if (auto m = dynamic_cast<const CMKnobAssign*>(molecule.get()))
            record.AddKnob(CBarbTargetSpec(m->GetContext(), m->GetModuleId(), m->GetParam(),
                                           m->GetAssignType()),
                           m->GetKnob());
        else if (auto m = dynamic_cast<const CMGlobalKnobAssign*>(molecule.get()))
            record.AddKnob(m->GetTarget(), m->GetKnob());
        else if (auto m = dynamic_cast<const CMKnobDeassign*>(molecule.get()))
            record.RemoveKnob(m->GetKnob());
        else if (auto m = dynamic_cast<const CMGlobalKnobDeassign*>(molecule.get()))
            record.RemoveKnob(m->GetKnob());
    }
}

struct SEntry
{
    unsigned short knob;
    CBarbTargetSpec target;
};

// Puts the entries into the record through its own AddKnob.
inline void Fill(NSFile_V11::CKnobMapData_11& record, const std::vector<SEntry>& entries)
{
    for (const SEntry& entry : entries)
        EXPECT_TRUE(record.AddKnob(entry.target, TKnob(entry.knob)));
}

// The record's entries in target order, as "knob target" texts.
inline TTexts Entries(const NSFile_V11::CKnobMapData_11& record)
{
    TTexts texts;
    for (NSFile_V11::CKnobMapData_11::CParamIterator it(record); !it.IsAtEnd(); ++it)
        texts.push_back(std::to_string(it.GetAssignment().fValue) + " " + TargetText(*it));
    return texts;
}

// The pair's redo bubble takes the map from `before` to `after`, and its undo
// bubble takes it back.
inline void ExpectRoundTrip(const NSFile_V11::CKnobMapData_11& before, CUndoRedoPair& pair,
                            const TTexts& after)
{
    NSFile_V11::CKnobMapData_11 record = before;
    Apply(record, pair.GetRedoBubble());
    EXPECT_EQ(Entries(record), after);
    Apply(record, pair.GetUndoBubble());
    EXPECT_EQ(Entries(record), Entries(before));
}

// The catalogue made over the editor's resource file as built.
class PatchMapTest : public NSModuleFactoryTest::ModuleFactoryFixture
{
};

} // namespace NSKnobMapTest
