/*
 * Checks that the release stages keep the fixed values 1 to 4 and that three version classes share
 * one stage type. Compile-time assertions tie the types together, then a table checks the values,
 * the spellings through each class and the stage two constructors store.
 */
#include "Vostrane/Core/files/EStage.h"
#include "Vostrane/Core/files/CFileVersion.h"
#include "Vostrane/Core/files/CVersion.h"
#include "Vostrane/Core/files/CVostraneFileVersion.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace NSVostrane;

static_assert(std::is_same_v<CVersion::EStage, EStage>);
static_assert(std::is_same_v<CFileVersion::EStage, EStage>);
static_assert(std::is_same_v<CVostraneFileVersion::EStage, EStage>);

TEST(EStage, TheValuesAreFixedAndEveryVersionClassKeepsTheSameStage)
{
    struct SCase
    {
        EStage stage;
        s32 value;
        EStage underClassName; // the spelling callers of the classes use
    };
    const SCase cases[] = {
        {EStage::kDevelopment, 1, CFileVersion::kDevelopment},
        {EStage::kAlpha, 2, CVersion::kAlpha},
        {EStage::kBeta, 3, CVostraneFileVersion::kBeta},
        {EStage::kRelease, 4, CVersion::kRelease},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(static_cast<s32>(c.stage), c.value);
        EXPECT_EQ(c.underClassName, c.stage) << c.value;
        // The stage comes last, after four numbers here and after five in the next check.
        EXPECT_EQ(CFileVersion(1, 2, 3, 4, c.stage).GetStage(), c.stage) << c.value;
        EXPECT_EQ(CVostraneFileVersion(1, 2, 3, 5, 4, c.stage).GetStage(), c.stage) << c.value;
    }
}
