// resdump FILE            lists the resources of a resource file
// resdump FILE TYPE ID    prints one resource's bytes in hexadecimal
#include "platform/resources/CResourceFileImage.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Reads a whole resource file into memory, parses it, and either lists its entries or dumps one
// resource's bytes, depending on the argument count. Exit codes are 2 for bad arguments and 1 for
// an unreadable file, a failed parse or an absent resource.
int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4)
    {
        std::fprintf(stderr, "usage: resdump FILE [TYPE ID]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "resdump: cannot read %s\n", argv[1]);
        return 1;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    std::string error;
    const auto image = NSPlatform::CResourceFileImage::Parse(std::move(bytes), error);
    if (!image)
    {
        std::fprintf(stderr, "resdump: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (argc == 2)
    {
        for (const auto& entry : image->Entries())
            std::printf("'%s' %6d %8u  %s\n", NSPlatform::ResourceTypeToText(entry.fType).c_str(),
                        entry.fId, entry.fLength, entry.fName.c_str());
        return 0;
    }
    const std::string type = argv[2];
    char* end = nullptr;
    const long id = std::strtol(argv[3], &end, 10);
    // The range test must precede the cast to 16 bits: 70000 would otherwise wrap to 4464. "12x"
    // fails because parsing stops at the x.
    if (type.size() != 4 || end == argv[3] || *end != 0 || id < -32768 || id > 32767)
    {
        std::fprintf(stderr, "resdump: TYPE has four characters and ID is -32768..32767\n");
        return 2;
    }
    const auto* entry =
        image->Find(NSPlatform::ResourceTypeFromText(type), static_cast<std::int16_t>(id));
    if (entry == nullptr)
    {
        std::fprintf(stderr, "resdump: no resource '%s' %ld\n", type.c_str(), id);
        return 1;
    }
    const auto data = image->Data(*entry);
    // Sixteen bytes a row: 40 bytes give rows 00000000, 00000010 and 00000020, the last with 8
    // bytes.
    for (std::size_t i = 0; i < data.size(); i += 16)
    {
        std::printf("%08zx ", i);
        for (std::size_t j = i; j < i + 16 && j < data.size(); ++j)
            std::printf(" %02x", data[j]);
        std::printf("\n");
    }
    return 0;
}
