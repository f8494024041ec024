#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/Patch/maps/CPatchMapABC.h"

#include <cstddef>
#include <cstdint>

class CMMorphMapDump;
class CModuleReplacer;
class CPatch;
class CPatchParamSetting;
class CUndoRedoPair;

// The morph map of a patch: which parameters each of the eight morph groups
// moves in each variation, and by how much. The amounts also live in the
// modules' parameter data; the map is the index of the morphed (parameter,
// group) pairs per variation.
//
// The builders never change the map: they add morph changes (CMMorphChange)
// to a pair, each forward step at the back of the redo bubble and its inverse
// at the front of the undo bubble, so that undo runs backwards. Amount 0
// removes a morph. When making or adding a molecule throws, a builder clears
// the whole pair and passes the exception on, so an edit is sent whole or not
// at all. The map changes only through the handlers of applied molecules, a
// dump and CopyParamSetting.
//
// Variations and groups may come from a document or the instrument: a
// variation outside 0..9 (127 where an operation says so) and the none group
// (8, which any larger group reads as) add no molecule and are never used as
// an index. Main thread only.
class CMorphMap : public CPatchMapABC, public NSFile_V11::CMorphMapData_11
{
public:
    // Assignments through the map keep a variation to this many distinct
    // morphed parameters; dumps and documents are not held to it.
    static constexpr std::size_t kMaxMorphedParams = 25;

    // Dirty, no variations yet. The map reads only the number of the patch's
    // variations, for its all-variations loops; the set outlives the map.
    explicit CMorphMap(CPatchParamSetting const& settings);
    ~CMorphMap() override;

    CMorphMap(CMorphMap const&) = delete;
    CMorphMap& operator=(CMorphMap const&) = delete;

    // Sets the morph of the parameter in one variation and group; undo sets
    // amount 0. Nothing for the none group or a variation outside 0..9.
    void AssignOne(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec, unsigned char variation,
                   TMorphGroup group, std::int8_t amount, bool realTime) const;
    // When the parameter is morphed in that variation and group: removes the
    // morph (undo puts its amount back) and returns its amount. Otherwise adds
    // nothing and returns the given amount.
    std::int8_t RemoveOne(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                          unsigned char variation, TMorphGroup group, std::int8_t amount,
                          bool realTime) const;

    // Morphs the parameter in the group, in one variation or in all (127).
    // An existing morph of the parameter in the group keeps its amount; a
    // new one gets the given amount. A variation already holding
    // kMaxMorphedParams other morphed parameters is left alone (with 127 the
    // others are still assigned). Returns whether any molecule was added.
    bool GetAssignMorphToParamMolecules(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                                        unsigned char variation, TMorphGroup group,
                                        std::int8_t amount, bool realTime) const;
    // RemoveOne in one variation, or in all (127).
    void GetDeassignMorphMolecules(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                                   unsigned char variation, TMorphGroup group, bool realTime) const;
    // Removes every morph of the module in every variation, in the map's
    // order; the steps are not real-time.
    void GetDeleteModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                  unsigned char moduleId) const;
    // Sets, in every variation and in the map's order, each morph of the old
    // module whose parameter the replacer maps on the new module's mapped
    // parameter, in the same group with the same amount; undo sets amount 0.
    // A parameter without a counterpart is not carried over. The old
    // module's own morphs are the delete side's. The steps are not real-time.
    void GetReplaceModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                   unsigned char oldId, unsigned char newId,
                                   CModuleReplacer const& replacer) const;

    // Each variation of the dump that the map holds is replaced by the
    // dump's morphs of it; the dump's other variations, its morphs without a
    // group and its keyboard morph assignments are not taken. The dirty flag
    // is the caller's.
    void ReceiveDumpMolecule(CMMorphMapDump const& dump);
    // The destination's morphs become a copy of the source's. Throws
    // XPOutOfRange (kParamValue), changing nothing, unless both are variations
    // 0..9 that the map holds.
    void CopyParamSetting(unsigned char source, unsigned char destination);

    // The operations that read the patch (defined apart from the map's own,
    // so that the map is usable where no patch is linked).
    // Removes every morph whose parameter the patch lacks
    // (CPatch::IsParamValid); when any was removed, throws XPMapError
    // kMorphMap after the repair, which stays.
    void ValidateAndRepairMap(CPatch const& patch);
    // While the map is dirty: one CMMorphMapRequest through the patch's
    // cleaner output, and true. False, sending nothing, when clean.
    bool SendRequestBubble(CPatch const& patch) const;

private:
    bool AssignInParamSetting(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                              unsigned char variation, TMorphGroup group, std::int8_t amount,
                              bool realTime) const;

    CPatchParamSetting const& fParamSettings;
};
