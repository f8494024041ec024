/*
 * Checks that XFileBase keeps the kind and text it is built with, falls back to kGeneral and an
 * empty text without them, and can be caught through its base XDrovakBase.
 */
#include "portable/File/XFileBase.h"

#include <gtest/gtest.h>

TEST(FileBaseTest, ConstructorsSetKindAndText)
{
    const XFileBase none;
    EXPECT_EQ(none.fKind, XFileBase::kGeneral);
    EXPECT_TRUE(none.fMessage.empty());
    EXPECT_EQ(XFileBase("plain").fKind, XFileBase::kGeneral);
    EXPECT_EQ(XFileBase(std::string("text")).fMessage, "text");

    const XFileBase corrupt(XFileBase::kCorrupt, "File corrupt.");
    const XFileBase copy(corrupt);
    EXPECT_EQ(copy.fKind, XFileBase::kCorrupt);
    EXPECT_EQ(copy.fMessage, "File corrupt.");
}

TEST(FileBaseTest, IsCaughtAsAnEditorException)
{
    try
    {
        throw XFileBase(XFileBase::kChecksum, "Checksum error. Could not load file.");
    }
    catch (const XDrovakBase& e)
    {
        EXPECT_EQ(e.fMessage, "Checksum error. Could not load file.");
        // A reference cast throws std::bad_cast if the caught object is no XFileBase, so the
        // derived part must survive the throw.
        EXPECT_EQ(dynamic_cast<const XFileBase&>(e).fKind, XFileBase::kChecksum);
    }
}
