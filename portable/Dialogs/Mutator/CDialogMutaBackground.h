#pragma once

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "portable/Patch/mutator/CMutaBoxSpec.h"

#include <array>
#include <cstdint>
#include <memory>

class CDialogMutaBox;
class CSmallKnob;
class CTextCheckButton;
class CTextPushButton;
class CTextView;

// The content of the patch mutator's window: the boxes of the top patch's
// mutator data (the population: mother, six children, father; three rows of
// eight storage places; variations 0 to 7), the four generators' buttons,
// the probability, range and crossover knobs with their texts and the Link,
// the copy and clear buttons of each storage row, and the class locks and
// solos. It shows the top patch's data on every set-up pass and acts on it:
//
// - a click on a filled box auditions it on the next idle pass (a variation
//   box focuses its variation at once), a double click mutates from it;
// - a drag from a filled box onto another box copies it (auditioning the
//   copy, or focusing the variation written), moves it between storage
//   places, or with Option crosses and with Shift interpolates the two;
//   children take no plain drop, and Shift and Option need a filled target;
// - while the top patch is locked nothing is acted on and the busy cursor
//   shows.
//
// Without a top patch, or with a dirty one, the boxes show only their
// fills and the generators are disabled. Owns its controls and boxes.
// Main thread only.
class CDialogMutaBackground : public NSVostrane::CSolidColorGroupView
{
public:
    static constexpr std::size_t kPopulationBoxes = 8;
    static constexpr std::size_t kStorageBoxes = 24;
    static constexpr std::size_t kVariationBoxes = 8;
    static constexpr std::size_t kStorageRows = 3;
    static constexpr std::size_t kClasses = 7;
    // The lock and solo mask bit of each class control, in screen order.
    static constexpr std::array<int, kClasses> kClassBits{0, 1, 3, 4, 5, 6, 7};
    // The cursors of a drag: over a drop target, elsewhere.
    static constexpr NSVostrane::s16 kDropCursor = 134;
    static constexpr NSVostrane::s16 kNoDropCursor = 136;

    explicit CDialogMutaBackground(NSVostrane::CGroupView* parent);
    ~CDialogMutaBackground() override;

    // ---- Generators on the top patch's mutator data; all but Randomize
    // cancel a pending audition when they start.
    // From the mother, when it holds an individual.
    void Mutate();
    void Mutate(CMutaBoxSpec const& box);
    // When the mutator data is available.
    void Randomize();
    // Mother and father, when both hold individuals.
    void Mate();
    void Mate(CMutaBoxSpec const& a, CMutaBoxSpec const& b);
    void Interpolate();
    void Interpolate(CMutaBoxSpec const& a, CMutaBoxSpec const& b);

    // The address of a box view; index -1 for any other view.
    CMutaBoxSpec GetMutaBoxSpecFromView(NSVostrane::CView const* view) const;
    // The view of a box address; none for index -1 or beyond its row.
    CDialogMutaBox* GetMutaBoxViewFromSpec(CMutaBoxSpec const& box) const;
    // The box at a window-local point; index -1 where there is none.
    CMutaBoxSpec GetMutaBoxSpecAt(NSVostrane::s16 x, NSVostrane::s16 y) const;
    // Finishes a drag: the drop the modifier keys held now ask for, when a
    // drop target is set and the source still holds an individual.
    void EndDrag();

    void Idle() override;
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Release() override;
    void CaptureLost() override;
    void SetMouseCursor() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

    // ---- The controls and state, for the user's scripted input
    CTextPushButton& MutateButton() const { return *fMutate; }
    CTextPushButton& RandomizeButton() const { return *fRandomize; }
    CTextPushButton& CrossButton() const { return *fCross; }
    CTextPushButton& InterpolateButton() const { return *fInterpolate; }
    CSmallKnob& ProbabilityKnob() const { return *fProbKnob; }
    CSmallKnob& RangeKnob() const { return *fRangeKnob; }
    CSmallKnob& CrossoverKnob() const { return *fCrossKnob; }
    CTextView& ProbabilityText() const { return *fProbText; }
    CTextView& RangeText() const { return *fRangeText; }
    CTextView& CrossoverText() const { return *fCrossText; }
    CTextCheckButton& LinkCheck() const { return *fLink; }
    CTextPushButton& CopyButton(std::size_t row) const { return *fCopy.at(row); }
    CTextPushButton& ClearButton(std::size_t row) const { return *fClear.at(row); }
    CTextCheckButton& ClassCheck(std::size_t j) const { return *fClassChecks.at(j); }
    CTextCheckButton& SoloButton(std::size_t j) const { return *fSolos.at(j); }
    CMutaBoxSpec GetPendingAudition() const { return fPendingAudition; }
    CMutaBoxSpec GetDragSource() const { return fDragSource; }
    CMutaBoxSpec GetDropTarget() const { return fDropTarget; }
    bool IsDragging() const { return fDragging; }

private:
    void BuildControls();
    void BuildBoxes();
    void SetupData();
    void SetupMarker();
    void HandleGenerators();
    void HandleKnobs();
    void HandleRows();
    void HandleClasses();
    void CopyRow(std::size_t row);
    void ClearRow(std::size_t row);
    void FollowDrag();
    void CancelAudition() { fPendingAudition.fIndex = -1; }
    void ClearDrag();

    std::unique_ptr<CTextPushButton> fMutate;
    std::unique_ptr<CTextPushButton> fRandomize;
    std::unique_ptr<CSmallKnob> fProbKnob;
    std::unique_ptr<CSmallKnob> fRangeKnob;
    std::unique_ptr<CTextView> fProbText;
    std::unique_ptr<CTextView> fRangeText;
    std::unique_ptr<CTextCheckButton> fLink;
    std::unique_ptr<CTextPushButton> fCross;
    std::unique_ptr<CTextPushButton> fInterpolate;
    std::unique_ptr<CSmallKnob> fCrossKnob;
    std::unique_ptr<CTextView> fCrossText;
    std::array<std::unique_ptr<CTextPushButton>, kStorageRows> fCopy;
    std::array<std::unique_ptr<CTextPushButton>, kStorageRows> fClear;
    std::array<std::unique_ptr<CTextCheckButton>, kClasses> fClassChecks;
    std::array<std::unique_ptr<CTextCheckButton>, kClasses> fSolos;
    std::array<std::unique_ptr<CDialogMutaBox>, kPopulationBoxes> fPopulation;
    std::array<std::unique_ptr<CDialogMutaBox>, kStorageBoxes> fStorage;
    std::array<std::unique_ptr<CDialogMutaBox>, kVariationBoxes> fVariations;
    CMutaBoxSpec fPendingAudition;
    CMutaBoxSpec fShownMarker;
    CMutaBoxSpec fDragSource;
    CMutaBoxSpec fDropTarget;
    bool fDragging = false;
    std::uint8_t fShownFocusedVariation = 8;
    std::int32_t fShownParentCount = -1;
    std::uint32_t fShownDataId = 0;
};
