#pragma once

#include "gui/PatchWindow/CRenderLineABC.h"
#include "portable/File/ECableStyle.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

// The cables of one patch area canvas: one shape per cable segment, built in
// the drawing style of the preferences, drawn into the canvas's off-screen
// bitmap. Shapes are computed when made (added, restyled, shaken) so that
// drawing only fills pixels. Main thread only.
class CCableRenderer
{
public:
    using ERenderStyle = ECableStyle;
    using enum ECableStyle;
    using CCableSpec = CRenderLineABC::CCableSpec;

    // Empty, style 1, all colours visible, a shake seed drawn from rand().
    CCableRenderer();
    virtual ~CCableRenderer();
    CCableRenderer(const CCableRenderer&) = delete;
    CCableRenderer& operator=(const CCableRenderer&) = delete;

    // Appends the shape of the cable from connector 1 at p1 to connector 2
    // at p2. When it cannot be made (std::bad_alloc), the whole list is
    // cleared and the exception passes on.
    void Add(const NSFile_V7::CConnector& c1, const TPixel& p1, const NSFile_V7::CConnector& c2,
             const TPixel& p2, NSFile_V11::ECableColor colour);
    // The operations on one cable find it by its connector pair in either
    // order and do nothing when there is none.
    void Remove(const NSFile_V7::CConnector& c1, const NSFile_V7::CConnector& c2);
    // The first shape of the same cable, or null.
    CRenderLineABC* FindCable(const CCableSpec& spec) const;
    void Highlight(const NSFile_V7::CConnector& c1, const NSFile_V7::CConnector& c2);
    bool IsHighlighted(const NSFile_V7::CConnector& c1, const NSFile_V7::CConnector& c2) const;
    void DeHighlightAll();
    void SetColor(const NSFile_V7::CConnector& c1, const NSFile_V7::CConnector& c2,
                  NSFile_V11::ECableColor colour);
    void Invalidate(const NSFile_V7::CConnector& c1, const NSFile_V7::CConnector& c2,
                    NSVostrane::CABCWindow& window) const;
    void InvalidateAllHighlighted(NSVostrane::CABCWindow& window) const;

    // Draws, in list order, every shape whose colour is visible or which is
    // highlighted, clipped to the clip rectangle and the bitmap.
    void Render(const NSVostrane::CLocalRect& clip, NSVostrane::CBitmap32* target) const;
    // Moves every shape (the canvas scrolled).
    void Transpose(const TPixel& delta);

    // A new style rebuilds every shape (none stays highlighted); the current
    // one changes nothing. std::bad_alloc clears the list and passes on.
    void SetRenderStyle(ERenderStyle style);
    ERenderStyle GetRenderStyle() const { return fRenderStyle; }
    bool IsCurrentStyleShakeable() const;
    // Draws a new shake seed and rebuilds every shape as SetRenderStyle does.
    void Shake();

    void ShowColor(NSFile_V11::ECableColor colour);
    void HideColor(NSFile_V11::ECableColor colour);
    // A colour outside 0 to 6 is always visible.
    bool IsColorVisible(NSFile_V11::ECableColor colour) const;

    void ClearCableList();

    std::size_t GetCableCount() const { return fCables.size(); }
    const CRenderLineABC& GetCable(std::size_t index) const { return *fCables[index]; }
    unsigned char GetShakeSeed() const { return fShakeSeed; }

protected:
    // The shape of a cable in the current style: the empty shape when both
    // points coincide. Every shape the renderer makes comes from here.
    virtual std::unique_ptr<CRenderLineABC> MakeNewCable(const CCableSpec& spec,
                                                         NSFile_V11::ECableColor colour) const;

private:
    static constexpr int kColours = 7;

    CRenderLineABC* Find(const NSFile_V7::CConnector& c1, const NSFile_V7::CConnector& c2) const;
    void RebuildAll();

    std::vector<std::unique_ptr<CRenderLineABC>> fCables;
    ERenderStyle fRenderStyle = kSnake3DStyle;
    std::array<bool, kColours> fColorVisible;
    unsigned char fShakeSeed;
};
