/*
 * Puts the parameter overview into a floating window of fixed size. One content view fills the
 * inner area, and PositionSubViews keeps it there. The window's frame and its open-on-start flag
 * live in a record of the preferences, and key strokes are passed on to the view of the top patch.
 */
#include "gui/floaters/overview/CKnobOverview.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/floaters/overview/CKnobFloaterOverview.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

using namespace NSVostrane;

namespace
{
constexpr char kTitle[] = "Parameter Overview";

CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    // Points into the live preference data, so the write functions change it in place. Without a
    // preference manager they do nothing, and the read functions return false or a default
    // rectangle.
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fKnobOverview : nullptr;
}
} // namespace

CKnobOverview::CKnobOverview() : CFloaterWindow(kTitle, false)
{
    fOverview = std::make_unique<CKnobFloaterOverview>(GetRootView());
    // The content is made before this point, so the closing PositionSubViews call has a view to
    // place.
    const CGlobalRect frame = SuggestCenterPositionClient(kWidth, kHeight);
    SetPositionRecommendedByClass(&frame);
    PositionSubViews();
}

CKnobOverview::~CKnobOverview() = default;

CGlobalRect CKnobOverview::GetDefaultPosition()
{
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    // Puts the frame into the bottom right corner of the main screen, exactly kWidth by kHeight.
    return CGlobalRect(static_cast<s16>(screen.fRight - kWidth),
                       static_cast<s16>(screen.fBottom - kHeight), screen.fRight, screen.fBottom);
}

bool CKnobOverview::ReadOpenOnStart()
{
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CKnobOverview::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CKnobOverview::ReadOpenPosition()
{
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CKnobOverview::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

void CKnobOverview::HandleChangeRequests()
{
    CFloaterWindow::HandleChangeRequests();
}

void CKnobOverview::SetupState()
{
    CFloaterWindow::SetupState();
}

// Equal lower and upper limits leave the window a single size.
void CKnobOverview::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = *maxWidth = kWidth;
    *minHeight = *maxHeight = kHeight;
}

void CKnobOverview::PositionSubViews()
{
    CFloaterWindow::PositionSubViews();
    if (fOverview == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    fOverview->Position(&inner);
}

void CKnobOverview::HandleKeyDownUp(CKeySpec const* key)
{
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    // Keys typed while this window has the focus still reach the patch. The window handles them
    // itself only if there is no manager, no top patch or no view for it.
    if (patch != nullptr && patch->GetPatchView() != nullptr)
        patch->GetPatchView()->HandleKeyDownUp(key);
    else
        CFloaterWindow::HandleKeyDownUp(key);
}
