#pragma once

#include "portable/Panel/parts/CABCKnobGUI.h"
#include "portable/Panel/parts/KnobComposition.h"

#include <array>
#include <memory>

namespace NSVostrane
{
class CTransparentBitmap;
}

// The knob's drawing part in one of its three sizes: a knob over its step
// buttons, composed from the size's image. The sizes differ only by the
// numbers of their SSize record.
class CKnobGUI : public CABCKnobGUI
{
public:
    // The numbers of one knob size; the three sizes are kBig, kMedium and
    // kSmall.
    struct SSize
    {
        // The index of the size's bitmaps (0..kSizeCount - 1).
        int fSlot;
        // The part, in pixels.
        NSVostrane::s16 fWidth;
        NSVostrane::s16 fHeight;
        // The first row of the step buttons.
        NSVostrane::s16 fTopOfUpDown;
        // The "CBMP" image: mask, plain knob and eight group layers side by
        // side, each fLayout.fSquare pixels square.
        NSVostrane::s16 fImageID;
        KnobComposition::SLayout fLayout;
        // The key colour is the plain layer's top-left pixel, else pure green.
        bool fKeyFromImage;
        // The rows of the scratch bitmap drawn.
        NSVostrane::s16 fDrawnHeight;
        // The step buttons relative to the part's corner.
        NSVostrane::s16 fButtonsLeft;
        NSVostrane::s16 fButtonsTop;
        NSVostrane::s16 fButtonsRight;
        NSVostrane::s16 fButtonsBottom;
    };

    static constexpr int kSizeCount = 3;
    // 23 x 27, a 23-pixel knob.
    static constexpr SSize kBig{.fSlot = 0,
                                .fWidth = 23,
                                .fHeight = 27,
                                .fTopOfUpDown = 18,
                                .fImageID = 199,
                                .fLayout = {23, 0, 3, 4, 13, 10, 11, false},
                                .fKeyFromImage = true,
                                .fDrawnHeight = 27,
                                .fButtonsLeft = 1,
                                .fButtonsTop = 18,
                                .fButtonsRight = 22,
                                .fButtonsBottom = 27};
    // 23 x 25, a 21-pixel knob.
    static constexpr SSize kMedium{.fSlot = 1,
                                   .fWidth = 23,
                                   .fHeight = 25,
                                   .fTopOfUpDown = 16,
                                   .fImageID = 205,
                                   .fLayout = {21, 1, 4, 4, 12, 10, 10, true},
                                   .fKeyFromImage = false,
                                   .fDrawnHeight = 21,
                                   .fButtonsLeft = 1,
                                   .fButtonsTop = 16,
                                   .fButtonsRight = 22,
                                   .fButtonsBottom = 25};
    // 21 x 23, a 19-pixel knob.
    static constexpr SSize kSmall{.fSlot = 2,
                                  .fWidth = 21,
                                  .fHeight = 23,
                                  .fTopOfUpDown = 14,
                                  .fImageID = 204,
                                  .fLayout = {19, 1, 5, 5, 11, 9, 9, true},
                                  .fKeyFromImage = false,
                                  .fDrawnHeight = 19,
                                  .fButtonsLeft = 0,
                                  .fButtonsTop = 14,
                                  .fButtonsRight = 21,
                                  .fButtonsBottom = 23};

    CKnobGUI(NSVostrane::CView* view, SSize const& size);

    // Composes the knob into its size's scratch bitmap, draws it with its key
    // colour transparent, then the step buttons while hovered or focused.
    void Draw(NSVostrane::CLocalRect const& r) override;

    SSize const& GetSize() const { return fSize; }

    // Each size's image and scratch bitmap, big, medium, then small.
    // Exceptions of the resource file and of an image's format pass on.
    static void InitBitmaps();
    static void DisposeBitmaps();

private:
    struct SBitmaps
    {
        std::unique_ptr<NSVostrane::CBitmap32> fKnob;
        // The knob is composed into the image of a transparent bitmap, whose
        // mask is rebuilt after each composition: one copy a draw.
        std::unique_ptr<NSVostrane::CTransparentBitmap> fScratchPad;
    };

    SSize fSize;
    static std::array<SBitmaps, kSizeCount> fBitmaps;
};
