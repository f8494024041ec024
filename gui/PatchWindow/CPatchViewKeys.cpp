// The patch window's keyboard: the fixed rules before the shortcut table,
// and the table itself.

#include "gui/PatchWindow/CPatchView.h"

#include "gui/toolbar/CTBWindow.h"
#include "portable/Patch/document/CPatch.h"

using NSVostrane::CKeySpec;

// One table shared by all patch windows. It stores pointers to methods rather than bound objects,
// and HandleKeyDownUp supplies the window that the method runs on.
CShortcutKeys<CPatchView, CPatchView::TKeyHandler> CPatchView::fKeys;

// The order of the tests decides who gets a key: Escape first, then the main toolbar, then the
// lock, then the table, and last the base window. The first to take the key ends the search, so a
// shortcut that the toolbar also claims never gets to the table.
void CPatchView::HandleKeyDownUp(CKeySpec const* key)
{
    // A drag must be abortable whatever state the patch is in.
    if (key->fVirtualKey == CKeySpec::kEscape && key->fState == CKeySpec::kDown)
    {
        // Only the press of Escape comes here, with whatever modifier is held; its repeat and
        // release go on through the tests below.
        KeyAbortDragOperations();
        return;
    }
    // The main toolbar's keys work while a patch window is in front.
    if (CTBWindow::gToolbar != nullptr && CTBWindow::gToolbar->RouteKeySpec(key))
        return;
    // A locked patch window swallows the key: neither the table nor the base class sees it, and
    // that holds for releases as well as presses.
    if (IsLocked())
        return;
    // GetMethod fills this in when it finds a row for the key, its state and its modifier; it is
    // called only after such a success.
    TKeyHandler handler = nullptr;
    if (fKeys.GetMethod(key, handler))
    {
        (this->*handler)();
        return;
    }
    NSVostrane::CDocumentWindow::HandleKeyDownUp(key);
}

// Fills the shared table, so it has to run before the first key that should find a shortcut. Each
// row joins a key, a state and a modifier to a method without arguments, which is why every number
// and slot key has a method of its own.
void CPatchView::InitializeShortcutKeys()
{
    using K = CKeySpec;
    constexpr CKey::EModifier kNone = CKey::kNone;
    constexpr CKey::EModifier kAny = CKey::kAny;
    // The Option rows use the table's own constant for that modifier, so they follow the table's
    // type if it changes.
    constexpr CKey::EModifier kOption = decltype(fKeys)::kOptionRow;
    auto add = [](K::EVirtualKey key, K::EState state, CKey::EModifier modifier,
                  TKeyHandler handler) { fKeys.Add(key, state, modifier, handler); };

    add(K::kEscape, K::kDown, kNone, &CPatchView::KeyAbortDragOperations);
    add(K::kNumberPadDelete, K::kDown, kNone, &CPatchView::KeyDeleteSelection);
    add(K::kDelete, K::kDown, kNone, &CPatchView::KeyDeleteSelection);
    add(K::kBackspace, K::kDown, kNone, &CPatchView::KeyDeleteSelection);
    add(K::k1, K::kDown, kNone, &CPatchView::KeySelectVariation1);
    add(K::k2, K::kDown, kNone, &CPatchView::KeySelectVariation2);
    add(K::k3, K::kDown, kNone, &CPatchView::KeySelectVariation3);
    add(K::k4, K::kDown, kNone, &CPatchView::KeySelectVariation4);
    add(K::k5, K::kDown, kNone, &CPatchView::KeySelectVariation5);
    add(K::k6, K::kDown, kNone, &CPatchView::KeySelectVariation6);
    add(K::k7, K::kDown, kNone, &CPatchView::KeySelectVariation7);
    add(K::k8, K::kDown, kNone, &CPatchView::KeySelectVariation8);
    add(K::kF, K::kDown, kNone, &CPatchView::KeyShowMonoPart);
    add(K::kV, K::kDown, kNone, &CPatchView::KeyShowPolyPart);
    // The plain arrows have both a press and a repeat row, so holding one keeps stepping the value
    // or the focus.
    add(K::kArrowUp, K::kDown, kNone, &CPatchView::KeyIncParamValue);
    add(K::kArrowUp, K::kRepeat, kNone, &CPatchView::KeyIncParamValue);
    // The release is taken with any modifier. An arrow pressed with Option and let go after Option
    // still finds this row, and the control is released.
    add(K::kArrowUp, K::kUp, kAny, &CPatchView::KeyRelParamValue);
    add(K::kArrowDown, K::kDown, kNone, &CPatchView::KeyDecParamValue);
    add(K::kArrowDown, K::kRepeat, kNone, &CPatchView::KeyDecParamValue);
    add(K::kArrowDown, K::kUp, kAny, &CPatchView::KeyRelParamValue);
    add(K::kArrowLeft, K::kDown, kNone, &CPatchView::KeyNavPrevParam);
    add(K::kArrowLeft, K::kRepeat, kNone, &CPatchView::KeyNavPrevParam);
    add(K::kArrowRight, K::kDown, kNone, &CPatchView::KeyNavNextParam);
    add(K::kArrowRight, K::kRepeat, kNone, &CPatchView::KeyNavNextParam);
    add(K::kArrowDown, K::kDown, kOption, &CPatchView::KeyDecMorphDelta);
    add(K::kArrowDown, K::kRepeat, kOption, &CPatchView::KeyDecMorphDelta);
    add(K::kArrowUp, K::kDown, kOption, &CPatchView::KeyIncMorphDelta);
    add(K::kArrowUp, K::kRepeat, kOption, &CPatchView::KeyIncMorphDelta);
    // With Option, left and right have no repeat row here, unlike up and down: one press moves the
    // focus by one parameter.
    add(K::kArrowLeft, K::kDown, kOption, &CPatchView::KeyNavPrevParam);
    add(K::kArrowRight, K::kDown, kOption, &CPatchView::KeyNavNextParam);
    // The Shift rows answer to the press alone, so each press moves by one module.
    add(K::kArrowUp, K::kDown, CKey::kShift, &CPatchView::KeyNavModuleUp);
    add(K::kArrowDown, K::kDown, CKey::kShift, &CPatchView::KeyNavModuleDown);
    add(K::kArrowLeft, K::kDown, CKey::kShift, &CPatchView::KeyNavModuleLeft);
    add(K::kArrowRight, K::kDown, CKey::kShift, &CPatchView::KeyNavModuleRight);
    add(K::kSpace, K::kDown, kNone, &CPatchView::KeyToggleShowCables);
    add(K::kSpace, K::kDown, CKey::kControl, &CPatchView::KeyShakeCables);
    add(K::kA, K::kDown, kNone, &CPatchView::KeySelectSlotA);
    add(K::kB, K::kDown, kNone, &CPatchView::KeySelectSlotB);
    add(K::kC, K::kDown, kNone, &CPatchView::KeySelectSlotC);
    add(K::kD, K::kDown, kNone, &CPatchView::KeySelectSlotD);
    add(K::kM, K::kDown, kNone, &CPatchView::KeyAssignMidi);
    add(K::kL, K::kDown, kNone, &CPatchView::KeyLearnMidi);
    add(K::kR, K::kDown, kNone, &CPatchView::KeyToggleMasterClock);
    add(K::kF5, K::kDown, kNone, &CPatchView::KeyHintViewParamValues);
    add(K::kF6, K::kDown, kNone, &CPatchView::KeyHintViewParamMorphGroupes);
    add(K::kF7, K::kDown, kNone, &CPatchView::KeyHintViewKnobAssignment);
    add(K::kF8, K::kDown, kNone, &CPatchView::KeyHintViewMIDICtrlAssignment);
    add(K::kF8, K::kDown, CKey::kControl, &CPatchView::KeyHintViewParamCtrlValues);
    // A hint stays up while its key is held. The release matches any modifier, so Control+F8 needs
    // no row of its own: letting go of F8 ends that hint even if Control was released first.
    add(K::kF5, K::kUp, kAny, &CPatchView::KeyBringDownHintViews);
    add(K::kF6, K::kUp, kAny, &CPatchView::KeyBringDownHintViews);
    add(K::kF7, K::kUp, kAny, &CPatchView::KeyBringDownHintViews);
    add(K::kF8, K::kUp, kAny, &CPatchView::KeyBringDownHintViews);
    add(K::kU, K::kDown, kNone, &CPatchView::KeyMutaMutate);
    add(K::kN, K::kDown, kNone, &CPatchView::KeyMutaRandomize);
    add(K::kI, K::kDown, kNone, &CPatchView::KeyMutaInterpolate);
    add(K::kX, K::kDown, kNone, &CPatchView::KeyMutaCross);
    add(K::kS, K::kDown, kNone, &CPatchView::KeyMutaStoreChild);
    add(K::kO, K::kDown, kNone, &CPatchView::KeyMutaAssignMother);
    add(K::kT, K::kDown, kNone, &CPatchView::KeyMutaAssignFather);
    add(K::kE, K::kDown, kNone, &CPatchView::KeyMutaMutateCurrent);
    add(K::kZ, K::kDown, kNone, &CPatchView::KeyPlayNote);
    // Z has a press and a release row but no repeat row, so holding it does not start the note
    // again and again.
    add(K::kZ, K::kUp, kNone, &CPatchView::KeyStopNote);
}
