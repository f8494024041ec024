/*
 * Puts a label and a pop-up of file kinds into the save dialog and remembers the choice. The
 * base's start handler calls CreateCustomControls and then DialogPositionChanged, which places and
 * draws both; a click tracks the pop-up and updates fChosenIndex; terminate disposes of the
 * controls. They are held by watches, so each later use asks again whether the control still
 * exists.
 */
#include "Vostrane/Core/filedialogs/CNavSaveDialogParams.h"

#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "Vostrane/Core/files/CFileType.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"
#include "Vostrane/Core/windows/CWindowHold.h"
#include "platform/controls/CControl.h"
#include "platform/controls/CControlList.h"
#include "platform/controls/CControlTracker.h"
#include "platform/window/CNativeWindow.h"

#include <cstring>
#include <span>

namespace NSVostrane
{

namespace
{

NSPlatform::CControl* MakeControl(CFileDialogWindow* window, s16 procID, s16 width, s16 height,
                                  s32 value, s32 minimum)
{
    // Failure throws instead of returning null, so callers use the control unchecked.
    if (window == nullptr || window->GetNative() == nullptr)
        throw XBase();
    NSPlatform::SControlSpec spec;
    spec.procID = procID;
    spec.bounds = NSPlatform::SRect{0, 0, height, width};
    spec.value = value;
    spec.minimum = minimum;
    spec.visible = true;
    NSPlatform::CControl* control = window->GetNative()->Controls().NewControl(spec);
    if (control == nullptr)
        throw XBase();
    return control;
}

void Dispose(NSPlatform::CControlWatch& watch)
{
    // The watch may be empty or its control already gone; then only the watch is cleared, so a
    // repeated call does nothing more.
    if (NSPlatform::CControl* control = watch.Get())
        control->Owner().Dispose(control, false);
    watch = NSPlatform::CControlWatch();
}

} // namespace

CNavSaveDialogParams::CNavSaveDialogParams(const char* label, const CUserFileTypeList* kinds)
    : CNavDialogParams(kCustomWidth, kCustomHeight, nullptr), fFileTypeList(kinds)
{
    // fLabel starts zeroed and has one byte more than is copied, so it stays terminated: 300
    // characters leave 255 and a zero.
    if (label != nullptr)
        std::strncpy(fLabel, label, kMaxLabelLength);
}

CNavSaveDialogParams::~CNavSaveDialogParams()
{
    // Needed when the start failed midway or no terminate came. The base destructor could not do
    // it, since virtual calls there no longer reach this class.
    DisposeCustomControls();
}

void CNavSaveDialogParams::CreateCustomControls(SNavCBRec* rec)
{
    CFileDialogWindow* window = rec->fWindow;
    MacPreflightMemory(kControlReserve);
    NSPlatform::CControl* label = MakeControl(window, NSPlatform::kStaticTextProc, 200, 16, 0, 0);
    // Watched at once, so that DisposeCustomControls finds the control if a later step throws.
    fLabelControl = label->Watch();
    const std::size_t length = std::strlen(fLabel);
    if (label->SetData(NSPlatform::kControlStaticTextTextTag,
                       std::span<const std::uint8_t>(reinterpret_cast<const u8*>(fLabel),
                                                     length)) != NSPlatform::EControlStatus::kOk)
        throw XBase();
    window->ConnectCustomControl(label);

    fMenu = std::make_unique<CMenu>("", 0, '\0');
    char name[CFileType::kMaxNameLength + 1];
    for (u16 i = 0; i < fFileTypeList->CountFileTypes(); ++i)
    {
        fFileTypeList->GetFileType(i)->GetName(name);
        fMenu->AppendItem(name, 0);
    }
    MacPreflightMemory(kControlReserve);
    // The pop-up receives its menu's ID as the minimum, so fMenu must exist before this.
    NSPlatform::CControl* popup = MakeControl(window, NSPlatform::kFixedWidthPopupButtonProc, 200,
                                              21, 0, static_cast<s32>(fMenu->MacGetMenuID()));
    fPopupControl = popup->Watch();
    // Control values count from 1: index 2 is value 3.
    popup->SetValue(static_cast<s32>(fChosenIndex) + 1);
    window->ConnectCustomControl(popup);
}

void CNavSaveDialogParams::DialogPositionChanged(const CLocalRect& rect)
{
    s16 labelWidth = 0;
    if (NSPlatform::CControl* label = fLabelControl.Get())
    {
        label->MoveTo(static_cast<s16>(rect.fLeft + 3), static_cast<s16>(rect.fTop + 11));
        label->Draw();
        labelWidth = static_cast<s16>(label->Bounds().right - label->Bounds().left);
    }
    if (NSPlatform::CControl* popup = fPopupControl.Get())
    {
        // With left 10 and a label 200 wide the pop-up goes to 213; without a label the width
        // counts as 0.
        popup->MoveTo(static_cast<s16>(rect.fLeft + 3 + labelWidth),
                      static_cast<s16>(rect.fTop + 9));
        popup->Draw();
    }
}

void CNavSaveDialogParams::HandleClickInCustomArea(s16 h, s16 v)
{
    NSPlatform::CControl* popup = fPopupControl.Get();
    CFileDialogWindow* window = GetWindow();
    if (popup == nullptr || window == nullptr || window->GetNative() == nullptr)
        return;
    const NSPlatform::SPoint point{v, h};
    // Clicks on the label or the bare area end here.
    if (window->GetNative()->Controls().FindControl(point) != popup)
        return;
    const CWindowHold hold(window);
    CNativeControlView::InstallTrackingPump();
    NSPlatform::CControlTracker::Track(*popup, point);
    // Idle ran during the tracking: the pop-up may be gone with its dialog.
    if (NSPlatform::CControl* still = fPopupControl.Get())
    {
        // Back to an index from 0: value 3 gives 2. A value below 1 keeps the former choice.
        if (still->Value() >= 1)
            fChosenIndex = static_cast<u16>(still->Value() - 1);
    }
}

void CNavSaveDialogParams::DisposeCustomControls()
{
    // The pop-up goes before fMenu, whose ID it was given.
    Dispose(fPopupControl);
    Dispose(fLabelControl);
    fMenu.reset();
}

} // namespace NSVostrane
