/*
 * Gives every module panel its shared behaviour: it keeps the panel's items in lists, finds them
 * by number, converts positions between window and canvas, and passes clicks, custom data and
 * change notices on to them. An item's place in its list is the number by which parameters,
 * selectors, LEDs and connectors are addressed, so the order of the Add calls matters. Name,
 * number, area and canvas position come from the attached module, with fallbacks for a panel that
 * has none. Clicks go to the item under the mouse first and return to the panel if it declines
 * them. HandleChangeRequests may end with the panel deleted, so its callers must not touch the
 * panel afterwards without knowing that it survived.
 */
#include "portable/Panel/CPanel.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/app/CEditorApp.h"
#include "gui/menus/CModuleReplaceMenu.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/CPanelFace.h"
#include "portable/Panel/CPanelParameterIterator.h"
#include "portable/Panel/CPanelRequests.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlInHole.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Panel/items/CPnlOutHole.h"
#include "portable/Panel/items/CReplaceView.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Utility/XPDontExist.h"

#include <algorithm>

using NSVostrane::s16;
using NSVostrane::u16;
using NSVostrane::u8;

namespace
{

// The colour of the type's toolbar category; grey for a type on no tab.
NSVostrane::CRGBColor CategoryColor(CBuildModule const& builder)
{
    const auto categories = ModuleCatalogue::Categories();
    const u8 index = builder.GetCategoryIndex();
    if (index >= categories.size())
        return Color::kModuleBackColor00;
    SCategoryInfo const& category = categories[index];
    return NSVostrane::CRGBColor(category.red, category.green, category.blue);
}

// The position of the item in the list; the list's size when absent.
template <class TItem, class TAsked>
std::size_t IndexOf(std::vector<TItem*> const& list, TAsked const* item)
{
    // Compares plain addresses, so an item asked for through a base pointer is found only if that
    // base lies at the start of the object.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [item](TItem* p) { return static_cast<void const*>(p) == item; });
    return static_cast<std::size_t>(at - list.begin());
}

// Gives the lookups by number one shared bounds check: in a list of three, 2 gives the last item
// and 3 gives null.
template <class TItem> TItem* At(std::vector<TItem*> const& list, std::size_t n)
{
    return n < list.size() ? list[n] : nullptr;
}

} // namespace

CPanel::CPanel(NSVostrane::CGroupView* parent, CBuildModule const& builder, int, int)
    : NSVostrane::CGroupView(parent), fFace(std::make_unique<CPanelFace>()), fBuilder(&builder),
      fHeight(builder.GetHeight()), fRequests(std::make_unique<CRequests>(*this))
{
    // A builder height of 4 makes the panel 256 by 60 pixels.
    SetSize(kWidthQuant, static_cast<s16>(fHeight * kHeightQuant));
    GetRectPtr()->Offset(-1, -1);
    if (builder.HasReplaceButton())
        fReplaceView = std::make_unique<CReplaceView>(this, 1, 1, CategoryColor(builder));
    // The name bar starts one pixel past the button's width even on a panel without a replace
    // button.
    if (builder.HasNameBar())
        fNameBar = std::make_unique<CNameBar>(this, CReplaceView::kWidth + 1, 0, builder.GetName());
    SetColor(NSFile_V11::kModuleColor0);
}

// The gesture is ended first, while the control list still names the panel's controls. An owner
// that is not a control casts to null and matches no entry, so a gesture that belongs elsewhere
// keeps running.
CPanel::~CPanel()
{
    // A gesture on the panel or one of its controls ends with it.
    if (std::optional<CControlGesture>& running = CControlGesture::Running())
        if (running->GetOwner() == this ||
            IndexOf(fControls, dynamic_cast<CPnlControl const*>(running->GetOwner())) <
                fControls.size())
            running.reset();
    // The replace button and name bar are child views too, but unique pointers own them. Resetting
    // them first keeps the next call from deleting them as well.
    Dispose();
    DeleteAndRemoveSubViews();
    if (GetSuperView() != nullptr)
        GetSuperView()->RemoveSubView(this);
}

void CPanel::Dispose()
{
    fReplaceView.reset();
    fNameBar.reset();
    fBitmap.reset();
    // Counts the empty picture as loaded, so the panel has no picture rather than one still
    // waiting to be decoded.
    fBitmapLoaded = true;
}

void CPanel::Init()
{
    // Control n takes the record of parameter n, so controls must be added in parameter order. A
    // control without a record keeps the maximum it has. The counter is a single byte, which
    // limits a panel to 255 controls.
    for (u8 p = 0; p < fControls.size(); ++p)
        if (SParamInfo const* info = ParamInfo(p))
            fControls[p]->SetMaxVal(info->maximum);
}

// ---- Identity

CPatch* CPanel::GetPatch() const
{
    // The patch is reached through the canvas, not the module: a panel with a module still has no
    // patch until SetBkg is called.
    return fBackground != nullptr ? fBackground->GetPatch() : nullptr;
}

CModule* CPanel::GetModule() const
{
    return fModule;
}

u8 CPanel::GetID() const
{
    return fModule != nullptr ? fModule->GetModuleID() : fOwnID;
}

void CPanel::SetID(u8 id)
{
    // Stored even while a module is attached, but GetID answers with the module's number until the
    // module is taken away.
    fOwnID = id;
}

NSFile_V7::EContext CPanel::GetContext() const
{
    return fModule != nullptr ? fModule->GetContext() : fOwnContext;
}

void CPanel::SetContext(NSFile_V7::EContext context)
{
    fOwnContext = context;
}

std::string const& CPanel::GetName() const
{
    return fModule != nullptr ? fModule->GetName() : fBuilder->GetName();
}

void CPanel::SetName(std::string const&)
{
    if (fNameBar)
        fNameBar->SetName(GetName());
}

// ---- Geometry

int CPanel::GetAbsXCoord() const
{
    CModule const* module = GetModule();
    // The column is read as a signed byte, so a stored 255 means column -1 and gives -256 pixels.
    // The row is not converted this way.
    return module != nullptr ? static_cast<NSVostrane::s8>(module->GetColumn()) * kWidthQuant : 0;
}

int CPanel::GetAbsYCoord() const
{
    CModule const* module = GetModule();
    return module != nullptr ? module->GetRow() * kHeightQuant : 0;
}

NSVostrane::CLocalRect CPanel::GetAbsRect() const
{
    // Column 2, row 10 and a height of 4 give left 512, top 150, right 768 and bottom 210.
    const s16 x = static_cast<s16>(GetAbsXCoord());
    const s16 y = static_cast<s16>(GetAbsYCoord());
    return NSVostrane::CLocalRect(x, y, static_cast<s16>(x + kWidthQuant),
                                  static_cast<s16>(y + fHeight * kHeightQuant));
}

void CPanel::ConvCoordToAbs(TPixel& p) const
{
    // Removes the panel's place in the window and adds its place on the canvas. With the panel's
    // left edge at 100 and its module in column 1, an x of 110 becomes 266.
    const NSVostrane::CLocalRect r = GetRect();
    p.x = static_cast<s16>(p.x - r.fLeft + GetAbsXCoord());
    p.y = static_cast<s16>(p.y - r.fTop + GetAbsYCoord());
}

void CPanel::PositionChanged(NSVostrane::CLocalRect const* oldRect,
                             NSVostrane::CLocalRect const* newRect)
{
    const s16 dx = static_cast<s16>(newRect->fLeft - oldRect->fLeft);
    const s16 dy = static_cast<s16>(newRect->fTop - oldRect->fTop);
    // Only the top-left corner counts, so a change of size alone leaves the items where they are.
    if (dx == 0 && dy == 0)
        return;
    for (std::size_t i = 0; i < CountSubViews(); ++i)
    {
        CView* child = GetSubView(i);
        NSVostrane::CLocalRect moved = child->GetRect();
        moved.Offset(dx, dy);
        child->Position(&moved);
    }
}

// ---- Item lists

CControlContainerInterface& CPanel::GetControlContainer()
{
    return *fRequests;
}

void CPanel::AddCustom(CPnlCustom* custom)
{
    // A custom is registered twice: here for change notices and the release of drags, and with the
    // container as an item that stores custom data.
    fCustoms.push_back(custom);
    GetControlContainer().AddCustomDataItem(custom);
}

void CPanel::AddSelector(CSelectorView* selector)
{
    fSelectors.push_back(selector);
}

void CPanel::ReserveItems(std::size_t controls, std::size_t selectors, std::size_t customs,
                          std::size_t inputs, std::size_t outputs, std::size_t leds)
{
    // The counts are added to what the lists already hold, so a later call makes room for further
    // items instead of repeating the same reservation.
    fControls.reserve(fControls.size() + controls);
    fSelectors.reserve(fSelectors.size() + selectors);
    fCustoms.reserve(fCustoms.size() + customs);
    fInputs.reserve(fInputs.size() + inputs);
    fOutputs.reserve(fOutputs.size() + outputs);
    fLeds.reserve(fLeds.size() + leds);
    ReserveSubViews(controls + selectors + customs + inputs + outputs + leds);
}

void CPanel::AddInHole(CPnlInHole* hole)
{
    fInputs.push_back(hole);
}

void CPanel::AddOutHole(CPnlOutHole* hole)
{
    fOutputs.push_back(hole);
}

void CPanel::AddLed(CPnlLed* led)
{
    fLeds.push_back(led);
}

CPnlControl* CPanel::GetControl(u8 n) const
{
    return At(fControls, n);
}

CPnlControl* CPanel::CustomGetControl(unsigned char param) const
{
    return GetControl(param);
}

CSelectorView* CPanel::GetSelector(u8 n) const
{
    return At(fSelectors, n);
}

CSelectorView* CPanel::CustomGetSelector(unsigned char selector) const
{
    return GetSelector(selector);
}

CPnlLed* CPanel::GetLed(u16 n) const
{
    return At(fLeds, n);
}

CPnlHole* CPanel::GetHole(NSFile_V11::CConnectorSpec const& spec) const
{
    // Inputs and outputs are numbered separately, each from 0, so the direction must choose the
    // list before the number means anything.
    if (spec.fConnector.fIsOutput)
        return At(fOutputs, spec.fConnector.fConnector);
    return At(fInputs, spec.fConnector.fConnector);
}

unsigned char CPanel::GetHoleColor(NSFile_V11::CConnectorSpec const& spec) const
{
    // The panel must have this connector: here and in the next two methods GetHole's answer is
    // used without a null check.
    return GetHole(spec)->GetColor();
}

unsigned char CPanel::GetHoleColor(NSFile_V11::CConnectorSpec const& spec,
                                   NSFile_V11::EModuleBandWidth bandWidth) const
{
    return GetHole(spec)->GetColor(bandWidth);
}

bool CPanel::IsHoleMultiBandWidth(NSFile_V11::CConnectorSpec const& spec) const
{
    return GetHole(spec)->IsMultiBandWidth();
}

u8 CPanel::GetParamNo(CPnlControl const* ctrl) const
{
    // An absent control yields the list's size, a number for which GetControl gives null and
    // TouchParam throws.
    return static_cast<u8>(IndexOf(fControls, ctrl));
}

u8 CPanel::GetNextParamNo(u8 param) const
{
    CParameterIterator at(this, param);
    at.NavNextParam();
    return at.GetParamNo();
}

u8 CPanel::GetPreviousParamNo(u8 param) const
{
    CParameterIterator at(this, param);
    at.NavPrevParam();
    return at.GetParamNo();
}

unsigned char CPanel::CustomGetParamNo(CPnlControl const* ctrl) const
{
    return GetParamNo(ctrl);
}

u16 CPanel::GetLedNo(CPnlLed const* led) const
{
    return static_cast<u16>(IndexOf(fLeds, led));
}

u8 CPanel::GetSelectorNo(CSelectorView const* selector) const
{
    return static_cast<u8>(IndexOf(fSelectors, selector));
}

u8 CPanel::GetConnectorNo(CPnlHole const* hole) const
{
    // An input and an output may share a number, which is why HoleGetConnectorSpec stores the
    // direction beside it. A connector in neither list gets the number of outputs.
    const std::size_t input = IndexOf(fInputs, hole);
    if (input < fInputs.size())
        return static_cast<u8>(input);
    return static_cast<u8>(IndexOf(fOutputs, hole));
}

void CPanel::ReleaseAllDragOperations()
{
    // Cleared before the items let go, so that the edit ends unrecorded. This applies to the one
    // running gesture, whichever panel owns it.
    if (std::optional<CControlGesture>& running = CControlGesture::Running())
        running->fUndoControl = nullptr;
    for (CPnlControl* ctrl : fControls)
        ctrl->ReleaseAllDragOperations();
    for (CPnlCustom* custom : fCustoms)
        custom->ReleaseAllDragOperations();
}

// ---- Connectors

void CPanel::RegisterConnectors(CCableDragDropManager& manager) const
{
    for (CPnlInHole* hole : fInputs)
        manager.AddTarget(hole);
    for (CPnlOutHole* hole : fOutputs)
        manager.AddTarget(hole);
}

void CPanel::UnRegisterConnectors(CCableDragDropManager& manager) const
{
    // The destructor does not do this, so it has to be called while the connectors still exist.
    for (CPnlInHole* hole : fInputs)
        manager.RemoveTarget(hole);
    for (CPnlOutHole* hole : fOutputs)
        manager.RemoveTarget(hole);
}

void CPanel::GetConnectorAbsCenter(NSFile_V11::CConnectorSpec const& spec, TPixel& p) const
{
    CPnlHole const* hole = GetHole(spec);
    // The point keeps the caller's value, so a caller that cannot rule out an unknown connector
    // must set it beforehand.
    if (hole == nullptr)
        return;
    hole->GetItemCenter(p);
    ConvCoordToAbs(p);
}

bool CPanel::IsMultiBandWidth(NSFile_V7::CConnector const& connector) const
{
    CPnlHole const* hole = GetHole(NSFile_V11::CConnectorSpec(connector));
    return hole != nullptr && hole->IsMultiBandWidth();
}

NSFile_V11::EModuleBandWidth CPanel::GetBandWidth(NSFile_V7::CConnector const& connector) const
{
    CPnlHole const* hole = GetHole(NSFile_V11::CConnectorSpec(connector));
    // An unknown connector counts as control rate instead of failing.
    if (hole == nullptr)
        return NSFile_V11::kControlRate;
    if (hole->IsMultiBandWidth() && GetModule() != nullptr)
        return GetModule()->GetABCodeState();
    // Without a module even a multi-bandwidth connector is judged by its colour: 1 is audio rate,
    // any other colour control rate.
    return hole->GetColor() == 1 ? NSFile_V11::kAudioRate : NSFile_V11::kControlRate;
}

NSFile_V11::CConnectorSpec CPanel::HoleGetConnectorSpec(CPnlHole const* hole) const
{
    // The cable colour is a constant here and says nothing about cables attached to the connector.
    return NSFile_V11::CConnectorSpec(GetID(), GetConnectorNo(hole), hole->IsOutput(),
                                      NSFile_V11::kCableColor0);
}

bool CPanel::HoleIsForced2ACode() const
{
    CModule const* module = GetModule();
    return module != nullptr && module->GetABCodeState() == NSFile_V11::kAudioRate;
}

// ---- Custom data

void CPanel::GetCustomData(NSFile_V7::CCustomData& data) const
{
    // Writing and reading both start at the beginning and visit the items in the same order.
    // Nothing here marks which part belongs to which item, so changing the order of registration
    // would hand stored data to the wrong items.
    data.ResetRWOperation();
    for (CCustomDataInterface const* item : fCustomDataItems)
        item->GetCustomData(data);
}

void CPanel::SetCustomData(NSFile_V7::CCustomData const& data)
{
    // The position moves even in const data; without the reset, reading would go on from wherever
    // the last pass stopped.
    data.ResetRWOperation();
    for (CCustomDataInterface* item : fCustomDataItems)
        item->SetCustomData(data);
}

// ---- Refresh from the model

void CPanel::TouchParam(u8 param)
{
    // Checked before the loop, so a bad number reaches no custom item at all.
    if (param >= fControls.size())
        throw XPDontExist(XPDontExist::kParameter);
    for (CPnlCustom* custom : fCustoms)
        custom->ParamChange(param);
}

void CPanel::TouchSelector(u8 selector)
{
    // Selectors throw the same kind as parameters, so a handler cannot tell the two apart by it.
    if (selector >= fSelectors.size())
        throw XPDontExist(XPDontExist::kParameter);
    for (CPnlCustom* custom : fCustoms)
        custom->SelectorChange(selector);
}

// ---- Clicks

void CPanel::Click(NSVostrane::CClickSpec const& spec)
{
    const s16 x = spec.GetX();
    const s16 y = spec.GetY();
    if (spec.IsClick())
    {
        // The cast gives null both where no child lies and for a child that is not a panel item;
        // either way the panel takes the click.
        auto* item = dynamic_cast<CPanelItem*>(FindEnabledSubViewAt(x, y));
        if (item == nullptr || !item->OnClick(x, y))
            PanelClick(x, y);
    }
    else if (spec.IsDoubleClick())
    {
        auto* item = dynamic_cast<CPanelItem*>(FindEnabledSubViewAt(x, y));
        if (item == nullptr || !item->OnSecondClick(x, y))
            PanelSecondClick(x, y);
    }
}

void CPanel::HandleChangeRequests()
{
    // A request of one of the panel's own views may change what it shows
    // without any mark: its next pass re-reads it.
    if (!NSVostrane::CApplication::IsTrackedSetup())
        fModelChanged = true;
    if (fReplaceView && fReplaceView->GetRequestedChange())
    {
        // Only the panel of a module in a patch offers the types that may
        // take its place.
        CPatch* patch = GetPatch();
        if (patch != nullptr && fModule != nullptr)
        {
            // Copied before the menu opens, so the patch is asked to replace the module the user
            // saw, even if things change while the menu is up.
            const u8 oldType = fBuilder->GetType();
            const u8 id = GetID();
            const NSFile_V7::EContext context = GetContext();
            const NSVostrane::CLocalRect button = fReplaceView->GetRect();
            unsigned char newType = 0;
            if (CModuleReplaceMenu(oldType, context)
                    .DoReplaceMenu(*this, NSVostrane::CLocalPoint(button.fLeft, button.fBottom),
                                   &newType))
            {
                // Lack of memory goes to ReportFailedEdit, while other failures are only logged.
                try
                {
                    patch->InternalReplaceModule(context, oldType, id, newType);
                }
                catch (std::bad_alloc const&)
                {
                    ReportFailedEdit(std::current_exception());
                }
                catch (...)
                {
                    // A stale choice (the module or its area changed while
                    // the menu was open) records nothing.
                    NSVostrane::LogException(std::current_exception());
                }
                // After a replacement the module and this panel are gone:
                // nothing of the panel may be touched any more.
                return;
            }
        }
    }
    else if (fNameBar && fNameBar->GetRequestedChange())
        ChangePanelNameDialog();
    // A cancelled menu, a replace request without a patch and a rename all still reach this pass
    // over the child views. A confirmed replacement, even a failed one, has already returned.
    NSVostrane::CGroupView::HandleChangeRequests();
}

// ---- Private helpers

SParamInfo const* CPanel::ParamInfo(u8 param) const
{
    SParamInfo const* table = fBuilder->GetParamInfo();
    // The kNone marker is tested separately because a parameter number could lie below it and pass
    // the range check.
    if (table == nullptr || fBuilder->GetParamCount() == CBuildModule::kNone ||
        param >= fBuilder->GetParamCount())
        return nullptr;
    return &table[param];
}

u8 CPanel::DefaultValue(u8 param) const
{
    u8 const* defaults = fBuilder->GetDefaultValues();
    // ParamInfo serves as the range check, since the table of defaults carries no length; it must
    // hold an entry for each parameter.
    if (defaults == nullptr || ParamInfo(param) == nullptr)
        return 0;
    return defaults[param];
}

bool CLessModuleID::operator()(CPanel const* const& a, CPanel const* const& b) const
{
    // Panels with equal numbers count as equivalent, so a set ordered this way keeps one of them.
    // Numbers are read at each comparison and must not change while panels sit in such a
    // container.
    return a->GetID() < b->GetID();
}
