// The class-wide data of the synth port: the version request bytes, taken
// from the first application a port meets, and the outgoing one-byte record.

#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSynthPort.h"
#include "tests/support/CEditorDesktopTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace
{

// A port that sends nothing anywhere.
class CQuietPort final : public CSynthPort
{
public:
    CQuietPort() : CSynthPort(TPortNumber(0), TPortType(0)) {}
    NSVostrane::s32 SendData(const COutputMessage&) override { return 0; }
};

class SynthPortStaticData : public NSTestSupport::CEditorDesktopTest
{
};

} // namespace

// No other test of this executable runs an application, so the bytes are
// still unset when this test starts.
TEST_F(SynthPortStaticData, VersionRequestBytesComeFromTheFirstApplication)
{
    const struct
    {
        const char* what;
        // The "vers" resource of the application, none for no application.
        std::optional<std::string> vers;
        std::uint8_t major;
        std::uint8_t minor;
    } steps[] = {
        {"no application yet", std::nullopt, 0, 0},
        {"version 2.3.4", std::string("\x02\x34\x80\x00\x00\x00\x00", 7), 2, 34},
        {"a later application changes nothing", std::string("\x12\x95\x80\x00\x00\x00\x00", 7), 2,
         34},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        if (step.vers)
            StartEditor(EditorResources({{"vers", 1, *step.vers}}, {{"vers", 1, ""}}));
        {
            const CQuietPort port;
            EXPECT_EQ(CSynthPort::gResVersionRequestMajor, step.major);
            EXPECT_EQ(CSynthPort::gResVersionRequestMinor, step.minor);
        }
        if (step.vers)
            StopEditor();
    }
}

TEST(SynthPortOutData, IsOneByteClearedWhenMade)
{
    static_assert(sizeof(CSynthPort::COutData) == 1);
    EXPECT_EQ(CSynthPort::COutData().fData, 0);
}
