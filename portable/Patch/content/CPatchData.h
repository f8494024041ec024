#pragma once

#include "Vostrane/Core/geometry/CRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Patch/content/CCableTree.h"
#include "portable/Patch/content/CModuleList.h"
#include "portable/Patch/content/TPixel.h"

#include <cstdint>
#include <memory>
#include <string>

class CBubble;
class CModule;
class CPanel;
class CPatchSelection;
class CUndoRedoPair;

namespace NSFile_V7
{
class CCustomData;
}

// The content of one patch area, or a free-standing block of modules (the
// clipboard, modules being dragged or pasted, an edit's scratch copy): the
// ordered list of its modules, the cable tree of their cables, the area's
// context, and three flags telling which parts still have to be fetched from
// the instrument.
//
// Ownership: a content of selection type kOwnsModules owns its modules and
// deletes each one when it leaves the list; one of type kSharesModules (the
// copy constructor makes one) observes modules owned elsewhere and must not
// outlive their owner's removing them. Module ids are unique within a
// content; id 0 is never a module's.
//
// Failures are patch errors thrown before anything changes: an operation
// that names a module the content lacks throws XPDontExist kModule (except
// RemoveModule), a connector beyond its module's inputs or outputs
// XPDontExist kConnector. Lookups are linear scans; an area holds fewer than
// 128 modules. Main thread only.
class CPatchData
{
public:
    enum ESelectionType : std::int32_t
    {
        kSharesModules = 0,
        kOwnsModules = 1
    };

    // The kind of signal a connector carries, as its panel item answers it.
    enum class EConnectorColor : unsigned char
    {
        kLogic = 0,
        kAudio = 1,
        kControl = 2,
        kLogicAtAudioRate = 3
    };

    // Grid order: by column, then by row, ascending.
    struct CGreater
    {
        bool operator()(CModule const& a, CModule const& b) const;
    };
    // Panels by canvas x, then y, both descending (signed 16-bit).
    struct CSortOnPos
    {
        bool operator()(CPanel const* a, CPanel const* b) const;
    };

    class CModuleIterator;
    class CParameterIterator;
    class CCableSegmentIterator;
    class CConnectedCablesIterator;
    class CCableIterator;

    // Empty, with all three dirty flags set.
    CPatchData(ESelectionType type, NSFile_V7::EContext context);
    // A sharing copy: type kSharesModules, the three flags set, the other's
    // context, a copy of its cable tree and its modules, in order, shared.
    CPatchData(CPatchData& other);
    CPatchData& operator=(CPatchData const&) = delete;
    // Clear.
    virtual ~CPatchData();

    // A new owning content of the same context with a clone of every module
    // in order and a copy of the cable tree.
    std::unique_ptr<CPatchData> Clone() const;
    // The same with clones of only the modules whose id is selected; the
    // whole cable tree is copied, cables to unselected modules included.
    std::unique_ptr<CPatchData> Clone(CPatchSelection const& selection) const;
    // Takes the modules off from the front (each deleted when owned), then
    // empties the cable tree.
    void Clear();

    // ---- The module list
    ESelectionType GetSelectionType() const { return fSelectionType; }
    CModuleList::iterator begin() { return fModules.begin(); }
    CModuleList::iterator end() { return fModules.end(); }
    CModuleList::const_iterator begin() const { return fModules.begin(); }
    CModuleList::const_iterator end() const { return fModules.end(); }
    std::size_t size() const { return fModules.size(); }
    bool empty() const { return fModules.empty(); }
    CModuleList& GetModules() { return fModules; }
    // An owning content appends and owns the module; see CModuleList.
    CModule& push_back(std::unique_ptr<CModule> module);
    // A sharing content appends a module owned elsewhere.
    void push_back(CModule& module) { fModules.push_back(module); }

    // ---- Modules
    // The first module with the id, or none.
    CModule* GetModule(NSVostrane::u8 id) const;
    bool IsModulePresent(NSVostrane::u8 id) const { return GetModule(id) != nullptr; }
    // Takes the first module with the id off the list (deleted when owned);
    // nothing when there is none.
    void RemoveModule(NSVostrane::u8 id);
    NSFile_V7::EContext GetContext() const { return fContext; }
    // Sets the context of the content and of every module.
    void SetContext(NSFile_V7::EContext context);
    // The n-th smallest id, counted from 1, that no module has; 0 for n = 0.
    // 128 or more when the ids below 128 do not suffice (an area is full);
    // throws XPToMany (kModules) when no 8-bit id is left.
    NSVostrane::u8 GetUniqueID(NSVostrane::u8 n) const;
    // The smallest positive number that follows prefix in no module name
    // (up to three characters read as a decimal number; a bare prefix
    // counts as 0).
    int GetFreeNameIndex(std::string const& prefix) const;
    void MoveModule(NSVostrane::u8 id, NSVostrane::u8 column, NSVostrane::u8 row);
    // Passes on the module's XPOutOfRange kModuleName after it stored the
    // shortened, cleaned name.
    void SetModuleName(NSVostrane::u8 id, std::string const& name);
    // Recolours only when the colour differs.
    void SetColor(NSVostrane::u8 id, NSFile_V11::EModuleColor colour);
    void SetABCode(NSVostrane::u8 id, NSFile_V11::EModuleBandWidth bandWidth);
    // Part selector n of the module; a selector the type lacks does nothing.
    void SetDSPCodeGroup(NSVostrane::u8 id, NSVostrane::u8 n, NSVostrane::u8 value);
    void SetCustomData(NSVostrane::u8 id, NSFile_V7::CCustomData const& data);
    // XPIncompleteData kParamData when the module has another number of
    // parameters.
    void ValidateParamCount(NSVostrane::u8 id, NSVostrane::u8 count) const;
    // Every parameter of every module takes in variation to its value in
    // variation from. Throws XPOutOfRange (kParamValue), changing nothing,
    // when either is not below CModule::kNoOfVariations.
    void CopyParamSetting(NSVostrane::u8 from, NSVostrane::u8 to);
    // Sorts the module list in place into grid order (CGreater), stably.
    void MacModulePositionSort();

    // ---- Connectors and cables
    // XPDontExist kModule when no module has the connector's id, kConnector
    // when its number is not below the module's outputs (inputs).
    void CheckConnectorAndThrow(NSFile_V7::CConnector const& connector) const;
    bool IsInTree(NSFile_V11::CConnectorSpec const& spec) const;
    // The connector's node has no children; false when it is not in the tree.
    bool IsLeafNode(NSFile_V11::CConnectorSpec const& spec) const;
    // The first output of the connector's chain from its base in tree order
    // (colour included), else the chain's base; the connector itself when it
    // has no cable.
    NSFile_V11::CConnectorSpec GetCableChainID(NSFile_V11::CConnectorSpec const& spec) const;
    // The connector's chain holds an output.
    bool HasSignal(NSFile_V11::CConnectorSpec const& spec) const;
    // The colour code of the connector's panel item now (CPnlHole::GetColor).
    // Checks the connector first; a panel without that item throws
    // XPDontExist kConnector.
    EConnectorColor GetConnectorColor(NSFile_V11::CConnectorSpec const& spec) const;
    NSFile_V11::ECableColor
    MapConnectorColorToCableColor(NSFile_V11::CConnectorSpec const& connector) const;
    static NSFile_V11::ECableColor MapConnectorColorToCableColor(EConnectorColor colour);
    // The connector's centre in canvas pixels; point unchanged when the
    // panel has no such item.
    void GetConnectorAbsCenter(NSFile_V11::CConnectorSpec const& connector, TPixel& point) const;
    // Adds the cable: both connectors are checked, then the cable tree joins
    // them (CCableTree::ConnectCable), which refuses with a patch error, and
    // changes nothing, a cable from a connector to itself or between two
    // connectors already in one chain.
    void ConnectCable(NSFile_V11::CCableSegmentSpec const& segment);
    // Removes the cable: both connectors are checked, then the cable tree
    // cuts it (CCableTree::DeleteCable); two connectors not joined by a
    // cable throw XPDontExist kCable and nothing is cut.
    void DeleteCable(NSFile_V11::CCableSegmentSpec const& segment);
    // Gives the first segment equal to the given one (either direction,
    // colour ignored) the segment's colour at both its nodes; nothing when
    // there is none.
    void RecolorCable(NSFile_V11::CCableSegmentSpec const& segment);
    NSVostrane::u16 GetNoOfCableSegments() const;
    CCableTree& GetCableTree() { return fCables; }
    CCableTree const& GetCableTree() const { return fCables; }

    // ---- Cable edit generators
    // Each fills the pair with the molecules of one cable edit of this area
    // (redo at the back, undo at the front) and leaves the content as it is,
    // working on a scratch clone where it needs the state after the edit.
    // Every cable molecule is a single edit (part-of-dump kind 0). Every
    // connector put into a molecule or asked about its panel is checked
    // first: a module the area lacks, or a connector it lacks, throws
    // XPDontExist. On any failure the generator clears both lists of the
    // pair, also what earlier generators put there, and passes the failure
    // on. A connector that is in no chain adds nothing where said.

    // A new cable from the segment's first end to its second. The chain
    // without an output takes the colour of the fed one (recolour molecules
    // before the connect); between two unfed chains the cable has colour 6.
    // Ends the bandwidth follow-up of the edited copy.
    void GetNewCableMolecules(CUndoRedoPair& pair, NSFile_V11::CCableSegmentSpec const& segment);
    // The colour a cable from `from` to `to` takes (an output's cable colour,
    // else the colour at `from`'s node, 0 when it has none) and the recolour
    // of `to`'s whole chain to it.
    NSFile_V11::ECableColor GetConnectRecolorMolecules(CUndoRedoPair& pair,
                                                       NSFile_V7::CConnector const& from,
                                                       NSFile_V7::CConnector const& to);
    // Recolours the connector's branch: the whole chain at its base,
    // otherwise the cable from the base on the connector's path with all
    // beyond it. Nothing for a connector in no chain.
    void GetRecolorCableMolecules(CUndoRedoPair& pair, NSFile_V7::CConnector const& connector,
                                  NSFile_V11::ECableColor colour) const;
    // Deletes the connector's branch, segment by segment in tree order (the
    // undo reconnects them from the last deleted to the first), then the
    // bandwidth follow-up. Nothing for a connector in no chain.
    void GetDeleteCableChainMolecules(CUndoRedoPair& pair, NSFile_V7::CConnector const& connector);
    // Takes the connector out of its chain and joins the rest again through
    // the neighbour towards the chain's output; an output leaves its chain
    // unfed (colour 6). Nothing for a connector in no chain.
    //
    // This generator, moving and breaking also end with the bandwidth
    // follow-up of the edited copy.
    void GetDisconnectCableNodeMolecules(CUndoRedoPair& pair,
                                         NSFile_V7::CConnector const& connector);
    // Puts every cable at `from` onto `to`, recolouring the chain that gains
    // or loses a feed. Nothing when `from` is in no chain; a move that would
    // close a loop throws XPDoubleAssignment.
    void GetMoveCableNodeMolecules(CUndoRedoPair& pair, NSFile_V7::CConnector const& from,
                                   NSFile_V7::CConnector const& to);
    // Cuts the connector off on the side of its chain's output; what lies
    // beyond loses its feed (colour 6). A fed chain's tree is re-rooted at
    // its output in this content at once, whatever becomes of the pair (the
    // cables stay the same). Nothing for a connector in no chain, and no
    // cable change for a chain without an output.
    void GetBreakCableNodeMolecules(CUndoRedoPair& pair, NSFile_V7::CConnector const& connector);
    // The bandwidth follow-up, on a content that already shows the edit: in
    // passes over the modules until none changes, a module runs at audio
    // rate exactly when one of its dynamic inputs is fed from an audio-rate
    // output; each switch adds its CMModuleABCode pair and the recolour of
    // the chains on its dynamic outputs, and sets the module's state here.
    void GenerateBandwidthChangeMolecules(CUndoRedoPair& pair) const;
    // Takes the cables of one module out of this content's tree into a
    // bubble: below the node (the virtual base, end(), walks every tree),
    // children before their parent and siblings in order, each node that is
    // not a base and whose connector or whose parent's connector belongs to
    // the module adds CMCableDelete(node, parent) (a single edit) to the
    // bubble and is erased from the tree, its children moving up into its
    // place. Checks nothing; a failure to allocate leaves the molecules and
    // erasures made so far.
    void GetDeleteCablesInModuleMolecules(CBubble& bubble, CCableTree::CIterator node,
                                          NSVostrane::u8 id);

    // ---- Dirty flags
    // The module list, the cables or the custom data are dirty, or some
    // module's name is; parameters do not count.
    bool IsDirty() const;
    // When the cables are dirty: true, with count the number of segments.
    bool IsCablesDirty(NSVostrane::u16& count) const;
    // True with the lowest id among the modules whose name (parameters) are
    // dirty; false when none is.
    bool IsModuleNameDirty(NSVostrane::u8& id) const;
    bool IsModuleParamsDirty(NSVostrane::u8& id) const;
    bool IsModuleListDirty() const { return fModuleListDirty; }
    bool IsCustomDataDirty() const { return fCustomDataDirty; }
    void ClearDirtyCablesFlag() { fCablesDirty = false; }
    void ClearDirtyModuleListFlag() { fModuleListDirty = false; }
    void ClearDirtyCustomDataFlag() { fCustomDataDirty = false; }
    void ClearDirtyModuleNameFlag(NSVostrane::u8 id);
    void ClearDirtyModuleParamsFlag(NSVostrane::u8 id);
    // The three content flags and both flags of every module.
    void ClearAllDirtyFlags();

    // ---- Size and geometry
    // 3 per cable segment plus each module type's RAM figure, in 16 bits.
    NSVostrane::u16 GetDynamicSize() const;
    // The union of the canvas rectangles of all modules' panels; an empty
    // rectangle without modules.
    NSVostrane::CRect GetSummedAbsRect() const;
    // The centre of GetSummedAbsRect, halves truncated toward zero.
    void GetSelectionAbsCenter(NSVostrane::s16& x, NSVostrane::s16& y) const;

    // ---- Insertion, placement and merge preparation
    // A block of modules (a clipboard or dragged content, a clone) is
    // prepared for its target area, then turned into molecules: a paste or
    // drop runs AdjustPositionForDroppingOn, AdjustModuleNamesFor, the
    // target's GetMakeRoomForMolecules and GetNewModulesMolecules; a drag
    // within the area AdjustPositionForDroppingOn (excluding the block's own
    // ids), GetMakeRoomForMolecules and GetMoveModulesMolecules. The grid is
    // the area's: columns and rows 0..127 (XPAreaFull::kLastGridPlace), as the
    // documents keep them; every column and row these operations compute is
    // held to it, never wrapped, except where making room would push a module
    // past it, which is refused. Rectangles are the modules' grid places (column
    // x 256, row x 15 pixels, one column wide, their height in rows high);
    // modules that only share an edge do not overlap.

    // Moves a module by a column and a row offset, each result held to
    // 0..127 (CModule::SetQuantPos).
    struct CSetModulePos
    {
        int fColumns = 0;
        int fRows = 0;
        void operator()(CModule& module) const;
    };
    // Orders modules by column (by row).
    struct CLessXAbsPos
    {
        bool operator()(CModule const* a, CModule const* b) const;
    };
    struct CLessYAbsPos
    {
        bool operator()(CModule const* a, CModule const* b) const;
    };
    // Matches a module by id (by type).
    struct CEqualID
    {
        NSVostrane::u8 fId = 0;
        bool operator()(CModule const* module) const;
    };
    struct CEqualType
    {
        NSVostrane::u8 fType = 0;
        bool operator()(CModule const* module) const;
    };

    // Drops (deleting when owned) every module whose type may not stand in
    // the target's context; then empties the block when the block and the
    // target would hold 128 modules or more together.
    void CutForMergingWith(CPatchData const& target);
    // Takes the target's context; removes the cable nodes of modules the
    // block lacks (a chain that so loses its base keeps its other connectors
    // joined below the base's first child and takes colour 6, as no output
    // feeds it any more); gives the k-th module (from 1) the target's k-th
    // free id, the cables following. The mutator data is not used.
    void AdaptForMergingWith(CPatchData const& target, class CMutaSynthData const* mutatorData);
    // Each module's name becomes its name followed by the target's free
    // number for it (GetFreeNameIndex), cut to 15 characters. Passes on the
    // module's refusal of a name (XPOutOfRange kModuleName, stored cleaned).
    void AdjustModuleNamesFor(CPatchData const& target);
    // Places the block, which stands where it was picked up, for a drop
    // dx, dy pixels away: by whole columns (dx / 256 rounded, halves away
    // from zero), then by whole rows (dy plus the overlap that lowers the
    // block's topmost module of each column below an obstacle it would land
    // in from below its top, / 15 rounded). Obstacles are the target's
    // modules, without those whose id is a block module's when
    // excludeOwnIds. Each offset is held so that every block module stays
    // within 0..127. Sorts the block by column and row; returns the applied
    // offset (x columns, y rows).
    TPixel AdjustPositionForDroppingOn(CPatchData const& target, NSVostrane::s16 dx,
                                       NSVostrane::s16 dy, bool excludeOwnIds);
    // On the target area: for each of its modules that the incoming block
    // overlaps (modules with an incoming id aside), the moves that push it,
    // and the modules it then meets, down below the block; redo moves to the
    // new place, undo back. Nothing for a block that overlaps nothing.
    // XPAreaFull, the pair cleared, when a module would be pushed past the
    // last row.
    void GetMakeRoomForMolecules(CUndoRedoPair& pair, CPatchData const& incoming) const;
    // On a content sorted by column and row: the modules of the column whose
    // rows lie in start .. start + height - 1 move to start + height; each
    // moved module pushes on, to directly below itself, the modules that lie
    // within the distance it moved. XPAreaFull when a module would move past
    // the last row (127).
    void InsertSpace(NSVostrane::u8 column, NSVostrane::u8 height, NSVostrane::u8 start);
    // For each block module: redo a move to its present place, undo a move
    // back by the offset (columns, rows).
    void GetMoveModulesMolecules(CUndoRedoPair& pair, TPixel offset) const;
    // The molecules that create the prepared block in the patch's area of
    // its context: each module (undo deletes it), all its cables (undo
    // deletes each), the values of all variations, the morph amounts (a
    // variation is held to 25 morphed parameters, counting the patch's own),
    // custom data, names, and the bandwidth follow-up in the area. Ids are
    // not checked against the area.
    void GetNewModulesMolecules(CUndoRedoPair& pair, class CPatch const& patch) const;
    // Deletes every module whose id the selection lacks.
    void KeepSelectionOnly(CPatchSelection const& selection);
    // When the other content holds a module of the type, deletes this
    // content's first module of the type.
    void RemoveModuleIfTypePresentIn(CPatchData const& other, NSVostrane::u8 type);

    // ---- Deletion, replacement and parameter-copy generators
    // Each fills the pair with the content side of one module edit of this
    // area (redo at the back, undo at the front) and leaves the content as it
    // is, working on a scratch clone. Their cable molecules are part of a
    // dump (kind 1). On any failure a generator clears both lists of the
    // pair, also what earlier generators put there, and passes the failure
    // on; GetDeleteUnusedModulesMolecules alone keeps its failures.

    // Deletes the selected modules of this area with every cable at them;
    // each chain is joined again around them (a connector hangs below the
    // nearest surviving connector above it; parts that hung below a deleted
    // base are chained one after the other, each part's top to the next
    // one's), and a chain that loses its output becomes colour 6. Undo
    // restores each module (new, name, custom data, values in the
    // variations of the set), then its cables. Ends with the bandwidth
    // follow-up.
    void GetDeleteSelectionMolecules(CUndoRedoPair& pair, CPatchSelection const& selection,
                                     class CPatchParamSetting const& variations) const;
    // The core of the deletion, on a scratch clone of this content that it
    // changes as the molecules would: without rejoin, the cables at the
    // selected modules are deleted and no chain is joined again.
    void GenerateDeleteSelectionMolecules(CUndoRedoPair& pair, CPatchSelection const& selection,
                                          bool rejoin, CPatchParamSetting const& variations,
                                          CPatchData* scratch) const;
    // Deletes, as above, the modules of this area that have no use, in
    // passes until none is left: a module with outputs when none of them has
    // a cable; one without outputs but with inputs when none of its inputs
    // is fed from an output. Modules of a keep-when-unused type and modules
    // without connectors stay. Adds the patch's knob, global knob,
    // controller and morph deletions of each. A failure is logged and leaves
    // the pair empty.
    void GetDeleteUnusedModulesMolecules(CUndoRedoPair& pair, class CPatch const& patch) const;
    // Deletes in target every cable at the module and joins each chain again
    // around it, as the deletion does, keeping colours.
    void RemoveModuleCablesFromPatchData(CPatchData& target, NSVostrane::u8 id) const;
    // Replaces the module by a new module of the new type: same place,
    // context and colour, the user's name (a default name is renumbered for
    // the new type), the values of the parameters the replacer maps to a
    // parameter of the same maximum, the modules in its way pushed down, and
    // the cables rebuilt at the mapped connectors (a chain fed by a mapped
    // output takes that output's colour). A cable at a connector without
    // counterpart is dropped, or, for a cable up to a connector of another
    // module, its lower cables are joined to that connector. Answers the new
    // module's id, the smallest one free in this content. XPDontExist when
    // the area lacks the module, XPToMany when no id below 128 is free.
    NSVostrane::u8 GetReplaceModuleMolecules(CUndoRedoPair& pair, NSVostrane::u8 id,
                                             NSVostrane::u8 newType,
                                             class CModuleReplacer const& replacer,
                                             CPatchParamSetting const& variations) const;
    // Pastes the values of this content's modules in the source variation,
    // and their morph amounts, onto the patch's selected modules of the same
    // type in the patch's focused variation: each copied module onto the
    // first selected one of its type not yet pasted on. A morph amount is
    // added to an unmorphed parameter only while fewer than 25 parameters of
    // the variation are morphed. Nothing without a selected module of a
    // copied type.
    void GetCopyParamsMolecules(CUndoRedoPair& pair, CPatch const& patch,
                                NSVostrane::u8 sourceVariation) const;

private:
    // The module with the id; XPDontExist kModule when there is none.
    CModule& ModuleOrThrow(NSVostrane::u8 id) const;

    CModuleList fModules;
    CCableTree fCables;
    ESelectionType fSelectionType;
    NSFile_V7::EContext fContext;
    bool fCablesDirty = true;
    bool fModuleListDirty = true;
    bool fCustomDataDirty = true;
};
