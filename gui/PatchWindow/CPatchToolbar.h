#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/widgets/CColoredCheckButton.h"
#include "gui/widgets/CComboBoxView.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextRadioButton.h"
#include "gui/widgets/CTextView.h"
#include "gui/widgets/CUpDownButton.h"
#include "portable/File/NSFile_V11/CPatchHeaderData_11.h"

#include <array>
#include <memory>

class CMorphContainer;
class CPatchHeader;

// The band at the top of a patch window: the patch's name, category, voice
// count or mode with its stepper, the eight variation buttons with Init, the
// panel of the patch level module and the cable visibility buttons. It is
// the canvas of the patch settings (context 2), so the patch's callbacks for
// those modules arrive here; it shows only the level module's panel itself.
// The morph module (module 1) belongs to the main toolbar's morph strip:
// while this band's patch is the top patch, its hints and panel are the
// strip's, else there are none. The patch settings floater's modules (3 to
// 7) belong to that floater's canvas (CPatchManager::gPatchFloater): their
// parameter changes and panels are its, their hints too while this band's
// patch is the top patch; without the floater they are dropped, nothing and
// none.
//
// The band is kToolbarHeight pixels high; its controls lie at fixed window
// coordinates, the band itself at the window's top-left corner. Every edit
// goes to the patch: header changes as a changed copy of the requested
// header (CPatch::RequestPatchHeaderChange, which holds them back while a
// connected patch is locked), variation copies as a bubble through the user
// output, refused while the patch is locked, and the shake to the patch's
// window (CPatch::ShakeCables).
//
// Ownership: the band owns its controls and the variation buttons; the
// level panel belongs to its module and is only lent to the band until
// Dispose. The patch is observed and outlives the band (its window owns
// the band). Main thread only.
class CPatchToolbar : public CPatchBackground
{
public:
    static constexpr NSVostrane::s16 kToolbarHeight = 25;
    // The patch-settings module whose panel lies in the band.
    static constexpr unsigned char kLevelModule = 2;
    // The variation Init copies from.
    static constexpr NSVostrane::u8 kInitVariation = 8;
    static constexpr NSVostrane::u8 kVariationButtons = 8;
    static constexpr NSVostrane::u8 kMaxVoices = 32;
    static constexpr unsigned char kCableColors =
        NSFile_V11::CPatchHeaderData_11::kNumberOfCableColors;

    // Builds the band in the parent for the patch (none: an empty band
    // without the level panel). A failure while building disposes what was
    // built and passes on.
    CPatchToolbar(NSVostrane::CGroupView* parent, CPatch* patch);
    // Disposes first.
    ~CPatchToolbar() override;

    static NSVostrane::s16 GetHeight() { return kToolbarHeight; }
    // Deletes the variation buttons and lets the level panel go (its canvas
    // and hint interface cleared, out of the band's views). Safe to repeat.
    void Dispose();

    // ---- Operations of a view
    // The group view's: the band does not scroll.
    void UpdateGraphics() override;
    // The variation copy menu over the variation buttons, the voices menu
    // over the voices view or stepper, the canvas's menu over any other
    // control or the level panel; nothing on the band's own background.
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;
    // Carries out what the controls ask for, in a fixed order: variation,
    // Init, voices, hide-all, cable colours 0 to 6, shake, name, category.
    void HandleChangeRequests() override;
    // The controls show the patch's requested header, name and focused
    // variation, after the group view's set-up.
    void SetupState() override;
    // The group view's: the controls keep their fixed places.
    void PositionSubViews() override;
    // The band's face, its two edge lines and the captions.
    void DrawExceptSubViews() override;

    // ---- Model callbacks and hints
    // Modules 3 to 7: the floater's (dropped without it); any other module
    // is the canvas's.
    void PrfSetParam(unsigned char module, unsigned char param, unsigned char value) override;
    // The band's hints, the morph strip's while the patch is in front, and
    // the floater's.
    void BringDownHintViews() override;
    // Module 1: the morph strip's, modules 3 to 7: the floater's (each
    // nothing unless the patch is in front); any other is the canvas's.
    void UpdateParamHint(unsigned char module, unsigned char param) override;
    // Module 1: the morph strip while the patch is in front, else none;
    // modules 3 to 7: the floater's panel, none without the floater; any
    // other is the canvas's.
    CPanel* GetPanel(unsigned char module) const override;

    // ---- Controls
    CTextView const& GetNameView() const { return fNameView; }
    CComboBoxView const& GetCategoryBox() const { return fCategoryBox; }
    CTextView const& GetVoicesView() const { return fVoicesView; }
    CUpDownButton const& GetVoicesButtons() const { return fVoicesButtons; }
    // None after Dispose.
    CTextRadioButton const* GetVariationButtons() const { return fVariationButtons.get(); }
    CTextPushButton const& GetInitButton() const { return fInitButton; }
    // The level module's panel while the band holds it, else none.
    CPanel const* GetLevelPanel() const { return fLevelPanel; }
    CColoredCheckButton const& GetColorButton(unsigned char colour) const
    {
        return *fColorButtons.at(colour);
    }
    CTextCheckButton const& GetHideAllButton() const { return fHideAllButton; }
    CTextPushButton const& GetShakeButton() const { return fShakeButton; }

private:
    using TColorButtons = std::array<std::unique_ptr<CColoredCheckButton>, kCableColors>;
    static TColorButtons MakeColorButtons(NSVostrane::CGroupView* parent);
    // Voice steps on a copy of a header. Up: legato becomes mono, mono
    // polyphonic, polyphonic one voice more up to kMaxVoices. Down: legato
    // stays, mono becomes legato, polyphonic one voice fewer down to 2, and
    // from 2 voices or fewer mono.
    static void VoicesUp(CPatchHeader& header);
    static void VoicesDown(CPatchHeader& header);
    // The band's patch is the patch manager's top patch.
    bool IsTopPatch() const;
    // The main toolbar's morph strip while the band's patch is the top
    // patch; else none.
    CMorphContainer* MorphStrip() const;
    // Places the controls and registers the level panel.
    void Build();
    // The voices view's text and colour from the header.
    void SetupVoices(CPatchHeader const& header);
    // The patch window's name dialog, placed at the name view.
    void OpenPatchNameDialog(CPatch& patch);
    // The header changes of the controls, each on a copy of the requested
    // header that goes to the patch.
    void HandleVoicesButtons(CPatch& patch);
    void HandleCableButtons(CPatch& patch);
    void HandleCategory(CPatch& patch);
    // One bubble copying variation source onto target through the user
    // output; nothing while the patch is locked.
    void CopyVariation(CPatch& patch, NSVostrane::u8 source, NSVostrane::u8 target) const;
    void DoVariationMenu(NSVostrane::CLocalPoint const& point);
    void DoVoicesMenu(NSVostrane::CLocalPoint const& point);
    // The point lies on the view.
    static bool IsOn(NSVostrane::CView const& view, NSVostrane::CLocalPoint const& point);

    CTextView fNameView;
    CComboBoxView fCategoryBox;
    CTextView fVoicesView;
    CUpDownButton fVoicesButtons;
    std::unique_ptr<CTextRadioButton> fVariationButtons;
    CTextPushButton fInitButton;
    CPanel* fLevelPanel = nullptr;
    // Indexed by cable colour; made in the order 2, 0, 1, 3, 4, 5, 6.
    TColorButtons fColorButtons;
    CTextCheckButton fHideAllButton;
    CTextPushButton fShakeButton;
};
