#include "gui/PatchWindow/CPatchView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/views/CWindowSizeBoxView.h"
#include "Vostrane/Core/windows/CDocumentPlacement.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchViewSplitterView.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/widgets/CScrollViewContainer.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"

#include <algorithm>
#include <iterator>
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
    if (CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->AddTarget(fVoiceBkg);
    auto fx = std::make_unique<CPatchBackground>(
        patch, NSFile_V7::kFXArea, CPatchBackground::kFxCornerBitmap,
        CPatchBackground::kFxTileBitmap, nullptr, NSVostrane::CRGBColor::kDarkGray);
    fFxBkg = fx.get();
    fLowerContainer->AddScrollView(std::move(fx));
    if (CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->AddTarget(fFxBkg);

    CPatchHeader const& header = patch->GetPatchHeader();
    for (int colour = NSFile_V11::kCableColor0; colour <= NSFile_V11::kCableColor6; ++colour)
        SetCableColorVisibility(static_cast<NSFile_V11::ECableColor>(colour),
                                header.AreCablesVisible() &&
                                    header.IsCabelColorVisible(static_cast<unsigned char>(colour)));

    // The menu bar's band over the toolbar; the window keeps it whether the
    // bar shows in it or not, so that activation never resizes it.
    const NSVostrane::s16 menuBand = NSVostrane::CApplication::Get() != nullptr
                                         ? NSVostrane::CApplication::Get()->GetMenuBarBand()
                                         : NSVostrane::s16{0};
    MacSetTopBand(menuBand);
    const CGlobalRect wanted =
        frame != nullptr ? *frame
                         : SuggestStackedPositionClient(
                               kDefaultClientWidth,
                               static_cast<NSVostrane::s16>(kDefaultClientHeight + menuBand));
    const CGlobalRect place = NSVostrane::CDocumentPlacement::Current().Hold(wanted);
    // The frame it was left with, also where the window manager frames it
    // only once it shows.
    PositionKeepingFrame(&place);
    if (CPrefManager::gPrefManager != nullptr &&
        CPrefManager::gPrefManager->fData.fMaximizePatchWindows)
        MaximizeWindow();
}

CPatchView::~CPatchView()
{
    // A drag may hang in the view tree (a module, cable or knob drag, or the
    // splitter's), or a drag view of another owner may lie on the root view.
    // Before the views go: the view under the mouse is forgotten, the
    // captures held in this window are taken back, every drag of the
    // window's own views ends, and the views of other owners are let go, so
    // that nothing outside keeps pointing into the freed tree.
    if (NSVostrane::CView* view = NSVostrane::CView::GetMouseView();
        view != nullptr && view->GetMotherWindow() == this)
        NSVostrane::CView::SetMouseView(nullptr);
    GetRidOfCaptures();
    ReleaseAllDragOperations();
    LetGoOfOtherViews();

    fPatch->ClearSelection();
    DeleteCanvases();
    fToolbar.reset();
    fPatch->HandlePatchViewDestruction();
}

void CPatchView::LetGoOfOtherViews()
{
    CWindowRootGroupView* root = GetRootView();
    NSVostrane::CView const* const own[] = {fLowerContainer.get(), fUpperContainer.get(),
                                            fSplitter.get(), fToolbar.get(),
                                            root->GetWindowSizeBoxView()};
    for (std::size_t i = root->CountSubViews(); i-- > 0;)
    {
        NSVostrane::CView* view = root->GetSubView(i);
        if (std::find(std::begin(own), std::end(own), view) == std::end(own))
            root->RemoveSubView(view);
    }
}

void CPatchView::DeleteCanvases()
{
    std::unique_ptr<CScrollViewEx> fx = fLowerContainer->RemoveScrollView();
    if (CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->RemoveTarget(fFxBkg);
    std::unique_ptr<CScrollViewEx> voice = fUpperContainer->RemoveScrollView();
    if (CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->RemoveTarget(fVoiceBkg);
    fFxBkg = nullptr;
    fVoiceBkg = nullptr;
    fx.reset();
    voice.reset();
}

void CPatchView::ForceSetupPass()
{
    NSVostrane::CApplication::ForceSetupIfRunning();
}
