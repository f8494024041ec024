/*
 * Shows a modal dialog with a box of slot radio buttons for each active port and a last "Local"
 * button, and writes the answer into the caller's CDialogSlotInfo. The radio buttons of all ports
 * share one group, so the selection is a single running index, which CalcSelectedButton and
 * CalcSelectedPortAndSlot translate from and to a port and slot. SetupState has UpdateLayout
 * rebuild the views when a port's slot count changed, and then fills in the names.
 * HandleChangeRequests ends the dialog through ExitDialog, which records the answer before it asks
 * to close.
 */
#include "portable/Dialogs/CDialogSlot.h"

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/views/CGroupBoxView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"

#include <algorithm>

using NSVostrane::CGlobalRect;
using NSVostrane::CLocalRect;
using NSVostrane::CPushButtonView;
using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

constexpr char kTitle[] = "Slot Selection";
// Measured from the box's inner left edge, a row reaches 10 + 60 + 150 = 220: indent, radio button
// and patch name.
constexpr s16 kGroupWidth = 250;
constexpr s16 kRowHeight = 16;
constexpr s16 kButtonHeight = 26;

CPortManager* Ports()
{
    return CPortManager::gManager;
}

// Tests the manager first, so true also means that Ports() is not null; SlotCountOf and SetNames
// rely on this.
bool IsActive(CDialogSlot::TPort port)
{
    return Ports() != nullptr && Ports()->IsPortActive(port);
}

// The slots laid out for the port: none while it is inactive, never more
// than the dialog has rows for.
u8 SlotCountOf(CDialogSlot::TPort port)
{
    if (!IsActive(port))
        return 0;
    return std::min<u8>(Ports()->GetNumberOfSlots(port), CDialogSlot::kSlotCount);
}

CDialogSlot::TPort PortAt(std::size_t p)
{
    return CDialogSlot::TPort(static_cast<unsigned char>(p));
}

CDialogSlot::TSlot SlotAt(std::size_t s)
{
    return CDialogSlot::TSlot(static_cast<unsigned char>(s));
}

} // namespace

// The info is kept by pointer and written by ExitDialog, so it must outlive the dialog's use. Its
// port and slot are only the starting choice, as BuildLayout prefers the focused slot. The
// destructor does not run when a constructor throws, so the scope guard clears the window's
// pointers in that case.
CDialogSlot::CDialogSlot(CDialogSlotInfo& info)
    : CModalDialog(static_cast<NSVostrane::CApplication*>(nullptr), kMovableModalStyle, ""),
      fInfo(&info), fSelectedPort(info.fPort), fSelectedSlot(info.fSlot)
{
    // Views made before a failure go with the members; the window keeps no
    // pointer to them.
    NSVostrane::CScopeExit onFailure(
        [this]
        {
            SetFocusViewPtr(nullptr);
            SetDefaultItem(nullptr);
            SetCancelItem(nullptr);
        });
    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    fOKButton = std::make_unique<CPushButtonView>(fBackground.get(), "OK");
    fCancelButton = std::make_unique<CPushButtonView>(fBackground.get(), "Cancel");
    fRadioGroup = std::make_unique<NSVostrane::CRadioButtonGroupView>(fBackground.get());
    fOKButton->AddToEndOfTabOrder();
    fCancelButton->AddToEndOfTabOrder();
    SetDefaultItem(fOKButton.get());
    SetCancelItem(fCancelButton.get());
    // The button stays null when the info does not allow uploading, so other methods test the
    // pointer before using it.
    if (info.IsUploadable())
    {
        fUploadButton = std::make_unique<CPushButtonView>(fBackground.get(), "Upload");
        fUploadButton->AddToEndOfTabOrder();
    }
    fRadioGroup->AddToEndOfTabOrder();
    BuildLayout();

    // An info title of "Lead" gives "Slot Selection - Lead"; an empty one adds no dash.
    std::string title = kTitle;
    if (!info.GetTitle().empty())
        title += " - " + info.GetTitle();
    SetTitle(title.c_str());
    // From here on the destructor does the clearing. Without this call the guard would strip a
    // finished dialog of its focus, default and cancel items.
    onFailure.Dismiss();
}

CDialogSlot::~CDialogSlot()
{
    SetFocusViewPtr(nullptr);
    SetDefaultItem(nullptr);
    SetCancelItem(nullptr);
    DisposeButtonsAndGroups();
}

// This getter and the two below index their arrays unchecked, so port and slot must be in range.
// The result is null for a port or slot that is not laid out.
NSVostrane::CGroupBoxView* CDialogSlot::GetPortGroup(TPort port) const
{
    return fPortGroups[port.fValue].get();
}

NSVostrane::CRadioButtonView* CDialogSlot::GetSlotButton(TPort port, TSlot slot) const
{
    return fSlotButtons[port.fValue][slot.fValue].get();
}

NSVostrane::CStaticTextView* CDialogSlot::GetPatchName(TPort port, TSlot slot) const
{
    return fPatchNames[port.fValue][slot.fValue].get();
}

// Patch names go before the port box that is their parent. The null pointers left behind tell
// SetNames to skip a port; fSlotCounts is not touched.
void CDialogSlot::DisposeButtonsAndGroups()
{
    fLocalButton.reset();
    for (std::size_t p = 0; p < kPortCount; ++p)
    {
        for (std::size_t s = 0; s < kSlotCount; ++s)
        {
            fSlotButtons[p][s].reset();
            fPatchNames[p][s].reset();
        }
        fPortGroups[p].reset();
    }
}

// Works from top to bottom: port boxes, Local, then the push buttons, with row carrying the
// position along. Also used for rebuilding, so it first drops the old views.
void CDialogSlot::BuildLayout()
{
    DisposeButtonsAndGroups();
    CLocalRect group(13, 15, 13, 15);
    CLocalRect row(0, 0, 0, 0);
    for (std::size_t p = 0; p < kPortCount; ++p)
    {
        fSlotCounts[p] = SlotCountOf(PortAt(p));
        // A port without slots takes no room, and the next active port moves up into its place.
        if (fSlotCounts[p] == 0)
            continue;
        const u8 count = fSlotCounts[p];
        // Four slots give a height of 18 * 4 + 36 = 108, one slot gives 54. The next box starts 12
        // below this one.
        group.SetSize(kGroupWidth, static_cast<s16>(18 * count + 36));
        fPortGroups[p] = std::make_unique<NSVostrane::CGroupBoxView>(fBackground.get(), "");
        fPortGroups[p]->Position(&group);
        row = fPortGroups[p]->GetInnerRect();
        row.Offset(10, 8);
        for (std::size_t s = 0; s < count; ++s)
        {
            row.SetSize(60, kRowHeight);
            // A one-slot synth has no slot letters.
            const std::string caption =
                count > 1 ? "Slot " + std::string(1, static_cast<char>('A' + s)) : "Slot";
            // The parent is the shared radio group, not the port's box, so one choice holds across
            // all ports. Both Calc methods count in this creation order, ports first and slots
            // within them; changing it here means changing it there.
            fSlotButtons[p][s] =
                std::make_unique<NSVostrane::CRadioButtonView>(fRadioGroup.get(), caption.c_str());
            fSlotButtons[p][s]->Position(&row);
            row.Offset(60, 1);
            row.SetSize(150, kRowHeight);
            fPatchNames[p][s] =
                std::make_unique<NSVostrane::CStaticTextView>(fPortGroups[p].get(), "");
            fPatchNames[p][s]->Position(&row);
            // Goes back to the left edge. With the 1 added before the name, each row starts 19
            // below the last.
            row.Offset(-60, 18);
        }
        group.MoveDown(static_cast<s16>(group.GetHeight() + 12));
    }

    // With no active port the row is still at its starting 0, so Local gets a left margin of its
    // own.
    if (row.fLeft == 0)
        row.MoveRight(15);
    row.MoveDown(16);
    row.SetSize(60, kRowHeight);
    fLocalButton = std::make_unique<NSVostrane::CRadioButtonView>(fRadioGroup.get(), "Local");
    fLocalButton->Position(&row);
    fRadioGroup->AutoPositionToSubViews();

    row.MoveDown(static_cast<s16>(row.GetHeight() + 10));
    // The push buttons start at row.fTop and are 26 high, while the dialog ends at row.fTop + 16 +
    // 55, which leaves 45 below them.
    fLayoutRect = CGlobalRect(0, 0, kWidth, static_cast<s16>(row.fBottom + 55));
    const CLocalRect whole(0, 0, kWidth, fLayoutRect.fBottom);
    fBackground->Position(&whole);

    // Placed from right to left with gaps of 6. OK spans kWidth - 74 to kWidth - 16, Cancel kWidth
    // - 150 to kWidth - 80, and Upload, if present, kWidth - 226 to kWidth - 156.
    CLocalRect button(0, row.fTop, 0, static_cast<s16>(row.fTop + kButtonHeight));
    button.fRight = static_cast<s16>(kWidth - 16);
    button.fLeft = static_cast<s16>(button.fRight - 58);
    fOKButton->Position(&button);
    button.fRight = static_cast<s16>(button.fLeft - 6);
    button.fLeft = static_cast<s16>(button.fRight - 70);
    fCancelButton->Position(&button);
    if (fUploadButton)
    {
        button.fRight = static_cast<s16>(button.fLeft - 6);
        button.fLeft = static_cast<s16>(button.fRight - 70);
        fUploadButton->Position(&button);
    }

    // An existing slot focus wins over the selection held so far.
    if (Ports() != nullptr && Ports()->DoesSlotFocusExist())
    {
        fSelectedPort = Ports()->GetFocusedPort();
        fSelectedSlot = Ports()->GetFocusedSlot();
    }
    // The first call finds the button for the port and slot, or Local when they have none. The
    // second then brings port and slot in line with that button, so a port that is gone becomes
    // kNone.
    CalcSelectedButton();
    CalcSelectedPortAndSlot();
    fRadioGroup->SetPos(fSelectedIndex);
    fRadioGroup->SetFocus();
    SetPositionRecommendedByClass(&fLayoutRect);
    Invalidate();
}

// Runs in each SetupState and rebuilds only when a slot count differs. A port that went inactive
// counts as 0, so plugging and unplugging are both noticed.
void CDialogSlot::UpdateLayout()
{
    bool same = true;
    for (std::size_t p = 0; p < kPortCount; ++p)
        same = same && SlotCountOf(PortAt(p)) == fSlotCounts[p];
    if (same)
        return;
    // Must come before BuildLayout, which overwrites fSlotCounts: the index only has meaning with
    // the counts of the layout it was chosen in.
    CalcSelectedPortAndSlot();
    try
    {
        BuildLayout();
    }
    catch (...)
    {
        // A dialog without its buttons cannot be answered: it ends as if
        // cancelled, and the caller changes nothing.
        DisposeButtonsAndGroups();
        ExitDialog(kExitCancel);
    }
}

// Reads the names anew on each call, so changes show while the dialog is open. Boxes that are
// null, as after a failed rebuild, are skipped.
void CDialogSlot::SetNames()
{
    for (std::size_t p = 0; p < kPortCount; ++p)
    {
        if (fPortGroups[p] == nullptr || !IsActive(PortAt(p)))
            continue;
        const std::string title =
            "Port " + std::to_string(p + 1) + ": " + Ports()->GetSynthInfo(PortAt(p));
        fPortGroups[p]->SetTitle(title.c_str());
        for (std::size_t s = 0; s < fSlotCounts[p]; ++s)
        {
            // An unconnected slot gets an empty text, which also removes a name shown earlier.
            const bool connected = Ports()->IsSlotConnected(PortAt(p), SlotAt(s));
            const std::string name =
                connected ? Ports()->GetSlotPatchName(PortAt(p), SlotAt(s)) : std::string();
            fPatchNames[p][s]->SetString(name.c_str());
        }
    }
}

// With four slots on port 0 and one on port 1, port 1 slot 0 gives index 4. A selection that
// matches no slot button ends at the total, 5, which is Local, the button created last.
void CDialogSlot::CalcSelectedButton()
{
    s16 index = 0;
    for (std::size_t p = 0; p < kPortCount; ++p)
        for (std::size_t s = 0; s < fSlotCounts[p]; ++s)
        {
            if (fSelectedPort.fValue == p && fSelectedSlot.fValue == s)
            {
                fSelectedIndex = index;
                return;
            }
            ++index;
        }
    fSelectedIndex = index;
}

// The inverse of CalcSelectedButton. An index beyond the slot buttons, 5 in its example, becomes
// kNone with slot 0.
void CDialogSlot::CalcSelectedPortAndSlot()
{
    s16 index = 0;
    for (std::size_t p = 0; p < kPortCount; ++p)
        for (std::size_t s = 0; s < fSlotCounts[p]; ++s)
        {
            if (index == fSelectedIndex)
            {
                fSelectedPort = TPortOrLocal(static_cast<unsigned char>(p));
                fSelectedSlot = SlotAt(s);
                return;
            }
            ++index;
        }
    fSelectedPort = TPortOrLocal(TPortOrLocal::kNone);
    fSelectedSlot = TSlot(0);
}

// The layout comes first because it may replace the views that SetNames fills. Upload needs a port
// and is disabled while Local is chosen.
void CDialogSlot::SetupState()
{
    UpdateLayout();
    fRadioGroup->SetPos(fSelectedIndex);
    SetNames();
    if (fUploadButton)
        fUploadButton->SetEnabled(fSelectedPort.fValue != TPortOrLocal::kNone);
    CModalDialog::SetupState();
}

// The radio change is taken before the buttons, so a choice and an OK in the same pass return the
// new choice. At most one button ends the dialog per pass, OK before Cancel before Upload.
void CDialogSlot::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    s16 index = 0;
    if (fRadioGroup->GetRequestedChange(&index))
    {
        fSelectedIndex = index;
        CalcSelectedPortAndSlot();
    }
    if (fOKButton->IsActionRequested())
        ExitDialog(kExitOK);
    else if (fCancelButton->IsActionRequested())
        ExitDialog(kExitCancel);
    else if (fUploadButton && fUploadButton->IsActionRequested())
        ExitDialog(kExitUpload);
}

// Cancel records only the button and leaves the selection in the info as it was. The other values
// also write the current selection.
void CDialogSlot::ExitDialog(EExitButton button)
{
    fInfo->fExitButton = button;
    switch (button)
    {
    case kExitOK:
    case kExitUpload:
    case kNotEnded:
        // The value is turned into a plain port only once kNone is ruled out; Local has its own
        // call.
        if (fSelectedPort.fValue == TPortOrLocal::kNone)
            fInfo->SetLocalSelected();
        else
            fInfo->SetSelected(TPort(fSelectedPort.fValue), fSelectedSlot);
        break;
    case kExitCancel:
        break;
    }
    // Comes last, so the info is complete before closing begins.
    TryClosing();
}
