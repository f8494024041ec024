// The disk list: walking the folders, the rows and their order, the start
// folder and the folder kept in the preferences.

#include "portable/Dialogs/Browser/CHardDriveView.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/StdStringHelpers.h"
#include "platform/files/CFileSystem.h"
#include "portable/Dialogs/Browser/CHDViewItem.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/Dialogs/Browser/MacGetCurrentUserFolder.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/GeneralErrorAlert.h"

namespace
{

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
    return NSVostrane::StringCompareIgnoreCase(a.GetCaption(), b.GetCaption()) < 0;
}

} // namespace

CHardDriveView::CHardDriveView(NSVostrane::CGroupView* parent) : CListView(parent, false)
{
    fDocumentTypes.RegisterType("VXP5", ".vxp");
    fDocumentTypes.RegisterType("VXF5", ".vxf");
    Refill();
    fStepIntoTarget = StartFolder();
    StepDown();
}

CHardDriveView::~CHardDriveView()
{
    if (CPrefManager* prefs = CPrefManager::gPrefManager)
        prefs->fData.fBrowserFolder = StoredFolder();
    Erase();
}

CHardDriveView::CWNSpec CHardDriveView::StartFolder()
{
    const CPrefManager* prefs = CPrefManager::gPrefManager;
    const std::string path = prefs != nullptr ? prefs->fData.fBrowserFolder : std::string();
    NSPlatform::SFileStat info;
    if (!path.empty() && path.front() == '/' &&
        NSPlatform::CFileSystem::Stat(path, info) == NSPlatform::EFileResult::kOk && info.fIsFolder)
        return NSPlatform::FileSpecFromOutsidePath(path);
    return MacGetCurrentUserFolder();
}

std::string CHardDriveView::StoredFolder() const
{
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
    const NSVostrane::CScopeExit arrow([] { NSVostrane::CMouse::SetArrowShape(); });
    try
    {
        while (fNavigator.GetNextSpec())
        {
            if (fNavigator.IsHidden())
                continue;
            if (!fShowAll && !fNavigator.IsFolder() &&
                !fDocumentTypes.IsRegistered(CPortFileType(fNavigator.GetFileType()),
                                             fNavigator.GetCurrentSpec().fName))
                continue;
            InsertCurrentEntry();
        }
    }
    catch (const NSVostrane::XBase&)
    {
        // The folder cannot be read (any more): the rows read so far stay.
        NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
    }
    SortLess();
    if (GetNumberOfItems() > 0)
        AddSelection(*GetItem(0)->GetView());
}

void CHardDriveView::InsertCurrentEntry()
{
    try
    {
        std::string name;
        fNavigator.GetDisplayName(name);
        const bool folder = fNavigator.IsFolder() || fNavigator.IsAtDektopLevel();
        Insert(std::make_unique<CHDViewItem>(std::move(name), folder, fNavigator.GetCurrentSpec()),
               fNavigator.GetIcon());
    }
    catch (const NSVostrane::XBase&)
    {
        // Only this row is lost; the scan goes on.
        NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
    }
}

void CHardDriveView::SortLess()
{
    StableSortItems(DiskOrder);
}

void CHardDriveView::Refill()
{
    Erase();
    ScanLevel();
    PositionItems();
}

bool CHardDriveView::StepDown()
{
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
    fNavigator.ResetFolder();
    Refill();
}

void CHardDriveView::ShowAll(bool value)
{
    fShowAll = value;
    fNavigator.ResetFolder();
    Refill();
}

bool CHardDriveView::TakeStepIntoRequest()
{
    return std::exchange(fStepIntoRequest, false);
}

bool CHardDriveView::IsRowListed(const CHDViewItem* row) const
{
    for (std::size_t i = 0; i < GetNumberOfItems(); ++i)
        if (GetItem(i) == row)
            return true;
    return false;
}
