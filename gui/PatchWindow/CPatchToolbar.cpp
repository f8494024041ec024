/*
 * Builds the band's controls at fixed places and routes the patch's per-module calls to whichever
 * view shows that module. Construction makes the controls, then Build places them and borrows the
 * level module's panel, which Dispose hands back. At run time the module number decides the route:
 * the floater's range goes to the shared floater, the morph module's hints and panel to the
 * toolbar's strip, and the rest to the base canvas. Both shared views may be absent, so each use
 * tests for null, and several also require this patch to be the top one.
 */
#include "gui/PatchWindow/CPatchToolbar.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CRenderABC.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/toolbar/CTBWindow.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ParamTextLevels.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/managers/CPatchManager.h"

using namespace NSVostrane;

namespace
{

// The settings modules the band passes on instead of showing: the morph
// module to the main toolbar's strip, the others to the patch settings
// floater.
constexpr unsigned char kMorphModule = 1;
constexpr unsigned char kFirstFloaterModule = 3;
constexpr unsigned char kLastFloaterModule = 7;
constexpr unsigned long kCategories = 16;

bool IsFloaterModule(unsigned char module)
{
    return module >= kFirstFloaterModule && module <= kLastFloaterModule;
}

// Turns a position and size into edges: Place(513, 1, 37, 23) spans 513 to 550 across and 1 to 24
// down.
CLocalRect Place(int x, int y, int width, int height)
{
    return CLocalRect(static_cast<s16>(x), static_cast<s16>(y), static_cast<s16>(x + width),
                      static_cast<s16>(y + height));
}

// The view keeps its size and moves its top-left to (x, y).
void PlaceAt(CView& view, int x, int y)
{
    // For controls that set their own size, such as the stepper and the variation buttons.
    const CLocalRect r = view.GetRect();
    const CLocalRect placed = Place(x, y, r.GetWidth(), r.GetHeight());
    view.Position(&placed);
}

void PlaceAs(CView& view, CLocalRect const& r)
{
    view.Position(&r);
}

} // namespace

CPatchToolbar::CPatchToolbar(CGroupView* parent, CPatch* patch)
    : CPatchBackground(patch, NSFile_V7::kPatchSettings, 0, 0, parent, Color::kBtnFaceNoGroupDn),
      fNameView(this, ""), fCategoryBox(this), fVoicesView(this, ""), fVoicesButtons(this, ""),
      fVariationButtons(
          std::make_unique<CTextRadioButton>(this, 8, 1, 15, 14, "1,2,3,4,5,6,7,8", "Variation")),
      fInitButton(this, "Init", "recall variation init"), fColorButtons(MakeColorButtons(this)),
      fHideAllButton(this, "H", "hide/show all cables"), fShakeButton(this, "S", "shake cables")
{
    // The destructor does not run when a constructor throws, so the borrowed level panel has to be
    // released here, while the band's base is still intact.
    try
    {
        Build();
    }
    catch (...)
    {
        Dispose();
        throw;
    }
}

CPatchToolbar::~CPatchToolbar()
{
    Dispose();
}

CPatchToolbar::TColorButtons CPatchToolbar::MakeColorButtons(CGroupView* parent)
{
    TColorButtons buttons;
    // The slot in the array is the colour number, whatever the creation order. Every index below
    // kCableColors must be filled, since Build dereferences them all.
    for (unsigned char colour : {2, 0, 1, 3, 4, 5, 6})
        buttons[colour] = std::make_unique<CColoredCheckButton>(
            parent, CRenderABC::GetRGBColor(static_cast<NSFile_V11::ECableColor>(colour)),
            "show/hide cables");
    return buttons;
}

void CPatchToolbar::Build()
{
    // Without a module list, level module or panel the band is built all the same, and fLevelPanel
    // stays null.
    if (CPatchData* settings = GetModuleList())
    {
        if (CModule* level = settings->GetModule(kLevelModule))
        {
            if (CPanel* panel = level->GetPanel())
            {
                PlaceAs(*panel, Place(513, 1, 37, 23));
                // Recorded before the registration, so that Dispose can find and remove the panel
                // if PrfAddModule throws after adding it.
                fLevelPanel = panel;
                PrfAddModule(panel);
            }
        }
    }

    PlaceAs(fNameView, Place(31, 5, 100, 14));
    PlaceAs(fCategoryBox, Place(133, 5, 69, 14));
    PlaceAs(fVoicesView, Place(236, 5, 40, 14));
    PlaceAt(fVoicesButtons, 278, 2);
    PlaceAt(*fVariationButtons, 335, 5);
    // Init follows the actual right edge of the variation buttons, so it moves along if their
    // width changes.
    const s16 variationsRight = fVariationButtons->GetRect().fRight;
    PlaceAs(fInitButton, Place(variationsRight + 5, 5, 25, 14));
    for (unsigned char colour = 0; colour < kCableColors; ++colour)
        PlaceAs(*fColorButtons[colour], Place(592 + 13 * colour, 5, 14, 14));
    PlaceAs(fHideAllButton, Place(683, 5, 15, 14));
    PlaceAs(fShakeButton, Place(697, 5, 15, 14));

    // The category number serves as the item's key as well as the index of its text.
    for (unsigned long category = 0; category < kCategories; ++category)
        fCategoryBox.AddItem(category, ParamText::PatchCategory(static_cast<int>(category)));
}

void CPatchToolbar::Dispose()
{
    fVariationButtons.reset();
    // A second call ends here, because the first one cleared the pointer.
    if (fLevelPanel == nullptr)
        return;
    // A panel whose module went first has left the band already and is not
    // touched.
    bool child = false;
    // Only addresses are compared, so a pointer to a panel that is already gone is not
    // dereferenced.
    for (std::size_t i = 0; i < CountSubViews(); ++i)
        child = child || GetSubView(i) == fLevelPanel;
    if (child)
        RemovePanel(kLevelModule);
    fLevelPanel = nullptr;
}

void CPatchToolbar::UpdateGraphics()
{
    // Calls the group view directly, passing over the canvas class in between.
    CGroupView::UpdateGraphics();
}

void CPatchToolbar::PositionSubViews()
{
    CGroupView::PositionSubViews();
}

// ---- Model callbacks and hints

void CPatchToolbar::PrfSetParam(unsigned char module, unsigned char param, unsigned char value)
{
    // Unlike hints, values reach the floater whether or not this patch is on top. Module 1 has no
    // branch here, so its values go to the canvas.
    if (IsFloaterModule(module))
    {
        if (CPatchManager::gPatchFloater != nullptr)
            CPatchManager::gPatchFloater->PrfSetParam(module, param, value);
        return;
    }
    CPatchBackground::PrfSetParam(module, param, value);
}

bool CPatchToolbar::IsTopPatch() const
{
    CPatch const* patch = GetPatch();
    // A band without a patch is not on top, even if the manager has no top patch either.
    return patch != nullptr && CPatchManager::gManager != nullptr &&
           CPatchManager::gManager->GetTopPatch() == patch;
}

CMorphContainer* CPatchToolbar::MorphStrip() const
{
    return IsTopPatch() && CTBWindow::gToolbar != nullptr ? CTBWindow::gToolbar->GetMorphStrip()
                                                          : nullptr;
}

void CPatchToolbar::BringDownHintViews()
{
    CPatchBackground::BringDownHintViews();
    if (CMorphContainer* strip = MorphStrip())
        strip->BringDownHintViews();
    // The floater's hints come down regardless of which patch is on top, whereas the strip's need
    // this one to be.
    if (CPatchManager::gPatchFloater != nullptr)
        CPatchManager::gPatchFloater->BringDownHintViews();
}

void CPatchToolbar::UpdateParamHint(unsigned char module, unsigned char param)
{
    if (IsFloaterModule(module))
    {
        if (CPatchManager::gPatchFloater != nullptr && IsTopPatch())
            CPatchManager::gPatchFloater->UpdateParamHint(module, param);
        // Returns even when the hint was dropped, so the canvas is not asked about a module it
        // does not show.
        return;
    }
    if (module == kMorphModule)
    {
        if (CMorphContainer* strip = MorphStrip())
            strip->UpdateParamHint(module, param);
        return;
    }
    CPatchBackground::UpdateParamHint(module, param);
}

CPanel* CPatchToolbar::GetPanel(unsigned char module) const
{
    // Does not depend on the top patch, unlike the morph branch below. Callers must expect null
    // from either.
    if (IsFloaterModule(module))
        return CPatchManager::gPatchFloater != nullptr
                   ? CPatchManager::gPatchFloater->GetPanel(module)
                   : nullptr;
    if (module == kMorphModule)
        return MorphStrip();
    return CPatchBackground::GetPanel(module);
}
