#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <string>

namespace NSVostrane
{
class CPushButtonView;
class CSolidColorGroupView;
class CStaticBitmapView;
class CStaticTextView;
class CVostraneFileVersion;
} // namespace NSVostrane

// The About box: the product picture across the top, a dark line along its
// bottom edge, the version and build ("VERSION 1.00 BUILD 320") and OK. A
// click on the maker's address in the picture opens the maker's web page
// in the user's browser, or tells the user that it cannot (the web page
// command's operation). OK is enabled only while the application runs its
// event loop.
//
// The layout is dialog resource 130; the picture is bitmap 317, the
// splash screen's. Made on the heap and handed to the window list (Run does
// both). Main thread only.
class CDialogAbout : public NSVostrane::CModalDialog
{
public:
    static constexpr NSVostrane::s16 kDialogID = 130;
    static constexpr NSVostrane::u32 kBitmapId = 317;

    enum EItem : NSVostrane::s16
    {
        kOKItem = 1,
        kVersionItem = 2
    };

    CDialogAbout();
    ~CDialogAbout() override;

    // Makes the box, shows it at the centre of the screen and runs it until
    // it is gone. A box that fails to show is deleted and the failure passed
    // on.
    static void Run();

    // "VERSION ", major, ".", minor and revision written together, " BUILD "
    // and the program's build number, all in decimal.
    static std::string VersionText(NSVostrane::CVostraneFileVersion const& version);

    void Click(const NSVostrane::CClickSpec& spec) override;
    void Draw() override;
    // Shows the window; the keyboard focus goes where the dialog wants it
    // once the window is shown.
    void PrimeAtPos(const NSVostrane::CGlobalRect* frame) override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void PositionSubViews() override;
    // OK is the box's only answer: Escape and the close button give it.
    NSVostrane::CPushButtonView* GetEscapeItem() const override { return fOK.get(); }

    NSVostrane::CPushButtonView& GetOK() const { return *fOK; }
    NSVostrane::CStaticTextView& GetVersion() const { return *fVersion; }

private:
    // The picture's size, or 0 x 0 when the application cannot give it.
    void GetBitmapSize(NSVostrane::s16* width, NSVostrane::s16* height) const;

    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CStaticBitmapView> fPicture;
    std::unique_ptr<NSVostrane::CStaticTextView> fVersion;
    std::unique_ptr<NSVostrane::CPushButtonView> fOK;
};
