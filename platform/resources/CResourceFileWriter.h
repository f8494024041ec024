#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Collects resources and lays them out in the resource file format (see
// CResourceFileImage), index sorted by type and id.
namespace NSPlatform
{

class CResourceFileWriter
{
public:
    // False, and nothing added, when the type and id are already there, the
    // name is longer than 255 bytes, or the file would pass 4 GiB or 65535
    // resources.
    bool Add(std::uint32_t type, std::int16_t id, const std::string& name,
             std::vector<std::uint8_t> data);
    std::vector<std::uint8_t> Bytes() const;

private:
    struct SItem
    {
        std::uint32_t fType;
        std::int16_t fId;
        std::string fName;
        std::vector<std::uint8_t> fData;
    };
    std::vector<SItem> fItems;
    std::uint64_t fTotal = 8;
};

} // namespace NSPlatform
