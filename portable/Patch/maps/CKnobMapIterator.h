#pragma once

#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

class CKnobMap;

// Walks the knobs of a patch's knob map that are in use, in ascending knob
// order. It starts at the first used knob, steps to the next used one, and is
// at its end at knob 120 (none), where its target is the default target (no
// module). It reads the map at every step, so it sees changes made while it
// walks. The map must outlive the iterator.
class CKnobMapIterator
{
public:
    explicit CKnobMapIterator(const CKnobMap& map);

    CKnobMapIterator& operator++();
    // The current knob's target.
    NSFile_V11::CBarbTargetSpec operator*() const;
    NSFile_V11::TKnob GetKnob() const { return fKnob; }
    bool IsAtEnd() const { return fKnob.fValue == NSFile_V11::TKnob::kNone; }

private:
    // The first used knob from `from` on, else none.
    NSFile_V11::TKnob FindUsedKnob(unsigned from) const;

    const CKnobMap* fMap;
    NSFile_V11::TKnob fKnob;
};
