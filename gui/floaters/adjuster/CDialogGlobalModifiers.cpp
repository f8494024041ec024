/*
 * Frames the adjuster's knob background in a floater of fixed size and passes input on to the top
 * patch's window. Keys, menu set-up and menu commands look up that window at each call and fall
 * back to the base class when there is none. The static functions work without a window: they read
 * and write its open flag and frame directly in the preferences record, through one helper that
 * copes with missing preferences.
 */
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/floaters/adjuster/CGlobalModifiersBackground.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

using namespace NSVostrane;

namespace
{

constexpr char kTitle[] = "Patch Adjuster";

CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    // The pointer leads into the live preferences data, so writing through it changes the
    // preferences at once. It is fetched anew for each access and not kept.
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fGlobalModifiersDialog : nullptr;
}

// The top patch's window, if there is a top patch with one.
CPatchView* TopPatchView()
{
    // Looked up on each call, since another patch may have come on top or the last one may have
    // gone since the previous event.
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    return patch != nullptr ? patch->GetPatchView() : nullptr;
}

} // namespace

CDialogGlobalModifiers::CDialogGlobalModifiers() : CFloaterWindow(kTitle, false)
{
    fBackground = std::make_unique<CGlobalModifiersBackground>(GetRootView());
    const CGlobalRect frame =
        SuggestCenterPositionClient(kGlobModFloaterWidth, kGlobModFloaterHeight);
    SetPositionRecommendedByClass(&frame);
    // Comes last, as it needs both the background and the window's position.
    PositionSubViews();
}

// Defined here, where CGlobalModifiersBackground is a complete type, as the unique_ptr must be
// able to delete it; the header only declares the class.
CDialogGlobalModifiers::~CDialogGlobalModifiers() = default;

// On a main screen that starts at 0, 0 the left edge is 372 + 40 = 412 and the top 40, so the
// rectangle runs from 412, 40 to 784, 90.
CGlobalRect CDialogGlobalModifiers::GetDefaultPosition()
{
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    const auto left = static_cast<s16>(screen.fLeft + kDefaultLeftOffset);
    const auto top = static_cast<s16>(screen.fTop + kDefaultTopOffset);
    return CGlobalRect(left, top, static_cast<s16>(left + kGlobModFloaterWidth),
                       static_cast<s16>(top + kGlobModFloaterHeight));
}

bool CDialogGlobalModifiers::ReadOpenOnStart()
{
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CDialogGlobalModifiers::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CDialogGlobalModifiers::ReadOpenPosition()
{
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CDialogGlobalModifiers::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

// Equal minimum and maximum in each direction leave no room for resizing.
void CDialogGlobalModifiers::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth,
                                           s16* maxHeight)
{
    *minWidth = *maxWidth = kGlobModFloaterWidth;
    *minHeight = *maxHeight = kGlobModFloaterHeight;
}

void CDialogGlobalModifiers::PositionSubViews()
{
    CFloaterWindow::PositionSubViews();
    // Until the constructor has made the background, a layout does the base class's part alone.
    if (fBackground == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
}

void CDialogGlobalModifiers::HandleKeyDownUp(CKeySpec const* key)
{
    if (CPatchView* window = TopPatchView())
        window->HandleKeyDownUp(key);
    else
        CFloaterWindow::HandleKeyDownUp(key);
}

// Set-up and selection choose their window by the same rule, so a command goes to the kind of
// window that set up its menu. When it is the patch window, the base class is not called as well.
void CDialogGlobalModifiers::SetupMenus(CMenuBar* bar)
{
    if (CPatchView* window = TopPatchView())
        window->SetupMenus(bar);
    else
        CFloaterWindow::SetupMenus(bar);
}

void CDialogGlobalModifiers::HandleMenuSelection(CMenuBar* bar, unsigned long command)
{
    if (CPatchView* window = TopPatchView())
        window->HandleMenuSelection(bar, command);
    else
        CFloaterWindow::HandleMenuSelection(bar, command);
}
