/*
 * Runs the context menu of one panel control: default value, rename, morph, knob and MIDI
 * controller assignments. The constructor builds the menus from scripts, hangs the lists below
 * their items and has InitMenus mark them from the patch's maps. DoContextMenu then shows the menu
 * and passes the choice to HandleMenuSelection. Knob and controller choices collect their
 * molecules in one undo/redo pair, which DoContextMenu sends if it is not empty, while default
 * value and morph send pairs of their own in real time. Flags record which items were removed, so
 * that marking and choice skip them.
 */
#include "portable/Panel/menus/CControlMenu.h"

#include "Vostrane/Core/alerts/Verify.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/app/CEditorApp.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Dialogs/CDialogMIDIControl.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/maps/MIDICtrl.h"
#include "portable/Patch/performance/CPerformance.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::u16;
using NSVostrane::u32;
using NSVostrane::u8;

namespace
{

// Stands for no knob: searches start from it, and assigning it to a parameter removes the
// parameter's knob. It must lie outside the knob numbers 0 to kNoOfKnobs - 1, or MarkKnobs would
// check a knob for a parameter that has none.
constexpr unsigned kNoKnob = 120;
constexpr int kNoOfKnobs = CControlMenu::kKnobPages * CControlMenu::kKnobsPerPage;

// The edit failed on its way: its pair is dropped, what was sent in real
// time stays. The failure goes to the log and the user sees the alert that
// names its cause on the next idle pass (a menu's handling must not open an
// alert box itself).
void ReportFailedEdit() noexcept
{
    ::ReportFailedEdit(std::current_exception());
}

// The position counts from 0 within its page but is shown from 1, so position 0 of a used knob
// reads "Knob 1 (used)".
std::string KnobItemName(int position, bool used)
{
    return "Knob " + std::to_string(position + 1) + (used ? " (used)" : "");
}

} // namespace

// The focused morph group is read once, here, so the marks and the later choice mean the same
// group even if the focus moves in between. The patch and the control are kept as pointers and
// must outlive the menu.
CControlMenu::CControlMenu(CPatch* patch, CPnlControl const* control)
    : fPatch(patch), fParamSpec(control->GetParamSpec()), fControl(control),
      fMorphGroup(patch->GetFocusedMorphGroup()), fGlobalKnobMenu(kKnobPagesScript),
      fKnobMenu(kKnobPagesScript), fCtrlMenu(kCtrlMenuScript), fMenu(kMenuScript)
{
    // Has to see the lists as the scripts give them: further down, the global list's remove item
    // gets another id, and a check made after that would miss kCmdRemoveKnob.
    ReportMissingItems();
    InsertLastCtrlItem();
    HangSubmenu(kCmdMidiCtrl, fCtrlMenu);
    HangSubmenu(kCmdKnobs, fKnobMenu);
    FillKnobPages(fKnobMenu, fKnobPages, 0);
    HangSubmenu(kCmdGlobalKnobs, fGlobalKnobMenu);
    FillKnobPages(fGlobalKnobMenu, fGlobalKnobPages, kGlobalKnobBit);
    // The global list is the same script: its remove item removes the
    // global knob.
    CMenu* in = nullptr;
    u16 index = 0;
    // HandleKnobMenu goes by the id alone. With the same id in both lists, removing the global
    // knob would remove the patch's own knob instead.
    if (FindItem(fGlobalKnobMenu, kCmdRemoveKnob, &in, &index))
        in->SetCommandID(index, kCmdRemoveGlobalKnob);
    // Comes last because it marks the items filled in above. The qualified name states what the
    // language does anyway: no derived override is reached from a base constructor.
    CControlMenu::InitMenus();
}

CControlMenu::~CControlMenu() = default;

// Looks up the ids this class depends on and reports each one that is not found. The other methods
// look their items up again and test the result, so they do not rely on this check having passed.
void CControlMenu::ReportMissingItems()
{
    std::vector<std::pair<CMenu*, unsigned long>> required;
    // Walks the ids as numbers, so the commands from kCmdDefaultValue to kCmdMidiCtrl must stay
    // consecutive; an id added between them is required in the script too.
    for (unsigned long id = kCmdDefaultValue; id <= kCmdMidiCtrl; ++id)
        required.emplace_back(&fMenu, id);
    for (CMenu* list : {&fKnobMenu, &fGlobalKnobMenu})
    {
        for (unsigned long p = 0; p < kKnobPages; ++p)
            required.emplace_back(list, kCmdFirstKnobPage + p);
        required.emplace_back(list, kCmdRemoveKnob);
    }
    required.emplace_back(&fCtrlMenu, kCmdCtrlDialog);
    required.emplace_back(&fCtrlMenu, kCmdRemoveCtrl);
    for (auto const& [menu, id] : required)
    {
        CMenu* in = nullptr;
        u16 index = 0;
        if (!menu->CommandIDToMenu(id, &in, &index))
            NSVostrane::_Verify(__FILE__, __LINE__);
    }
}

bool CControlMenu::FindItem(CMenu& menu, unsigned long id, CMenu** in, u16* index)
{
    return menu.CommandIDToMenu(id, in, index);
}

// Attaches a list below the item with the given id; without that item the list stays unattached.
// The menu stores the address of a member, so this object keeps owning the list.
void CControlMenu::HangSubmenu(unsigned long id, CMenu& submenu)
{
    CMenu* in = nullptr;
    u16 index = 0;
    if (FindItem(fMenu, id, &in, &index))
        in->SetSubMenu(index, &submenu);
}

void CControlMenu::InsertLastCtrlItem()
{
    const MIDICtrl::TCtrl last(fPatch->GetLastUsedMidiController());
    CMenuItemInfo info;
    info.fCommandID = kCmdAssignLastCtrl;
    // Nothing has been received yet: the item only tells the user so, and carries no controller
    // number.
    if (last == MIDICtrl::kOff)
    {
        info.SetName("No MIDI CC received");
        info.fDisabledFlag = true;
    }
    else
    {
        info.SetName(("Assign to CC# " + std::to_string(last.fValue)).c_str());
        info.fUserData = last.fValue;
        // Controllers the user may not assign, and the two the instrument
        // assigns itself, are shown but cannot be chosen: the map's own
        // repair would throw such an assignment away, or the patch settings
        // would lose theirs.
        info.fDisabledFlag = !MIDICtrl::IsValid(last) || MIDICtrl::IsPreAssigned(last);
    }
    // The position is part of the agreement with HandleCtrlMenu, which reads the controller number
    // back from item 0. Another item inserted before this one would break the assignment.
    fCtrlMenu.InsertItem(0, &info);
}

// Fills the pages of one knob list and hangs each below its page item. The two lists differ only
// in globalBit, which tells the choice whether the patch's or the performance's knob is meant.
void CControlMenu::FillKnobPages(CMenu& list, std::array<CMenu, kKnobPages>& pages, u32 globalBit)
{
    for (int p = 0; p < kKnobPages; ++p)
    {
        for (int k = 0; k < kKnobsPerPage; ++k)
        {
            CMenuItemInfo info;
            info.SetName(KnobItemName(k, false).c_str());
            // The knob number runs on across the pages: position 0 of page 1 is knob
            // kKnobsPerPage. It travels in the user data because these items get no command id;
            // the bit must lie above the highest knob number.
            info.fUserData = static_cast<u32>(p * kKnobsPerPage + k) | globalBit;
            pages[static_cast<std::size_t>(p)].AppendItem(&info);
        }
        CMenu* in = nullptr;
        u16 index = 0;
        if (FindItem(list, kCmdFirstKnobPage + static_cast<unsigned long>(p), &in, &index))
            in->SetSubMenu(index, &pages[static_cast<std::size_t>(p)]);
    }
}

CControlContainerInterface* CControlMenu::Container() const
{
    return fControl->GetContainer();
}

// ---- Marks

void CControlMenu::InitMenus()
{
    // Reads the marks afresh from the patch on each call, so it can run again. The removals made
    // by MarkController and MarkMorph are final, though: their flags keep a later call from
    // bringing the items back.
    CControlContainerInterface* container = Container();
    fMenu.SetMenuItemEnable(kCmdDefaultValue, container != nullptr);
    fMenu.SetMenuItemEnable(kCmdRename, fControl->CanChangeName());

    if (fHasKnobMenu)
    {
        CKnobMap const& knobs = std::as_const(*fPatch).GetKnobMap();
        std::array<bool, kNoOfKnobs> used{};
        for (int k = 0; k < kNoOfKnobs; ++k)
            used[static_cast<std::size_t>(k)] = knobs.IsKnobUsed(CKnobMap::TKnob(k));
        // Preset, so that a search that finds nothing and leaves it untouched means no knob.
        CKnobMap::TKnob own(kNoKnob);
        knobs.FindKnobFromParam(fParamSpec, own);
        fMenu.SetMenuItemEnable(kCmdKnobs, true);
        MarkKnobs(fKnobMenu, fKnobPages, true, used, own.fValue, kCmdRemoveKnob);

        CPerformance const* performance = std::as_const(*fPatch).GetPerformance();
        std::array<bool, kNoOfKnobs> globalUsed{};
        CPerfKnobMap::TKnob globalOwn(kNoKnob);
        // Without a performance the global marks stay empty, and the list is shown disabled below.
        if (performance != nullptr)
        {
            CPerfKnobMap const& global = performance->GetKnobMap();
            for (int k = 0; k < kNoOfKnobs; ++k)
                globalUsed[static_cast<std::size_t>(k)] = global.IsKnobUsed(CPerfKnobMap::TKnob(k));
            // A global knob's target includes the slot, so the same parameter in another slot does
            // not count as this one.
            global.FindKnobFromTarget(
                NSFile_V11::CBarbTargetSpec(fPatch->GetSlotNumber(), fParamSpec), globalOwn);
        }
        fMenu.SetMenuItemEnable(kCmdGlobalKnobs, performance != nullptr);
        MarkKnobs(fGlobalKnobMenu, fGlobalKnobPages, performance != nullptr, globalUsed,
                  globalOwn.fValue, kCmdRemoveGlobalKnob);
    }
    if (fHasCtrlMenu)
        MarkController();
    MarkMorph();
}

// Marks one knob list: a used knob gets its suffix, the parameter's own knob its check mark, and
// the remove item is enabled only if there is an own knob to remove. With available false, knobs,
// pages and remove item are disabled alike.
void CControlMenu::MarkKnobs(CMenu& list, std::array<CMenu, kKnobPages>& pages, bool available,
                             std::array<bool, kNoOfKnobs> const& used, unsigned own,
                             unsigned long removeID)
{
    for (int p = 0; p < kKnobPages; ++p)
    {
        CMenu& page = pages[static_cast<std::size_t>(p)];
        for (int k = 0; k < kKnobsPerPage && k < page.CountItems(); ++k)
        {
            const int knob = p * kKnobsPerPage + k;
            CMenuItemInfo info;
            // Read first so that writing the item back keeps its user data, which holds the knob
            // number the choice needs.
            page.GetItemInfo(static_cast<u16>(k), &info);
            // The name is built anew, not extended, so that repeated marking cannot add the suffix
            // twice or leave it on a knob that has become free.
            info.SetName(KnobItemName(k, used[static_cast<std::size_t>(knob)]).c_str());
            info.fCheckedFlag = static_cast<unsigned>(knob) == own;
            info.fDisabledFlag = !available;
            page.SetItemInfo(static_cast<u16>(k), &info);
        }
    }
    for (u16 i = 0; i < list.CountItems(); ++i)
    {
        const u32 id = list.GetCommandID(i);
        if (id >= kCmdFirstKnobPage && id < kCmdFirstKnobPage + kKnobPages)
            list.EnableItem(i, available);
        else if (id == removeID)
            list.EnableItem(i, available && own != kNoKnob);
    }
}

void CControlMenu::MarkController()
{
    CControlContainerInterface* container = Container();
    u8 found = kNoKnob;
    std::as_const(*fPatch).GetCtrlMap().FindCtrlFromParam(fParamSpec, found);
    const MIDICtrl::TCtrl ctrl(found);
    // In these cases the whole controller item goes instead of being disabled, and
    // HandleMenuSelection no longer passes choices to HandleCtrlMenu.
    if (MIDICtrl::IsPreAssigned(ctrl) || container == nullptr ||
        !container->CtrlIsMidiAssignable(fControl))
    {
        RemoveCtrlMenu();
        return;
    }
    const bool has = ctrl != MIDICtrl::kOff;
    fMenu.SetMenuItemEnable(kCmdMidiCtrl, true);
    CheckedAndEnabled(kCmdCtrlDialog, has, true);
    fMenu.SetMenuItemEnable(kCmdRemoveCtrl, has);
}

// Removes the morph item for a control that cannot be morphed, else marks it. A parameter already
// morphed keeps the item enabled even when the variation holds kMaxMorphedParams, so that the
// morph can still be taken away; one more morph is not offered then.
void CControlMenu::MarkMorph()
{
    if (!fHasMorphMenu)
        return;
    CControlContainerInterface* container = Container();
    if (container == nullptr || !container->CtrlIsMorphable(fControl))
    {
        RemoveMorphMenu();
        return;
    }
    CMorphMap const& morphs = std::as_const(*fPatch).GetMorphMap();
    const u8 variation = fPatch->GetFocusedParamSetting();
    const bool grouped = fMorphGroup.fValue != TMorphGroup::kNone;
    // The test for a group comes first, so the map is not asked about kNone.
    const bool morphed = grouped && morphs.IsParamMorphed(variation, fParamSpec, fMorphGroup);
    // Without a focused group there is no morph to make or remove.
    CheckedAndEnabled(kCmdMorph, morphed,
                      grouped && (morphed || morphs.GetNumberOfMorphedParams(variation) <
                                                 CMorphMap::kMaxMorphedParams));
}

// ---- Operations for derived menus

void CControlMenu::RemoveItem(unsigned long id)
{
    CMenu* in = nullptr;
    u16 index = 0;
    // The item may sit in a submenu, so it is deleted from the menu the search returned. Indexes
    // after it may shift, which is why items are found by id each time.
    if (FindItem(fMenu, id, &in, &index))
        in->DeleteItem(index);
    else
        NSVostrane::_Verify(__FILE__, __LINE__);
}

// The flag makes a second call harmless: without it, RemoveItem would not find the item and would
// report it. HandleMenuSelection tests the same flag before it acts on a morph choice.
void CControlMenu::RemoveMorphMenu()
{
    if (!fHasMorphMenu)
        return;
    RemoveItem(kCmdMorph);
    fHasMorphMenu = false;
}

void CControlMenu::RemoveKnobMenu()
{
    if (!fHasKnobMenu)
        return;
    RemoveItem(kCmdKnobs);
    fHasKnobMenu = false;
}

void CControlMenu::RemoveCtrlMenu()
{
    if (!fHasCtrlMenu)
        return;
    RemoveItem(kCmdMidiCtrl);
    fHasCtrlMenu = false;
}

void CControlMenu::CheckedAndEnabled(unsigned long id, bool checked, bool enabled)
{
    fMenu.SetMenuItemChecked(id, checked);
    fMenu.SetMenuItemEnable(id, enabled);
}

void CControlMenu::UsedCheckedAndEnabled(unsigned long id, bool used, bool checked, bool enabled)
{
    CheckedAndEnabled(id, checked, enabled);
    fMenu.AppendToMenuItemName(id, "used", used);
}

// ---- Choice

void CControlMenu::DoContextMenu(NSVostrane::CView const* view, short x, short y)
{
    try
    {
        u16 item = CMenu::kNoItemChosen;
        CMenu* chosen = nullptr;
        const NSVostrane::CLocalPoint point(x, y);
        // A menu closed without a choice ends here, before a pair is made.
        if (!view->DoContextMenuUtil(point, &fMenu, &item, &chosen) || chosen == nullptr)
            return;
        auto pair = std::make_unique<CUndoRedoPair>(false);
        HandleMenuSelection(chosen, item, pair.get());
        // Rename is handled here and not in HandleMenuSelection, because it needs the click point
        // and adds nothing to the pair.
        if (chosen->GetCommandID(item) == kCmdRename)
        {
            try
            {
                // The controls are never const objects: the menu only keeps
                // its pointer as it was handed over.
                const_cast<CPnlControl*>(fControl)->DoChangeName(point);
            }
            catch (...)
            {
                // A rename that fails leaves the name as it was; the other
                // choices of this menu are independent of it.
            }
        }
        // Only knob and controller choices fill this pair. After a default value, a morph, a
        // rename or a cancelled dialog it is empty, and sending it would add an undo step that
        // does nothing.
        if (pair->GetRedoSize() != 0)
            fPatch->UndoUserBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        ReportFailedEdit();
    }
}

// Recognises a knob page by its address, as the pages are members of this object. An id of 0 alone
// would not do, since any item without a command has it.
bool CControlMenu::IsKnobItem(CMenu const* menu) const
{
    for (std::size_t p = 0; p < fKnobPages.size(); ++p)
        if (menu == &fKnobPages[p] || menu == &fGlobalKnobPages[p])
            return true;
    return false;
}

// Takes the choice through each group of commands in turn. The groups are not alternatives: each
// compares the id itself and does nothing for a foreign one. A group whose item was removed is
// skipped by its flag.
void CControlMenu::HandleMenuSelection(CMenu* menu, unsigned short item, CUndoRedoPair* pair)
{
    const u32 id = menu->GetCommandID(item);
    if (id == kCmdDefaultValue)
        ResetParameter();
    if (fHasKnobMenu)
    {
        if (id == 0 && IsKnobItem(menu))
        {
            CMenuItemInfo info;
            menu->GetItemInfo(item, &info);
            // The user data decides the map: 5 is knob 5 of the patch, 5 with kGlobalKnobBit set
            // is global knob 5. The bit has to be masked out before the number is used.
            if ((info.fUserData & kGlobalKnobBit) != 0)
            {
                // Asked again at the time of the choice; without a performance nothing is added to
                // the pair.
                if (CPerformance* performance = fPatch->GetPerformance())
                    performance->GetKnobMap().GetAssignKnobToParamMolecules(
                        *pair, fPatch->GetSlotNumber(), fParamSpec,
                        CPerfKnobMap::TKnob(static_cast<u16>(info.fUserData & ~kGlobalKnobBit)));
            }
            else
                fPatch->GetKnobMap().GetAssignKnobToParamMolecules(
                    *pair, fParamSpec, CKnobMap::TKnob(static_cast<u16>(info.fUserData)));
        }
        else
            HandleKnobMenu(id, pair);
    }
    if (fHasMorphMenu && id == kCmdMorph)
        MorphParameter();
    if (fHasCtrlMenu)
        HandleCtrlMenu(id, pair);
}

// Removing is an assignment to kNoKnob, so it goes through the same builder as choosing a knob and
// is undone in the same way.
void CControlMenu::HandleKnobMenu(unsigned long id, CUndoRedoPair* pair)
{
    if (id == kCmdRemoveKnob)
        fPatch->GetKnobMap().GetAssignKnobToParamMolecules(*pair, fParamSpec,
                                                           CKnobMap::TKnob(kNoKnob));
    else if (id == kCmdRemoveGlobalKnob)
    {
        if (CPerformance* performance = fPatch->GetPerformance())
            performance->GetKnobMap().GetAssignKnobToParamMolecules(
                *pair, fPatch->GetSlotNumber(), fParamSpec, CPerfKnobMap::TKnob(kNoKnob));
    }
}

void CControlMenu::HandleCtrlMenu(unsigned long id, CUndoRedoPair* pair)
{
    // The map is only read here: its builders put molecules into the pair, and the assignment
    // takes effect when DoContextMenu sends that pair.
    CCtrlMap const& map = std::as_const(*fPatch).GetCtrlMap();
    if (id == kCmdAssignLastCtrl)
    {
        CMenuItemInfo info;
        fCtrlMenu.GetItemInfo(0, &info);
        const MIDICtrl::TCtrl ctrl(static_cast<u8>(info.fUserData));
        // Repeats the two tests that set the item's disabled flag, so the assignment does not
        // depend on the menu having refused the choice.
        if (MIDICtrl::IsValid(ctrl) && !MIDICtrl::IsPreAssigned(ctrl))
            map.GetAssignCtrlToParamMolecules(*pair, fParamSpec, ctrl);
    }
    else if (id == kCmdRemoveCtrl)
        map.GetAssignCtrlToParamMolecules(*pair, fParamSpec, MIDICtrl::kOff);
    else if (id == kCmdCtrlDialog)
        AskForCtrl(*pair);
}

void CControlMenu::AskForCtrl(CUndoRedoPair& pair)
{
    MIDICtrl::TCtrl ctrl =
        CDialogMIDIControl::Proposal(std::as_const(*fPatch).GetCtrlMap(), fParamSpec);
    // Starts as a cancel, so that a dialog that sets no action counts as cancelled.
    CDialogMIDIControl::EAction action = CDialogMIDIControl::kCancel;
    // Stands outside the try block: a failure of the dialog itself goes up to DoContextMenu and is
    // reported, while a failure to build the answer is dropped below.
    CDialogMIDIControl::Run(std::as_const(*fPatch).GetCtrlMap(), ctrl, action);
    try
    {
        CDialogMIDIControl::AddAnswer(pair, std::as_const(*fPatch).GetCtrlMap(), fParamSpec, ctrl,
                                      action);
    }
    catch (...)
    {
        // The map's builders leave the pair empty on failure: the user's
        // answer is dropped and the patch stays as it was.
    }
}

// Sets the parameter to its default as an undoable step of its own. With a default of 64 and a
// current value of 100, redo carries 64 and undo 100. The failure is caught here, so DoContextMenu
// carries on normally.
void CControlMenu::ResetParameter()
{
    CControlContainerInterface* container = Container();
    if (container == nullptr)
        return;
    try
    {
        const u8 variation = fPatch->GetFocusedParamSetting();
        auto pair = std::make_unique<CUndoRedoPair>(true);
        pair->PushRedoMolecule(std::make_unique<CMParamChange>(
            fParamSpec.fContext, fParamSpec.fModuleId, fParamSpec.fParamNumber,
            container->CtrlGetDefaultValue(fControl), variation));
        // The current value has to be read before the pair is sent, or undo would restore the
        // default.
        pair->PushUndoMolecule(std::make_unique<CMParamChange>(
            fParamSpec.fContext, fParamSpec.fModuleId, fParamSpec.fParamNumber,
            container->CtrlGetParamValue(fControl), variation));
        fPatch->UndoRealTimeBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        ReportFailedEdit();
    }
}

// Switches the morph on or off for the focused variation. Switching on moves the value to 0 and
// lets the morph cover the range up to the maximum: value 40 with maximum 127 gives redo 0, undo
// 40 and an amount of 127.
void CControlMenu::MorphParameter()
{
    CControlContainerInterface* container = Container();
    if (container == nullptr || fMorphGroup.fValue == TMorphGroup::kNone)
        return;
    try
    {
        const u8 variation = fPatch->GetFocusedParamSetting();
        CMorphMap const& morphs = std::as_const(*fPatch).GetMorphMap();
        auto pair = std::make_unique<CUndoRedoPair>(true);
        if (morphs.IsParamMorphed(variation, fParamSpec, fMorphGroup))
            morphs.GetDeassignMorphMolecules(*pair, fParamSpec, variation, fMorphGroup, true);
        else
        {
            const u8 value = container->CtrlGetParamValue(fControl);
            // A value already at 0 needs no change, so the pair then holds the morph alone.
            if (value != 0)
            {
                pair->PushRedoMolecule(
                    std::make_unique<CMParamChange>(fParamSpec.fContext, fParamSpec.fModuleId,
                                                    fParamSpec.fParamNumber, 0, variation));
                pair->PushUndoMolecule(
                    std::make_unique<CMParamChange>(fParamSpec.fContext, fParamSpec.fModuleId,
                                                    fParamSpec.fParamNumber, value, variation));
            }
            // The whole range up: the maximum as a signed amount.
            const auto amount = static_cast<std::int8_t>(fControl->GetMaxVal());
            // A variation that is full takes no new morph; then the value
            // stays too.
            if (!morphs.GetAssignMorphToParamMolecules(*pair, fParamSpec, variation, fMorphGroup,
                                                       amount, true))
                return;
        }
        // Value change and morph travel in one pair, so a single undo takes both back.
        fPatch->UndoRealTimeBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        ReportFailedEdit();
    }
}
