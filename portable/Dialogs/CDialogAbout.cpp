/*
 * Builds the About box, places its picture and routes its clicks. PositionSubViews puts the
 * picture at the top left of the inner area, and Draw asks GetBitmapSize for the same size again,
 * so the line and the picture's lower edge agree. While the box runs, SetupState decides whether
 * OK can be pushed and HandleChangeRequests turns a push into closing.
 */
#include "portable/Dialogs/CDialogAbout.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/files/CVostraneFileVersion.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticBitmapView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/app/EditorMenuCommands.h"
#include "portable/File/BuildNumber.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{
// The maker's address in the picture, in window coordinates; the right and
// bottom edges lie outside.
const CLocalRect kUrlRect(25, 115, 92, 125);

NSVostrane::TBitmapID Picture()
{
    return NSVostrane::TBitmapID(CDialogAbout::kBitmapId, 1);
}
} // namespace

CDialogAbout::CDialogAbout()
    : CModalDialog(NSVostrane::CApplication::Get(), kMovableModalStyle, kDialogID)
{
    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
    NSVostrane::CGroupView* root = fBackground.get();
    fPicture = std::make_unique<NSVostrane::CStaticBitmapView>(root, Picture());
    fVersion = std::make_unique<NSVostrane::CStaticTextView>(root, GetDialogItemInfo(kVersionItem));
    fOK = std::make_unique<NSVostrane::CPushButtonView>(root, GetDialogItemInfo(kOKItem));
    // Without an application object the text is made from a default version.
    const NSVostrane::CLowLevelApplication* app = NSVostrane::CLowLevelApplication::Get();
    fVersion->SetString(
        VersionText(app != nullptr ? app->GetVersion() : NSVostrane::CVostraneFileVersion())
            .c_str());
    SetCenterPositionRecommendedByClass();
    fOK->AddToEndOfTabOrder();
    SetDefaultItem(fOK.get());
    // Called last, as it places the picture only once fPicture is set.
    PositionSubViews();
}

CDialogAbout::~CDialogAbout()
{
    // The views go while the dialog is whole, and the window keeps no
    // pointer to them.
    SetDefaultItem(nullptr);
    // Both window pointers are cleared before fOK is destroyed, since either may refer to it.
    SetFocusViewPtr(nullptr);
    fOK.reset();
    fVersion.reset();
    fPicture.reset();
    // Last, because it is the parent of the three views released above.
    fBackground.reset();
}

void CDialogAbout::PrimeAtPos(const NSVostrane::CGlobalRect* frame)
{
    CModalDialog::PrimeAtPos(frame);
    SetFocusView(fOK.get());
}

void CDialogAbout::Run()
{
    RunCentred(std::make_unique<CDialogAbout>());
}

// Nothing is padded: major 2, minor 1 and revision 3 give "2.13", while revision 12 gives "2.112".
std::string CDialogAbout::VersionText(NSVostrane::CVostraneFileVersion const& version)
{
    return "VERSION " + std::to_string(version.GetMajor()) + "." +
           std::to_string(version.GetMinor()) + std::to_string(version.GetRevision()) + " BUILD " +
           std::to_string(kBuildNumber);
}

void CDialogAbout::GetBitmapSize(s16* width, s16* height) const
{
    *width = 0;
    *height = 0;
    try
    {
        // A failing call may already have written one of the values, so the handler sets both to
        // zero again.
        NSVostrane::CABCCanvas::GetBitmapSize(Picture(), width, height);
    }
    catch (...)
    {
        // A picture the application cannot give is not drawn: it takes no
        // room.
        *width = 0;
        *height = 0;
    }
}

// The address is tested first and a hit ends here, so the base class never sees that click. Points
// with x from 25 to 91 and y from 115 to 124 count as hits.
void CDialogAbout::Click(const NSVostrane::CClickSpec& spec)
{
    if (kUrlRect.IsPointIn(spec.GetX(), spec.GetY()))
    {
        NSEditorMenuCommands::OpenWebPage();
        return;
    }
    CModalDialog::Click(spec);
}

void CDialogAbout::Draw()
{
    CModalDialog::Draw();
    s16 width = 0, height = 0;
    GetBitmapSize(&width, &height);
    const CLocalRect inner = GetInnerRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    // With the inner top at 0 and a picture 100 high the line lies at y 100, the first row below
    // the picture. Without a picture the height is 0 and the line runs along the inner top. It
    // starts one pixel left of the inner area.
    canvas.DrawHorizontalLine(static_cast<s16>(inner.fLeft - 1),
                              static_cast<s16>(inner.fTop + height), inner.fRight,
                              NSVostrane::CRGBColor::kDarkGray);
}

void CDialogAbout::HandleChangeRequests()
{
    if (fOK->IsActionRequested())
        TryClosing();
    CModalDialog::HandleChangeRequests();
}

void CDialogAbout::SetupState()
{
    const NSVostrane::CApplication* app = NSVostrane::CApplication::Get();
    // Checked at each set-up pass, so OK follows the event loop's state; without an application it
    // is disabled.
    fOK->SetEnabled(app != nullptr && app->IsRunningEventLoop());
    CModalDialog::SetupState();
}

void CDialogAbout::PositionSubViews()
{
    CModalDialog::PositionSubViews();
    // The window may be laid out before the constructor has made the picture.
    if (fPicture == nullptr)
        return;
    s16 width = 0, height = 0;
    GetBitmapSize(&width, &height);
    const CLocalRect inner = GetInnerRect();
    const CLocalRect r(inner.fLeft, inner.fTop, static_cast<s16>(inner.fLeft + width),
                       static_cast<s16>(inner.fTop + height));
    fPicture->Position(&r);
}
