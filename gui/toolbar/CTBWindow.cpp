/*
 * Builds, places and tears down the views of the main toolbar. The constructor makes the back view
 * first, since it is the parent of all the others, then the top row, the instrument rows and the
 * lower views, and at the end fills the module tabs from the catalogue. Positions are fixed
 * numbers relative to the toolbar; only the back view follows the window's size. Dispose undoes
 * the building from the children to the back view and serves both the destructor and a failed
 * construction. Keys go on to the module tabs, and activation goes on to the top patch.
 */
#include "gui/toolbar/CTBWindow.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/toolbar/CColorButton.h"
#include "gui/toolbar/CTBTabsView.h"
#include "gui/toolbar/CUndoRedoButton.h"
#include "gui/widgets/CLoadMeter.h"
#include "gui/widgets/CPerfButton.h"
#include "gui/widgets/CSlotButton.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextView.h"
#include "gui/widgets/CUpDownButton.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <string>

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{

// Takes a size instead of the right and bottom edges that CLocalRect wants: 31, 7, 100, 14 becomes
// the rectangle from 31, 7 to 131, 21.
void Place(NSVostrane::CView& view, int left, int top, int width, int height)
{
    const CLocalRect r(static_cast<s16>(left), static_cast<s16>(top),
                       static_cast<s16>(left + width), static_cast<s16>(top + height));
    view.Position(&r);
}

// The top row, along y = 7 with height 14.
constexpr int kRowTop = 7;
constexpr int kRowHeight = 14;
constexpr int kButtonWidth = 24;

// One instrument's row: slots A to D from kFirstRowLeft + kRowStep r, at
// steps of 17; the name 3 pixels after slot D; the performance button 93
// pixels after the name's left edge.
constexpr int kFirstRowLeft = 260;
// Must exceed a row's full width: row 0 starts at 260 and its performance button ends at 447, so
// row 1, at 466, begins 19 pixels further right.
constexpr int kRowStep = 206;
constexpr int kSlotWidth = 16;
constexpr int kSlotStep = 17;
constexpr int kNameGap = 3;
constexpr int kNameWidth = 90;
// The name is 90 wide, so this leaves the same 3 pixel gap after it as kNameGap leaves before it.
constexpr int kPerfOffset = 93;

constexpr char const* kSlotCaptions[] = {"A", "B", "C", "D"};
constexpr char const* kSlotTooltips[] = {"Slot A", "Slot B", "Slot C", "Slot D"};

struct SMeterPlace
{
    char const* fTooltip;
    int fLeft;
    int fTop;
};
// Indexed by CTBWindow::EMeter.
constexpr SMeterPlace kMeterPlaces[] = {
    {"Poly area load", 615, 54},
    {"Mono area load", 615, 74},
    {"Poly area memory", 654, 54},
    {"Mono area memory", 654, 74},
};

// The views placed by the constants from here on start at y 32 or lower, outside the 27 pixels
// that a folded toolbar shows.
constexpr int kPatchButtonsLeft = 6;
// Steps of 17 with buttons 14 high leave 3 pixels between them.
constexpr int kPatchButtonTops[] = {32, 49, 66};
constexpr int kModuleTabsLeft = 37;
constexpr int kModuleTabsTop = 32;
constexpr int kColorButtonLeft = 541;
constexpr int kColorButtonTop = 74;
constexpr int kUndoRedoLeft = 535;
constexpr int kUndoRedoTop = 41;
constexpr int kMorphStripLeft = 710;
constexpr int kMorphStripTop = 41;

} // namespace

CTBWindow* CTBWindow::gToolbar = nullptr;

// ---- The back view

CTBWindow::CTBBackView::CTBBackView(NSVostrane::CGroupView* parent)
    : NSVostrane::CSolidColorGroupView(parent)
{
    SetBackgroundColor(Color::kToolbarFace);
}

// The strip to redraw is at the right edge of the narrower rectangle. Growing from 800 to 1000
// wide, with the left edge at 0, invalidates 798 to 800, where the old edge would otherwise stay
// in the middle of the face; shrinking from 1000 to 800 invalidates the same strip, now the new
// edge. An unchanged width leaves edgeOf null and invalidates nothing here.
void CTBWindow::CTBBackView::PositionChanged(CLocalRect const* oldRect, CLocalRect const* newRect)
{
    constexpr s16 kEdge = 2;
    if (oldRect != nullptr && newRect != nullptr && GetMotherWindow() != nullptr)
    {
        CLocalRect const* edgeOf = nullptr;
        if (newRect->GetWidth() > oldRect->GetWidth())
            edgeOf = oldRect;
        else if (newRect->GetWidth() < oldRect->GetWidth())
            edgeOf = newRect;
        if (edgeOf != nullptr)
        {
            const CLocalRect edge(static_cast<s16>(edgeOf->fRight - kEdge), edgeOf->fTop,
                                  edgeOf->fRight, edgeOf->fBottom);
            GetMotherWindow()->Invalidate(&edge);
        }
    }
    NSVostrane::CSolidColorGroupView::PositionChanged(oldRect, newRect);
}

// ---- The window

CTBWindow::CTBWindow() : NSVostrane::CApplicationToolbar(kFullHeight)
{
    // The destructor does not run for an object whose constructor throws, so the views built so
    // far are disposed of here before the exception goes on.
    try
    {
        BuildViews();
    }
    catch (...)
    {
        Dispose();
        throw;
    }
    // Set last, so that gToolbar never points to a toolbar whose views are still being built.
    gToolbar = this;
}

CTBWindow::~CTBWindow()
{
    Dispose();
}

void CTBWindow::BuildViews()
{
    fBackView = std::make_unique<CTBBackView>(GetRootView());
    PlaceBackView();
    // The three building steps pass fBackView as the parent, and FillModuleTabs needs the fTabs
    // that BuildLowerViews makes, so this order has to stay.
    BuildTopRow();
    BuildRows();
    BuildLowerViews();
    FillModuleTabs();
}

void CTBWindow::BuildTopRow()
{
    fPerformanceName = std::make_unique<CTextView>(fBackView.get(), "");
    Place(*fPerformanceName, 31, kRowTop, 100, kRowHeight);
    fClockRate = std::make_unique<CTextView>(fBackView.get(), "");
    Place(*fClockRate, 171, kRowTop, 30, kRowHeight);
    // Taller than its neighbours, from y 4 to 25, yet still inside the folded height of 27.
    fClockStepper = std::make_unique<CUpDownButton>(fBackView.get(), "");
    Place(*fClockStepper, 203, 4, 11, 21);
    fRunButton = std::make_unique<CTextCheckButton>(fBackView.get(), "Run", "");
    Place(*fRunButton, 217, kRowTop, kButtonWidth, kRowHeight);
}

void CTBWindow::BuildRows()
{
    // Views are made for every possible row, whether or not an instrument is there, so the arrays
    // have no empty entries until Dispose.
    for (int row = 0; row < kRows; ++row)
    {
        const int left = kFirstRowLeft + kRowStep * row;
        for (int slot = 0; slot < kSlots; ++slot)
        {
            auto& button = fSlotButtons[row][slot];
            button = std::make_unique<CSlotButton>(fBackView.get(), kSlotCaptions[slot],
                                                   kSlotTooltips[slot]);
            // The lit strip above the button lies over the row's top.
            Place(*button, left + kSlotStep * slot, kRowTop - CSlotButton::kIndicatorHeight,
                  kSlotWidth, kRowHeight + CSlotButton::kIndicatorHeight);
        }
        // For row 0 the slots start at 260, 277, 294 and 311; the last ends at 327 and the name
        // begins at 330.
        const int nameLeft = left + kSlotStep * (kSlots - 1) + kSlotWidth + kNameGap;
        fSynthNames[row] = std::make_unique<CTextView>(fBackView.get(), "");
        Place(*fSynthNames[row], nameLeft, kRowTop, kNameWidth, kRowHeight);
        fPerfButtons[row] =
            std::make_unique<CPerfButton>(fBackView.get(), "Perf", "Performance Mode");
        Place(*fPerfButtons[row], nameLeft + kPerfOffset, kRowTop, kButtonWidth, kRowHeight);
    }
}

void CTBWindow::BuildLowerViews()
{
    fTabs = std::make_unique<CTBTabsView>(fBackView.get());
    fTabs->PositionXY(kModuleTabsLeft, kModuleTabsTop);
    fUndoRedo = std::make_unique<CUndoRedoButton>(fBackView.get());
    fUndoRedo->PositionXY(kUndoRedoLeft, kUndoRedoTop);
    fColorButton = std::make_unique<CColorButton>(fBackView.get());
    fColorButton->PositionXY(kColorButtonLeft, kColorButtonTop);
    fMorphStrip = std::make_unique<CMorphContainer>(fBackView.get());
    fMorphStrip->PositionXY(kMorphStripLeft, kMorphStripTop);
    for (int meter = 0; meter < kMeters; ++meter)
    {
        SMeterPlace const& place = kMeterPlaces[meter];
        fMeters[meter] = std::make_unique<CLoadMeter>(fBackView.get(), place.fTooltip);
        fMeters[meter]->PositionXY(static_cast<s16>(place.fLeft), static_cast<s16>(place.fTop));
    }
    fPatchButtons[0] = std::make_unique<CTextPushButton>(fBackView.get(), "New", "New patch");
    // Index 0 is New, so n serves both as the array index and as the number in the caption.
    for (int n = 1; n <= 2; ++n)
        fPatchButtons[n] = std::make_unique<CTextPushButton>(
            fBackView.get(), "Init " + std::to_string(n), "init patch " + std::to_string(n));
    for (int n = 0; n < 3; ++n)
        Place(*fPatchButtons[n], kPatchButtonsLeft, kPatchButtonTops[n], kButtonWidth, kRowHeight);
}

void CTBWindow::FillModuleTabs()
{
    // Without a catalogue the tabs stay empty; the rest of the toolbar is not affected by this
    // step.
    CModuleFactory const* factory = CModuleFactory::gFactory;
    if (factory == nullptr)
        return;
    using NSVostrane::u8;
    for (u8 category = 0; category < factory->GetNumberOfCategorys(); ++category)
    {
        // Makes the page that the calls below fill, so it has to come before the category's first
        // button or spacing.
        fTabs->CreateTab(factory->GetCategoryName(category),
                         factory->GetCategoryColor(category));
        for (u8 item = 0; item < factory->GetCategoryItemCount(category); ++item)
        {
            u8 type = 0;
            std::string hint;
            // A false result marks a gap in the catalogue: with items 0 and 2 present and 1
            // missing, the page gets a button, a spacing and a button.
            if (factory->GetModuleByIndex(category, item, type, hint))
                fTabs->CreateButtonOnFocusedTab(type, hint);
            else
                fTabs->CreateSpacingOnFocusedTab();
        }
    }
}

// Runs while building and again in each PositionSubViews. The null check covers a positioning call
// that comes when there is no back view, as after Dispose.
void CTBWindow::PlaceBackView()
{
    if (fBackView == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    fBackView->Position(&inner);
}

// Views go before fBackView because they were made as its children. Resetting an empty pointer
// does nothing, which lets the destructor call this again after an explicit Dispose.
void CTBWindow::Dispose()
{
    for (auto& button : fPatchButtons)
        button.reset();
    for (auto& meter : fMeters)
        meter.reset();
    fMorphStrip.reset();
    fColorButton.reset();
    fUndoRedo.reset();
    fTabs.reset();
    for (int row = kRows - 1; row >= 0; --row)
    {
        fPerfButtons[row].reset();
        for (auto& button : fSlotButtons[row])
            button.reset();
        fSynthNames[row].reset();
    }
    fRunButton.reset();
    fClockStepper.reset();
    fClockRate.reset();
    fPerformanceName.reset();
    fBackView.reset();
    // If another toolbar has been made since, gToolbar points to that one and must be left alone.
    if (gToolbar == this)
        gToolbar = nullptr;
}

void CTBWindow::UpdateGraphics()
{
    NSVostrane::CApplicationToolbar::UpdateGraphics();
}

void CTBWindow::PositionSubViews()
{
    // The back view takes the window's current inner rectangle before the base class positions the
    // subviews.
    PlaceBackView();
    NSVostrane::CApplicationToolbar::PositionSubViews();
}

void CTBWindow::Activate()
{
    // The toolbar itself is never the active window: the top patch's window
    // stays in front.
    CPatch* top =
        CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
    if (top != nullptr)
        top->PatchViewSelect();
}

bool CTBWindow::RouteKeySpec(NSVostrane::CKeySpec const* key)
{
    // After Dispose there are no tabs, and the key counts as not taken.
    return fTabs != nullptr && fTabs->RouteKeySpec(key);
}

// The port manager must exist when this or GetRowSlotCount is called.
CTBWindow::TPortType CTBWindow::GetRowPortType(TPort port) const
{
    return CPortManager::gManager->GetPortType(port);
}

NSVostrane::u8 CTBWindow::GetRowSlotCount(TPort port) const
{
    return CPortManager::gManager->GetNumberOfSlots(port);
}
