/*
 * Writes small canvases as PNG files and reads the raw bytes back to check the signature and
 * header, without decoding the image. It also checks that a failed write throws, and that a port's
 * state can be saved and restored and its current pointer cleared.
 */
#include "platform/draw/CPngWriter.h"
#include "DrawTestSupport.h"
#include "platform/draw/XDrawError.h"
#include "tests/support/BuildPaths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace NSPlatform;
using namespace DrawTest;

TEST(CPngWriter, WritesAPngFileOfEveryDepth)
{
    const CColorTable grey = GreyTable();
    for (int depth : {1, 8, 16, 32})
    {
        // Depth 8 needs a colour table, so it takes another constructor than the direct depths.
        SCanvas c = depth == 8 ? SCanvas(7, 3, grey, kBlack) : SCanvas(7, 3, depth, kBlack);
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/png_writer_" +
                                 std::to_string(depth) + ".png";
        CPngWriter::Write(*c.surface, path);
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
        // The 8-byte signature is followed by a 4-byte chunk length, which puts the chunk type at
        // 12. The width comes next at 16 to 19, high byte first, so 7 is in byte 19.
        EXPECT_EQ(bytes.substr(12, 4), "IHDR");
        EXPECT_EQ(static_cast<unsigned char>(bytes[19]), 7); // width, low byte
    }
}

TEST(CPngWriter, AnUnwritablePathThrows)
{
    SCanvas c(2, 2);
    EXPECT_THROW(CPngWriter::Write(*c.surface, "/nonexistent-folder/x.png"), XDrawError);
}

TEST(CPortTest, CurrentPortAndSavedState)
{
    SCanvas a(2, 2), b(2, 2);
    CPort::SetCurrent(a.port.get());
    EXPECT_EQ(CPort::Current(), a.port.get());
    CPort::SetCurrent(nullptr);
    EXPECT_EQ(CPort::Current(), nullptr);
    // The state is copied by value, so the three setters below cannot change what was saved.
    const SPortState saved = a.port->State();
    a.port->SetForeColor(kRed);
    a.port->SetPenMode(EPenMode::kXor);
    a.port->SetFont(4);
    EXPECT_NE(a.port->State(), saved);
    a.port->SetState(saved);
    EXPECT_EQ(a.port->State(), saved);
    {
        CPort temporary(a.surface.get());
        CPort::SetCurrent(&temporary);
    }
    EXPECT_EQ(CPort::Current(), nullptr); // a destroyed port is not current
}
