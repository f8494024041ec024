/*
 * Creates and frees the shared drawing buffer, keeping the observing global in step with the
 * owning pointer; the asserts tie its pixel size to the panel grid.
 */
#include "gui/PatchWindow/CPatchBkgBitmap.h"

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/CPanel.h"

static_assert(CPatchBkgBitmap::kWidth == 4 * CPanel::kWidthQuant);
static_assert(CPatchBkgBitmap::kHeight == 30 * CPanel::kHeightQuant);

NSVostrane::CBitmap32* CPatchBkgBitmap::gBitmap = nullptr;
std::unique_ptr<CPatchBkgBitmap> CPatchBkgBitmap::gPatchBkgBitmap;

CPatchBkgBitmap::CPatchBkgBitmap()
{
    gBitmap = nullptr;
    fBitmap = std::make_unique<NSVostrane::CBitmap32>(kWidth, kHeight);
    gBitmap = fBitmap.get();
}

CPatchBkgBitmap::~CPatchBkgBitmap()
{
    Dispose();
}

void CPatchBkgBitmap::Dispose()
{
    // Another instance may have published its own buffer since, so only this one's is withdrawn.
    if (gBitmap == fBitmap.get())
        gBitmap = nullptr;
    fBitmap.reset();
}
