// The disk list: walking the folders, the rows and their order, the start
// folder and the folder kept in the preferences.

#include "portable/Dialogs/Browser/CHardDriveView.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/StdStringHelpers.h"
#include "platform/draw/CMacRoman.h"
#include "platform/files/CFileSystem.h"
#include "portable/Dialogs/Browser/CHDViewItem.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/Dialogs/Browser/MacGetCurrentUserFolder.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/GeneralErrorAlert.h"

#include <algorithm>
#include <cctype>

namespace
{

// Unchecked downcast. It holds because InsertPendingRows makes its rows as CHDViewItem; a row of
// another class in this list would make it undefined behaviour.
const CHDViewItem& AsDiskItem(const CABCLVItem& item)
{
    return static_cast<const CHDViewItem&>(item);
}

// Folders before files, each group by name without case.
bool DiskOrder(const CABCLVItem& a, const CABCLVItem& b)
{
    const bool aFolder = AsDiskItem(a).IsFolder();
    const bool bFolder = AsDiskItem(b).IsFolder();
    if (aFolder != bFolder)
        return aFolder;
    // Captions that differ only in case compare as equal in both directions, so a stable sort
    // keeps their present order.
    return NSVostrane::StringCompareIgnoreCase(a.GetCaption(), b.GetCaption()) < 0;
}

} // namespace

// Scans twice: Refill lists the volumes, then StepDown replaces them with the start folder's rows.
// The document types must be registered before the first Refill, since ScanLevel filters files by
// them.
CHardDriveView::CHardDriveView(NSVostrane::CGroupView* parent) : CListView(parent, false)
{
    TakeCaptionsAsNames();
    fDocumentTypes.RegisterType("VXP5", ".vxp");
    fDocumentTypes.RegisterType("VXF5", ".vxf");
    Refill();
    fStepIntoTarget = StartFolder();
    StepDown();
}

CHardDriveView::~CHardDriveView()
{
    // Must run while fNavigator still stands at the folder shown. Without a preferences manager
    // the folder is simply not kept.
    if (CPrefManager* prefs = CPrefManager::gPrefManager)
        prefs->fData.fBrowserFolder = StoredFolder();
    DetachTransfer();
    Erase();
}

CHardDriveView::CWNSpec CHardDriveView::StartFolder()
{
    const CPrefManager* prefs = CPrefManager::gPrefManager;
    const std::string path = prefs != nullptr ? prefs->fData.fBrowserFolder : std::string();
    NSPlatform::SFileStat info;
    // A stored path counts only if it is absolute and names a folder now. An empty text, a
    // relative path or a folder deleted since the last run leads to the home folder.
    if (!path.empty() && path.front() == '/' &&
        NSPlatform::CFileSystem::Stat(path, info) == NSPlatform::EFileResult::kOk && info.fIsFolder)
        return NSPlatform::FileSpecFromOutsidePath(path);
    return MacGetCurrentUserFolder();
}

std::string CHardDriveView::StoredFolder() const
{
    // StartFolder reads the empty text as no folder, so a browser closed at the volume level
    // starts in the home folder next time.
    if (fNavigator.IsAtDektopLevel())
        return {};
    const std::string& path = fNavigator.GetFolderPosition();
    // The preferences keep one line of at most kMaxStoredPath bytes.
    if (path.size() > kMaxStoredPath || path.find_first_of("\r\n") != std::string::npos)
        return {};
    return path;
}

void CHardDriveView::ScanLevel()
{
    NSVostrane::CMouse::SetBusyShape();
    // Restores the arrow on every way out, including an exception the handler below does not
    // catch.
    const NSVostrane::CScopeExit arrow([] { NSVostrane::CMouse::SetArrowShape(); });
    fPending.clear();
    fNextPending = 0;
    try
    {
        while (fNavigator.GetNextSpec())
        {
            if (fNavigator.IsHidden())
                continue;
            // Folders pass whatever the filter; a file needs a registered type or name unless all
            // files are shown.
            if (!fShowAll && !fNavigator.IsFolder() &&
                !fDocumentTypes.IsRegistered(CPortFileType(fNavigator.GetFileType()),
                                             fNavigator.GetCurrentSpec().fName))
                continue;
            ReadCurrentEntry();
        }
    }
    catch (const NSVostrane::XBase&)
    {
        // The folder cannot be read (any more): the rows read so far stay.
        NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
    }
    // The order of SortLess, by keys made once: folders first, then the
    // captions as StringCompareIgnoreCase orders them (lower case, bytes as
    // signed characters, a prefix first).
    std::stable_sort(fPending.begin(), fPending.end(),
                     [](const SPendingRow& a, const SPendingRow& b)
                     {
                         if (a.fIsFolder != b.fIsFolder)
                             return a.fIsFolder;
                         // The signed comparison puts bytes from 0x80 up before ASCII: 0xC3 counts
                         // as -61 and so sorts ahead of 'a', which is 97.
                         return std::lexicographical_compare(
                             a.fKey.begin(), a.fKey.end(), b.fKey.begin(), b.fKey.end(),
                             [](char x, char y)
                             { return static_cast<signed char>(x) < static_cast<signed char>(y); });
                     });
    // Must follow the sort, because rows are made in fPending's order. Of 1000 entries, 180 become
    // rows here and 820 stay waiting.
    InsertPendingRows(kFirstPageRows);
    // An empty folder, or one whose first rows all failed, has no item 0 to select.
    if (GetNumberOfItems() > 0)
        AddSelection(*GetItem(0)->GetView());
}

void CHardDriveView::ReadCurrentEntry()
{
    // Caught per entry, inside ScanLevel's loop, so that one bad entry does not end the whole
    // scan.
    try
    {
        std::string name;
        fNavigator.GetDisplayName(name);
        const bool folder = fNavigator.IsFolder() || fNavigator.IsAtDektopLevel();
        // Copied before the name is moved into the row below.
        std::string key = name;
        // The cast to unsigned char matters: tolower is undefined for negative values other than
        // EOF, which non-ASCII bytes can be where char is signed.
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        fPending.push_back(SPendingRow{std::move(name), std::move(key), folder,
                                       fNavigator.GetCurrentSpec(), fNavigator.GetIcon()});
    }
    catch (const NSVostrane::XBase&)
    {
        // Only this row is lost; the scan goes on.
        NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
    }
}

void CHardDriveView::InsertPendingRows(std::size_t count)
{
    // Index of the first row added by this call; PositionItems starts there and leaves the earlier
    // rows alone.
    const std::size_t first = GetNumberOfItems();
    // Clamped to what is left: with 400 entries, 180 made and a count of 250, the end is 400, not
    // 430.
    const std::size_t end = std::min(fPending.size(), fNextPending + count);
    for (; fNextPending < end; ++fNextPending)
    {
        // Its caption and spec are moved out below, so an entry is used once. The index advances
        // after a failure too, so a failed row is not tried again.
        SPendingRow& row = fPending[fNextPending];
        try
        {
            Insert(std::make_unique<CHDViewItem>(std::move(row.fCaption), row.fIsFolder,
                                                 std::move(row.fSpec)),
                   row.fIcon);
        }
        catch (const NSVostrane::XBase&)
        {
            // Only this row is lost.
            NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
        }
    }
    if (!IsScanning())
    {
        fPending.clear();
        fNextPending = 0;
    }
    PositionItems(first);
}

void CHardDriveView::FinishScan()
{
    if (IsScanning())
        InsertPendingRows(fPending.size());
}

void CHardDriveView::SortLess()
{
    // Reorders only the rows already made; those still waiting keep the order ScanLevel gave them.
    StableSortItems(DiskOrder);
}

void CHardDriveView::Refill()
{
    Erase();
    // Waiting rows belong to the place just left; kept, they would turn up among the new folder's
    // rows.
    fPending.clear();
    fNextPending = 0;
    ScanLevel();
}

bool CHardDriveView::StepDown()
{
    // Moves the navigator first: if this throws, Refill is not reached and the rows shown stay.
    fNavigator.StepDown(fStepIntoTarget);
    Refill();
    return true;
}

void CHardDriveView::GoUp()
{
    if (fNavigator.IsAtDektopLevel())
        return;
    fNavigator.StepParent();
    Refill();
}

void CHardDriveView::Rescan()
{
    if (!fNavigator.IsAtDektopLevel() && !IsExistingFolder(fNavigator.GetFolderPosition()))
    {
        // The folder went (moved, renamed or deleted) since it was listed:
        // the list goes to the nearest folder above it that is still there,
        // and says so.
        const std::string gone = fNavigator.GetFolderPosition();
        // With /a/b/c and /a/b both gone, this steps to /a/b and then stops at /a.
        while (!fNavigator.IsAtDektopLevel() && !IsExistingFolder(fNavigator.GetFolderPosition()))
            fNavigator.StepParent();
        Refill();
        const std::string shown = fNavigator.IsAtDektopLevel()
                                      ? std::string("the list of volumes")
                                      : "\"" + fNavigator.GetFolderPosition() + "\"";
        NSVostrane::RequestDeferredAlert(
            kBrowserFolderAlertID,
            NSPlatform::CMacRoman::FromUtf8("The folder \"" + gone +
                                            "\" no longer exists (it was moved, renamed or "
                                            "deleted). The Browser shows " +
                                            shown + ", the nearest folder that does."));
        return;
    }
    fNavigator.ResetFolder();
    Refill();
}

bool CHardDriveView::IsExistingFolder(const std::string& path)
{
    NSPlatform::SFileStat info;
    // Any result but kOk counts as not existing, and info is read only after success. A plain file
    // at the path answers false as well.
    return NSPlatform::CFileSystem::Stat(path, info) == NSPlatform::EFileResult::kOk &&
           info.fIsFolder;
}

void CHardDriveView::ShowAll(bool value)
{
    fShowAll = value;
    // The last scan has already walked this level, so the navigator goes back to its start before
    // Refill reads it again.
    fNavigator.ResetFolder();
    Refill();
}

bool CHardDriveView::TakeStepIntoRequest()
{
    // Reads and clears in one step, so one request is answered with true only once.
    return std::exchange(fStepIntoRequest, false);
}

bool CHardDriveView::IsRowListed(const CHDViewItem* row) const
{
    // Compares addresses and never looks into the given row, so a pointer kept from before a
    // refill may be asked about.
    for (std::size_t i = 0; i < GetNumberOfItems(); ++i)
        if (GetItem(i) == row)
            return true;
    return false;
}
