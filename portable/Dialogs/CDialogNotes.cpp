/*
 * Carries text between one edit field and the patch on top, keeping an unsent edit tied to its
 * patch. HandleChangeRequests notes the patch in fTypedFor when typing starts, Idle sends it the
 * field's text, and SetupState loads a patch's text only while fTypedFor is null. If the top patch
 * changes first, HoldIfNotOnTop moves the text into fHeld, and HandOverHeld tries to deliver it
 * then and on later idle passes. Each delivery asks TakerState first, because the patch pointers
 * are not owned.
 */
#include "portable/Dialogs/CDialogNotes.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/widgets/CEditTextView.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <algorithm>

using namespace NSVostrane;

namespace
{

constexpr char kTitle[] = "Textpad";

CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fNotesDialog : nullptr;
}

// The patch can take an edit now: the manager still holds it and it is not
// locked. Gone: the edit is dropped.
enum class ETaker
{
    kReady,
    kLocked,
    kGone
};

ETaker TakerState(CPatch* patch)
{
    CPatchManager const* manager = CPatchManager::gManager;
    // Contains has to come before IsLocked: the patch may have been deleted, so its pointer is not
    // followed until the manager confirms it.
    if (manager == nullptr || !manager->Contains(patch))
        return ETaker::kGone;
    return patch->IsLocked() ? ETaker::kLocked : ETaker::kReady;
}

} // namespace

CDialogNotes::CDialogNotes() : CFloaterWindow(kTitle, true)
{
    fEditor = std::make_unique<CEditTextView>(GetRootView());
    fEditor->AddToEndOfTabOrder();
    PositionSubViews();
}

CDialogNotes::~CDialogNotes() = default;

CGlobalRect CDialogNotes::GetDefaultPosition()
{
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    const s16 top = static_cast<s16>(screen.fTop + kDefaultTopOffset);
    // On a main screen with top 0 and right edge 1920 this gives left 1620, top 200, right 1920
    // and bottom 550.
    return CGlobalRect(static_cast<s16>(screen.fRight - kDefaultWidth), top, screen.fRight,
                       static_cast<s16>(top + kDefaultHeight));
}

bool CDialogNotes::ReadOpenOnStart()
{
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CDialogNotes::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CDialogNotes::ReadOpenPosition()
{
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CDialogNotes::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

void CDialogNotes::PositionSubViews()
{
    CFloaterWindow::PositionSubViews();
    if (fEditor == nullptr)
        return;
    const CLocalRect inner = GetInnerRect();
    fEditor->Position(&inner);
}

CPatch* CDialogNotes::TopPatch()
{
    CPatchManager const* manager = CPatchManager::gManager;
    return manager != nullptr ? manager->GetTopPatch() : nullptr;
}

void CDialogNotes::HoldIfNotOnTop(CPatch* top)
{
    if (fTypedFor == nullptr || fTypedFor == top)
        return;
    std::string text = fEditor->GetString();
    // An entry already held for the patch is overwritten, since the field has the whole text, not
    // an addition to it.
    auto held = std::find_if(fHeld.begin(), fHeld.end(),
                             [this](SHeldEdit const& e) { return e.fPatch == fTypedFor; });
    if (held != fHeld.end())
        held->fText = std::move(text);
    else
        fHeld.push_back({fTypedFor, std::move(text)});
    // Cleared before the hand-over, which can run SetupState and so come back here: the same edit
    // would then be taken up again.
    fTypedFor = nullptr;
    HandOverHeld();
}

void CDialogNotes::HandOverHeld()
{
    // Handing over sends and may run set-up passes: work on a copy.
    std::vector<SHeldEdit> held;
    // The swap empties fHeld, so a nested call finds nothing to send twice, and a locked patch's
    // edit can be put back without disturbing this loop.
    held.swap(fHeld);
    for (SHeldEdit& edit : held)
    {
        switch (TakerState(edit.fPatch))
        {
        case ETaker::kReady:
            edit.fPatch->SetTextpadString(edit.fText);
            break;
        case ETaker::kLocked:
            fHeld.push_back(std::move(edit));
            break;
        case ETaker::kGone:
            break;
        }
    }
}

void CDialogNotes::SetupState()
{
    CPatch* top = TopPatch();
    // Has to come before the field is changed below, as the unsent text exists only there.
    HoldIfNotOnTop(top);
    if (top == nullptr)
    {
        fEditor->SetString(std::string());
        fEditor->SetEnabled(false);
    }
    else
    {
        fEditor->SetEnabled(true);
        const std::string text = top->GetTextpad().GetText();
        if (fTypedFor == nullptr && text != fEditor->GetString())
            fEditor->SetString(text);
    }
    CFloaterWindow::SetupState();
}

void CDialogNotes::HandleChangeRequests()
{
    CFloaterWindow::HandleChangeRequests();
    // Read every pass, so that a change is never taken for a later edit.
    const bool changed = fEditor->HasStringChanged();
    if (changed && fTypedFor == nullptr)
        fTypedFor = TopPatch();
}

void CDialogNotes::Idle()
{
    CFloaterWindow::Idle();
    CPatch* top = TopPatch();
    HoldIfNotOnTop(top);
    if (fTypedFor != nullptr)
    {
        switch (TakerState(fTypedFor))
        {
        case ETaker::kReady:
        {
            CPatch* patch = fTypedFor;
            // Cleared before sending, so that a set-up pass may load the field again: of 1100
            // characters typed the patch keeps 1024, and the field then shows those.
            fTypedFor = nullptr;
            patch->SetTextpadString(fEditor->GetString());
            break;
        }
        case ETaker::kLocked:
            break;
        case ETaker::kGone:
            fTypedFor = nullptr;
            break;
        }
    }
    // Runs even without a new edit, since this is how a patch unlocked in the meantime gets its
    // held text.
    HandOverHeld();
}

void CDialogNotes::HandleKeyDownUp(CKeySpec const* key)
{
    CPatch* top = TopPatch();
    if (!fEditor->HasFocus() && top != nullptr && top->GetPatchView() != nullptr)
        top->GetPatchView()->HandleKeyDownUp(key);
    else
        CFloaterWindow::HandleKeyDownUp(key);
}
