#pragma once

#include "portable/Dialogs/Browser/CListView.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/EFlashFileType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CContextMenu;
class CFLViewItem;

// A page of the browser: the patch banks or the performance banks of the
// synth that owns the focused slot, one header row per bank (or, for
// patches in category order, per category) and, below the one open header,
// its stored entries. A double click or Return on an entry loads it into
// the focused slot; the context menu stores the focused slot (or the
// performance) into a location, deletes an entry, a selection of entries or
// a bank, and chooses the order. Every flash operation is a request to the
// synth's CFlashData; the list polls its outcome on idle, one operation at a
// time, and reports failures in an alert. Empty while no slot has the
// focus.
//
// Rebuilt at a setup pass when the flash data's change count moved since
// the last build, the shown port changed, or a rebuild was asked for (a
// header click, a new order). Main thread only; the alerts it shows run
// nested loops whose idle passes find the list back in its idle state.
class CFlashListView : public CListView
{
public:
    enum class ESortMode
    {
        kProgram = 0, // by location
        kName = 1,
        kCategory = 2, // patches only
    };
    enum class EState
    {
        kIdle = 0,
        kConfirmDeleteBank = 1, // asking, or confirmed and waiting to send
        kDeletingSelection = 2, // one delete per idle pass
        kWaitingForResult = 3,
    };
    // The context menus' command ids; location items of a bank submenu carry
    // 0 and the user value (bank + 1) x 64.
    enum ECommand : NSVostrane::u32
    {
        kStoreIntoLocation = 1,
        kStoreOverEntry = 2,
        kDeleteBank = 3,
        kDeleteEntry = 4,
        kDeleteSelection = 5,
        kSortBy = 6,
    };
    struct SSingleDeleteItem
    {
        NSVostrane::s16 fBank;
        NSVostrane::s16 fLocation;
        friend bool operator==(const SSingleDeleteItem&, const SSingleDeleteItem&) = default;
    };

    static constexpr NSVostrane::s16 kPatchIcon = 1000;
    static constexpr NSVostrane::s16 kClosedBankIcon = 1001;
    static constexpr NSVostrane::s16 kPerformanceIcon = 1002;
    static constexpr NSVostrane::s16 kOpenBankIcon = 1003;
    static constexpr NSVostrane::s16 kEmptyBankIcon = 1004;

    CFlashListView(NSVostrane::CGroupView* parent, EFlashFileType type);
    ~CFlashListView() override;

    // "Bank 1" for bank 0.
    static std::string MakeBankName(int bank);
    // "3-17 : Strings" for bank 2, location 16 and the name Strings.
    static std::string MakePatchName(int bank, int location, const std::string& name);

    // Fill the (emptied) list from the flash data in one order.
    void MakeFlashBankList(const CFlashData& flash);
    void MakeFlashNameList(const CFlashData& flash);
    void MakeFlashCategoryList(const CFlashData& flash);
    // The menu for the row, or for the background when it is null, for the
    // focused slot; the caller owns it (and with it its submenus).
    std::unique_ptr<CContextMenu> CreateContextMenu(const CFLViewItem* item);

    // ---- Operations of a view
    // The flash operation in progress, one step a pass.
    void Idle() override;
    // With a focused slot: the busy cursor while its synth is locked, else
    // the arrow. Without, the cursor is left alone.
    void SetMouseCursor() override;
    void SetupState() override;

    // ---- State
    EFlashFileType GetFileType() const { return fFileType; }
    NSVostrane::s16 GetOpenBank() const { return fOpenBank; }
    bool IsExpanded() const { return fExpanded; }
    ESortMode GetSortMode() const { return fSortMode; }
    EState GetState() const { return fState; }
    const std::vector<SSingleDeleteItem>& GetPendingDeletes() const { return fPendingDeletes; }

    // ---- Serving a menu choice
    // What a menu row was when its menu opened (the list may be rebuilt
    // while the menu is tracked).
    struct SRow
    {
        NSVostrane::s16 fBank;
        NSVostrane::s16 fLocation;
    };
    // Carries out a chosen item: its command id, user value and index in
    // its menu, for the row the menu was opened on (none: the background),
    // once the menu is gone. Nothing without a focused slot.
    // A location item whose user value does not name a bank of the flash
    // data, or whose index is not a location, stores nothing.
    void ServeChoice(std::optional<SRow> row, NSVostrane::u32 command, NSVostrane::u32 userValue,
                     NSVostrane::u16 index);

protected:
    // ---- The list's hooks
    bool IsSingleSelectionItem(const CABCLVItem& item) const override;
    void ItemClickedAction(CABCLVItem* item) override;
    void ItemSecondClickedAction(CABCLVItem* item) override;
    void ItemDoContextMenuAction(CABCLVItem* item, const NSVostrane::CLocalPoint& point) override;
    void BkgDoContextMenuAction(const NSVostrane::CLocalPoint& point) override;

private:
    using TPort = CPortManager::TPortNumber;
    using TPortOrNone = CPortManager::TPortNumberOrNone;

    // The focused port when a slot has the focus.
    static std::optional<TPort> FocusedPort();
    CFlashData* FocusedFlashData() const;
    static CSynth* FocusedSynth();
    static bool IsFocusedSynthLocked();
    void ShowMenuAndServe(std::optional<SRow> row, const CFLViewItem* item,
                          const NSVostrane::CLocalPoint& point);
    void InsertRow(std::string caption, int bank, int location, NSVostrane::s16 icon);
    NSVostrane::s16 HeaderIcon(bool empty, int bank) const;
    void Store(CFlashData& flash, const CFlashEntry& entry);
    void Delete(CFlashData& flash, const CFlashEntry& entry);
    void IdleConfirmDeleteBank();
    // The range from the first to the last stored entry of the bank to
    // delete; nothing for a bank emptied meanwhile.
    void DeleteBank();
    void IdleDeletingSelection();
    void IdleWaitingForResult();
    static void ShowFlashProblem(const CFlashData& flash);

    std::vector<SSingleDeleteItem> fPendingDeletes;
    TPortOrNone fPort{TPortOrNone::kNone};
    EFlashFileType fFileType;
    NSVostrane::s16 fOpenBank = 0;
    // The flash data's change count at the last build; none before.
    std::optional<NSVostrane::u32> fChangeStamp;
    ESortMode fSortMode = ESortMode::kProgram;
    bool fRebuild = true;
    bool fExpanded = true;
    EState fState = EState::kIdle;
    NSVostrane::u8 fBankToDelete = 0;
    // The user said Yes; the range delete waits for a pass with the synth
    // free.
    bool fBankDeleteConfirmed = false;
};
