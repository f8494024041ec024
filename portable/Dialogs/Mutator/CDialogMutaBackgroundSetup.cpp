// The mutator window's set-up pass and its controls' requests.

#include "portable/Dialogs/Mutator/CDialogMutaBackground.h"

#include "gui/widgets/CSmallKnob.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextView.h"
#include "messages/patch/CMMutaSetMarker.h"
#include "portable/Dialogs/Mutator/CDialogMutaBox.h"
#include "portable/Dialogs/Mutator/MutaColors.h"
#include "portable/Dialogs/Mutator/MutaHelpers.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

#include <string>

namespace
{

CPatch* TopPatch()
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

// A setting 0..1 as the knobs and texts show it: the whole part of
// (value + 0.005) x 100, the 0.005 in single precision.
unsigned Percent(double value)
{
    // The addend rounds to the nearest percent, where plain truncation would show 0.29 as 28,
    // since 0.29 x 100 falls just short of 29. The single-precision 0.005 is slightly below the
    // decimal one, so an exact half such as 0.125 gives 12.
    return static_cast<unsigned>((value + static_cast<double>(0.005f)) * 100);
}

// A knob position as a setting, in single precision.
double Setting(unsigned position)
{
    // Percent undoes this: position 29 becomes a float just under 0.29, which is shown as 29
    // again.
    return static_cast<float>(position) / 100.0f;
}

constexpr std::int32_t Bit(int bit)
{
    return std::int32_t{1} << bit;
}

} // namespace

// ---- Generators

void CDialogMutaBackground::Mutate()
{
    // The overloads without arguments check that the parents exist and then forward. The overloads
    // with addresses check only for the data, so their callers answer for the boxes.
    CMutaSynthData* data = MutaHelpers::GetMutaSynthData();
    if (data != nullptr && data->Exists(CMutaBoxSpec::kMother))
        Mutate(CMutaBoxSpec::kMother);
}

void CDialogMutaBackground::Mutate(CMutaBoxSpec const& box)
{
    if (CMutaSynthData* data = MutaHelpers::GetMutaSynthData())
    {
        // Keeps a click made before the generator ran, such as the first half of a double click,
        // from being auditioned on the next idle pass.
        CancelAudition();
        data->GetMutatedChildrenMolecules(box);
    }
}

void CDialogMutaBackground::Randomize()
{
    if (MutaHelpers::IsMutaSynthDataAvailable())
        MutaHelpers::GetMutaSynthData()->GetRandomizedChildrenMolecules();
}

void CDialogMutaBackground::Mate()
{
    CMutaSynthData* data = MutaHelpers::GetMutaSynthData();
    // Both parents are required, the same condition under which SetupData enables Cross and
    // Interpolate.
    if (data != nullptr && data->Exists(CMutaBoxSpec::kMother) &&
        data->Exists(CMutaBoxSpec::kFather))
        Mate(CMutaBoxSpec::kMother, CMutaBoxSpec::kFather);
}

void CDialogMutaBackground::Mate(CMutaBoxSpec const& a, CMutaBoxSpec const& b)
{
    if (CMutaSynthData* data = MutaHelpers::GetMutaSynthData())
    {
        CancelAudition();
        data->GetRecombinedChildrenMolecules(a, b);
    }
}

void CDialogMutaBackground::Interpolate()
{
    CMutaSynthData* data = MutaHelpers::GetMutaSynthData();
    if (data != nullptr && data->Exists(CMutaBoxSpec::kMother) &&
        data->Exists(CMutaBoxSpec::kFather))
        Interpolate(CMutaBoxSpec::kMother, CMutaBoxSpec::kFather);
}

void CDialogMutaBackground::Interpolate(CMutaBoxSpec const& a, CMutaBoxSpec const& b)
{
    if (CMutaSynthData* data = MutaHelpers::GetMutaSynthData())
    {
        CancelAudition();
        data->GetInterpolatedChildrenMolecules(a, b);
    }
}

// ---- Set-up pass

void CDialogMutaBackground::SetupState()
{
    const bool available = MutaHelpers::IsMutaSynthDataAvailable();
    fMutate->SetEnabled(available);
    fRandomize->SetEnabled(available);
    if (available)
        SetupData();
    else
    {
        // An id of 0 stands for no data shown. The test makes the repaint happen once, when the
        // data goes away, and not on every pass without data.
        if (fShownDataId != 0)
        {
            fShownDataId = 0;
            Invalidate(false);
        }
        // With data present these two depend on the parents as well, so SetupData sets them in
        // that case.
        fCross->SetEnabled(false);
        fInterpolate->SetEnabled(false);
    }
    // Runs with or without data, because a marker still shown must be taken off when the data
    // disappears.
    SetupMarker();
    NSVostrane::CSolidColorGroupView::SetupState();
}

void CDialogMutaBackground::SetupData()
{
    CMutaSynthData& data = *MutaHelpers::GetMutaSynthData();
    // Another id means that other data is now on top, so the whole view is repainted. The parts
    // below compare with what was last shown and touch the boxes only on a difference.
    if (data.GetId() != fShownDataId)
    {
        fShownDataId = data.GetId();
        Invalidate(false);
    }
    const std::uint8_t focused = data.GetFocusedVariation();
    if (focused != fShownFocusedVariation)
    {
        // The member starts at 8, one past the last variation, meaning that none is shown yet. The
        // range check skips the unfocus in that case.
        if (fShownFocusedVariation < kVariationBoxes)
            fVariations[fShownFocusedVariation]->SetFocused(false);
        if (focused < kVariationBoxes)
            fVariations[focused]->SetFocused(true);
        fShownFocusedVariation = focused;
    }
    if (data.GetParentCount() != fShownParentCount)
    {
        using namespace MutaColors;
        // More than one parent puts the six children in the couple colours. Boxes 6 and 7 are left
        // alone.
        const bool couple = data.GetParentCount() > 1;
        for (std::size_t i = 0; i < 6; ++i)
            fPopulation[i]->SetColor(couple ? kCoupleLineColor : kSingleLineColor,
                                     couple ? kCoupleBackColor : kSingleBackColor);
        fShownParentCount = data.GetParentCount();
    }
    const bool parents = data.Exists(CMutaBoxSpec::kMother) && data.Exists(CMutaBoxSpec::kFather);
    fCross->SetEnabled(parents);
    fInterpolate->SetEnabled(parents);
    const std::int32_t solo = data.GetSoloMask();
    // Any solo bit replaces the lock mask for display. With a solo mask of 8 only bit 3 counts:
    // the "Envelope" check is unticked, the other class checks are ticked, and its Solo is ticked.
    const std::int32_t effective = solo != 0 ? solo : data.GetLockMask();
    for (std::size_t j = 0; j < kClasses; ++j)
    {
        // The check shows the inverse of the mask: a set bit is an unticked class.
        fClassChecks[j]->fCheckState = (effective & Bit(kClassBits[j])) == 0;
        fSolos[j]->fCheckState = (solo & Bit(kClassBits[j])) != 0;
    }
    // Knob and text take the same rounded number, so they cannot disagree.
    const unsigned p = Percent(data.GetMutationProbability());
    const unsigned r = Percent(data.GetMutationRange());
    const unsigned c = Percent(data.GetCrossoverProbability());
    fProbKnob->SetValue(p);
    fRangeKnob->SetValue(r);
    fCrossKnob->SetValue(c);
    fProbText->SetString(std::to_string(p) + "%");
    fRangeText->SetString("+/-" + std::to_string(r) + "%");
    fCrossText->SetString(std::to_string(c) + "%");
    fLink->fCheckState = data.IsLinked();
}

void CDialogMutaBackground::SetupMarker()
{
    // Stays at its default without data, which matches no box, so the old marker is removed and no
    // new one appears.
    CMutaBoxSpec marker;
    if (MutaHelpers::IsMutaSynthDataAvailable())
        marker = MutaHelpers::GetMutaSynthData()->GetFocus();
    if (marker == fShownMarker)
        return;
    // Null when no box was marked before, as on the first pass.
    if (CDialogMutaBox* old = GetMutaBoxViewFromSpec(fShownMarker))
        old->SetFocused(false);
    if (CDialogMutaBox* now = GetMutaBoxViewFromSpec(marker))
        now->SetFocused(true);
    fShownMarker = marker;
}

// ---- Requests

void CDialogMutaBackground::HandleChangeRequests()
{
    NSVostrane::CSolidColorGroupView::HandleChangeRequests();
    CPatch* patch = TopPatch();
    if (patch == nullptr || patch->IsLocked())
    {
        // Every request of this pass is dropped, so that none acts later.
        unsigned value = 0;
        bool state = false;
        // The results are thrown away, since reading is enough to use a request up. The copy and
        // clear buttons are named one by one, so a further storage row must be added here too.
        for (CTextPushButton* button :
             {fMutate.get(), fRandomize.get(), fCross.get(), fInterpolate.get(), fCopy[0].get(),
              fCopy[1].get(), fCopy[2].get(), fClear[0].get(), fClear[1].get(), fClear[2].get()})
            button->GetRequestedChange();
        for (CSmallKnob* knob : {fProbKnob.get(), fRangeKnob.get(), fCrossKnob.get()})
            knob->GetRequestedValue(&value);
        fLink->GetRequestedChange(state);
        for (std::size_t j = 0; j < kClasses; ++j)
        {
            fClassChecks[j]->GetRequestedChange(state);
            fSolos[j]->GetRequestedChange(state);
        }
        return;
    }
    // Generators go first, so a Mutate requested in the same pass as a knob change works on the
    // data as it was before that change.
    HandleGenerators();
    HandleKnobs();
    HandleRows();
    HandleClasses();
}

void CDialogMutaBackground::HandleGenerators()
{
    if (fMutate->GetRequestedChange())
        Mutate();
    if (fRandomize->GetRequestedChange())
        Randomize();
    if (fCross->GetRequestedChange())
        Mate();
    if (fInterpolate->GetRequestedChange())
        Interpolate();
}

void CDialogMutaBackground::HandleKnobs()
{
    CMutaSynthData& data = *MutaHelpers::GetMutaSynthData();
    unsigned value = 0;
    if (fProbKnob->GetRequestedValue(&value))
    {
        data.SetMutationProbability(Setting(value));
        // While linked, each of the two settings is derived anew from the one just moved. If both
        // knobs moved in one pass, the range is handled second and has the last word.
        if (data.IsLinked())
            data.SetMutationRangeFromProb();
    }
    if (fRangeKnob->GetRequestedValue(&value))
    {
        data.SetMutationRange(Setting(value));
        if (data.IsLinked())
            data.SetMutationProbFromRange();
    }
    bool link = false;
    if (fLink->GetRequestedChange(link))
    {
        data.SetLinked(link);
        // Linking brings the range into line with the probability at once, without waiting for a
        // knob to move. Unlinking leaves both values as they are.
        if (link)
            data.SetMutationRangeFromProb();
    }
    if (fCrossKnob->GetRequestedValue(&value))
        data.SetCrossoverProbability(Setting(value));
}

void CDialogMutaBackground::HandleRows()
{
    // All copies run before any clear, so a row asked to do both in one pass is copied while it
    // still has its contents.
    for (std::size_t row = 0; row < kStorageRows; ++row)
        if (fCopy[row]->GetRequestedChange())
            CopyRow(row);
    for (std::size_t row = 0; row < kStorageRows; ++row)
        if (fClear[row]->GetRequestedChange())
            ClearRow(row);
}

void CDialogMutaBackground::CopyRow(std::size_t row)
{
    CMutaSynthData& data = *MutaHelpers::GetMutaSynthData();
    // One pair collects the whole row, which makes the copy a single undo step.
    auto pair = std::make_unique<CUndoRedoPair>(false);
    for (std::int32_t k = 0; k < 8; ++k)
    {
        // Place k of the row goes to variation k: row 1 copies storage 8 to 15 to variations 0 to
        // 7. Empty places are skipped, so their variations keep what they had.
        const CMutaBoxSpec from{kMutaBoxStorage, static_cast<std::int32_t>(8 * row) + k};
        if (data.Exists(from))
            data.GetCopyIndividMolecules(*pair, from, CMutaBoxSpec{kMutaBoxVariations, k});
    }
    // A row with nothing in it leaves no empty step in the undo history.
    if (pair->GetRedoSize() > 0)
        data.GetPatch().UndoUserBubbleOutput(std::move(pair));
}

void CDialogMutaBackground::ClearRow(std::size_t row)
{
    CMutaSynthData& data = *MutaHelpers::GetMutaSynthData();
    auto pair = std::make_unique<CUndoRedoPair>(false);
    for (std::int32_t k = 0; k < 8; ++k)
    {
        const CMutaBoxSpec box{kMutaBoxStorage, static_cast<std::int32_t>(8 * row) + k};
        if (data.Exists(box))
            data.GetClearIndividMolecules(*pair, box);
    }
    // Must be tested before the marker molecules are added, as these would make the pair non-empty
    // even for an empty row.
    if (pair->GetRedoSize() == 0)
        return;
    // Clearing also removes the marker, whichever box had it, and undoing puts it back on the box
    // that has the focus now.
    pair->PushRedoMolecule(std::make_unique<CMMutaSetMarker>(CMMutaSetMarker::kTargetNone, -1));
    pair->PushUndoMolecule(std::make_unique<CMMutaSetMarker>(data.GetFocus()));
    data.GetPatch().UndoUserBubbleOutput(std::move(pair));
}

void CDialogMutaBackground::HandleClasses()
{
    CMutaSynthData& data = *MutaHelpers::GetMutaSynthData();
    bool ticked = false;
    // A class click is read in every case; while a solo is set it changes
    // nothing and the next set-up pass shows the old state again.
    for (std::size_t j = 0; j < kClasses; ++j)
    {
        const std::int32_t bit = Bit(kClassBits[j]);
        // The request is read on the left of the &&, so it is used up even when a solo blocks it.
        // Ticking clears the lock bit and unticking sets it: unticking "Envelope" adds 8 to the
        // mask.
        if (fClassChecks[j]->GetRequestedChange(ticked) && data.GetSoloMask() == 0)
            data.SetLockMask(ticked ? data.GetLockMask() & ~bit : data.GetLockMask() | bit);
    }
    // Solos are handled after the locks and do not write the lock mask, so the user's locks show
    // again when the last solo goes. Several solos may be set together.
    for (std::size_t j = 0; j < kClasses; ++j)
    {
        const std::int32_t bit = Bit(kClassBits[j]);
        if (fSolos[j]->GetRequestedChange(ticked))
            data.SetSoloMask(ticked ? data.GetSoloMask() | bit : data.GetSoloMask() & ~bit);
    }
}
