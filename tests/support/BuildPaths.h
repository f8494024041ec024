#pragma once

// Where the tests, benchmarks and fuzz drivers find the repository's files and
// put what they make. The two folders are compiled into one source only
// (BuildPaths.cpp, library q5_build_paths): every other source then compiles
// to the same text wherever the clone lies, and the compiler cache that one
// clone filled serves another.

namespace NSTestSupport
{

// The repository's root, without a trailing slash.
const char* SourceDir();

// The build tree's root, without a trailing slash.
const char* BinaryDir();

} // namespace NSTestSupport
