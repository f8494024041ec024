// A resource source compiled by the resource compiler, which refuses a
// malformed source with CCompileError. What it compiles must be a resource
// file the resource file reader takes.

#include "fuzz/FuzzSupport.h"
#include "platform/resources/CResourceFileImage.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string source(reinterpret_cast<const char*>(data), size);
    // The target reads no file of the machine: a source naming one (the
    // compiler's "file" key) is left out.
    if (source.find("file") != std::string::npos)
        return 0;
    NSRescomp::CResourceCompiler compiler;
    try
    {
        compiler.AddSource("/fuzz/input.rdef", source);
    }
    catch (const NSRescomp::CCompileError&)
    {
        return 0;
    }
    std::string error;
    if (NSPlatform::CResourceFileImage::Parse(compiler.Bytes(), error) == nullptr)
    {
        std::fprintf(stderr, "fuzz: %s\n", error.c_str());
        NSFuzz::Fail("the compiled resource file does not read");
    }
    return 0;
}
