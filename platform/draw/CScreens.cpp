/*
 * Holds the program's graphics devices and menu bar height in one object, built on first use with
 * a single main screen. Replacing the list or changing a depth draws new seeds, and a colour table
 * built afterwards carries the device's current seed, so it differs in seed from one built before.
 * Main points into the live list, so its result must not be kept across SetDevices.
 */
#include "platform/draw/CScreens.h"

#include "platform/draw/CColorTable.h"

namespace NSPlatform
{

namespace
{
struct SState
{
    std::vector<SScreenDevice> devices;
    int menuBarHeight = 22;
    SState()
    {
        SScreenDevice main;
        main.bounds = SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        main.seed = CColorTable::NextSeed();
        devices.push_back(main);
    }
};

SState& State()
{
    static SState state;
    return state;
}
} // namespace

const std::vector<SScreenDevice>& CScreens::Devices()
{
    return State().devices;
}

void CScreens::SetDevices(std::vector<SScreenDevice> devices)
{
    for (SScreenDevice& d : devices)
        d.seed = CColorTable::NextSeed();
    State().devices = std::move(devices);
}

void CScreens::SetDepth(std::size_t index, int depth)
{
    auto& devices = State().devices;
    if (index >= devices.size())
        return;
    devices[index].depth = depth;
    devices[index].seed = CColorTable::NextSeed();
}

const SScreenDevice* CScreens::Main()
{
    const auto& devices = State().devices;
    for (const SScreenDevice& d : devices)
        if (d.isMain)
            return &d;
    return devices.empty() ? nullptr : &devices.front();
}

CColorTable CScreens::DeviceTable(const SScreenDevice& device)
{
    std::vector<SColor> entries;
    entries.reserve(256);
    // Counts the cube down from white, blue fastest: 37 gives red 4, green 5 and blue 4 steps, so
    // CCCC, FFFF, CCCC. It stops before 215, which would be black, because black goes last.
    for (int i = 0; i < 215; ++i)
    {
        const auto r = static_cast<std::uint16_t>((5 - i / 36) * 0x3333);
        const auto g = static_cast<std::uint16_t>((5 - (i / 6) % 6) * 0x3333);
        const auto b = static_cast<std::uint16_t>((5 - i % 6) * 0x3333);
        entries.push_back(SColor{r, g, b});
    }
    const std::uint16_t ramp[10] = {0xEEEE, 0xDDDD, 0xBBBB, 0xAAAA, 0x8888,
                                    0x7777, 0x5555, 0x4444, 0x2222, 0x1111};
    for (std::uint16_t v : ramp)
        entries.push_back(SColor{v, 0, 0});
    for (std::uint16_t v : ramp)
        entries.push_back(SColor{0, v, 0});
    for (std::uint16_t v : ramp)
        entries.push_back(SColor{0, 0, v});
    for (std::uint16_t v : ramp)
        entries.push_back(SColor{v, v, v});
    entries.push_back(SColor{0, 0, 0});
    CColorTable table(std::move(entries));
    table.SetSeed(device.seed);
    return table;
}

SPixelRect CScreens::WorkArea(const SScreenDevice& device)
{
    // A work area that is empty or lies wholly outside the bounds leaves nothing here, so the
    // bounds are used.
    const SPixelRect held = device.workArea.Intersect(device.bounds);
    return held.IsEmpty() ? device.bounds : held;
}

int CScreens::MenuBarHeight()
{
    return State().menuBarHeight;
}

void CScreens::SetMenuBarHeight(int height)
{
    State().menuBarHeight = height;
}

} // namespace NSPlatform
