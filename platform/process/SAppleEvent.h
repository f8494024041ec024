#pragma once

#include <cstdint>
#include <vector>

namespace NSPlatform
{

// One typed datum of a request: a four-character type and its bytes.
struct SAEDesc
{
    std::uint32_t fType = 0x6E756C6C; // 'null': no data
    std::vector<std::uint8_t> fData;
};

// A request to the program from the desktop or from its own start: open the
// program, open documents, print documents, quit. `fDirectObject` is the
// request's list of items (for 'odoc', one file descriptor per document);
// `fHasDirectObject` is false when the request carries none.
struct SAppleEvent
{
    std::uint32_t fClass = 0;
    std::uint32_t fID = 0;
    bool fHasDirectObject = false;
    std::vector<SAEDesc> fDirectObject;
};

// The required requests' codes.
constexpr std::uint32_t kAEOpenApplication = 0x6F617070; // 'oapp'
constexpr std::uint32_t kAEOpenDocuments = 0x6F646F63;   // 'odoc'
constexpr std::uint32_t kAEPrintDocuments = 0x70646F63;  // 'pdoc'
constexpr std::uint32_t kAEQuitApplication = 0x71756974; // 'quit'
constexpr std::uint32_t kAECoreSuite = 0x61657674;       // 'aevt'
// The descriptor type of a packed file location.
constexpr std::uint32_t kAEFileSpecType = 0x66737320; // 'fss '

} // namespace NSPlatform
