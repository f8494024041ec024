/*
 * Hosts the mutator view in a floater and forwards keys and menus to the patch on top. The
 * preferences, the module factory and the patch manager are reached through global pointers that
 * may be null, so each helper tests them at every call and nothing is cached; a change of top
 * patch therefore takes effect with the next event. The window's own lifetime switches the
 * mutation locks on and off.
 */
#include "portable/Dialogs/Mutator/CDialogMuta.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Dialogs/Mutator/CDialogMutaBackground.h"
#include "portable/File/CPrefManager.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

using namespace NSVostrane;

namespace
{

constexpr char kTitle[] = "Patch Mutator";

// The pointer leads into the manager's own data, so the Write functions change the preferences in
// place.
CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fMutatorDialog : nullptr;
}

CPatchView* TopPatchView()
{
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    return patch != nullptr ? patch->GetPatchView() : nullptr;
}

// The two parts are tested separately, so that one missing does not keep the other from being
// told.
void ShowMutaLocks(bool visible)
{
    if (CModuleFactory::gFactory != nullptr)
        CModuleFactory::gFactory->SetMutaLockVisible(visible);
    if (CPatchManager::gManager != nullptr)
        CPatchManager::gManager->SetMutaLockVisible(visible);
}

} // namespace

CDialogMuta::CDialogMuta() : CFloaterWindow(kTitle, false)
{
    fBackground = std::make_unique<CDialogMutaBackground>(GetRootView());
    // Needed here because a virtual call made while the base class was being constructed could not
    // reach this class's override.
    PositionSubViews();
    // Comes last: if building the background threw, the destructor would not run and the locks
    // would stay visible with no window.
    ShowMutaLocks(true);
}

CDialogMuta::~CDialogMuta()
{
    ShowMutaLocks(false);
    fBackground.reset();
}

bool CDialogMuta::IsOpen()
{
    return CWindowToggler<CDialogMuta>::GetFloater() != nullptr;
}

CGlobalRect CDialogMuta::GetDefaultPosition()
{
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    const s16 left = static_cast<s16>(screen.fLeft + kDefaultOffset);
    const s16 top = static_cast<s16>(screen.fTop + kDefaultOffset);
    // With the main screen's corner at 0, 0 the frame is 40, 40, 412, 444.
    return CGlobalRect(left, top, static_cast<s16>(left + kMutaFloaterWidth),
                       static_cast<s16>(top + kMutaFloaterHeight));
}

bool CDialogMuta::ReadOpenOnStart()
{
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CDialogMuta::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CDialogMuta::ReadOpenPosition()
{
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CDialogMuta::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

void CDialogMuta::HandleKeyDownUp(CKeySpec const* key)
{
    // The patch view gets the key instead of this window, not in addition to it; the framework's
    // handler runs only when no view is found.
    if (CPatchView* view = TopPatchView())
        view->HandleKeyDownUp(key);
    else
        CFloaterWindow::HandleKeyDownUp(key);
}

void CDialogMuta::SetupMenus(CMenuBar* bar)
{
    // Must choose its target by the same rule as HandleMenuSelection, so that the view that set up
    // the menus also receives their commands.
    if (CPatchView* view = TopPatchView())
        view->SetupMenus(bar);
    else
        CFloaterWindow::SetupMenus(bar);
}

void CDialogMuta::HandleMenuSelection(CMenuBar* bar, unsigned long command)
{
    if (CPatchView* view = TopPatchView())
        view->HandleMenuSelection(bar, command);
    else
        CFloaterWindow::HandleMenuSelection(bar, command);
}

// Equal minimum and maximum leave no range for resizing.
void CDialogMuta::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = *maxWidth = kMutaFloaterWidth;
    *minHeight = *maxHeight = kMutaFloaterHeight;
}

void CDialogMuta::PositionSubViews()
{
    CFloaterWindow::PositionSubViews();
    // The background does not exist until the constructor has made it, nor after the destructor
    // has reset it.
    if (fBackground == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
}
