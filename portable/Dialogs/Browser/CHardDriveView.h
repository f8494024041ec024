#pragma once

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/support/CStringList.h"
#include "portable/Dialogs/Browser/CListView.h"
#include "portable/Dialogs/Browser/CRegisteredFileTypes.h"
#include "portable/Dialogs/Browser/CWorkspaceNavigator.h"
#include "portable/Port/CPortManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CContextMenu;
class CHDViewItem;

// The browser's disk list: the volumes, or one folder's sub-folders and
// editor documents (patches ".vxp"/"VXP5", performances ".vxf"/"VXF5"), or
// with "Show all Files" every file; hidden entries never. Folders come
// first, then files, each group in name order without case; the first row
// is selected after every scan. Rows show the names as the file system
// gives them, in any script.
//
// A scan reads the whole folder at once but makes only the first rows (more
// than the tallest browser shows) at once; the rest are made in later idle
// passes, a bounded number a pass, so that a folder of thousands of files
// shows at once and the editor keeps answering.
//
// A double click (or Return) on a folder asks the page to enter it; on a
// document opens it in the editor. A document's context menu, built on the
// next idle pass, loads it into a connected synth's slot or performance,
// stores it into a flash location, or opens it locally. The folder shown is
// taken from the preferences at creation (else the home folder) and written
// back at destruction.
//
// Failures: an entry the scan examines and finds gone (deleted since the
// folder was listed; a descriptor of /proc/self/fd, closed once listed) is
// no row and no failure. A folder that cannot be read ends its scan with the rows read so
// far and the application's alert 500128006; a row that cannot be made
// costs that row and the same alert. Errors of finding or entering the
// start folder pass on to the creator; those of Up, Rescan and "Show all
// Files" pass on to the caller. Main thread only.
class CHardDriveView : public CListView
{
public:
    using CWNSpec = CWorkspaceNavigator::CWNSpec;

    enum class EMenuState
    {
        kIdle = 0,
        kMenuDue = 1, // a document's context menu waits for the next idle pass
        kStoring = 2, // a store into flash runs; polled on idle
    };

    // The longest folder path the preferences keep, in bytes.
    static constexpr std::size_t kMaxStoredPath = 255;
    // Rows a scan makes at once: more than the tallest browser shows.
    static constexpr std::size_t kFirstPageRows = 180;
    // Rows made in each idle pass after that.
    static constexpr std::size_t kRowsPerStep = 250;

    // Lists the volumes, then enters the preferences' folder when it exists,
    // else the user's home folder.
    explicit CHardDriveView(NSVostrane::CGroupView* parent);
    // Stores the folder shown in the preferences (the empty text at the
    // volume level or for a path that the preferences cannot keep), then
    // empties the list.
    ~CHardDriveView() override;

    // ---- Walking
    // Reads the navigator's current place for the (emptied) list, in the
    // list's order, and makes the first rows; selects the first row.
    void ScanLevel();
    // Rows of the scan wait for idle passes.
    bool IsScanning() const { return fNextPending < fPending.size(); }
    // Makes every waiting row now.
    void FinishScan();
    // Folders before files, each group by name without case; stable.
    void SortLess();
    // Enters the step-into target; true.
    bool StepDown();
    // To the parent of the folder shown; nothing at the volume level.
    void GoUp();
    // Reads the place shown again. A folder that is gone meanwhile is left
    // for the nearest folder above it that exists (the volumes when none
    // does), and the deferred alert kBrowserFolderAlertID says so.
    void Rescan();
    // The alert script of a folder the list cannot show; its variable (^0)
    // says what happened and where the list went instead.
    static constexpr NSVostrane::s32 kBrowserFolderAlertID = 500128025;
    // Lists every file (on) or only folders and documents (off).
    void ShowAll(bool value);
    bool IsShowingAll() const { return fShowAll; }
    // A folder was double-clicked: answers once true with the folder to
    // enter, which becomes the step-into target.
    bool TakeStepIntoRequest();
    const CWorkspaceNavigator& GetNavigator() const { return fNavigator; }
    const CRegisteredFileTypes& GetDocumentTypes() const { return fDocumentTypes; }

    // ---- Context menu of a document
    EMenuState GetMenuState() const { return fMenuState; }
    // The menu for a patch (isPatch) or a performance document, for the
    // active ports as they are now; the caller owns it and its submenus.
    static std::unique_ptr<CContextMenu> CreateContextMenu(bool isPatch);
    // Carries out the item chosen from that menu: its user value and its
    // index in its own menu. A store into flash whose user value does not
    // name an active port below 4 and a bank of that synth does nothing.
    void ServeChoice(const CWNSpec& document, bool isPatch, NSVostrane::u32 userValue,
                     NSVostrane::u16 index);

    // ---- Operations of a view
    // The next rows of the scan; then a due context menu, or the store into
    // flash in progress: those not in a pass in which a slot has the focus
    // and the focused synth is locked.
    void Idle() override;
    // The busy cursor while a slot has the focus and its synth is locked,
    // else the arrow.
    void SetMouseCursor() override;

protected:
    void ItemSecondClickedAction(CABCLVItem* item) override;
    void ItemDoContextMenuAction(CABCLVItem* item, const NSVostrane::CLocalPoint& point) override;

private:
    // The path names a folder that exists now.
    static bool IsExistingFolder(const std::string& path);
    // A row read by the scan, made in its turn.
    struct SPendingRow
    {
        std::string fCaption;
        // The caption in lower case, for the order.
        std::string fKey;
        bool fIsFolder;
        CWNSpec fSpec;
        CABCIcon fIcon;
    };

    // Makes at most that many waiting rows and lays them out.
    void InsertPendingRows(std::size_t count);
    // Empties the list, scans and lays the rows out.
    void Refill();
    // The folder the list starts in.
    static CWNSpec StartFolder();
    // The preferences' text for the folder shown.
    std::string StoredFolder() const;
    // Reads the navigator's current entry for a row.
    void ReadCurrentEntry();
    void OpenDocument(const CWNSpec& document);
    void ServeDueMenu();
    void IdleStoring();
    // A store into flash still running writes into no list of ours.
    void DetachTransfer();
    // The row is still one of the list's.
    bool IsRowListed(const CHDViewItem* row) const;

    CWorkspaceNavigator fNavigator;
    // The scan's rows in list order; those from fNextPending on wait.
    std::vector<SPendingRow> fPending;
    std::size_t fNextPending = 0;
    bool fStepIntoRequest = false;
    CWNSpec fStepIntoTarget{"/", ""};
    CRegisteredFileTypes fDocumentTypes;
    bool fShowAll = false;
    EMenuState fMenuState = EMenuState::kIdle;
    // Observes a row of the list; checked against the rows before use.
    const CHDViewItem* fMenuRow = nullptr;
    NSVostrane::CLocalPoint fMenuPoint;
    NSVostrane::CStringList fTransferMessages{1, 100};
    CPortManager::TPortNumber fTransferPort{0};
};
