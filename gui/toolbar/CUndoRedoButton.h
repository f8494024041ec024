#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/parts/CBitmapButtonGUI.h"

// The toolbar's undo/redo control, 48 x 16 pixels: an undo half (x 0 to 22)
// and a redo half (x 25 on), each lit while the top patch has a step to
// undo or redo; the two pixels between them do nothing. A click on a lit
// half undoes or redoes one step of the top patch, unless it is locked; the
// control takes the mouse capture in every case and lets it go on release.
// What is lit is read from the patch in every set-up pass. Main thread only.
class CUndoRedoButton : public NSVostrane::CControlView
{
public:
    static constexpr NSVostrane::s16 kWidth = 48;
    static constexpr NSVostrane::s16 kHeight = 16;
    static constexpr NSVostrane::s16 kPartWidth = 23;
    static constexpr NSVostrane::s16 kRedoLeft = 25;
    // The halves' faces, application images.
    static constexpr NSVostrane::s16 kUndoLit = 526;
    static constexpr NSVostrane::s16 kRedoLit = 527;
    static constexpr NSVostrane::s16 kUndoUnlit = 528;
    static constexpr NSVostrane::s16 kRedoUnlit = 529;

    explicit CUndoRedoButton(NSVostrane::CGroupView* parent);

    void Click(NSVostrane::CClickSpec const& spec) override;
    void Release() override;
    void Draw() override;
    void SetupState() override;

    bool IsUndoLit() const { return fUndoLit; }
    bool IsRedoLit() const { return fRedoLit; }
    CBitmapButtonGUI const& GetUndoPart() const { return fUndo; }
    CBitmapButtonGUI const& GetRedoPart() const { return fRedo; }

private:
    CBitmapButtonGUI fUndo;
    bool fUndoLit = false;
    CBitmapButtonGUI fRedo;
    bool fRedoLit = false;
};
