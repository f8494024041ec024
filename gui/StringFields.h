#pragma once

#include <string>
#include <vector>

// Splitting a text into fields at separator characters, and joining fields.

// Field n (from 0) of the text split at any of the separator characters;
// empty when the text is empty or has no field n.
std::string GetNthString(std::size_t n, std::string const& text, std::string const& separators);

// Every field in order, empty ones included: "a,,b" split at "," gives "a",
// "" and "b". An empty text gives no fields.
std::vector<std::string> explode(std::string const& text, std::string const& separators);

// The fields with the separator between neighbours.
std::string implode(std::vector<std::string> const& fields, std::string const& separator);
