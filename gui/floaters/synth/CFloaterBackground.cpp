/*
 * Serves as the drawing surface behind the patch settings panels. It holds no patch of its own but
 * asks the patch manager each time, so it follows a change of the top patch without being told.
 * Drawing fills the face first and then sets the captions on it.
 */
#include "gui/floaters/synth/CFloaterBackground.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "gui/Font.h"
#include "portable/Patch/managers/CPatchManager.h"

using namespace NSVostrane;

namespace
{

struct SCaption
{
    s16 fX;
    s16 fY; // the baseline
    char const* fText;
};

// Positions count from the inner corner and go with kPlaces in CSynthFloater.cpp: "Arpeggiator" at
// 90, 15 stands just above the panel at 90, 18. A panel that moves needs its caption moved here
// too.
constexpr SCaption kCaptions[] = {
    {10, 15, "Sustain Pedal"}, {10, 54, "Octave Shift"}, {90, 15, "Arpeggiator"},
    {190, 15, "Vibrato"},      {200, 110, "Rate"},       {240, 15, "Glide"},
    {290, 15, "Bend"},
};

} // namespace

CSynthFloater::CFloaterBackground::CFloaterBackground(CGroupView* parent)
    : CPatchBackground(nullptr, NSFile_V7::kPatchSettings, 0, 0, parent, CRGBColor::kDarkGray)
{
}

CSynthFloater::CFloaterBackground::~CFloaterBackground() = default;

CPatch* CSynthFloater::CFloaterBackground::GetPatch() const
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

void CSynthFloater::CFloaterBackground::UpdateGraphics()
{
    // Calls the group view's version directly and so passes over that of CPatchBackground.
    CGroupView::UpdateGraphics();
}

void CSynthFloater::CFloaterBackground::DrawExceptSubViews()
{
    if (GetMotherWindow() == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(&inner, Color::kToolbarBack);
    for (SCaption const& caption : kCaptions)
        canvas.DrawText(static_cast<s16>(inner.fLeft + caption.fX),
                        static_cast<s16>(inner.fTop + caption.fY), caption.fText,
                        Font::kTBWindowFont, CRGBColor::kBlack);
}
