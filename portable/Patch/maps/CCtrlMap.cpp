/*
 * Turns edits of the controller map into undo/redo molecule pairs and takes in whole maps from a
 * dump or a record. The four builders are const: they read the entries and push molecules, and the
 * map changes only when such molecules are applied. Each builder runs its body through BuildWhole,
 * and all but the replace builder record a release with PushFree.
 */
#include "portable/Patch/maps/CCtrlMap.h"

#include "Vostrane/Core/support/CScopeExit.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Patch/content/CUndoRedoPair.h"

#include <memory>

using NSFile_V7::CParamSpec;

namespace
{
// The assignments a new patch has; the instrument makes them itself.
struct SPreAssignment
{
    unsigned char fCtrl;
    CParamSpec fSpec;
};
constexpr SPreAssignment kPreAssignments[] = {
    {7, {NSFile_V7::kPatchSettings, 2, 0}},  // "Level" of the toolbar module (type 95)
    {17, {NSFile_V7::kPatchSettings, 7, 0}}, // "OctShft" of the misc module (type 153)
};

// A controller number of an entry, or none when it is out of range.
MIDICtrl::TCtrl Checked(unsigned char ctrl)
{
    return MIDICtrl::TCtrl(ctrl);
}

// Redo frees the controller, undo gives it back to the parameter.
void PushFree(CUndoRedoPair& pair, MIDICtrl::TCtrl ctrl, CParamSpec const& spec)
{
    pair.PushRedoMolecule(std::make_unique<CMCtrlDeassign>(ctrl.fValue));
    // A deassign names only the controller, so the undo step has to carry the parameter as well.
    pair.PushUndoMolecule(std::make_unique<CMCtrlAssign>(spec, ctrl.fValue));
}

// Runs `build`; when it throws, the pair is emptied before the exception goes on.
template <class TBuild> void BuildWhole(CUndoRedoPair& pair, TBuild build)
{
    // Clear empties the whole pair, including molecules pushed before this builder was called, so
    // a caller that combines builders loses the earlier ones too.
    NSVostrane::CScopeExit clearOnFailure([&pair] { pair.Clear(); });
    build();
    // A plain return inside `build` also reaches this line, so only an exception leaves the guard
    // armed.
    clearOnFailure.Dismiss();
}
} // namespace

CCtrlMap::CCtrlMap()
{
    for (SPreAssignment const& entry : kPreAssignments)
        AddCtrl(entry.fSpec, entry.fCtrl);
}

void CCtrlMap::GetAssignCtrlToParamMolecules(CUndoRedoPair& pair, CParamSpec const& spec,
                                             TCtrl ctrl) const
{
    // With P on controller 10 and Q on 20, giving P controller 20 makes the redo steps free 10,
    // free 20, assign P to 20. Undo steps go to the front, so they run as free 20, Q back to 20, P
    // back to 10.
    BuildWhole(pair,
               [&]
               {
                   unsigned char old = 0;
                   if (FindCtrlFromParam(spec, old) && Checked(old) != MIDICtrl::kOff)
                       PushFree(pair, Checked(old), spec);
                   // The release above must come before this return, because it is the whole edit
                   // when the controller is none.
                   if (ctrl == MIDICtrl::kOff)
                       return;
                   CParamSpec holder;
                   if (FindParamFromCtrl(ctrl.fValue, holder))
                       PushFree(pair, ctrl, holder);
                   pair.PushRedoMolecule(std::make_unique<CMCtrlAssign>(spec, ctrl.fValue));
                   pair.PushUndoMolecule(std::make_unique<CMCtrlDeassign>(ctrl.fValue));
               });
}

void CCtrlMap::GetRemoveAllCtrlMolecules(CUndoRedoPair& pair) const
{
    BuildWhole(pair,
               [&]
               {
                   // Walking the numbers rather than the entries gives ascending controller order;
                   // the entries themselves are in parameter order.
                   for (unsigned char n = 0; n < TCtrl::kNone; ++n)
                   {
                       const TCtrl ctrl(n);
                       CParamSpec holder;
                       if (MIDICtrl::IsValid(ctrl) && !MIDICtrl::IsPreAssigned(ctrl) &&
                           FindParamFromCtrl(n, holder))
                           PushFree(pair, ctrl, holder);
                   }
               });
}

void CCtrlMap::GetDeleteModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                        unsigned char moduleId) const
{
    BuildWhole(pair,
               [&]
               {
                   for (auto const& [spec, ctrl] : *this)
                   {
                       if (spec.fContext == context && spec.fModuleId == moduleId &&
                           Checked(ctrl) != MIDICtrl::kOff)
                           PushFree(pair, Checked(ctrl), spec);
                   }
               });
}

void CCtrlMap::GetReplaceModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                         unsigned char oldId, unsigned char newId,
                                         CModuleReplacer const& replacer) const
{
    BuildWhole(pair,
               [&]
               {
                   for (auto const& [spec, ctrl] : *this)
                   {
                       unsigned char mapped = 0;
                       // MapSrcParam comes last, so it is asked only about entries of the old
                       // module that have a controller, and `mapped` counts only when it returns
                       // true.
                       if (spec.fContext != context || spec.fModuleId != oldId ||
                           Checked(ctrl) == MIDICtrl::kOff ||
                           !replacer.MapSrcParam(spec.fParamNumber, &mapped))
                           continue;
                       // If parameter 3 on controller 20 maps to 5, redo puts 20 on parameter 5 of
                       // the new module and undo frees 20. Taking 20 off the old module is left to
                       // GetDeleteModuleMolecules.
                       pair.PushRedoMolecule(std::make_unique<CMCtrlAssign>(
                           CParamSpec(context, newId, mapped), ctrl));
                       pair.PushUndoMolecule(std::make_unique<CMCtrlDeassign>(ctrl));
                   }
               });
}

void CCtrlMap::ReceiveDumpMolecule(CMCtrlMapDump const& dump)
{
    NSFile_V11::CCtrlMapData_11::operator=(dump);
    // Cleared only after the copy, so a copy that throws leaves a dirty map dirty and the dump can
    // be requested again.
    SetDirty(false);
}

CCtrlMap& CCtrlMap::operator=(NSFile_V11::CCtrlMapData_11 const& record)
{
    NSFile_V11::CCtrlMapData_11::operator=(record);
    return *this;
}
