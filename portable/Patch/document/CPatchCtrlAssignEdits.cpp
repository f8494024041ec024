// The patch's bulk edits of its MIDI controller map: controllers given to or
// taken from the parameters of the selected modules, of the knob map, or of
// the whole patch, each as one undoable edit.

#include "portable/Patch/document/CPatch.h"

#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V11/EDeviceAssignType.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CKnobMapIterator.h"
#include "portable/Patch/maps/MIDICtrl.h"
#include "portable/Utility/XDrovakBase.h"

#include <algorithm>
#include <exception>
#include <list>
#include <memory>
#include <new>
#include <utility>
#include <vector>

using NSFile_V7::CParamSpec;
using NSVostrane::u8;

namespace
{

using TCtrl = MIDICtrl::TCtrl;

constexpr u8 kNoCompanion = 255;

// Makes a user pair, lets `fill` add to it and commits it when `fill`
// answers true (the commit itself drops a pair with an empty redo bubble).
// Running out of memory or a commit that failed to apply (XDrovakBase)
// drops the pair (a commit that failed has put the patch back) and asks for
// the alert that names the cause (ReportFailedEdit).
template <class TFill> void RunEdit(CPatch& patch, TFill fill)
{
    try
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        if (fill(*pair))
            patch.UndoUserBubbleOutput(std::move(pair));
    }
    catch (std::bad_alloc const&)
    {
        ReportFailedEdit(std::current_exception());
    }
    catch (XDrovakBase const&)
    {
        ReportFailedEdit(std::current_exception());
    }
}

bool HasCtrl(CCtrlMap const& map, CParamSpec const& spec)
{
    unsigned char ctrl = 0;
    return map.FindCtrlFromParam(spec, ctrl);
}

// The controllers an auto-assign edit has handed out: the map learns of them
// only when the edit is applied.
class CCtrlHandOut
{
public:
    explicit CCtrlHandOut(CCtrlMap const& map) : fMap(map) {}

    // The lowest assignable controller that neither the map nor this edit
    // has given away, now taken; none (120) when every one is.
    TCtrl Take()
    {
        for (unsigned char n = 0; n < TCtrl::kNone; ++n)
        {
            const TCtrl ctrl(n);
            if (MIDICtrl::IsValid(ctrl) && !MIDICtrl::IsPreAssigned(ctrl) && !fMap.IsCtrlUsed(n) &&
                std::find(fTaken.begin(), fTaken.end(), ctrl) == fTaken.end())
            {
                fTaken.push_back(ctrl);
                return ctrl;
            }
        }
        return MIDICtrl::kOff;
    }

private:
    CCtrlMap const& fMap;
    std::vector<TCtrl> fTaken;
};

// Calls `visit` with every parameter of the selected panels' modules, in
// selection order and parameter order, until it answers false. A panel
// whose module is not in its area is passed over. Answers whether every
// parameter was visited.
template <class TVisit>
bool VisitSelectedParams(CPatch const& patch, std::list<CPanel*> const& panels, TVisit visit)
{
    for (CPanel const* panel : panels)
    {
        const NSFile_V7::EContext context = panel->GetContext();
        CModule const* module = patch.GetPatchData(context).GetModule(panel->GetID());
        if (module == nullptr)
            continue;
        for (u8 p = 0; p < module->GetNoOfParams(); ++p)
        {
            if (!visit(CParamSpec(context, module->GetModuleID(), p)))
                return false;
        }
    }
    return true;
}

bool IsParameterTarget(NSFile_V11::EDeviceAssignType type)
{
    switch (type)
    {
    case NSFile_V11::kAssignParameter:
        return true;
    case NSFile_V11::kAssignLED:
        // An LED has no parameter record and no controller.
        return false;
    }
    return false;
}

// The companion field of the parameter's record; one naming no parameter of
// the module counts as none.
u8 CompanionOf(CModule const& module, u8 param)
{
    CBuildModule const& builder = module.GetBuilder();
    SParamInfo const* records = builder.GetParamInfo();
    if (records == nullptr || param >= builder.GetParamCount())
        return kNoCompanion;
    const u8 companion = records[param].companion;
    return companion < module.GetNoOfParams() ? companion : kNoCompanion;
}

// Calls `visit` with the parameters of the knob map, in ascending knob
// order: per knob its target, then the target's companion unless that is
// none, the target itself or a parameter with a knob of its own (visited
// there). Knobs on LEDs and on parameters the patch lacks, stale entries the
// map's repair removes, are passed over. Stops when `visit` answers false.
template <class TVisit> void VisitKnobMapParams(CPatch const& patch, TVisit visit)
{
    CKnobMap const& knobs = patch.GetKnobMap();
    for (CKnobMapIterator it(knobs); !it.IsAtEnd(); ++it)
    {
        const NSFile_V11::CBarbTargetSpec target = *it;
        CParamSpec const& spec = target.fParamSpec;
        if (!IsParameterTarget(target.fAssignType) || !patch.IsParamValid(spec))
            continue;
        if (!visit(spec))
            return;
        CModule const& module = *patch.GetPatchData(spec.fContext).GetModule(spec.fModuleId);
        const u8 companion = CompanionOf(module, spec.fParamNumber);
        if (companion == kNoCompanion || companion == spec.fParamNumber)
            continue;
        const CParamSpec companionSpec(spec.fContext, spec.fModuleId, companion);
        if (knobs.IsParamUsed(companionSpec))
            continue;
        if (!visit(companionSpec))
            return;
    }
}

} // namespace

void CPatch::InternalAutoAssignMIDICtrl()
{
    if (GetSelection().IsEmpty())
        return;
    CCtrlMap const& map = *fCtrlMap;
    RunEdit(*this,
            [&](CUndoRedoPair& pair)
            {
                CCtrlHandOut handOut(map);
                // Running out of controllers leaves the whole edit undone.
                return VisitSelectedParams(*this, GetSelection().GetPanels(),
                                           [&](CParamSpec const& spec)
                                           {
                                               if (HasCtrl(map, spec))
                                                   return true;
                                               const TCtrl ctrl = handOut.Take();
                                               if (ctrl == MIDICtrl::kOff)
                                                   return false;
                                               map.GetAssignCtrlToParamMolecules(pair, spec, ctrl);
                                               return true;
                                           });
            });
}

void CPatch::InternalAutoAssignMIDICtrlFromKnobMap()
{
    CCtrlMap const& map = *fCtrlMap;
    RunEdit(*this,
            [&](CUndoRedoPair& pair)
            {
                CCtrlHandOut handOut(map);
                // Running out of controllers keeps what was gathered.
                VisitKnobMapParams(*this,
                                   [&](CParamSpec const& spec)
                                   {
                                       if (HasCtrl(map, spec))
                                           return true;
                                       const TCtrl ctrl = handOut.Take();
                                       if (ctrl == MIDICtrl::kOff)
                                           return false;
                                       map.GetAssignCtrlToParamMolecules(pair, spec, ctrl);
                                       return true;
                                   });
                return true;
            });
}

void CPatch::InternalDeassignMIDICtrl()
{
    if (GetSelection().IsEmpty())
        return;
    CCtrlMap const& map = *fCtrlMap;
    RunEdit(*this,
            [&](CUndoRedoPair& pair)
            {
                VisitSelectedParams(*this, GetSelection().GetPanels(),
                                    [&](CParamSpec const& spec)
                                    {
                                        if (HasCtrl(map, spec))
                                            map.GetAssignCtrlToParamMolecules(pair, spec,
                                                                              MIDICtrl::kOff);
                                        return true;
                                    });
                return true;
            });
}

void CPatch::InternalDeassignMIDICtrlFromKnobMap()
{
    CCtrlMap const& map = *fCtrlMap;
    RunEdit(*this,
            [&](CUndoRedoPair& pair)
            {
                VisitKnobMapParams(*this,
                                   [&](CParamSpec const& spec)
                                   {
                                       unsigned char ctrl = 0;
                                       if (map.FindCtrlFromParam(spec, ctrl) &&
                                           !MIDICtrl::IsPreAssigned(TCtrl(ctrl)))
                                           map.GetAssignCtrlToParamMolecules(pair, spec,
                                                                             MIDICtrl::kOff);
                                       return true;
                                   });
                return true;
            });
}

void CPatch::InternalDeassignMIDICtrlAll()
{
    CCtrlMap const& map = *fCtrlMap;
    RunEdit(*this,
            [&](CUndoRedoPair& pair)
            {
                map.GetRemoveAllCtrlMolecules(pair);
                return true;
            });
}
