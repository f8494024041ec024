#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/File/NSFile_V11/CCtrlMapData_11.h"
#include "portable/Patch/maps/CPatchMapABC.h"
#include "portable/Patch/maps/MIDICtrl.h"

class CMCtrlMapDump;
class CModuleReplacer;
class CPatch;
class CUndoRedoPair;

// The patch's MIDI controller map: which controller (0..119) moves which
// parameter. It changes only through the controller molecules the patch
// applies, through a dump from the instrument, and through assignment of a
// record; the builders here only describe edits as undo/redo molecule pairs.
//
// A new map is dirty and holds the two assignments the instrument makes
// itself: controller 7 on the level of the patch settings' toolbar module,
// controller 17 on the octave shift of their misc module.
//
// An entry read from a document or a dump may hold a controller of 120 or
// more: such an entry reads as "no controller", and no molecule is ever made
// for it.
//
// Every builder appends its forward steps to the back of the pair's redo
// bubble and its inverse steps to the front of its undo bubble. If making or
// adding a molecule throws, the builder clears the whole pair and passes the
// exception on, so that an edit is sent whole or not at all. Main thread only.
class CCtrlMap : public CPatchMapABC, public NSFile_V11::CCtrlMapData_11
{
public:
    using TCtrl = MIDICtrl::TCtrl;

    CCtrlMap();

    // Gives the parameter the controller: the parameter's old controller and
    // the controller's old parameter are freed first. Controller 120 (none)
    // only frees the parameter.
    void GetAssignCtrlToParamMolecules(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                                       TCtrl ctrl) const;
    // Frees every controller 0..119, in ascending order, that has a parameter,
    // is valid and is not pre-assigned (MIDICtrl).
    void GetRemoveAllCtrlMolecules(CUndoRedoPair& pair) const;
    // Frees the controllers of the module's parameters, in parameter order.
    void GetDeleteModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                  unsigned char moduleId) const;
    // Gives, in parameter order, the controller of every parameter of the old
    // module that the replacer maps to the new module's mapped parameter;
    // undo frees the controller. A parameter without a counterpart is not
    // carried over. The old module's own controllers are the delete side's.
    void GetReplaceModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                   unsigned char oldId, unsigned char newId,
                                   CModuleReplacer const& replacer) const;

    // The map becomes the dump's; the map is no longer dirty.
    void ReceiveDumpMolecule(CMCtrlMapDump const& dump);
    // The map becomes the record's; the dirty flag is not touched.
    CCtrlMap& operator=(NSFile_V11::CCtrlMapData_11 const& record);

    // The operations that read the patch (defined apart from the map's own,
    // so that the map is usable where no patch is linked).
    // Keeps each controller on its first parameter in parameter order, then
    // removes every assignment of a parameter the patch lacks
    // (CPatch::IsParamValid) and every one whose controller is neither valid
    // nor pre-assigned (MIDICtrl). When anything was removed, throws
    // XPMapError kCtrlMap after the repair, which stays.
    void ValidateAndRepairMap(CPatch const& patch);
    // While the map is dirty: one CMCtrlMapRequest through the patch's
    // cleaner output, and true. False, sending nothing, when clean.
    bool SendRequestBubble(CPatch const& patch) const;
};
