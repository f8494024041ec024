/*
 * Builds and paints the mutator window's content and translates between box views, box addresses
 * and points. The constructor creates the controls, then the boxes, then lays everything out at
 * fixed pixel positions, and the layout relies on that order. Painting adds the band, labels and
 * lines that belong to no sub view, using coordinates chosen to match the layout. The three
 * lookups at the end link mouse and set-up code to the boxes: a point or view becomes an address,
 * and an address becomes a view.
 */
#include "portable/Dialogs/Mutator/CDialogMutaBackground.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/Color.h"
#include "gui/Font.h"
#include "gui/widgets/CSmallKnob.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextView.h"
#include "portable/Dialogs/Mutator/CDialogMutaBox.h"
#include "portable/Dialogs/Mutator/MutaColors.h"

#include <initializer_list>
#include <utility>

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{

// Indexed by the same j as kClassBits, fClassChecks and fSolos, so the orders must agree. The
// index is not the mask bit: "Envelope" is index 2 but uses bit 3.
constexpr char const* kClassCaptions[] = {"OscFreq",  "OscFine", "Envelope", "SeqValue",
                                          "SeqEvent", "Delays",  "Effects"};

// Takes a size where CLocalRect wants edges: left 4 and width 46 give a right edge of 50. The sums
// are made in int and narrowed afterwards.
void Place(NSVostrane::CView& view, int left, int top, int width, int height)
{
    const CLocalRect r(static_cast<s16>(left), static_cast<s16>(top),
                       static_cast<s16>(left + width), static_cast<s16>(top + height));
    view.Position(&r);
}

s16 S16(int value)
{
    return static_cast<s16>(value);
}

// The small labels, the row labels and the lock caption: text, baseline
// point.
struct SLabel
{
    char const* fText;
    int fX;
    int fY;
};
// "Probability" stands twice on purpose: at x 4 above the mutation knob and at x 304 above the
// crossover knob.
constexpr SLabel kSmallLabels[] = {{"Probability", 4, 12},
                                   {"Range", 67, 12},
                                   {"Probability", 304, 12},
                                   {"(one parent)", 125, 43},
                                   {"(both parents)", 223, 43}};
constexpr SLabel kRowLabels[] = {
    {"Mother", 4, 82}, {"Children", 166, 82}, {"Father", 328, 82}, {"Temporary Storage", 125, 148}};
constexpr SLabel kLockCaption{"Quick Locks during One Parent operations", 85, 369};

// The decoration polylines.
struct SPolyline
{
    // The list does not own its points. They stay alive because kDecorations has static storage,
    // so do not fill this member from a temporary list elsewhere. Drawing needs at least one point
    // per line.
    std::initializer_list<std::pair<int, int>> fPoints;
};
const SPolyline kDecorations[] = {
    {{{54, 8}, {61, 8}}},
    {{{104, 8}, {125, 8}, {130, 13}}},
    {{{296, 8}, {287, 8}, {282, 13}}},
    {{{76, 82}, {81, 77}, {161, 77}}},
    {{{216, 77}, {291, 77}, {296, 82}}},
    {{{24, 148}, {29, 143}, {120, 143}}},
    {{{237, 143}, {327, 143}, {332, 148}}},
};

// The variations band: full width, rows 291 to 355; its label in the top 15
// rows.
constexpr int kBandTop = 291;
constexpr int kBandBottom = 355;
constexpr int kBandLabelBottom = 306;

} // namespace

// PositionSubViews must come last, as it dereferences the controls and boxes made by the two calls
// before it. Called from here, it is this class's version that runs.
CDialogMutaBackground::CDialogMutaBackground(NSVostrane::CGroupView* parent)
    : NSVostrane::CSolidColorGroupView(parent)
{
    SetBackgroundColor(Color::kToolbarBack);
    BuildControls();
    BuildBoxes();
    PositionSubViews();
}

// Defined here because the header only forward-declares the widgets and boxes, and the unique_ptr
// members need the complete types to delete them.
CDialogMutaBackground::~CDialogMutaBackground() = default;

void CDialogMutaBackground::BuildControls()
{
    fMutate = std::make_unique<CTextPushButton>(this, "Mutate", "");
    fRandomize = std::make_unique<CTextPushButton>(this, "Randomize", "");
    fProbKnob = std::make_unique<CSmallKnob>(this, 100, false);
    fRangeKnob = std::make_unique<CSmallKnob>(this, 50, false);
    fProbText = std::make_unique<CTextView>(this, "");
    fRangeText = std::make_unique<CTextView>(this, "");
    fLink = std::make_unique<CTextCheckButton>(this, "Link", "");
    fCross = std::make_unique<CTextPushButton>(this, "Cross", "");
    fInterpolate = std::make_unique<CTextPushButton>(this, "Interpolate", "");
    fCrossKnob = std::make_unique<CSmallKnob>(this, 100, false);
    fCrossText = std::make_unique<CTextView>(this, "");
    for (auto& button : fCopy)
        button = std::make_unique<CTextPushButton>(this, "v", "Copy to Variations");
    for (auto& button : fClear)
        button = std::make_unique<CTextPushButton>(this, "x", "Clear Row");
    // One check and one solo per class, created in the order of kClassCaptions.
    for (std::size_t j = 0; j < kClasses; ++j)
    {
        fClassChecks[j] = std::make_unique<CTextCheckButton>(this, kClassCaptions[j], "");
        fSolos[j] = std::make_unique<CTextCheckButton>(this, "Solo", "");
    }
}

void CDialogMutaBackground::BuildBoxes()
{
    using namespace MutaColors;
    for (std::size_t i = 0; i < kPopulationBoxes; ++i)
    {
        // Indices 0 to 5 are the children, 6 the mother and 7 the father. Mother and father keep
        // the colours given here, while SetupData recolours the children when the parent count
        // changes.
        const bool father = i == 7;
        fPopulation[i] = std::make_unique<CDialogMutaBox>(
            this, CMutaBoxSpec{kMutaBoxPopulation, static_cast<std::int32_t>(i)},
            father ? kCoupleLineColor : kSingleLineColor,
            father ? kCoupleBackColor : kSingleBackColor);
    }
    // Storage is one flat array, row after row: row 1 begins at index 8.
    for (std::size_t i = 0; i < kStorageBoxes; ++i)
        fStorage[i] = std::make_unique<CDialogMutaBox>(
            this, CMutaBoxSpec{kMutaBoxStorage, static_cast<std::int32_t>(i)}, kGeneBankLineColor,
            kGeneBankBackColor);
    // These are created last, and PositionSubViews relies on that to tell whether building has
    // finished.
    for (std::size_t i = 0; i < kVariationBoxes; ++i)
        fVariations[i] = std::make_unique<CDialogMutaBox>(
            this, CMutaBoxSpec{kMutaBoxVariations, static_cast<std::int32_t>(i)},
            kVariationLineColor, kVariationBackColor);
}

void CDialogMutaBackground::PositionSubViews()
{
    // The last variation box is the last thing built, so when it exists every control and box
    // does. A layout pass that comes earlier is skipped, and the constructor's own call makes up
    // for it.
    if (fVariations.back() == nullptr)
        return;
    Place(*fProbText, 7, 17, 30, 14);
    Place(*fRangeText, 62, 17, 40, 14);
    Place(*fMutate, 110, 17, 40, 14);
    Place(*fRandomize, 154, 17, 50, 14);
    Place(*fInterpolate, 208, 17, 50, 14);
    Place(*fCross, 262, 17, 40, 14);
    Place(*fCrossText, 315, 17, 30, 14);
    fProbKnob->PositionXY(10, 35);
    fRangeKnob->PositionXY(70, 35);
    fCrossKnob->PositionXY(318, 35);
    for (CSmallKnob* knob : {fProbKnob.get(), fRangeKnob.get(), fCrossKnob.get()})
        knob->SetSize(CSmallKnob::kWidth, CSmallKnob::kKnobHeight);
    Place(*fLink, 38, 42, 26, 14);
    constexpr int kBox = CDialogMutaBox::kSize;
    Place(*fPopulation[6], 4, 87, kBox, kBox);
    // The children run from x 56 to x 276 in steps of 44, between the mother at 4 and the father
    // at 328.
    for (int i = 0; i < 6; ++i)
        Place(*fPopulation[static_cast<std::size_t>(i)], 56 + 44 * i, 87, kBox, kBox);
    Place(*fPopulation[7], 328, 87, kBox, kBox);
    // The factor 8 is the row length and must agree with kStorageBoxes. For r = 2 and k = 3 this
    // places box 19 at x 136, y 241.
    for (int r = 0; r < static_cast<int>(kStorageRows); ++r)
    {
        for (int k = 0; k < 8; ++k)
            Place(*fStorage[static_cast<std::size_t>(8 * r + k)], 4 + 44 * k, 153 + 44 * r, kBox,
                  kBox);
        // Clear sits level with the top of its row and copy 16 pixels lower, both to the right of
        // the eighth box.
        Place(*fClear[static_cast<std::size_t>(r)], 356, 153 + 44 * r, 15, 14);
        Place(*fCopy[static_cast<std::size_t>(r)], 356, 169 + 44 * r, 15, 14);
    }
    // The top, 306, equals kBandLabelBottom, so the boxes start right under the band's caption.
    for (int k = 0; k < static_cast<int>(kVariationBoxes); ++k)
        Place(*fVariations[static_cast<std::size_t>(k)], 4 + 46 * k, 306, kBox, kBox);
    for (int j = 0; j < static_cast<int>(kClasses); ++j)
    {
        // The solo is centred below its class check: 14 + 26 / 2 and 4 + 46 / 2 both give 27.
        Place(*fClassChecks[static_cast<std::size_t>(j)], 4 + 53 * j, 373, 46, 12);
        Place(*fSolos[static_cast<std::size_t>(j)], 14 + 53 * j, 387, 26, 12);
    }
}

void CDialogMutaBackground::DrawExceptSubViews()
{
    // The base class draws first, so that the band, captions and lines land on top of its
    // painting.
    NSVostrane::CSolidColorGroupView::DrawExceptSubViews();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    const CLocalRect r = GetRect();
    // The band follows the view's real width, but its rows are fixed, as are those of the
    // variation boxes.
    const CLocalRect band(r.fLeft, S16(kBandTop), r.fRight, S16(kBandBottom));
    canvas.DrawRect(&band, MutaColors::kDarkBack);
    const CLocalRect bandLabel(r.fLeft, S16(kBandTop), r.fRight, S16(kBandLabelBottom));
    canvas.DrawCentredText(&bandLabel, "Variations", Font::kPanelName,
                           NSVostrane::CRGBColor::kWhite);
    for (SLabel const& label : kSmallLabels)
        canvas.DrawText(S16(label.fX), S16(label.fY), label.fText, Font::kTBWindowFont,
                        NSVostrane::CRGBColor::kBlack);
    for (SLabel const& label : kRowLabels)
        canvas.DrawText(S16(label.fX), S16(label.fY), label.fText, Font::kPanelName,
                        NSVostrane::CRGBColor::kBlack);
    canvas.DrawText(S16(kLockCaption.fX), S16(kLockCaption.fY), kLockCaption.fText,
                    Font::kKnobFloaterParamName, NSVostrane::CRGBColor::kBlack);
    for (SPolyline const& line : kDecorations)
    {
        auto from = line.fPoints.begin();
        // The post-increment hands the old end point to from before to advances, so three points
        // give the segments 0-1 and 1-2.
        for (auto to = from + 1; to != line.fPoints.end(); from = to++)
            canvas.DrawLine(S16(from->first), S16(from->second), S16(to->first), S16(to->second),
                            MutaColors::kDarkBack);
    }
}

// Only compares addresses and never dereferences the argument, so a view that is not one of the
// boxes simply falls through to the default spec.
CMutaBoxSpec CDialogMutaBackground::GetMutaBoxSpecFromView(NSVostrane::CView const* view) const
{
    for (auto const& box : fPopulation)
        if (box.get() == view)
            return box->GetSpec();
    for (auto const& box : fStorage)
        if (box.get() == view)
            return box->GetSpec();
    for (auto const& box : fVariations)
        if (box.get() == view)
            return box->GetSpec();
    return CMutaBoxSpec{};
}

// The limit depends on the type: index 8 is a valid storage box but gives null for the population
// or the variations. SetupMarker uses the null result to skip a marker that has no box.
CDialogMutaBox* CDialogMutaBackground::GetMutaBoxViewFromSpec(CMutaBoxSpec const& box) const
{
    if (box.fIndex < 0)
        return nullptr;
    const auto index = static_cast<std::size_t>(box.fIndex);
    switch (box.fType)
    {
    case kMutaBoxPopulation:
        return index < kPopulationBoxes ? fPopulation[index].get() : nullptr;
    case kMutaBoxStorage:
        return index < kStorageBoxes ? fStorage[index].get() : nullptr;
    case kMutaBoxVariations:
        return index < kVariationBoxes ? fVariations[index].get() : nullptr;
    }
    return nullptr;
}

// Tests the boxes in a fixed order and returns the first hit. Click and FollowDrag both find their
// box this way, so they agree on what lies under a point.
CMutaBoxSpec CDialogMutaBackground::GetMutaBoxSpecAt(s16 x, s16 y) const
{
    for (auto const& box : fPopulation)
        if (box->IsPointInView(x, y))
            return box->GetSpec();
    for (auto const& box : fStorage)
        if (box->IsPointInView(x, y))
            return box->GetSpec();
    for (auto const& box : fVariations)
        if (box->IsPointInView(x, y))
            return box->GetSpec();
    return CMutaBoxSpec{};
}
