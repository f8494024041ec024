#pragma once

#include "messages/NSFile_V11/CConnectorSpec.h"

class CPnlHole;
class CPnlInHole;
class CPnlOutHole;

// The container of connectors: a connector casts its superview to this
// interface to register and to learn about its cables; the cable drags
// themselves belong to the container's canvas. No data; the destructor is
// not virtual. Operations in the interface's slot order.
class CHoleContainerInterface
{
public:
    virtual void AddInHole(CPnlInHole* hole) = 0;
    virtual void AddOutHole(CPnlOutHole* hole) = 0;
    virtual void HoleBeginCableMove(CPnlHole* hole) const = 0;
    virtual void HoleBeginCableDrag(CPnlHole* hole) const = 0;
    // x, y: window-local.
    virtual void HoleDoContextMenu(CPnlHole const* hole, short x, short y) const = 0;
    virtual void HoleClick(CPnlHole const* hole, short x, short y) const = 0;
    virtual void HoleRelease(CPnlHole const* hole) const = 0;
    virtual NSFile_V11::CConnectorSpec HoleGetConnectorSpec(CPnlHole const* hole) const = 0;
    virtual NSFile_V11::CConnectorSpec HoleGetCableChainID(CPnlHole const* hole) const = 0;
    virtual bool HoleIsInTree(CPnlHole const* hole) const = 0;
    virtual bool HoleIsLeafNode(CPnlHole const* hole) const = 0;
    // The module runs its audio-rate code.
    virtual bool HoleIsForced2ACode() const = 0;

protected:
    CHoleContainerInterface() = default;
    ~CHoleContainerInterface() = default;
    CHoleContainerInterface(CHoleContainerInterface const&) = default;
    CHoleContainerInterface& operator=(CHoleContainerInterface const&) = default;
};
