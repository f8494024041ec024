/*
 * Turns an exception or a text into one line on standard error. LogException has DescribeException
 * build the description and passes it to LogError, which converts it to UTF-8 and prints it. Both
 * logging functions catch a failed allocation and fall back to output that needs no converted or
 * joined string.
 */
#include "Vostrane/Core/support/FrameworkLog.h"

#include "Vostrane/Core/support/Exceptions.h"
#include "platform/draw/CMacRoman.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <new>
#include <typeinfo>

namespace NSVostrane
{

namespace
{

std::string ClassName(const std::exception& failure)
{
    const char* mangled = typeid(failure).name();
    int status = 0;
    // The demangler returns a malloc buffer, so the pointer releases it with free. If demangling
    // fails, the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace

void LogError(const char* text) noexcept
{
    try
    {
        const std::string utf8 = NSPlatform::CMacRoman::ToUtf8(text != nullptr ? text : "");
        std::fprintf(stderr, "%s\n", utf8.c_str());
    }
    catch (const std::bad_alloc&)
    {
        // No memory to convert: the raw bytes still say more than nothing.
        std::fprintf(stderr, "%s\n", text != nullptr ? text : "");
    }
}

std::string DescribeException(const std::exception_ptr& failure)
{
    if (!failure)
        return "unknown exception";
    try
    {
        // Rethrowing is how the object behind an exception_ptr is reached. XBase must be caught
        // before std::exception, its base, or framework failures would yield what() instead of
        // their class name.
        std::rethrow_exception(failure);
    }
    catch (const XBase& frameworkFailure)
    {
        return ClassName(frameworkFailure);
    }
    catch (const std::exception& standardFailure)
    {
        return standardFailure.what();
    }
    catch (...)
    {
        // Not a std::exception: it has nothing to read, only its arrival to report.
        return "unknown exception";
    }
}

void LogException(const std::exception_ptr& failure) noexcept
{
    try
    {
        LogError(("Exception: " + DescribeException(failure)).c_str());
    }
    catch (const std::bad_alloc&)
    {
        LogError("Exception: (no memory to describe it)");
    }
}

} // namespace NSVostrane
