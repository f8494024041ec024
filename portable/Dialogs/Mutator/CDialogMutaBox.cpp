/*
 * Shows one mutator box as a small line figure derived from the parameter values of its
 * individual. Drawing collects the values into a byte sequence, walks that sequence as alternating
 * turns and steps, fits the resulting path to the box and joins its points. The picture is
 * composed in an offscreen bitmap and only the visible part is copied to the window. The set-up
 * pass watches the dirty flag of the box's slot and asks for a repaint when it is set. Storage
 * boxes that hold data also offer deletion from a context menu.
 */
#include "portable/Dialogs/Mutator/CDialogMutaBox.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "portable/Dialogs/Mutator/MutaHelpers.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using NSVostrane::CLocalPoint;
using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{

// cos of the whole degrees 0..359, made on first use.
std::array<double, 360> const& CosTable()
{
    static const std::array<double, 360> table = []
    {
        std::array<double, 360> t{};
        constexpr double kPi = 3.141592653589793;
        for (int k = 0; k < 360; ++k)
            t[static_cast<std::size_t>(k)] = std::cos(k * kPi / 180);
        return t;
    }();
    return table;
}

// A mapped coordinate held within [low, high] before it becomes a pixel.
s16 Pixel(double value, int low, int high)
{
    // Clamped while still a double, because converting a value that s16 cannot hold is undefined.
    return static_cast<s16>(std::clamp(value, double(low), double(high)));
}

} // namespace

// The colours are kept by address and not copied, here and in SetColor, so the objects passed must
// outlive the box. The bitmap is kSize square, the same size the parent gives the view.
CDialogMutaBox::CDialogMutaBox(NSVostrane::CGroupView* parent, CMutaBoxSpec box,
                               NSVostrane::CRGBColor const& line, NSVostrane::CRGBColor const& back)
    : NSVostrane::CView(parent), fSpec(box), fLineColor(&line), fBackColor(&back),
      fOffscreen(std::make_unique<NSVostrane::CBitmap32>(kSize, kSize))
{
}

CDialogMutaBox::~CDialogMutaBox() = default;

void CDialogMutaBox::SetColor(NSVostrane::CRGBColor const& line, NSVostrane::CRGBColor const& back)
{
    fLineColor = &line;
    fBackColor = &back;
    Invalidate(true);
}

void CDialogMutaBox::SetFocused(bool focused)
{
    // The parent's set-up pass may repeat the current state, and this keeps that from causing a
    // repaint.
    if (focused == fFocused)
        return;
    fFocused = focused;
    Invalidate(true);
}

void CDialogMutaBox::Click(NSVostrane::CClickSpec const& spec)
{
    NSVostrane::CView::Click(spec);
}

void CDialogMutaBox::SetupState()
{
    if (!MutaHelpers::IsMutaSynthDataAvailable() || fSpec.fIndex < 0)
        return;
    CPatchParams& params = MutaHelpers::GetMutaSynthData()->GetParams(fSpec.fType);
    const auto slot = static_cast<std::uint8_t>(fSpec.fIndex);
    // The flag is used up by this box: it is cleared as the repaint is requested, so one change
    // causes one repaint.
    if (!params.IsVariationDirty(slot))
        return;
    params.SetVariationDirty(slot, false);
    Invalidate(true);
}

void CDialogMutaBox::DoContextMenu(CLocalPoint const& point)
{
    if (fSpec.fType != kMutaBoxStorage || !MutaHelpers::DoesMutaBoxHaveData(fSpec))
        return;
    NSVostrane::CMenu menu;
    menu.AppendItem("Delete", kDeleteCommand);
    NSVostrane::u16 item = NSVostrane::CMenu::kNoItemChosen;
    NSVostrane::CMenu* chosen = nullptr;
    // Item 0 of this menu is "Delete", its sole entry. Anything else, including no choice, changes
    // nothing.
    if (!DoContextMenuUtil(point, &menu, &item, &chosen) || chosen != &menu || item != 0)
        return;
    if (CMutaSynthData* data = MutaHelpers::GetMutaSynthData())
        data->GetClearIndividMolecules(fSpec);
}

void CDialogMutaBox::Draw()
{
    NSVostrane::CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const CLocalRect r = GetRect();
    // Moves the bitmap's origin to the box's place, so that the drawing below can use the view's
    // own coordinates.
    fOffscreen->SetOriginPos(r.fLeft, r.fTop);
    window->AttachOffscreen(fOffscreen.get());
    {
        // Runs at the end of the block however it is left. The origin must be back at 0 and the
        // bitmap detached before the copy below, which counts source positions from the bitmap's
        // corner.
        NSVostrane::CScopeExit detach(
            [&]
            {
                fOffscreen->SetOriginPos(0, 0);
                window->DetachOffscreen();
            });
        // Made after the attach, and ended with the block before the bitmap is detached.
        NSVostrane::CCanvas canvas(GetCanvasSpec());
        const CLocalRect frame(r.fLeft, r.fTop, static_cast<s16>(r.fLeft + kSize),
                               static_cast<s16>(r.fTop + kSize));
        canvas.DrawFrame(&frame, Color::kGraphFrame);
        // One pixel in on each side, so that neither the fill nor the figure covers the frame.
        const CLocalRect inner(static_cast<s16>(frame.fLeft + 1), static_cast<s16>(frame.fTop + 1),
                               static_cast<s16>(frame.fRight - 1),
                               static_cast<s16>(frame.fBottom - 1));
        canvas.DrawRect(&inner, fFocused ? Color::kMenuFloaterSelected : *fBackColor);
        if (MutaHelpers::IsMutaSynthDataAvailable())
            DrawChromosome(canvas, inner);
    }
    // Limits the copy to what the window is repainting. With the box at x 56 and the clip starting
    // at x 60, the copy starts at column 4 of the bitmap.
    CLocalRect shown = window->GetClipRect();
    if (!shown.Intersect(r))
        return;
    NSVostrane::CCanvas canvas(window->GetCanvasSpec());
    canvas.DrawBitmap(shown.fLeft, shown.fTop, fOffscreen.get(),
                      static_cast<s16>(shown.fLeft - r.fLeft),
                      static_cast<s16>(shown.fTop - r.fTop), shown.GetWidth(), shown.GetHeight());
}

std::vector<std::uint8_t> CDialogMutaBox::MakeParamArray() const
{
    std::vector<std::uint8_t> sequence;
    if (!MutaHelpers::IsMutaSynthDataAvailable() || fSpec.fIndex < 0)
        return sequence;
    CPatchParams const& params = MutaHelpers::GetMutaSynthData()->GetParams(fSpec.fType);
    const auto slot = static_cast<std::uint8_t>(fSpec.fIndex);
    for (NSFile_V7::EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
    {
        CModuleParamData<double> const& table = params.GetContext(context);
        if (!table.DoesParamSettingExist(slot))
            continue;
        // A 0 opens each area that has a setting for this slot, and values are stored one higher,
        // so a parameter value of 0 becomes 1 and differs from the marker. An area without a
        // setting adds nothing.
        sequence.push_back(0);
        for (CModuleParamData<double>::CModuleIdIterator it(table); !it.IsAtEnd(); ++it)
            for (std::uint8_t p = 0; p < it.GetParamCount(); ++p)
                sequence.push_back(
                    static_cast<std::uint8_t>(table.GetParamValue(*it, slot, p) + 1));
    }
    return sequence;
}

double CDialogMutaBox::CosLookup(int angle)
{
    // Cosine is even, so dropping the sign is harmless, and the remainder keeps the index within 0
    // to 359: -450 becomes -90 and then 90.
    return CosTable()[static_cast<std::size_t>(std::abs(angle % 360))];
}

// Even positions turn by the value less 63 degrees and odd positions step forward by the value.
// For {0, 64} the heading becomes -63, then the step leads to about (29.1, -57.0). A point is
// recorded before each entry and once at the end, so n entries give n + 1 points, with repeats
// where an entry only turns.
CDialogMutaBox::SPath CDialogMutaBox::WalkChromosome(std::vector<std::uint8_t> const& sequence)
{
    SPath path;
    double x = 0;
    double y = 0;
    int heading = 0;
    const auto record = [&] {
        path.fPoints.push_back({static_cast<float>(x), static_cast<float>(y)});
    };
    for (std::size_t i = 0; i < sequence.size(); ++i)
    {
        const int e = sequence[i];
        record();
        if (i % 2 == 1)
        {
            x += e * CosLookup(heading);
            // The cosine of the heading less 90 degrees is its sine, so one table serves both
            // axes.
            y += e * CosLookup(heading - 90);
        }
        else
            heading += e - 63;
        if (x < path.fMinX)
            path.fMinX = x;
        else
            path.fMaxX = std::max(path.fMaxX, x);
        if (y < path.fMinY)
            path.fMinY = y;
        else
            path.fMaxY = std::max(path.fMaxY, y);
    }
    record();
    return path;
}

double CDialogMutaBox::ScaleOf(SPath const& path, CLocalRect const& rect)
{
    // A path without extent in one direction would divide by zero, so 1 is used instead.
    double w = path.fMaxX - path.fMinX;
    if (w == 0)
        w = 1;
    double v = path.fMaxY - path.fMinY;
    if (v == 0)
        v = 1;
    // The smaller ratio keeps the proportions, and 0.9 leaves a margin. A path of 200 by 100 in a
    // 40 by 40 box scales by 0.18, to 36 by 18.
    return 0.9 * std::min(rect.GetWidth() / w, rect.GetHeight() / v);
}

std::vector<CLocalPoint> CDialogMutaBox::FitChromosome(SPath const& path, CLocalRect const& rect)
{
    // The middle of the path's bounds, not its starting point, is put at the middle of the box.
    const double cx = (path.fMinX + path.fMaxX) / 2;
    const double cy = (path.fMinY + path.fMaxY) / 2;
    const double s = ScaleOf(path, rect);
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();
    std::vector<CLocalPoint> points;
    points.reserve(path.fPoints.size());
    // The upper limits are one less than the right and bottom edges, which lie just outside the
    // box, so rounding cannot carry a line onto the frame.
    for (SPathPoint const& p : path.fPoints)
        points.emplace_back(
            Pixel((p.fX - cx) * s + rect.fLeft + width / 2, rect.fLeft, rect.fRight - 1),
            Pixel((p.fY - cy) * s + rect.fTop + height / 2, rect.fTop, rect.fBottom - 1));
    return points;
}

void CDialogMutaBox::DrawChromosome(NSVostrane::CABCCanvas& canvas, CLocalRect const& rect) const
{
    const std::vector<std::uint8_t> sequence = MakeParamArray();
    // An individual without settings draws no figure, and the box shows just its fill and frame.
    if (sequence.empty())
        return;
    const std::vector<CLocalPoint> points = FitChromosome(WalkChromosome(sequence), rect);
    // Starts at 1 because each line joins a point to the one before it.
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.DrawLine(points[i - 1].fX, points[i - 1].fY, points[i].fX, points[i].fY,
                        *fLineColor);
}
