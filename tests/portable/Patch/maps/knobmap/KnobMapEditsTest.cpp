// The edit steps both knob maps share: a step that fails leaves the whole
// pair empty and passes its exception on.

#include "portable/Patch/maps/TplKnobMapEdits.h"
#include "tests/portable/Patch/maps/knobmap/KnobMapTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace NSKnobMapTest;
using NSFile_V7::kVoiceArea;

namespace
{

// Molecule kinds that cannot be made: their construction throws.
class CMNoRoomAssign : public CMKnobAssign
{
public:
    // The base is built first and the body then throws, so the exception leaves the constructor
    // and no molecule reaches the pair.
    CMNoRoomAssign(const CBarbTargetSpec& target, TKnob knob) : CMKnobAssign(target, knob)
    {
        throw std::runtime_error("no room");
    }
};

// The page focus is the last redo step, so failing here leaves earlier steps to be cleared.
class CMNoRoomPageFocus : public CMParameterPageFocus
{
public:
    explicit CMNoRoomPageFocus(unsigned char page) : CMParameterPageFocus(page)
    {
        throw std::runtime_error("no room");
    }
};

using TFailingAssign = TplKnobMapEdits<CMNoRoomAssign, CMKnobDeassign, CMParameterPageFocus>;
using TFailingFocus = TplKnobMapEdits<CMKnobAssign, CMKnobDeassign, CMNoRoomPageFocus>;

} // namespace

TEST_F(PatchMapTest, AFailingStepClearsTheWholePair)
{
    NSFile_V11::CKnobMapData_11 record(NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    // Module 1's parameter sits on knob 9 and knob 5 belongs to module 2. Moving it to knob 5 thus
    // takes two deassigns and an assign before the page fails.
    Fill(record, {{5, Param(kVoiceArea, 2, 0)}, {9, Param(kVoiceArea, 1, 0)}});
    struct SCase
    {
        std::string name;
        std::function<void(CUndoRedoPair&)> build;
    };
    // Deleting fails on the undo side, since the inverse of a deassign is an assign, the kind that
    // cannot be made there.
    const std::vector<SCase> cases = {
        {"assigning a knob fails at the page after three steps", [&](CUndoRedoPair& pair)
         { TFailingFocus(record).AssignKnobToTarget(pair, Param(kVoiceArea, 1, 0), TKnob(5)); }},
        {"laying a module fails at the page after its assigns", [&](CUndoRedoPair& pair)
         { TFailingFocus(record).AssignModuleToPage(pair, kNoSlot, 20, kVoiceArea, 5, 0, false); }},
        {"deleting a module fails at its first undo", [&](CUndoRedoPair& pair)
         { TFailingAssign(record).DeleteModule(pair, kNoSlot, kVoiceArea, 2); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CUndoRedoPair pair(false);
        // One molecule on each side beforehand shows that a failure also clears what the pair held
        // before the step began.
        pair.PushRedoMolecule(std::make_unique<CMKnobDeassign>(TKnob(100)));
        pair.PushUndoMolecule(std::make_unique<CMKnobDeassign>(TKnob(101)));
        EXPECT_THROW(c.build(pair), std::runtime_error);
        EXPECT_EQ(pair.GetRedoSize(), 0);
        EXPECT_EQ(pair.GetUndoSize(), 0);
    }
    // The builders only read the record, so both entries are still there.
    EXPECT_EQ(record.size(), 2u);
}
