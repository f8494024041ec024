// The panel's colour and background picture, its drawing, the selection of
// panels by clicks, its rename through the patch window, and its LED groups.

#include "portable/Panel/CPanel.h"

#include "Vostrane/Core/app/ApplicationResources.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/hints/CHintInterface.h"
#include "gui/widgets/CCanvasEx.h"
#include "messages/patch/CMModuleName.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SLedInfo.h"
#include "portable/Panel/CPanelBackgroundCache.h"
#include "portable/Panel/CPanelFace.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Panel/items/CReplaceView.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using NSVostrane::s16;
using NSVostrane::u16;
using NSVostrane::u8;

namespace
{

// The drawing target that pictures are decoded for, and part of the key under which the background
// cache keeps them. It is null while there is no graphic manager; a "CBMP" picture can still be
// unpacked then, a "JPEG" cannot.
NSVostrane::CBitmapDest const* MainScreenDestination()
{
    NSVostrane::CGraphicManager const* manager = NSVostrane::CGraphicManager::gGraphicMgr;
    return manager != nullptr ? manager->GetBitmapDestForMainScreen() : nullptr;
}

// The picture resource of the id: a "CBMP" as it is, else a "JPEG" decoded
// for the target; none without a target. Failures to read or decode pass on.
std::unique_ptr<NSVostrane::CABCBitmap> DecodeBackground(s16 id,
                                                         NSVostrane::CBitmapDest const* destination)
{
    std::unique_ptr<NSVostrane::CMemoryMedia> picture;
    try
    {
        // Only a resource that does not exist is caught here, which leaves the picture null and
        // moves on to the "JPEG". Any other exception leaves the function at once.
        picture = NSVostrane::ReadApplicationResource("CBMP", id);
    }
    catch (NSVostrane::XNotFound const&)
    {
        // Not every type has a "CBMP": the "JPEG" of the id comes next.
    }
    if (picture)
        return NSVostrane::CBMPUtils::UnpackBMPTo32Bit(picture.get());
    if (destination == nullptr)
        return nullptr;
    // Nothing catches a failure of this read: when the id has no "JPEG" either, the exception
    // travels through the cache to LoadBackgroundBitmap, which answers with no picture.
    picture = NSVostrane::ReadApplicationResource("JPEG", id);
    return NSVostrane::CBitmapUtils::UnpackJPEG(destination, picture.get());
}

void ForceApplicationSetup()
{
    NSVostrane::CApplication::ForceSetupIfRunning();
}

bool IsCommandKeyDown()
{
    return NSVostrane::CModifierKeyStatus::GetCurrentStatus().MacIsCommandKeyDown();
}

} // namespace

// ---- Colour and picture

NSVostrane::CRGBColor CPanel::MapPanelColorToRBGColor(NSFile_V11::EModuleColor const& colour)
{
    // Indexed by the colour number. The table holds addresses, not copies, so a lookup gives the
    // value that the colour has at the time of the call.
    static NSVostrane::CRGBColor const* const kColors[] = {
        &Color::kModuleBackColor00, &Color::kModuleBackColor01, &Color::kModuleBackColor02,
        &Color::kModuleBackColor03, &Color::kModuleBackColor04, &Color::kModuleBackColor05,
        &Color::kModuleBackColor06, &Color::kModuleBackColor07, &Color::kModuleBackColor08,
        &Color::kModuleBackColor09, &Color::kModuleBackColor10, &Color::kModuleBackColor11,
        &Color::kModuleBackColor12, &Color::kModuleBackColor13, &Color::kModuleBackColor14,
        &Color::kModuleBackColor15, &Color::kModuleBackColor16, &Color::kModuleBackColor17,
        &Color::kModuleBackColor18, &Color::kModuleBackColor19, &Color::kModuleBackColor20,
        &Color::kModuleBackColor21, &Color::kModuleBackColor22, &Color::kModuleBackColor23,
        &Color::kModuleBackColor24};
    const int index = colour;
    // The upper bound follows the size of the table: 1 to 24 read their own entry, while 0,
    // negative numbers and 25 or more all answer with colour 00.
    if (index < 1 || index >= static_cast<int>(std::size(kColors)))
        return Color::kModuleBackColor00;
    return *kColors[index];
}

// Multiplies the colour bytes of the picture by the tint, in place. It must therefore run on a
// freshly decoded picture, before the cache shares it between panels as an immutable one.
void CPanel::ColorBitmap(NSVostrane::CRGBColor const& colour, NSVostrane::CBitmapDest const*,
                         NSVostrane::CABCBitmap* bitmap)
{
    // Only a picture of the 32-bit layout (spare, red, green, blue) is tinted.
    if (bitmap == nullptr || bitmap->GetBitDepth() != 32)
        return;
    // Keeps the high byte of each channel, so 0xC000 becomes 192, which is the divisor used below
    // and leaves that channel of the picture unchanged.
    const std::array<int, 3> scale = {colour.fRed >> 8, colour.fGreen >> 8, colour.fBlue >> 8};
    u8* pixels = bitmap->OpenEdit();
    const int width = bitmap->GetWidth();
    const int height = bitmap->GetHeight();
    const int rowBytes = bitmap->GetRowBytes();
    for (int y = 0; y < height; ++y)
    {
        // The start of a row comes from the row bytes, not from width * 4, because a bitmap row
        // may be padded in memory.
        u8* row = pixels + y * rowBytes;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
            {
                // The + 1 steps over the spare byte at the start of the four-byte pixel, so c runs
                // through red, green and blue and the spare byte keeps its value.
                u8& byte = row[x * 4 + 1 + c];
                // A scale of 192 is neutral, less darkens and more brightens: 100 at scale 96
                // gives 50, while 200 at scale 255 gives 265.6 and is held at 255. Without that
                // limit the value would not fit the byte.
                const double v = byte * scale[c] / 192.0;
                byte = v < 255.0 ? static_cast<u8>(v) : 255;
            }
    }
    // Pairs with OpenEdit. The early return above comes before the edit is opened, so it needs no
    // close.
    bitmap->CloseEdit(&pixels);
}

std::shared_ptr<NSVostrane::CABCBitmap const>
CPanel::LoadBackgroundBitmap(NSFile_V11::EModuleColor colour) const
{
    const s16 id = static_cast<s16>(fBuilder->GetBitmapID().GetID());
    NSVostrane::CBitmapDest const* destination = MainScreenDestination();
    // The cache runs this only when no living picture matches the key. Colour 0 skips the tint and
    // keeps the picture as decoded.
    const auto load = [id, colour, destination]
    {
        std::unique_ptr<NSVostrane::CABCBitmap> picture = DecodeBackground(id, destination);
        if (picture && colour != NSFile_V11::kModuleColor0)
            ColorBitmap(MapPanelColorToRBGColor(colour), destination, picture.get());
        return picture;
    };
    try
    {
        // The colour belongs to the key because the tint is worked into the pixels: two panels of
        // one type in different colours need two bitmaps.
        return CPanelBackgroundCache::Find(id, colour, destination, load);
    }
    catch (...)
    {
        // A missing or unreadable picture leaves the panel without one: it
        // then draws its items only.
        return nullptr;
    }
}

NSVostrane::CABCBitmap const* CPanel::GetBackgroundBitmap() const
{
    // A separate flag is needed because null is a valid result. Without it, a panel whose picture
    // failed to load would try to read it again on each draw.
    if (!fBitmapLoaded)
    {
        fBitmap = LoadBackgroundBitmap(fColor);
        fBitmapLoaded = true;
    }
    return fBitmap.get();
}

void CPanel::SetColor(NSFile_V11::EModuleColor colour)
{
    // The old picture is only released here; the new one is loaded when GetBackgroundBitmap is
    // next asked. Clearing the flag is what makes that happen, and fRedraw makes the next
    // UpdateGraphics repaint the whole panel.
    fBitmap.reset();
    fBitmapLoaded = false;
    fColor = colour;
    fRedraw = true;
    ContentChanged();
}

// ---- Drawing

CPanel::SShownModel CPanel::CurrentModel() const
{
    SShownModel model;
    CPatch const* patch = GetPatch();
    if (patch == nullptr)
        return model;
    model.fPatch = patch;
    model.fViewStamp = patch->GetViewStamp(GetContext());
    model.fFocus = patch->GetParamFocus();
    model.fVariation = patch->GetFocusedParamSetting();
    model.fMorphGroup = patch->GetFocusedMorphGroup().fValue;
    return model;
}

bool CPanel::ShowsCurrentModel() const
{
    // Each of these conditions alone forces a full pass: setups that are not tracked, a reported
    // model change, a pending redraw, a selection that changed since the last pass, or no patch
    // recorded yet. They are tested before the model is read.
    if (!NSVostrane::CApplication::IsTrackedSetup() || fModelChanged || fRedraw ||
        fSelected != fReadSelected || fShown.fPatch == nullptr)
        return false;
    // One difference is enough for a full pass. With the same patch and view stamp, a move of the
    // focused variation from 1 to 2 still answers false.
    const SShownModel now = CurrentModel();
    return now.fPatch == fShown.fPatch && now.fViewStamp == fShown.fViewStamp &&
           now.fFocus == fShown.fFocus && now.fVariation == fShown.fVariation &&
           now.fMorphGroup == fShown.fMorphGroup;
}

void CPanel::SetupState()
{
    // This step skips on the same test as UpdateGraphics but must not record the model as shown:
    // the UpdateGraphics that follows would then take the panel for current and skip its items.
    if (ShowsCurrentModel())
        return;
    NSVostrane::CGroupView::SetupState();
}

void CPanel::UpdateGraphics()
{
    if (ShowsCurrentModel())
        return;
    // Items may draw a new value straight into the window without asking for
    // a redraw, so a panel that reads the model again lets its picture go.
    fFace->Drop();
    // One request gives one repaint: the flag is cleared first, then the whole panel is
    // invalidated before its items are updated.
    if (fRedraw)
    {
        fRedraw = false;
        Invalidate(true);
        fDrawnSelected = fSelected;
    }
    NSVostrane::CGroupView::UpdateGraphics();
    // Recorded only after the items have been updated, so an update that throws leaves the earlier
    // record in place. These three values are what ShowsCurrentModel tests on the next pass.
    fShown = CurrentModel();
    fReadSelected = fSelected;
    fModelChanged = false;
}

void CPanel::Draw()
{
    // Paints from back to front: the background and the lock frame, then the items over them. It
    // is either handed to fFace or run directly when no face can be kept.
    const auto drawFace = [this]
    {
        DrawExceptSubViews();
        DrawSubViewsOnly();
    };
    NSVostrane::CABCWindow* window = GetMotherWindow();
    const NSVostrane::CLocalRect r = GetRect();
    // Only a face whose background picture fills it exactly paints every
    // pixel of its own and nothing beside it: any other shows what lies
    // beneath, or reaches past the panel, neither of which a picture keeps.
    NSVostrane::CABCBitmap const* picture = GetBackgroundBitmap();
    if (window == nullptr || picture == nullptr || picture->GetWidth() != r.GetWidth() ||
        picture->GetHeight() != r.GetHeight())
    {
        // A face kept from an earlier draw is let go, so it cannot come back after the panel has
        // been painted directly.
        fFace->Drop();
        drawFace();
        return;
    }
    fFace->Draw(*window, r, drawFace);
}

void CPanel::ContentChanged()
{
    if (fFace)
        fFace->Drop();
}

void CPanel::DrawExceptSubViews()
{
    const NSVostrane::CLocalRect r = GetRect();
    CCanvasEx canvas(GetCanvasSpec());
    if (NSVostrane::CABCBitmap const* picture = GetBackgroundBitmap())
        canvas.DrawBitmap(r.fLeft, r.fTop, picture);
    CModule const* module = GetModule();
    // The frame below is drawn only for a locked module, and only while fMutaLockVisible is set.
    if (!fMutaLockVisible || module == nullptr || !module->IsLocked())
        return;
    // Light lines at the top and left and dark ones at the right and bottom make a raised frame
    // two pixels wide.
    const NSVostrane::CRGBColor light(0xFF00, 0x8000, 0x4000);
    const NSVostrane::CRGBColor dark(0xC000, 0x4000, 0x0000);
    const s16 l = r.fLeft, t = r.fTop, rt = r.fRight, b = r.fBottom;
    canvas.DrawLine(l, t, rt, t, light);
    canvas.DrawLine(l, static_cast<s16>(t + 1), rt, static_cast<s16>(t + 1), light);
    canvas.DrawLine(l, t, l, static_cast<s16>(b - 2), light);
    canvas.DrawLine(static_cast<s16>(l + 1), t, static_cast<s16>(l + 1), static_cast<s16>(b - 2),
                    light);
    // The outer dark line starts one pixel below the top and the inner one two pixels below, so
    // the light and dark edges meet in a slanted corner. The bottom lines do the same at the left,
    // where the inner one starts at l + 1.
    canvas.DrawLine(static_cast<s16>(rt - 1), static_cast<s16>(t + 1), static_cast<s16>(rt - 1),
                    static_cast<s16>(b - 2), dark);
    canvas.DrawLine(static_cast<s16>(rt - 2), static_cast<s16>(t + 2), static_cast<s16>(rt - 2),
                    static_cast<s16>(b - 2), dark);
    canvas.DrawLine(l, static_cast<s16>(b - 1), rt, static_cast<s16>(b - 1), dark);
    canvas.DrawLine(static_cast<s16>(l + 1), static_cast<s16>(b - 2), rt, static_cast<s16>(b - 2),
                    dark);
}

// ---- Selection

void CPanel::SetSelectedAndInvalidate(bool selected)
{
    // An unchanged state returns before ContentChanged, so the kept face is not thrown away for
    // nothing.
    if (selected == fSelected)
        return;
    // No repaint is asked for here. fSelected now differs from fReadSelected, which makes
    // ShowsCurrentModel answer false and lets the next update pass run in full.
    fSelected = selected;
    ContentChanged();
    if (fNameBar)
        fNameBar->SetSelected(selected);
}

void CPanel::PanelClick(short x, short y)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    // A click on the panel's body is a gesture of the panel until its release.
    CControlGesture& gesture = CControlGesture::For(this);
    // Reset on each click, so that the answer of an earlier click cannot reach this one's Release.
    gesture.fPanelWasJustAddedToSelection = false;
    // A click on a panel that is already selected changes nothing yet, so a drag can carry the
    // whole selection. Taking it out with the command key waits for Release.
    if (!fSelected)
    {
        if (IsCommandKeyDown())
        {
            patch->AddToSelection(this);
            gesture.fPanelWasJustAddedToSelection = true;
        }
        else
        {
            patch->ClearSelection();
            patch->AddToSelection(this);
        }
        ForceApplicationSetup();
    }
    // The selection follows the mouse from the click point, in canvas
    // pixels, once it moves far enough.
    const NSVostrane::CLocalRect r = GetRect();
    // Turns the click into canvas pixels: the offset within the panel plus the panel's own place
    // on the canvas. With fLeft 40, x 50 and an absolute x of 300, the result is 310.
    patch->TriggCopyDragSelection(this, static_cast<short>(x - r.fLeft + GetAbsXCoord()),
                                  static_cast<short>(y - r.fTop + GetAbsYCoord()));
}

void CPanel::Release()
{
    CControlGesture const* gesture = CControlGesture::Find(this);
    // Copied out before the gesture is ended on the next line; the pointer is not used after that.
    const bool justAdded = gesture != nullptr && gesture->fPanelWasJustAddedToSelection;
    CControlGesture::End(this);
    NSVostrane::CGroupView::Release();
    CPatch* patch = GetPatch();
    if (patch == nullptr || !IsMouseInsideView() || !fSelected)
        return;
    // A command click toggles the panel. The flag keeps the release of the click that added it
    // from removing it again at once.
    if (IsCommandKeyDown() && !justAdded)
        patch->RemoveFromSelection(this);
    ForceApplicationSetup();
}

void CPanel::PanelSecondClick(short, short)
{
    ShowModuleNameHint();
}

void CPanel::ShowModuleNameHint()
{
    std::string text;
    fBuilder->GetToolbarHintText(text);
    if (fHintSink == nullptr)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    // The hint is set near the middle of the name bar, which is reached by passing the width of
    // the replace view first.
    fHintSink->InsertTimeoutHint(
        text, static_cast<short>(r.fLeft + CReplaceView::kWidth + CNameBar::kWidth / 2 + 2),
        static_cast<short>(r.fTop + CNameBar::kHeight / 2),
        NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 0, 0));
}

// Both name dialogs go through this, so a panel without a patch, or on a canvas in some other
// window, opens none.
CPatchView* CPanel::GetPatchWindow() const
{
    CPatch const* patch = GetPatch();
    CPatchView* window = patch != nullptr ? patch->GetPatchView() : nullptr;
    // A canvas may also lie in another window (a test's, a floater's).
    if (window == nullptr || static_cast<NSVostrane::CABCWindow*>(window) != GetMotherWindow())
        return nullptr;
    return window;
}

bool CPanel::AskParamName(std::string& name, TPixel position) const
{
    CPatchView* window = GetPatchWindow();
    return window != nullptr && window->OpenLabelNameDlg(name, position);
}

void CPanel::ChangePanelNameDialog()
{
    CModule const* module = GetModule();
    CPatch* patch = GetPatch();
    CPatchView* window = GetPatchWindow();
    if (module == nullptr || patch == nullptr || window == nullptr)
        return;
    try
    {
        // A copy of its own, needed after the dialog both to see whether the name changed and to
        // build the undo step.
        const std::string oldName = module->GetName();
        std::string name = oldName;
        const NSVostrane::CLocalRect r = GetRect();
        TPixel position;
        window->MacLocalToGlobal(r.fLeft, r.fTop, &position.x, &position.y);
        // A cancelled dialog or an unchanged name ends here, so no empty step enters the undo
        // history.
        if (!window->OpenPanelNameDlg(name, position) || name == oldName)
            return;
        // The name is not set on the module here. The redo molecule carries the new name and the
        // undo molecule the old one, and the patch takes over the pair.
        auto pair = std::make_unique<CUndoRedoPair>(false);
        pair->PushRedoMolecule(
            std::make_unique<CMModuleName>(module->GetContext(), module->GetModuleID(), name));
        pair->PushUndoMolecule(
            std::make_unique<CMModuleName>(module->GetContext(), module->GetModuleID(), oldName));
        patch->UndoUserBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        // Any failure of the dialog or of the edit (patch errors included)
        // leaves the name as it was; the rename is the user's to try again.
    }
}

// ---- Options of the controls

void CPanel::SetKnobMouseMode(EKnobMouseMode mode)
{
    // A static member, so the mode holds for the knobs of every panel at once, not just for this
    // one.
    CPnlKnobABC::gMouseMode = mode;
}

void CPanel::SetSecondClickDrag(bool drag)
{
    CPnlControl::gSecondClickDrag = drag;
}

void CPanel::SetColorMode(EColorMode mode)
{
    // The mode is set before the faces are dropped, so that a face painted afterwards already uses
    // the new colours. Faces kept from before would still show the old ones.
    Color::SetColorMode(static_cast<short>(mode));
    CPanelFace::DropAll();
}

// ---- LED groups

bool CPanel::IsMultiLed(u16 n) const
{
    CPnlLed const* led = GetLed(n);
    return led != nullptr && led->IsMultiLed();
}

u16 CPanel::GetMultiLedCnt() const
{
    // Relies on fLeds holding no null entry. The single LEDs are counted as the rest, so both
    // counts together always give the size of the list.
    return static_cast<u16>(std::count_if(fLeds.begin(), fLeds.end(),
                                          [](CPnlLed const* l) { return l->IsMultiLed(); }));
}

u16 CPanel::GetSingleLedCnt() const
{
    return static_cast<u16>(fLeds.size() - GetMultiLedCnt());
}

u16 CPanel::GetLedGroupCnt() const
{
    // Counts upwards as each next group number turns up, so it relies on groups that start at 0
    // and first appear in rising order. Groups 0, 0, 1, 2 give 3, but 1, 0 would give 1.
    u16 count = 0;
    for (CPnlLed const* led : fLeds)
        if (led->GetGroup() == count)
            ++count;
    return count;
}

bool CPanel::IsMutliLedGroup(u16 group) const
{
    int members = 0;
    for (CPnlLed const* led : fLeds)
    {
        if (led->GetGroup() != group)
            continue;
        // One multi LED is enough, as is a second member of any kind. The count only rises for
        // members that are not multi LEDs.
        if (led->IsMultiLed() || ++members > 1)
            return true;
    }
    return false;
}

bool CPanel::IsLedAssignable(CPnlLed const* led) const
{
    SLedInfo const* table = fBuilder->GetLedInfo();
    // The table is a bare pointer without a length, so the LED number is checked against the
    // builder's count before it is used as an index.
    const u16 n = GetLedNo(led);
    if (table == nullptr || n >= fBuilder->GetLedCount())
        return false;
    return table[n].assignable != 0;
}

void CPanel::Blink(u16 group, u16 value)
{
    // Gathered in the order of fLeds. The values handled below address a member by its position in
    // this list, not by its LED number.
    std::vector<CPnlLed*> lit;
    lit.reserve(16);
    for (CPnlLed* led : fLeds)
        if (led->GetGroup() == group)
            lit.push_back(led);
    // The group's own LED takes the value: the group number is the
    // instrument's and is never used as an index into the LED list.
    if (lit.size() == 1)
    {
        lit.front()->SetValue(value);
        lit.front()->Invalidate(true);
        return;
    }
    const auto all = [&lit](CPnlLed::ELedColor colour)
    {
        for (CPnlLed* led : lit)
        {
            led->SetColor(colour);
            led->Invalidate(true);
        }
    };
    // With both of these bits set, the low bits are a mask with one bit per member: 0x3005 lights
    // members 0 and 2 and leaves the others off.
    if ((value & 0x3000) == 0x3000)
    {
        all(CPnlLed::kLedOff);
        if (lit.size() > 11)
            return;
        for (std::size_t i = 0; i < lit.size(); ++i)
            if ((value >> i) & 1)
                lit[i]->SetColor(CPnlLed::kLedLevel1);
    }
    else if (value == 0x0FFF)
        all(CPnlLed::kLedLevel1);
    else
    {
        // Any other value is a position: 3 lights the fourth member alone. A value past the end of
        // the group passes the check below for none, so the whole group stays off.
        all(CPnlLed::kLedOff);
        if (value < lit.size())
            lit[value]->SetColor(CPnlLed::kLedLevel1);
    }
}
