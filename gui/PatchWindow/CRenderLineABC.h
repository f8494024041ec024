#pragma once

#include "gui/PatchWindow/CRenderABC.h"
#include "messages/NSFile_V7/CConnector.h"

// A shape for one cable segment (a cable between two connectors), with its
// cable spec. The parts of a shape (straight pieces) are line shapes too,
// whose spec holds their two end points and empty connectors.
class CRenderLineABC : public CRenderABC
{
public:
    // The two connector centres in the canvas's window coordinates; point 1
    // belongs to connector 1.
    class CCableSpec
    {
    public:
        short fX1 = 0;
        short fY1 = 0;
        short fX2 = 0;
        short fY2 = 0;
        NSFile_V7::CConnector fConnector1;
        NSFile_V7::CConnector fConnector2;

        CCableSpec() = default;
        CCableSpec(short x1, short y1, short x2, short y2,
                   const NSFile_V7::CConnector& connector1 = {},
                   const NSFile_V7::CConnector& connector2 = {});

        // The same connector pair in either order; the points do not count.
        bool IsSameCable(const CCableSpec& other) const;
        void SetCoords(short x1, short y1, short x2, short y2);
    };

    // Cable thickness in pixels: the shaded and the slim styles.
    static constexpr double k3DCableWidth = 3.0;
    static constexpr double kSlimCableWidth = 1.01;

    CRenderLineABC(const CCableSpec& spec, NSFile_V11::ECableColor colour);

    // The box and both points of the cable move; the points wrap at the 16-bit
    // limits as the window coordinates do.
    void Transpose(const TPixel& delta) override;

    const CCableSpec& GetCableSpec() const { return fCableSpec; }

protected:
    CCableSpec fCableSpec;
};
