/*
 * Shows a fixed set of module panels for the patch settings on one canvas in a floating window.
 * The window owns both canvas and panels; the canvas is only given the panels' addresses, so they
 * must be taken off it before they are deleted. While the window lives,
 * CPatchManager::gPatchFloater points to its canvas. Window place and open-on-start flag are kept
 * in the preferences.
 */
#include "gui/floaters/synth/CSynthFloater.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/floaters/synth/CFloaterBackground.h"
#include "portable/File/CPrefManager.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

using namespace NSVostrane;

namespace
{

constexpr char kTitle[] = "Patch Settings";

// Each panel's place on the canvas, by the panel's place in kPanelTypes.
struct SPlace
{
    s16 fLeft, fTop, fWidth, fHeight;
};
// The order must be that of kPanelTypes, since one index serves both tables. Places count from the
// inner corner: the arpeggiator covers 90 to 190 across, and the vibrato panel starts at 190.
constexpr SPlace kPlaces[CSynthFloater::kPanels] = {
    {240, 18, 50, 120}, // glide
    {290, 18, 50, 120}, // bend
    {190, 18, 50, 120}, // vibrato
    {90, 18, 100, 120}, // arpeggiator
    {10, 18, 80, 120},  // sustain pedal and octave shift
};

CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fSynthFloater : nullptr;
}

} // namespace

CSynthFloater::CSynthFloater() : CFloaterWindow(kTitle, false)
{
    // The panels come from the module catalogue.
    if (CModuleFactory::gFactory == nullptr)
        throw XInternalError();
    fCanvas = std::make_unique<CFloaterBackground>(GetRootView());
    for (std::size_t i = 0; i < kPanels; ++i)
    {
        // All panels are made before the first is attached, so a failure in this loop throws while
        // the canvas still knows none of them.
        fPanels[i] = CModuleFactory::gFactory->CreatePanelFromType(kPanelTypes[i]);
        if (fPanels[i] == nullptr)
            throw XInternalError();
    }
    for (std::unique_ptr<CPanel> const& panel : fPanels)
    {
        // Each panel learns its canvas before the canvas lists it. AddPanel gets a plain pointer,
        // and ownership stays with fPanels.
        panel->SetBkg(fCanvas.get());
        panel->SetHintSink(fCanvas.get());
        fCanvas->AddPanel(panel->GetID(), panel.get());
    }
    PositionSubViews();
    // Published last, when all panels are attached and in place.
    CPatchManager::gPatchFloater = fCanvas.get();
}

CSynthFloater::~CSynthFloater()
{
    // Cleared only if it still points to this canvas, so that another floater's entry survives.
    // This comes before the panels go, so the global pointer never shows a half-emptied canvas.
    if (CPatchManager::gPatchFloater == fCanvas.get())
        CPatchManager::gPatchFloater = nullptr;
    for (std::unique_ptr<CPanel>& panel : fPanels)
    {
        if (panel == nullptr)
            continue;
        // The panel is listed under its ID, which has to be read before the panel is deleted.
        fCanvas->RemovePanel(panel->GetID());
        panel.reset();
    }
    // The canvas goes last because the panels were given pointers to it as background and hint
    // sink.
    fCanvas.reset();
}

CGlobalRect CSynthFloater::GetDefaultPosition()
{
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    return CGlobalRect(static_cast<s16>(screen.fRight - kWidth),
                       static_cast<s16>(screen.fBottom - kHeight), screen.fRight, screen.fBottom);
}

bool CSynthFloater::ReadOpenOnStart()
{
    // Without a preference manager the floater counts as closed on start.
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CSynthFloater::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CSynthFloater::ReadOpenPosition()
{
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CSynthFloater::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

void CSynthFloater::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = *maxWidth = kWidth;
    *minHeight = *maxHeight = kHeight;
}

void CSynthFloater::PositionSubViews()
{
    CFloaterWindow::PositionSubViews();
    // There is nothing to place until the canvas has been made.
    if (fCanvas == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    fCanvas->Position(&inner);
    for (std::size_t i = 0; i < kPanels; ++i)
    {
        if (fPanels[i] == nullptr)
            continue;
        SPlace const& place = kPlaces[i];
        // With the inner corner at 0, 0 the bend panel gets the rectangle 290, 18 to 340, 138.
        const s16 left = static_cast<s16>(inner.fLeft + place.fLeft);
        const s16 top = static_cast<s16>(inner.fTop + place.fTop);
        const CLocalRect r(left, top, static_cast<s16>(left + place.fWidth),
                           static_cast<s16>(top + place.fHeight));
        fPanels[i]->Position(&r);
    }
}

void CSynthFloater::HandleKeyDownUp(CKeySpec const* key)
{
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    // Playing or editing by keyboard goes on in the patch view while this floater has the focus;
    // the window's own handling is the fallback.
    if (patch != nullptr && patch->GetPatchView() != nullptr)
        patch->GetPatchView()->HandleKeyDownUp(key);
    else
        CFloaterWindow::HandleKeyDownUp(key);
}
