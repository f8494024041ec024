#pragma once

#include <exception>
#include <string>

// The framework's one writer of reports to standard error, for failures that
// have nowhere else to go: a failed consistency check, an exception that
// reached an event-loop entry. Text inside the program is Mac Roman; the
// report goes out as UTF-8, one line each. Any thread; never throws.
namespace NSVostrane
{

// Writes `text` and a line end to standard error.
void LogError(const char* text) noexcept;

// A one-line description of the exception `failure` holds: what() of a
// std::exception; the class name of a framework failure (XBase and its kin
// carry no text); "unknown exception" for anything else or for no exception.
std::string DescribeException(const std::exception_ptr& failure);

// Writes "Exception: " and the description of `failure` through LogError.
void LogException(const std::exception_ptr& failure) noexcept;

} // namespace NSVostrane
