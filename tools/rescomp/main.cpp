// rescomp -o OUTPUT SOURCE...
// Compiles resource text sources into one resource file. A malformed source
// is reported as FILE:LINE: message, and no output is written.
#include "platform/files/CSafeFileWriter.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <cstdio>
#include <string>
#include <vector>

// Splits the command line into one output path and the sources, compiles the sources in the order
// given, and writes the result. Compilation finishes before the output is opened, so a compile
// error leaves the output path untouched. Exit codes are 0 for success, 1 for a compile or write
// failure and 2 for wrong usage.
int main(int argc, char** argv)
{
    std::string output;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        // A trailing "-o" with no value falls through to the sources, so with no earlier "-o" the
        // output stays empty and the usage text appears.
        if (argument == "-o" && i + 1 < argc)
            output = argv[++i];
        else
            sources.push_back(argument);
    }
    if (output.empty() || sources.empty())
    {
        std::fprintf(stderr, "usage: rescomp -o OUTPUT SOURCE...\n");
        return 2;
    }
    try
    {
        NSRescomp::CResourceCompiler compiler;
        for (const std::string& source : sources)
            compiler.AddSourceFile(source);
        const std::vector<std::uint8_t> bytes = compiler.Bytes();
        NSPlatform::CSafeFileWriter writer;
        if (writer.Begin(output) != NSPlatform::EFileResult::kOk ||
            writer.File().Write(bytes.data(), bytes.size()) != NSPlatform::EFileResult::kOk ||
            writer.Commit() != NSPlatform::EFileResult::kOk)
        {
            std::fprintf(stderr, "rescomp: cannot write %s\n", output.c_str());
            return 1;
        }
    }
    catch (const NSRescomp::CCompileError& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
