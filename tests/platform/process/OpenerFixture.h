#pragma once

// A scratch folder that stands in for PATH, so that tests choose which
// `xdg-open` the opener finds (a recording script, or none at all).

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class OpenerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        fOldPath = path != nullptr ? path : "";
        ::setenv("PATH", fFolder.c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", fOldPath.c_str(), 1); }

    // An `xdg-open` that writes each argument on a line of `args` and ends
    // with the status.
    void InstallOpener(int status)
    {
        const std::string script = fFolder + "/xdg-open";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << fFolder << "/args'\nexit " << status << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    std::string Arguments() const
    {
        std::ifstream in(fFolder + "/args");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    CTempFolder fScratch;
    const std::string fFolder = fScratch.Path();
    std::string fOldPath;
};
