#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/CMolecule.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/content/CUndoRedoPair.h"

#include <memory>
#include <optional>
#include <vector>

// The edits that a patch's knob map and a performance's global knob map build
// alike over the record they share. The two maps differ only in their
// molecules, which are the template's arguments: TAssign(target, knob),
// TDeassign(knob) and TPageFocus(page).
//
// The builders read the map and never change it; the map changes when the
// redo molecules are applied. Each step pushes its forward molecule at the
// back of the redo bubble and its inverse at the front of the undo bubble, so
// that undo runs backwards. If making or pushing a molecule throws, the whole
// pair is cleared and the exception passed on: an edit is sent whole or not
// at all. Every undo restores a displaced assignment with its whole target
// (slot, parameter spec and assign type), so an LED target comes back as an
// LED target with its LED number.
//
// Knobs are 0..119 and pages 0..14 (page p holds knobs 8p to 8p + 7). A knob
// of 120 or more, whether given or found in the record, is none and names no
// page; a page beyond 14 adds no molecule.
template <class TAssign, class TDeassign, class TPageFocus> class TplKnobMapEdits
{
public:
    using TKnob = NSFile_V11::TKnob;
    using TSlot = NSFile_V11::CBarbTargetSpec::TSlot;

    static constexpr unsigned kKnobCount = NSFile_V11::CKnobMapData_11::kNumberOfKnobs;
    static constexpr unsigned kKnobsPerPage = 8;
    static constexpr unsigned kPageCount = kKnobCount / kKnobsPerPage;

    // The map must outlive the edits.
    explicit TplKnobMapEdits(const NSFile_V11::CKnobMapData_11& map) : fMap(map) {}

    // True when any knob of the page is in use; false for a page beyond 14.
    bool IsPageUsed(unsigned page) const
    {
        if (page >= kPageCount)
            return false;
        for (unsigned knob = page * kKnobsPerPage; knob < (page + 1) * kKnobsPerPage; ++knob)
        {
            if (fMap.IsKnobUsed(TKnob(static_cast<unsigned short>(knob))))
                return true;
        }
        return false;
    }

    // Gives the target the knob, first freeing the target's old knob and the
    // knob's old target; with a knob of none only frees the target. A real
    // knob also shows its page after the edit and after its undo. A target
    // that holds the knob already adds nothing: the pair stays empty.
    void AssignKnobToTarget(CUndoRedoPair& pair, const NSFile_V11::CBarbTargetSpec& target,
                            TKnob knob) const
    {
        const std::optional<TKnob> current = KnobOf(target);
        if (current && IsKnob(knob) && current->fValue == knob.fValue)
            return;
        Build(pair,
              [&]
              {
                  if (const std::optional<TKnob> old = current)
                      FreeKnob(pair, target, *old);
                  if (!IsKnob(knob))
                      return;
                  if (const std::optional<NSFile_V11::CBarbTargetSpec> holder = TargetOf(knob))
                      FreeKnob(pair, *holder, knob);
                  Assign(pair, target, knob);
                  ShowPage(pair, static_cast<unsigned char>(knob.fValue / kKnobsPerPage));
              });
    }

    // Lays the parameters of the module in the slot (none for a patch's own
    // map) on consecutive knobs from the page's first, in the type's edit
    // order. A parameter that another parameter of the type names as its
    // companion is reached through that parameter's knob and gets none of its
    // own. Without spill at most eight parameters are laid; with spill the
    // rest follow on the next pages, but never past knob 119. Each knob taken
    // and each parameter's old knob are freed first, each knob once (a
    // parameter may already sit on the knob it is laid on). A type the
    // catalogue does not describe, or a page beyond 14, adds nothing.
    void AssignModuleToPage(CUndoRedoPair& pair, TSlot slot, NSVostrane::u8 type,
                            NSFile_V7::EContext context, NSVostrane::u8 moduleId, unsigned page,
                            bool spill) const
    {
        if (page >= kPageCount || CModuleFactory::gFactory == nullptr)
            return;
        const CBuildModule* builder = CModuleFactory::gFactory->GetModuleBuilder(type);
        if (builder == nullptr || builder->GetParamInfo() == nullptr ||
            builder->GetEditOrder() == nullptr)
            return;
        const unsigned firstKnob = page * kKnobsPerPage;
        Build(pair,
              [&]
              {
                  std::vector<NSFile_V11::CBarbTargetSpec> chosen;
                  std::vector<bool> freed(kKnobCount, false);
                  const auto freeOnce = [&](const NSFile_V11::CBarbTargetSpec& holder, TKnob held)
                  {
                      if (!IsKnob(held) || freed[held.fValue])
                          return;
                      freed[held.fValue] = true;
                      FreeKnob(pair, holder, held);
                  };
                  for (unsigned i = 0; i < builder->GetParamCount(); ++i)
                  {
                      const NSVostrane::u8 param = builder->GetEditOrder()[i];
                      if (IsCompanionOfAnother(*builder, param))
                          continue;
                      const unsigned knobNumber = firstKnob + static_cast<unsigned>(chosen.size());
                      if (knobNumber >= kKnobCount)
                          break;
                      const TKnob knob(static_cast<unsigned short>(knobNumber));
                      if (const std::optional<NSFile_V11::CBarbTargetSpec> holder = TargetOf(knob))
                          freeOnce(*holder, knob);
                      const NSFile_V11::CBarbTargetSpec target(slot, context, moduleId, param,
                                                               NSFile_V11::kAssignParameter);
                      if (const std::optional<TKnob> old = KnobOf(target))
                          freeOnce(target, *old);
                      chosen.push_back(target);
                      if (!spill && chosen.size() == kKnobsPerPage)
                          break;
                  }
                  for (std::size_t i = 0; i < chosen.size(); ++i)
                      Assign(pair, chosen[i], TKnob(static_cast<unsigned short>(firstKnob + i)));
                  ShowPage(pair, static_cast<unsigned char>(page));
              });
    }

    // Frees, in target order, every knob whose target lies on the module in
    // the slot (none for a patch's own map).
    void DeleteModule(CUndoRedoPair& pair, TSlot slot, NSFile_V7::EContext context,
                      NSVostrane::u8 moduleId) const
    {
        Build(pair,
              [&]
              {
                  for (NSFile_V11::CKnobMapData_11::CParamIterator it(fMap); !it.IsAtEnd(); ++it)
                  {
                      const NSFile_V11::CBarbTargetSpec& target = *it;
                      if (target.fSlot == slot && target.fParamSpec.fContext == context &&
                          target.fParamSpec.fModuleId == moduleId && IsKnob(it.GetAssignment()))
                          FreeKnob(pair, target, it.GetAssignment());
                  }
              });
    }

    // Gives the knob of every parameter target on the old module in the slot
    // (none for a patch's own map) to the new module's parameter that
    // mapParam(old number, new number&) answers; undo frees the knob. An LED
    // target is not carried over: its number names an LED, not a parameter,
    // and read as one it would land on an unrelated parameter. A parameter
    // without a counterpart is not carried over either.
    template <class TMapParam>
    void ReplaceModule(CUndoRedoPair& pair, TSlot slot, NSFile_V7::EContext context,
                       NSVostrane::u8 oldId, NSVostrane::u8 newId, TMapParam mapParam) const
    {
        Build(pair,
              [&]
              {
                  for (NSFile_V11::CKnobMapData_11::CParamIterator it(fMap); !it.IsAtEnd(); ++it)
                  {
                      const NSFile_V11::CBarbTargetSpec& target = *it;
                      NSVostrane::u8 mapped = 0;
                      if (target.fSlot == slot && target.fParamSpec.fContext == context &&
                          target.fParamSpec.fModuleId == oldId &&
                          target.fAssignType == NSFile_V11::kAssignParameter &&
                          IsKnob(it.GetAssignment()) &&
                          mapParam(target.fParamSpec.fParamNumber, mapped))
                          Assign(pair,
                                 NSFile_V11::CBarbTargetSpec(slot, context, newId, mapped,
                                                             NSFile_V11::kAssignParameter),
                                 it.GetAssignment());
                  }
              });
    }

private:
    static bool IsKnob(TKnob knob) { return knob.fValue < kKnobCount; }

    static bool IsCompanionOfAnother(const CBuildModule& builder, NSVostrane::u8 param)
    {
        const SParamInfo* params = builder.GetParamInfo();
        for (unsigned other = 0; other < builder.GetParamCount(); ++other)
        {
            if (other != param && params[other].companion == param)
                return true;
        }
        return false;
    }

    template <class TSteps> static void Build(CUndoRedoPair& pair, TSteps steps)
    {
        try
        {
            steps();
        }
        catch (...)
        {
            pair.Clear();
            throw;
        }
    }

    static void Push(CUndoRedoPair& pair, std::unique_ptr<CMolecule> redo,
                     std::unique_ptr<CMolecule> undo)
    {
        pair.PushRedoMolecule(std::move(redo));
        pair.PushUndoMolecule(std::move(undo));
    }

    static void FreeKnob(CUndoRedoPair& pair, const NSFile_V11::CBarbTargetSpec& target, TKnob knob)
    {
        Push(pair, std::make_unique<TDeassign>(knob), std::make_unique<TAssign>(target, knob));
    }

    static void Assign(CUndoRedoPair& pair, const NSFile_V11::CBarbTargetSpec& target, TKnob knob)
    {
        Push(pair, std::make_unique<TAssign>(target, knob), std::make_unique<TDeassign>(knob));
    }

    static void ShowPage(CUndoRedoPair& pair, unsigned char page)
    {
        Push(pair, std::make_unique<TPageFocus>(page), std::make_unique<TPageFocus>(page));
    }

    std::optional<TKnob> KnobOf(const NSFile_V11::CBarbTargetSpec& target) const
    {
        TKnob knob;
        if (fMap.FindKnobFromTarget(target, knob) && IsKnob(knob))
            return knob;
        return std::nullopt;
    }

    std::optional<NSFile_V11::CBarbTargetSpec> TargetOf(TKnob knob) const
    {
        NSFile_V11::CBarbTargetSpec target;
        if (IsKnob(knob) && fMap.FindTargetFromKnob(knob, target))
            return target;
        return std::nullopt;
    }

    const NSFile_V11::CKnobMapData_11& fMap;
};
