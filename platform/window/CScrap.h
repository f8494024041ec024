#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace NSPlatform
{

// The clipboard by four-character flavour. "TEXT" (Mac Roman, CR line ends)
// is the desktop's clipboard text, read and written through the installed
// window system, which converts at the edge; without a window system there
// is no "TEXT". Every other flavour stays inside the program. Putting a
// flavour replaces what the clipboard held under that flavour. Main thread
// only.
class CScrap
{
public:
    static constexpr std::uint32_t kTextFlavor = 0x54455854; // 'TEXT'

    static bool HasFlavor(std::uint32_t type);
    // The flavour's bytes; false (and `out` empty) when there are none.
    static bool GetFlavor(std::uint32_t type, std::vector<std::uint8_t>& out);
    static void PutFlavor(std::uint32_t type, const std::uint8_t* data, std::size_t size);
    // Forgets the program's own flavours; the desktop's text stays.
    static void ClearPrivateFlavors();
};

} // namespace NSPlatform
