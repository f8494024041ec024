#pragma once

#include "messages/CMolecule.h"
#include "messages/CMoleculeBuilder.h"
#include "portable/Utility/CRangeAddOff.h"

#include <list>
#include <memory>

// An ordered batch of molecules that travels and is applied as one unit.
// The bubble owns its molecules and deletes them, first to last, when it is
// destroyed. Its fields are read and written directly by senders, the bubble
// port's parser and the router.
class CBubble
{
public:
    // In the order in which they are sent and applied.
    std::list<std::unique_ptr<CMolecule>> fMolecules;
    // Slot A..D as 0..3; 4 (none) for synth-level and performance-wide
    // bubbles.
    CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber> fSlot{4};
    CMoleculeBuilder::EDestination fDestination = CMoleculeBuilder::kNone;
    // The session number of the patch or performance the bubble belongs to;
    // meaningful only while fSessionVoid is false.
    unsigned char fSession = 0;
    bool fSessionVoid = true;

    CBubble() = default;
    CBubble(const CBubble&) = delete;
    CBubble& operator=(const CBubble&) = delete;
    ~CBubble();

    void SetSessionNumber(unsigned char session);
};
