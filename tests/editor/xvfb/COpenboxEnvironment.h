#pragma once

#include "tests/support/probe/CProbedProgram.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Last: Xlib's macros (None, Bool) would clash with names above.
#include <X11/Xlib.h>

// The display of the run (with the XTest extension) and the openbox window
// manager on it, for the whole run of a GoogleTest program; `program` names
// the test program in what openbox's run reports.
class COpenboxEnvironment : public ::testing::Environment
{
public:
    explicit COpenboxEnvironment(std::string program) : fProgram(std::move(program)) {}

    void SetUp() override;
    void TearDown() override;

    // The open display; null before SetUp and after TearDown.
    Display* GetDisplay() const { return fDisplay; }

private:
    std::string fProgram;
    Display* fDisplay = nullptr;
    std::unique_ptr<CProbedProgram> fManager;
};
