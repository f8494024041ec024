/*
 * Checks that context help ids are 1000 plus 100 per type: 57 gives 1000 + 5700 = 6700.
 */
#include "portable/Modules/ModuleHelp.h"

#include <gtest/gtest.h>

TEST(ModuleHelp, GivesContextHelpIds)
{
    EXPECT_EQ(Utils::GetContextHelpIDForModule(0), 1000);
    EXPECT_EQ(Utils::GetContextHelpIDForModule(57), 6700);
    EXPECT_EQ(Utils::GetContextHelpIDForModule(255), 26500);
    EXPECT_EQ(Utils::GetContextHelpIDForParameter(57, 3), 6700);
}
