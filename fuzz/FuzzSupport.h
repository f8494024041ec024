#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// Helpers shared by the fuzz targets. A target returns normally when the
// parser accepted its input or refused it with its documented failure; any
// other outcome (another exception, a broken promise, a sanitizer report)
// ends the process, which is how libFuzzer and the replay driver see a fault.
namespace NSFuzz
{

// A copy of the bytes in a heap block of exactly their size, so that the
// address sanitizer reports a read one byte past the end.
class CExactBytes
{
public:
    CExactBytes(const std::uint8_t* data, std::size_t size)
        : fBytes(std::make_unique<std::uint8_t[]>(size)), fSize(size)
    {
        if (size != 0)
            std::memcpy(fBytes.get(), data, size);
    }

    std::uint8_t* Data() const { return fBytes.get(); }
    std::size_t Size() const { return fSize; }

private:
    std::unique_ptr<std::uint8_t[]> fBytes;
    std::size_t fSize;
};

// A promise of the parser that the input broke: reported, then a crash.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// Takes bytes from the front of the input; past the end it yields zeros.
class CInputReader
{
public:
    CInputReader(const std::uint8_t* data, std::size_t size) : fData(data), fSize(size) {}

    bool AtEnd() const { return fPos >= fSize; }
    std::size_t Left() const { return AtEnd() ? 0 : fSize - fPos; }
    std::uint8_t Byte() { return AtEnd() ? 0 : fData[fPos++]; }
    std::uint32_t Word() { return static_cast<std::uint32_t>(Byte() << 8 | Byte()); }
    // The next count bytes (fewer at the end); the position moves past them.
    const std::uint8_t* Take(std::size_t count, std::size_t& taken)
    {
        taken = count < Left() ? count : Left();
        const std::uint8_t* at = fData + fPos;
        fPos += taken;
        return at;
    }

private:
    const std::uint8_t* fData;
    std::size_t fSize;
    std::size_t fPos = 0;
};

} // namespace NSFuzz
