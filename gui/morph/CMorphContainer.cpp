/*
 * Builds the strip's controls, passes mouse and control events on, and paints everything through a
 * shared off-screen bitmap. Clicks and releases of the controls arrive through fRequests, and
 * CtrlClick and CtrlRelease add the hint handling before handing them to the panel. A mouse click
 * on another column does not change fActiveGroup itself: it raises fRequest for the length of one
 * ForceSetup call, in which GetRequestedChange yields the group. The frame moves only when
 * SetActiveGroup is called.
 */
#include "gui/morph/CMorphContainer.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/app/CEditorApp.h"
#include "gui/hints/CHintViewList.h"
#include "gui/morph/CMorphControlMenu.h"
#include "gui/morph/CMorphStripRequests.h"
#include "gui/morph/CPnlMorphName.h"
#include "gui/widgets/CCanvasEx.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Dialogs/CNameDialog.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Panel/items/CPnlRotateTextButton.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Utility/XPOutOfRange.h"

#include <memory>
#include <string>

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

constexpr u8 kMorphType = 6;
// The morph module's index in the patch-settings area.
constexpr u8 kMorphModuleID = 1;
constexpr u8 kAmountMax = 127;
// The source button of group index 4 (morph group 5) has a third choice,
// the second wheel.
constexpr u8 kGroupWithSecondWheel = 4;
constexpr int kNameTop = 2;
constexpr int kKnobLeft = 9;
constexpr int kKnobTop = 14;
constexpr int kSourceTop = 37;
// One pixel less than a column, so neighbouring buttons stay a pixel apart and the last one ends
// at 39 * 7 + 38 = 311, the strip's width.
constexpr int kSourceWidth = 38;
// The frame around the focused group's name and knob.
constexpr s16 kFrameWidth = 38;
// Equal to kSourceTop, so the frame ends just above the source buttons.
constexpr s16 kFrameHeight = 37;
constexpr char kNameTitle[] = "Param name";
constexpr unsigned char kNameLength = 7;
static_assert(CPnlMorphKnob::kNameDialogWidth == CNameDialog::kClientWidth,
              "the knobs place the name dialog by its width");

// The right and bottom edges count as outside, so of two controls that share an edge only one
// claims a point on it.
bool Contains(NSVostrane::CView const& view, s16 x, s16 y)
{
    const NSVostrane::CLocalRect r = view.GetRect();
    return x >= r.fLeft && x < r.fRight && y >= r.fTop && y < r.fBottom;
}

// The strips' one composing picture, made by the first strip and freed with
// the last. Main thread only, as the strips are.
std::shared_ptr<NSVostrane::CBitmap32> SharedOffscreen()
{
    // Only a weak reference is kept here; the owners are the strips' fOffscreen members. A strip
    // made after the last one has gone finds the reference expired and allocates a new bitmap.
    static std::weak_ptr<NSVostrane::CBitmap32> shared;
    if (std::shared_ptr<NSVostrane::CBitmap32> existing = shared.lock())
        return existing;
    auto made =
        std::make_shared<NSVostrane::CBitmap32>(CMorphContainer::kWidth, CMorphContainer::kHeight);
    shared = made;
    return made;
}

} // namespace

// Throws when there is no factory as well as when the factory has no such builder, so the
// constructor that delegates with this result always gets a valid reference.
CBuildModule const& CMorphContainer::CatalogueMorphBuilder()
{
    CBuildModule const* builder = CModuleFactory::gFactory != nullptr
                                      ? CModuleFactory::gFactory->GetModuleBuilder(kMorphType)
                                      : nullptr;
    if (builder == nullptr)
        throw XPOutOfRange(XPOutOfRange::kModuleType);
    return *builder;
}

CMorphContainer::CMorphContainer(NSVostrane::CGroupView* parent)
    : CMorphContainer(parent, CatalogueMorphBuilder())
{
}

// The container given to fRequests is fetched with a call qualified by CPanel. An unqualified call
// would reach this class's override, which dereferences fRequests while it is still being made.
CMorphContainer::CMorphContainer(NSVostrane::CGroupView* parent, CBuildModule const& builder)
    : CPanel(parent, builder, 0, 0), fHints(std::make_unique<CHintViewList>(this)),
      fRequests(std::make_unique<CMorphStripRequests>(*this, CPanel::GetControlContainer())),
      fOffscreen(SharedOffscreen())
{
    SetHintSink(this);
    if (parent != nullptr)
        SetSize(kWidth, kHeight);
    SetContext(NSFile_V7::kPatchSettings);
    SetID(kMorphModuleID);
    SetColor(NSFile_V11::kModuleColor0);
    // Controls register in parameter order: the eight amounts, then the
    // eight sources.
    for (u8 g = 0; g < kGroups; ++g)
        fNames[g] = std::make_unique<CPnlMorphName>(this, g, kColumnWidth * g, kNameTop);
    for (u8 g = 0; g < kGroups; ++g)
    {
        fKnobs[g] =
            std::make_unique<CPnlMorphKnob>(this, g, kColumnWidth * g + kKnobLeft, kKnobTop);
        fKnobs[g]->SetMaxVal(kAmountMax);
    }
    for (u8 g = 0; g < kGroups; ++g)
    {
        std::string source;
        builder.GetParamName(g, source);
        // One text for each value of the button, separated by commas. For group index 4 the list
        // has three texts, so the maximum below is 2; the other groups have two texts and a
        // maximum of 1.
        std::string texts = "Knob," + source;
        if (g == kGroupWithSecondWheel)
            texts += ",G.Wh.1";
        fSources[g] = std::make_unique<CPnlRotateTextButton>(
            this, kColumnWidth * g, kSourceTop, kSourceWidth, kSlimButtonHeight, texts);
        fSources[g]->SetMaxVal(g == kGroupWithSecondWheel ? 2 : 1);
    }
}

CMorphContainer::~CMorphContainer()
{
    // The members and the base panel are destroyed after this body, so the sink is dropped while
    // the strip is still whole.
    SetHintSink(nullptr);
}

void CMorphContainer::Idle()
{
    fHints->Idle();
    CPanel::Idle();
}

void CMorphContainer::SetupState()
{
    // The qualified call goes straight to the group view and passes over any SetupState of CPanel.
    NSVostrane::CGroupView::SetupState();
}

CControlContainerInterface& CMorphContainer::GetControlContainer()
{
    return *fRequests;
}

void CMorphContainer::CtrlClick(CPnlControl const* control) const
{
    CPatch* patch = GetPatch();
    // For a control that is no amount knob the group passed on is kNoGroup.
    if (patch != nullptr && patch->GetPatchView() != nullptr && !patch->IsLocked())
        patch->GetPatchView()->HintViewParamMorphValues(GetMorphGroup(control));
    // This must go to the panel's requests: CtrlClick on fRequests itself would call back here
    // without end.
    fRequests->GetPanelRequests().CtrlClick(control);
}

void CMorphContainer::CtrlRelease(CPnlControl const* control) const
{
    fRequests->GetPanelRequests().CtrlRelease(control);
    CPatch* patch = GetPatch();
    // Unlike the click, the release does not ask about the lock, so hints shown before the patch
    // was locked are still taken down.
    if (patch != nullptr && patch->GetPatchView() != nullptr)
        patch->GetPatchView()->KeyBringDownHintViews();
}

void CMorphContainer::Draw()
{
    NSVostrane::CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const NSVostrane::CLocalRect rect = GetRect();
    // With the origin at the strip's corner the items draw at their usual coordinates and land at
    // the bitmap's top left.
    fOffscreen->SetOriginPos(rect.fLeft, rect.fTop);
    window->AttachOffscreen(fOffscreen.get());
    {
        // Runs when the block is left, by an exception too, so the window does not stay attached
        // to the bitmap. The canvas is declared after it and is therefore destroyed before the
        // detaching.
        NSVostrane::CScopeExit detach(
            [&]
            {
                fOffscreen->SetOriginPos(0, 0);
                window->DetachOffscreen();
            });
        CCanvasEx canvas(GetCanvasSpec());
        canvas.DrawRect(&rect, Color::kToolbarFace);
        DrawSubViewsOnly();
        if (fActiveGroup < kGroups)
        {
            // For group 2 the frame spans 78 to 116 from the strip's left edge, one pixel short of
            // the next column at 117.
            const s16 left = static_cast<s16>(rect.fLeft + kColumnWidth * fActiveGroup);
            const NSVostrane::CLocalRect frame(left, rect.fTop,
                                               static_cast<s16>(left + kFrameWidth),
                                               static_cast<s16>(rect.fTop + kFrameHeight));
            canvas.DrawFrame(&frame, Color::kTextViewFocusColor);
        }
        fHints->Draw();
    }
    // Made only after the detaching, so that this canvas draws to the window and not into the
    // bitmap it copies from.
    CCanvasEx canvas(window->GetCanvasSpec());
    canvas.DrawBitmap(rect.fLeft, rect.fTop, fOffscreen.get());
}

void CMorphContainer::Click(NSVostrane::CClickSpec const& spec)
{
    CPatch const* patch = GetPatch();
    if (patch == nullptr || patch->IsLocked())
        return;
    const s16 x = spec.GetX(), y = spec.GetY();
    // A point 80 pixels from the left edge gives 80 / 39 = 2. The last column starts at 273, and
    // the strip's right edge at 311 is still below the 312 that would give 8.
    const int column = (x - GetRect().fLeft) / kColumnWidth;
    if (column < 0 || column >= kGroups)
        return;
    // Stored even when the group is already active; GetRequestedChange does not give it out until
    // fRequest is raised.
    fRequestedGroup = static_cast<u8>(column);
    // A click that is neither single nor double reaches no item, but it still goes on to request
    // the column's group.
    const bool single = spec.IsClick();
    const bool twice = spec.IsDoubleClick();
    for (u8 g = 0; g < kGroups; ++g)
    {
        if (twice && Contains(*fNames[g], x, y))
            fNames[g]->OnSecondClick(x, y);
        for (CPanelItem* item : {static_cast<CPanelItem*>(fKnobs[g].get()),
                                 static_cast<CPanelItem*>(fSources[g].get())})
        {
            if (!Contains(*item, x, y))
                continue;
            if (single)
                item->OnClick(x, y);
            else if (twice)
                item->OnSecondClick(x, y);
        }
    }
    // Tested after the items have had their click, so a knob in the active column works without a
    // setup pass.
    if (fRequestedGroup == fActiveGroup)
        return;
    NSVostrane::CApplication* app = NSVostrane::CApplication::Get();
    if (app == nullptr)
        return;
    fRequest = true;
    // Lowers the flag when ForceSetup returns or throws, so only code running inside that call
    // sees the request.
    NSVostrane::CScopeExit lower([this] { fRequest = false; });
    app->ForceSetup();
}

CPatch* CMorphContainer::GetPatch() const
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

CModule* CMorphContainer::GetModule() const
{
    if (CModule* own = CPanel::GetModule())
        return own;
    CPatch const* patch = GetPatch();
    return patch != nullptr
               ? patch->GetPatchData(NSFile_V7::kPatchSettings).GetModule(kMorphModuleID)
               : nullptr;
}

void CMorphContainer::ShowControlMenu(CPnlControl const* ctrl, short x, short y) const
{
    CPatch* patch = GetPatch();
    const u8 group = GetMorphGroup(ctrl);
    if (patch == nullptr || group == kNoGroup)
    {
        CPanel::ShowControlMenu(ctrl, x, y);
        return;
    }
    try
    {
        CMorphControlMenu menu(patch, ctrl, group);
        menu.DoContextMenu(this, x, y);
    }
    catch (...)
    {
        // A menu that cannot be built (its scripts missing from the
        // resources) is not shown; the failure is logged and the alert
        // that names its cause follows on the next idle pass.
        ReportFailedEdit(std::current_exception());
    }
}

bool CMorphContainer::AskParamName(std::string& name, TPixel position) const
{
    NSVostrane::CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return false;
    // The dialog gets a copy, so a cancel or an exception leaves the caller's name unchanged.
    std::string asked = name;
    bool accepted = false;
    try
    {
        CNameDialog::Run(NSVostrane::CABCWindow::Adopt(std::make_unique<CNameDialog>(
            window, kNameTitle, asked, kNameLength, position, accepted)));
    }
    catch (...)
    {
        // The name could not be asked for: as if cancelled.
        return false;
    }
    if (accepted)
        name = asked;
    return accepted;
}

void CMorphContainer::SetActiveGroup(u8 group)
{
    // Setting the same group again costs no redraw. A value of kGroups or more is stored as it is,
    // and Draw then leaves the frame out.
    if (group == fActiveGroup)
        return;
    fActiveGroup = group;
    Invalidate(true);
}

bool CMorphContainer::GetRequestedChange(u8& group) const
{
    // Without a request the caller's group is left untouched.
    if (!fRequest)
        return false;
    group = fRequestedGroup;
    return true;
}

u8 CMorphContainer::GetMorphGroup(CPnlControl const* control) const
{
    // Knobs are compared by address. The null test keeps a null control from matching a slot that
    // is still empty, as the slots are early in the constructor.
    for (u8 g = 0; g < kGroups; ++g)
        if (control != nullptr && control == fKnobs[g].get())
            return g;
    return kNoGroup;
}
