#pragma once

#include "Vostrane/Core/images/TBitmapID.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "portable/Panel/items/CPanelItem.h"
#include "portable/Panel/items/TContainerCache.h"

class CHoleContainerInterface;

// A connector on a module panel, where cables start and end. It knows
// nothing of cables itself: every answer comes from its container (the
// superview, cast to CHoleContainerInterface), and a click or double click
// only asks the container to begin a cable drag or move; the drags belong to
// the container's canvas. It shows one of two frames of its strip (free, or
// in a cable tree) and, when dynamic, the audio-rate strip while its module
// runs its audio-rate code. Main thread only.
class CPnlHole : public CPanelItem
{
public:
    // The connector's context menu; the panel shows it.
    class CConnectorMenu;

    // The connector colour codes: the kind of signal a connector carries.
    static constexpr unsigned char kColorLogic = 0;
    static constexpr unsigned char kColorAudio = 1;
    static constexpr unsigned char kColorControl = 2;
    static constexpr unsigned char kColorTurboLogic = 3; // logic at audio rate

    // Each strip holds two frames of kFrameSize pixels square side by side:
    // the free connector, then the connector in a cable tree.
    static constexpr int kFrameSize = 11;

    // The three flags start cleared.
    CPnlHole(NSVostrane::CGroupView* parent, int x, int y);
    ~CPnlHole() override;

    virtual bool IsOutput() const = 0;
    // The colour code now.
    virtual unsigned char GetColor() const = 0;
    // The colour code at the given module bandwidth, whatever the flags.
    virtual unsigned char GetColor(NSFile_V11::EModuleBandWidth bandWidth) const = 0;
    // The strip to draw now.
    virtual NSVostrane::TBitmapID GetBitMap() const = 0;

    // Mouse-up after a drag this connector began (passed on by the drag
    // tracking view; the connector never captures the mouse itself).
    void Release() override;
    // Redraws only when the cable-tree or the audio-rate state changed.
    void UpdateGraphics() override;
    // Only when this connector is the current mouse view.
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;
    // Single click: the container's click, then a new cable from here.
    bool OnClick(short x, short y) override;
    // Double click: the container's click, then a move of the cable end here.
    bool OnSecondClick(short x, short y) override;

    // The superview as the connector container, or none.
    CHoleContainerInterface* GetContainer() const;
    NSFile_V11::CConnectorSpec GetConnectorSpec() const;
    // The connector spec naming the cable chain this connector belongs to.
    NSFile_V11::CConnectorSpec GetCableChainID() const;
    bool IsInTree() const;
    // The connector has one cable only.
    bool IsLeafNode() const;
    // The module runs its audio-rate code.
    bool IsForced2ACode() const;
    // The chain is fed by an output.
    bool HasSignal() const;

    // The builder marks a connector whose layout says Bandwidth "Dynamic":
    // its signal rate then follows the module's bandwidth.
    void SetMultiBandWidth() { fMultiBandWidth = true; }
    bool IsMultiBandWidth() const { return fMultiBandWidth; }

protected:
    // Dynamic and its module now at audio rate, from the cached flags.
    bool IsAtAudioRate() const { return fMultiBandWidth && fForced2ACode; }
    // Copies the frame of the strip that shows the cached cable-tree state
    // to the item's top-left corner; an input's is drawn with its key colour
    // (the copied part's bottom-left pixel) transparent.
    void DrawFrame(NSVostrane::TBitmapID const& bitmap, bool transparent);

    TContainerCache<CHoleContainerInterface> fContainer;
    bool fInTree = false;
    bool fForced2ACode = false;
    bool fMultiBandWidth = false;
};
