// osimage: writes an operating-system image for the updater, in the
// instrument's format, or the updater's boot data.
//
//   osimage [--length N] [--version V] [--build B] [--corrupt KIND] OUT
//   osimage --boot [--length N] OUT
//
// The image has one "CODE" section holding everything after its header
// (default length 1,024 bytes, version 125, build 7). KIND is one of the
// builder's corruptions (none, wrong-type, header-checksum, ...).

#include "tools/osimage/COSImageBuilder.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Returns 2 for a bad command line, so that callers can tell it from the 1 that main returns when
// building or writing fails.
int Usage()
{
    std::fputs("usage: osimage [--length N] [--version V] [--build B] [--corrupt KIND] OUT\n"
               "       osimage --boot [--length N] OUT\n",
               stderr);
    return 2;
}

// Accepts decimal digits only and requires all of the text to be used, so "12x", "-1" and an empty
// text fail. `out` changes only on success.
bool Number(std::string_view text, unsigned long max, unsigned long& out)
{
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > max)
        return false;
    out = value;
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // 0 stands for no length given, so "--length 0" also ends up with the default of the chosen
    // mode.
    unsigned long length = 0;
    unsigned long version = 125;
    unsigned long build = 7;
    bool boot = false;
    COSImageBuilder::ECorruption corruption = COSImageBuilder::ECorruption::kNone;
    std::string out;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--boot")
            boot = true;
        else if (arg == "--length" && hasValue)
        {
            // The limits here and below keep each value within the type it is cast to later, so
            // the casts lose nothing.
            if (!Number(argv[++i], 0x7FFFFFFF, length))
                return Usage();
        }
        else if (arg == "--version" && hasValue)
        {
            if (!Number(argv[++i], 0xFFFF, version))
                return Usage();
        }
        else if (arg == "--build" && hasValue)
        {
            if (!Number(argv[++i], 0xFFFF, build))
                return Usage();
        }
        else if (arg == "--corrupt" && hasValue)
        {
            const auto named = COSImageBuilder::CorruptionNamed(argv[++i]);
            if (!named)
                return Usage();
            corruption = *named;
        }
        else if (!arg.starts_with("--") && out.empty())
            out = arg;
        else
            return Usage();
    }
    if (out.empty())
        return Usage();

    std::vector<std::uint8_t> bytes;
    // The bytes are built before the file is opened, so a length the builder rejects, such as 724,
    // leaves an existing output file untouched.
    try
    {
        if (boot)
            bytes =
                COSImageBuilder::BootData(length != 0 ? static_cast<std::uint32_t>(length) : 256);
        else
            bytes = COSImageBuilder::OfLength(
                length != 0 ? static_cast<std::uint32_t>(length) : 1024,
                static_cast<std::uint16_t>(version), static_cast<std::uint16_t>(build), corruption);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "osimage: %s\n", error.what());
        return 1;
    }

    // Binary mode keeps bytes of value 10 from being expanded on platforms that translate line
    // ends.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test comes after it. The stream's error state
    // persists, and one test covers opening, writing and closing.
    file.close();
    if (!file)
    {
        std::fprintf(stderr, "osimage: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
