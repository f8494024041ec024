/*
 * Fills a canvas with the panels and cables of one patch area, keeps them in place as the view
 * scrolls, and detaches the panels when they leave. The map from module id to panel is the
 * canvas's own record, kept beside the subview list. Panels are positioned afresh from the content
 * origin, whereas cables and hints are shifted by the distance that origin has moved since the
 * last layout. Panels belong to their modules, so removal and destruction only cut the ties and
 * delete nothing.
 */
#include "gui/PatchWindow/CPatchBackground.h"

#include "gui/hints/CHintViewList.h"
#include "portable/File/CPrefManager.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/document/CPatch.h"

#include <algorithm>

using namespace NSVostrane;

CPatchBackground::CPatchBackground(CPatch* patch, NSFile_V7::EContext context, int cornerBitmap,
                                   int tileBitmap, CGroupView* parent, CRGBColor)
    : CScrollViewEx(parent), fHintList(std::make_unique<CHintViewList>(this)), fPatch(patch),
      fCornerBitmap(static_cast<u32>(cornerBitmap)), fTileBitmap(static_cast<u32>(tileBitmap)),
      fContext(context)
{
    fMultiLedList.reserve(kMaxLeds);
    fDualLedList.reserve(kMaxLeds);
    SetTransparentMode(kViewRectAllOpaque);
    // Every change invalidates precisely the panel, cable or hint it concerns.
    SetInvalidateMode(kInvalidateNothing);
    // Set while the renderer is still empty, so no shape has to be built twice. Without
    // preferences the renderer keeps its default style.
    if (CPrefManager::gPrefManager != nullptr)
        fRenderer.SetRenderStyle(CPrefManager::gPrefManager->fData.fCableStyle);
    CPatchData* content = GetModuleList();
    if (fContext == NSFile_V7::kPatchSettings || content == nullptr)
        return;
    // Panels go on before cables, since the cables run between connectors that lie on the panels.
    // A module without a panel is skipped.
    for (CModule* module : *content)
        if (CPanel* panel = module->GetPanel())
            PrfAddModule(panel);
    for (CPatchData::CCableSegmentIterator it(*content); !it.IsAtEnd(); ++it)
        PrfAddCable(*it);
}

CPatchBackground::~CPatchBackground()
{
    // A panel deleted while on the canvas (its module went first) has left
    // the subviews already and is not touched.
    const auto isChild = [this](CPanel const* panel)
    {
        // Only addresses are compared, so a pointer to a panel that no longer exists is not
        // followed.
        for (std::size_t i = 0; i < CountSubViews(); ++i)
            if (GetSubView(i) == panel)
                return true;
        return false;
    };
    for (auto const& [module, panel] : fPanels)
    {
        if (!isChild(panel))
            continue;
        // The drag manager is a member and still alive in the destructor's body, so the connectors
        // can be taken out of it here.
        panel->UnRegisterConnectors(fCDDManager);
        // A panel that meanwhile points to another canvas keeps that canvas and its hint sink.
        if (panel->GetBkg() == this)
        {
            panel->SetBkg(nullptr);
            panel->SetHintSink(nullptr);
        }
        RemoveSubView(panel);
    }
    fPanels.clear();
}

CPatch* CPatchBackground::GetPatch() const
{
    return fPatch;
}

CPatchData* CPatchBackground::GetModuleList() const
{
    CPatch* patch = GetPatch();
    return patch != nullptr ? &patch->GetPatchData(fContext) : nullptr;
}

// ---- Panels

CPanel* CPatchBackground::GetPanel(unsigned char module) const
{
    const auto it = fPanels.find(module);
    return it != fPanels.end() ? it->second : nullptr;
}

void CPatchBackground::AddPanel(unsigned char module, CPanel* panel)
{
    // Without a module factory the mark is hidden.
    panel->SetMutaLockVisible(CModuleFactory::gFactory != nullptr &&
                              CModuleFactory::gFactory->IsMutaLockVisible());
    // A panel has one parent at a time, so it leaves its former one first; a panel already here is
    // not added twice.
    if (panel->GetSuperView() != this)
    {
        if (panel->GetSuperView() != nullptr)
            panel->GetSuperView()->RemoveSubView(panel);
        AddSubView(panel);
    }
    fPanels[module] = panel;
}

void CPatchBackground::RemovePanel(unsigned char module)
{
    const auto it = fPanels.find(module);
    if (it == fPanels.end())
        return;
    CPanel* panel = it->second;
    // Unlike the destructor, this uses the panel without checking that it is still a subview, so
    // the panel must exist when this is called.
    panel->UnRegisterConnectors(fCDDManager);
    if (panel->GetBkg() == this)
    {
        panel->SetBkg(nullptr);
        panel->SetHintSink(nullptr);
    }
    if (panel->GetSuperView() == this)
        RemoveSubView(panel);
    fPanels.erase(it);
}

void CPatchBackground::PositionSubViews()
{
    if (fContext != NSFile_V7::kPatchSettings)
    {
        const CLocalRect inner = GetInnerRect();
        for (auto const& [module, panel] : fPanels)
        {
            // With the inner rectangle scrolled to (-100, -30), a panel at column 2, row 4 has the
            // absolute place (512, 60) and lands at (412, 30).
            CLocalRect r = panel->GetRect();
            r.Position(static_cast<s16>(inner.fLeft + panel->GetAbsXCoord()),
                       static_cast<s16>(inner.fTop + panel->GetAbsYCoord()));
            if (!r.IsEqual(panel->GetRect()))
                panel->Position(&r);
        }
        const TPixel origin{inner.fLeft, inner.fTop};
        // Cables and hints hold window coordinates, so they need the difference only: an origin
        // going from (0, 0) to (0, -30) moves them up by 30.
        const TPixel delta{static_cast<s16>(origin.x - fContentOrigin.x),
                           static_cast<s16>(origin.y - fContentOrigin.y)};
        if (delta.x != 0 || delta.y != 0)
        {
            fRenderer.Transpose(delta);
            fHintList->Transpose(delta);
        }
        // Stored after each layout; with a stale origin the next call would apply the same shift
        // again.
        fContentOrigin = origin;
    }
    CScrollViewEx::PositionSubViews();
}

void CPatchBackground::SetMutaLockVisible(bool visible)
{
    for (auto const& [module, panel] : fPanels)
    {
        panel->SetMutaLockVisible(visible);
        panel->Invalidate(true);
    }
}

void CPatchBackground::UpdateVelorixGraphics()
{
    // Read once before the loop, so that all panels are treated alike in one pass.
    const bool fetching = IsFetching();
    for (std::size_t i = 0; i < CountSubViews(); ++i)
    {
        NSVostrane::CView* view = GetSubView(i);
        // Subviews that are not panels have no deferred reading and are updated at once, even
        // during a fetch.
        if (auto* panel = dynamic_cast<CPanel*>(view))
            RefreshPanel(*panel, fetching);
        else
            view->UpdateGraphics();
    }
}

bool CPatchBackground::IsFetching() const
{
    CPatch const* patch = GetPatch();
    // A canvas without a patch counts as not fetching, so its views update directly.
    return patch != nullptr && patch->IsPatchDirty();
}

void CPatchBackground::RefreshPanel(CPanel& panel, bool fetching)
{
    if (fetching)
        panel.MarkModelChanged();
    else
        panel.UpdateGraphics();
}
