#pragma once

// A headless desktop, a test clock, a resource file compiled from text (with
// one JPEG image) and an application in its running state, for the tests of
// the window kinds.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/window/SInputEvent.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/CTestResourceFile.h"
#include "tests/support/EncodeJpeg.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSDialogsTest
{

using namespace NSVostrane;
using Bytes = std::vector<u8>;

// The layouts the tests build windows from: dialog 200 is 300 x 120 and
// titled "Layout"; dialog 201 has an empty title.
constexpr s16 kLayoutID = 200;
constexpr s16 kUntitledLayoutID = 201;
constexpr s16 kMissingLayoutID = 999;
// A 120 x 90 JPEG of one colour (larger than the least window size), and an id with no image.
constexpr u32 kSplashImageID = 300;
constexpr u32 kMissingImageID = 301;
constexpr int kSplashWidth = 120;
constexpr int kSplashHeight = 90;
constexpr u8 kSplashRed = 0x20;
constexpr u8 kSplashGreen = 0xC0;
constexpr u8 kSplashBlue = 0x60;

inline const char* kLayoutSource = R"(
DLOG 200 "Layout" {
    rect 0 0 120 300
    procid 1043
    visible no
    goaway no
    items 200
    title "Layout"
}
DITL 200 "Layout items" {
    button 80 200 100 280 "OK"
    static 10 10 30 280 "Text"
}
DLOG 201 "Untitled" {
    rect 0 0 80 120
    procid 1040
    visible no
    goaway no
    items 200
    title ""
}
)";

// One colour, so that the decoded pixels are exact enough to compare.
inline Bytes SolidJPEG(int width, int height)
{
    Bytes rgb;
    for (int i = 0; i < width * height; ++i)
        rgb.insert(rgb.end(), {kSplashRed, kSplashGreen, kSplashBlue});
    return NSTestSupport::EncodeJpeg(width, height, rgb, 3, 100);
}

inline std::string Hex(const Bytes& bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (u8 b : bytes)
    {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
        text += ' ';
    }
    return text;
}

class CTestApplication : public NSTestSupport::CRunningTestApplication
{
public:
    explicit CTestApplication(const CApplicationStartupInfo* info) : CRunningTestApplication(info)
    {
    }

    void SetState(ERunState state) { SetRunState(state); }
    void HandleKeyDownUp(const CKeySpec* key) override { fKeys.push_back(*key); }
    CMenuBar* GetMenuBar() override { return fMenuBar; }

    // Observed; none unless a test gives one.
    CMenuBar* fMenuBar = nullptr;
    std::vector<CKeySpec> fKeys;
};

class DialogsFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);

        NSRescomp::CResourceCompiler compiler;
        compiler.AddSource("layouts.rdef", kLayoutSource);
        compiler.AddSource("splash.rdef", "JPEG " + std::to_string(kSplashImageID) + " { bytes \"" +
                                              Hex(SolidJPEG(kSplashWidth, kSplashHeight)) +
                                              "\" }\n");
        fResources.Open(compiler.Bytes());

        fApp = NSTestSupport::CRunningTestApplication::Start<CTestApplication>("Test");
    }

    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
    }

    // A key press (and its release) typed now, or at a tick to come. usage is
    // the key's USB HID usage.
    void TypeKey(std::uint16_t usage, std::uint8_t modifiers = 0,
                 std::optional<std::uint32_t> tick = std::nullopt)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.pressed = true;
        in.key = usage;
        in.modifiers = modifiers;
        fSystem->Script(in, tick);
        in.pressed = false;
        fSystem->Script(in, tick);
    }

    // A key record as the event loop hands it on.
    static CKeySpec Key(CKeySpec::EVirtualKey key, CKeySpec::EState state = CKeySpec::kDown,
                        bool shift = false)
    {
        CKeySpec spec;
        spec.fVirtualKey = key;
        spec.fState = state;
        spec.fModifiers = CModifierKeyStatus(shift ? CModifierKeyStatus::kShiftBit : 0);
        return spec;
    }

    u32 Ticks() const { return fClock.Ticks(); }

    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<CTestApplication> fApp;
};

} // namespace NSDialogsTest
