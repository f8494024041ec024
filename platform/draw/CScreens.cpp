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

int CScreens::MenuBarHeight()
{
    return State().menuBarHeight;
}

void CScreens::SetMenuBarHeight(int height)
{
    State().menuBarHeight = height;
}

} // namespace NSPlatform
