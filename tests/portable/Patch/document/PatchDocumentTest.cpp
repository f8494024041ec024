// The patch document: a new patch, its bindings to a performance and a synth
// slot, its state predicates, names and dirty flags.
#include "portable/Patch/CPatch.h"

#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"

#include <gtest/gtest.h>

namespace
{

class PatchDocumentTest : public NSModuleFactoryTest::ModuleFactoryFixture
{
};

TEST_F(PatchDocumentTest, ANewPatchHasTenVariationsAndIsDirtyAndLocked)
{
    CPatch patch(false, nullptr);
    EXPECT_EQ(patch.GetNumberOfParamSettings(), 10);
    EXPECT_TRUE(patch.IsPatchDirty());
    EXPECT_TRUE(patch.IsLocked());
}

} // namespace
