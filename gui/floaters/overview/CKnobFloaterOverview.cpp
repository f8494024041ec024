/*
 * Lays out, draws and hit-tests a grid of 120 knob plates with a strip of buttons along the top.
 * The constructor makes the groups and buttons and registers each plate as a drag target; Dispose
 * withdraws the targets and then deletes the views. After that fGroups is null, and layout, plate
 * lookup and clicks stop at that test. Layout and drawing count from the same view corner with
 * matching steps, which keeps letters, digits and plates aligned.
 */
#include "gui/floaters/overview/CKnobFloaterOverview.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "gui/Color.h"
#include "gui/Font.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/floaters/overview/CKnobFloaterOverviewGroup.h"
#include "gui/widgets/CCanvasEx.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Patch/document/CPatch.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::u16;

namespace
{
constexpr s16 kGroupLeft = 22;
constexpr s16 kGroupTop = 22;
constexpr s16 kRowStep = 35;
// Two steps of 35 and one of 50 make 120, the value of kLetterStep. Changing one of the three
// alone makes the plates drift away from their letters and frames.
constexpr s16 kPageRowsStep = 50;
constexpr s16 kLetterX = 9;
constexpr s16 kCategoryX = 22;
constexpr s16 kFirstLetterY = 19;
constexpr s16 kLetterStep = 120;
constexpr s16 kFrameInset = 4;
constexpr s16 kFrameBottom = 106;
constexpr char const* kCategories[] = {"Osc", "LFO", "Env", "Filter", "Effect"};

// The buttons' left edges from the overview's right edge.
constexpr s16 kGlobalPagesRight = 65;
constexpr s16 kViewButtonsRight = 131;
constexpr s16 kViewMIDIRight = 197;
constexpr s16 kClearMIDIRight = 273;
constexpr s16 kAssignMIDIRight = 339;

void Place(NSVostrane::CView& view, s16 x, s16 y, s16 width, s16 height)
{
    const CLocalRect r(x, y, static_cast<s16>(x + width), static_cast<s16>(y + height));
    view.Position(&r);
}
} // namespace

// The array of groups exists before its entries do: they are null until the loop fills them. The
// other methods take a non-null fGroups as the sign of a complete overview, buttons included, so
// everything has to be made here before any of them runs.
CKnobFloaterOverview::CKnobFloaterOverview(NSVostrane::CGroupView* parent)
    : CKnobFloaterView(parent), fGroups(std::make_unique<TGroups>())
{
    SetBackgroundColor(Color::kToolbarFace);
    for (auto& group : *fGroups)
        group = std::make_unique<CKnobFloaterOverviewGroup>(this, *this);
    fGlobalPages = std::make_unique<CTextCheckButton>(this, "Global Pages", "Global Pages");
    fViewButtonsBox = std::make_unique<CTextCheckButton>(this, "View Buttons", "View Buttons");
    fViewMIDIBox = std::make_unique<CTextCheckButton>(this, "View MIDI", "View MIDI Controllers");
    fAssignMIDI = std::make_unique<CTextPushButton>(this, "Assign MIDI", "Assign MIDI Controllers");
    fClearMIDI = std::make_unique<CTextPushButton>(this, "Clear MIDI", "Clear MIDI Controllers");
    // Its plates take the same knob drags as the parameter pages' plates.
    if (CDragDropKnobAssign* manager = CDragDropKnobAssign::gDragDropManager)
        for (auto const& group : *fGroups)
            manager->AddTarget(&group->Plate());
}

CKnobFloaterOverview::~CKnobFloaterOverview()
{
    Dispose();
}

void CKnobFloaterOverview::Dispose()
{
    if (fDisposed)
        return;
    fDisposed = true;
    // The manager was given the addresses of plates that the groups own, so the targets are
    // withdrawn while the groups still exist. The flag is already set by now, so a second call
    // cannot reach the null fGroups.
    if (CDragDropKnobAssign* manager = CDragDropKnobAssign::gDragDropManager)
        for (auto const& group : *fGroups)
            manager->RemoveTarget(&group->Plate());
    fGroups.reset();
    fGlobalPages.reset();
    fViewButtonsBox.reset();
    fViewMIDIBox.reset();
    fAssignMIDI.reset();
    fClearMIDI.reset();
}

u16 CKnobFloaterOverview::GetKnobIdFromView(NSVostrane::CView const* view) const
{
    if (fGroups == nullptr || view == nullptr)
        return kNoKnob;
    // Compares addresses, so a module label or a button gives kNoKnob just as a foreign view does.
    for (int k = 0; k < kKnobs; ++k)
        if (view == &Group(k).Plate())
            return static_cast<u16>(k);
    return kNoKnob;
}

// ---- Layout and drawing

void CKnobFloaterOverview::PositionSubViews()
{
    CKnobFloaterView::PositionSubViews();
    if (fGroups == nullptr)
        return;
    const CLocalRect r = GetRect();
    s16 y = static_cast<s16>(r.fTop + kGroupTop);
    for (int row = 0; row < kRows; ++row)
    {
        s16 x = static_cast<s16>(r.fLeft + kGroupLeft);
        for (int column = 0; column < kColumns; ++column)
        {
            Group(row * kColumns + column).Position(x, y);
            // The steps alternate, which sets the columns in pairs: from the left edge they start
            // at 22, 77, 137, 192, 252 and so on.
            x = static_cast<s16>(x + (column % 2 == 0 ? 55 : 60));
        }
        // The wider step follows the third row of a letter: rows start at 22, 57 and 92, then at
        // 142 for the next letter.
        y = static_cast<s16>(y + (row % 3 == 2 ? kPageRowsStep : kRowStep));
    }
    const s16 top = static_cast<s16>(r.fTop + kButtonTop);
    Place(*fGlobalPages, static_cast<s16>(r.fRight - kGlobalPagesRight), top, kButtonWidth,
          kButtonHeight);
    Place(*fViewButtonsBox, static_cast<s16>(r.fRight - kViewButtonsRight), top, kButtonWidth,
          kButtonHeight);
    Place(*fViewMIDIBox, static_cast<s16>(r.fRight - kViewMIDIRight), top, kButtonWidth,
          kButtonHeight);
    PlaceMIDIButtons(fMIDIButtonsTop);
}

// Remembers the height it was given, so that a later PositionSubViews puts the buttons back where
// the last set-up pass wanted them. With kHiddenTop they lie wholly above the view's top edge.
void CKnobFloaterOverview::PlaceMIDIButtons(s16 top)
{
    fMIDIButtonsTop = top;
    const CLocalRect r = GetRect();
    const s16 y = static_cast<s16>(r.fTop + top);
    Place(*fClearMIDI, static_cast<s16>(r.fRight - kClearMIDIRight), y, kButtonWidth,
          kButtonHeight);
    Place(*fAssignMIDI, static_cast<s16>(r.fRight - kAssignMIDIRight), y, kButtonWidth,
          kButtonHeight);
}

void CKnobFloaterOverview::DrawExceptSubViews()
{
    CKnobFloaterView::DrawExceptSubViews();
    const CLocalRect r = GetRect();
    CCanvasEx canvas(GetCanvasSpec());
    for (int i = 0; i < 5; ++i)
    {
        const auto y0 = static_cast<s16>(r.fTop + kFirstLetterY + kLetterStep * i);
        const char letter[] = {static_cast<char>('A' + i), '\0'};
        canvas.DrawText(static_cast<s16>(r.fLeft + kLetterX), y0, letter, Font::kTBWindowFont,
                        kTextFace);
        canvas.DrawText(static_cast<s16>(r.fLeft + kCategoryX), y0, kCategories[i],
                        Font::kTBWindowFont, kTextFace2);
        // The frame starts just below the letter's baseline and encloses its three rows: for A it
        // runs from 20 to 125, while the lowest plate ends at 92 + 15 + 14 = 121.
        const CLocalRect frame(static_cast<s16>(r.fLeft + kFrameInset), static_cast<s16>(y0 + 1),
                               static_cast<s16>(r.fRight - kFrameInset),
                               static_cast<s16>(y0 + kFrameBottom));
        canvas.DrawFrame(&frame, kTextBack);
        for (int column = 0; column < 3; ++column)
        {
            const char digit[] = {static_cast<char>('1' + column), '\0'};
            // The 35 here has to equal kRowStep. Each digit then sits 18 below the top of its row:
            // 40 for row A1 at 22, 160 for row B1 at 142.
            canvas.DrawText(static_cast<s16>(r.fLeft + kLetterX),
                            static_cast<s16>(y0 + 21 + 35 * column), digit, Font::kTBWindowFont,
                            kTextFace);
        }
    }
}

void CKnobFloaterOverview::UpdateGraphics()
{
    CKnobFloaterView::UpdateGraphics();
}

// ---- Clicks

void CKnobFloaterOverview::Click(NSVostrane::CClickSpec const& spec)
{
    CPatch* top = GetTopPatch();
    if (top == nullptr || top->IsLocked() || fGroups == nullptr)
        return;
    CKnobFloaterView::Click(spec);
    if (fViewButtons || fViewMIDI)
        return;
    for (int k = 0; k < kKnobs; ++k)
    {
        CKnobFloaterOverviewGroup& group = Group(k);
        // Only the plate is tested, so a click on the module label starts no drag. A free knob
        // reaches BeginDrag too, with false for its assigned state.
        if (group.Plate().GetRect().IsPointIn(spec.GetX(), spec.GetY()))
        {
            BeginDrag(static_cast<u16>(k), group.IsAssigned());
            return;
        }
    }
}
