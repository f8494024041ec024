/*
 * Pins what the editor exceptions report: the fixed text each one carries in fMessage, and the
 * description XMHostMidi derives from its error code. It also checks that an exception caught as
 * XDrovakBase by reference keeps its text and its derived type.
 */
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMHostMidi.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "portable/Utility/XMUnregisteredMolecule.h"

#include <gtest/gtest.h>

#include <string>

TEST(EditorException, FixedTexts)
{
    EXPECT_EQ(XMStreamOverflow().fMessage, "Stream too long");
    EXPECT_EQ(XMUnregisteredMolecule().fMessage, "Unregistered molecule");
    EXPECT_EQ(XMHostMidi(5).fMessage, "Synth MIDI in error");
    EXPECT_EQ(XDrovakBase().fMessage, "");
    EXPECT_EQ(XDrovakBase("a text").fMessage, "a text");
    EXPECT_EQ(XDrovakBase(std::string("another")).fMessage, "another");
}

TEST(EditorException, HostErrorDescriptions)
{
    struct SCase
    {
        unsigned char code;
        const char* description;
    };
    // Codes 3 to 6 have a description. The rows on either side, up to 255, pin that other codes
    // give an empty text and not a failure.
    const SCase cases[] = {
        {0, ""},
        {1, ""},
        {2, ""},
        {3, "Error in synth."},
        {4, "Down link check sum error."},
        {5, "Stream execute error. Synth may be corrupted. Please turn it off and on."},
        {6, "Unfinished bubble error."},
        {7, ""},
        {9, ""},
        {255, ""},
    };
    for (const SCase& c : cases)
    {
        const XMHostMidi error(c.code);
        EXPECT_EQ(error.GetErrorDescription(), c.description) << int(c.code);
        EXPECT_EQ(error.fErrorCode, c.code);
        // The message does not vary with the code: code 4 changes only the description and
        // fErrorCode.
        EXPECT_EQ(error.fMessage, "Synth MIDI in error");
    }
}

TEST(EditorException, CaughtThroughTheRootWithTheirText)
{
    try
    {
        throw XMStreamOverflow();
    }
    catch (const XDrovakBase& caught)
    {
        EXPECT_EQ(caught.fMessage, "Stream too long");
    }
    try
    {
        throw XMHostMidi(4);
    }
    catch (const XDrovakBase& caught)
    {
        EXPECT_EQ(caught.fMessage, "Synth MIDI in error");
        // The pointer cast ends the test cleanly on a mismatch; the reference cast below would
        // throw std::bad_cast instead.
        ASSERT_NE(dynamic_cast<const XMHostMidi*>(&caught), nullptr);
        EXPECT_EQ(dynamic_cast<const XMHostMidi&>(caught).fErrorCode, 4);
    }
}
