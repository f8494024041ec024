#include "gui/PatchWindow/CPatchView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/CScrollViewContainer.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchViewSplitterView.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPatchHeader.h"

#include <memory>

using NSVostrane::CGlobalRect;

static_assert(CPatchView::kToolbarBand == CPatchToolbar::kToolbarHeight);

CPatchView::CPatchView(CPatch* patch, CGlobalRect const* frame)
    : NSVostrane::CDocumentWindow(kGrowZoomDocumentStyle, "Patch"), fPatch(patch)
{
    fLowerContainer =
        std::make_unique<CScrollViewContainer>(GetRootView(), CScrollViewContainer::kLower);
    fUpperContainer =
        std::make_unique<CScrollViewContainer>(GetRootView(), CScrollViewContainer::kUpper);
    fSplitter = std::make_unique<CSplitterView>(GetGroupView());
    fToolbar = std::make_unique<CPatchToolbar>(GetGroupView(), patch);

    auto voice = std::make_unique<CPatchBackground>(
        patch, NSFile_V7::kVoiceArea, CPatchBackground::kVoiceCornerBitmap,
        CPatchBackground::kVoiceTileBitmap, nullptr, NSVostrane::CRGBColor::kDarkGray);
    fVoiceBkg = voice.get();
    fUpperContainer->AddScrollView(std::move(voice));
    auto fx = std::make_unique<CPatchBackground>(
        patch, NSFile_V7::kFXArea, CPatchBackground::kFxCornerBitmap,
        CPatchBackground::kFxTileBitmap, nullptr, NSVostrane::CRGBColor::kDarkGray);
    fFxBkg = fx.get();
    fLowerContainer->AddScrollView(std::move(fx));

    CPatchHeader const& header = patch->GetPatchHeader();
    for (int colour = NSFile_V11::kCableColor0; colour <= NSFile_V11::kCableColor6; ++colour)
        SetCableColorVisibility(static_cast<NSFile_V11::ECableColor>(colour),
                                header.AreCablesVisible() &&
                                    header.IsCabelColorVisible(static_cast<unsigned char>(colour)));

    const CGlobalRect place =
        frame != nullptr ? *frame : SuggestStackedPositionClient(kDefaultClientWidth,
                                                                 kDefaultClientHeight);
    SetPositionRecommendedByClass(&place);
    if (CPrefManager::gPrefManager != nullptr &&
        CPrefManager::gPrefManager->fData.fMaximizePatchWindows)
        MaximizeWindow();
}

CPatchView::~CPatchView()
{
    // A drag may hang in the view tree (a module, cable or knob drag, or the
    // splitter's): the views that hold the mouse or lie under it are let go
    // and every drag ends while the views still exist, so that nothing
    // outside keeps pointing into the freed tree.
    if (NSVostrane::CView* view = NSVostrane::CView::GetMouseView();
        view != nullptr && view->GetMotherWindow() == this)
        NSVostrane::CView::SetMouseView(nullptr);
    if (NSVostrane::CView* owner = NSVostrane::CView::GetMouseCaptureOwner();
        owner != nullptr && owner->GetMotherWindow() == this)
        owner->MouseCaptureLost();
    ReleaseAllDragOperations();

    fPatch->ClearSelection();
    DeleteCanvases();
    fToolbar.reset();
    fPatch->HandlePatchViewDestruction();
}

void CPatchView::DeleteCanvases()
{
    std::unique_ptr<CScrollViewEx> fx = fLowerContainer->RemoveScrollView();
    std::unique_ptr<CScrollViewEx> voice = fUpperContainer->RemoveScrollView();
    fFxBkg = nullptr;
    fVoiceBkg = nullptr;
    fx.reset();
    voice.reset();
}

void CPatchView::ForceSetupPass()
{
    if (NSVostrane::CApplication* app = NSVostrane::CApplication::Get())
        app->ForceSetup();
}
