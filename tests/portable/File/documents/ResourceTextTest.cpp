/*
 * Installs a string manager over two in-memory resource strings and checks what a numeric id
 * yields: the text, a cut at 100 characters, an empty string or an exception.
 */
#include "portable/File/ResourceText.h"

#include "Vostrane/Core/resources/CStringManager.h"
#include "Vostrane/Core/support/Exceptions.h"

#include "tests/support/FilesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(ResourceText, ReadsResourceStringsCutTo100Characters)
{
    std::string const longText(120, 'x');
    CResourceScope resources(
        {{"VSTR", 128, CResourceScope::Bytes("15{Pulse width}16{" + longText + "}")}});
    NSVostrane::CStringManager::gStringMgr = std::make_unique<NSVostrane::CStringManager>();
    // 400128015 addresses string 15 of resource 128; 400129015 below points to resource 129, which
    // was not supplied.
    EXPECT_EQ(Utils::GetResourceString(400128015), "Pulse width");
    std::string text = "old";
    Utils::GetResourceString(400128016, text);
    EXPECT_EQ(text, std::string(100, 'x'));
    EXPECT_EQ(Utils::GetResourceString(400128017), "");
    EXPECT_THROW(Utils::GetResourceString(400129015), NSVostrane::XNotFound);
    NSVostrane::CStringManager::gStringMgr.reset();
}
