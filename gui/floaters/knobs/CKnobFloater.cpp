/*
 * Provides the window of the parameter pages: a floater of fixed size whose single container view
 * fills the content. Its open flag and frame are read from and written to the preferences by
 * static methods, so they can be used while no window exists. Change and setup passes go straight
 * to the base class, and key strokes go to the top patch's view.
 */
#include "gui/floaters/knobs/CKnobFloater.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

using NSVostrane::CGlobalRect;
using NSVostrane::s16;

namespace
{
constexpr char kTitle[] = "Parameter Pages";

// Null without a preference manager; then the window reads as closed with a default-constructed
// frame, and writes are dropped.
CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fKnobFloater : nullptr;
}
} // namespace

CKnobFloater::CKnobFloater() : CFloaterWindow(kTitle, false), fContainer(GetRootView())
{
    // The base constructor cannot reach this class's override, so the container gets its first
    // place here.
    PositionSubViews();
}

CKnobFloater::~CKnobFloater() = default;

CGlobalRect CKnobFloater::GetDefaultPosition()
{
    // Puts the rectangle into the bottom right corner, its right and bottom edges on the screen's
    // own.
    const CGlobalRect screen = NSVostrane::CGraphicManager::GetMainScreenRect();
    return CGlobalRect(static_cast<s16>(screen.fRight - kWidth),
                       static_cast<s16>(screen.fBottom - kHeight), screen.fRight, screen.fBottom);
}

bool CKnobFloater::ReadOpenOnStart()
{
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CKnobFloater::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CKnobFloater::ReadOpenPosition()
{
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CKnobFloater::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

void CKnobFloater::HandleChangeRequests()
{
    CFloaterWindow::HandleChangeRequests();
}

void CKnobFloater::SetupState()
{
    CFloaterWindow::SetupState();
}

void CKnobFloater::HandleKeyDownUp(NSVostrane::CKeySpec const* key)
{
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    // A patch may have no view; the base class then gets the key, as it does without a manager or
    // a top patch.
    if (patch != nullptr && patch->GetPatchView() != nullptr)
        patch->GetPatchView()->HandleKeyDownUp(key);
    else
        CFloaterWindow::HandleKeyDownUp(key);
}

// Equal least and greatest sizes keep the user from resizing the window.
void CKnobFloater::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = *maxWidth = kWidth;
    *minHeight = *maxHeight = kHeight;
}

void CKnobFloater::PositionSubViews()
{
    CFloaterWindow::PositionSubViews();
    const NSVostrane::CLocalRect inner = GetInnerRect();
    // The container takes the whole inner rectangle at each layout, so its children's coordinates
    // do not depend on the window's frame.
    fContainer.Position(&inner);
}
