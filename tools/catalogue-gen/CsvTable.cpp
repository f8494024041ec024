/*
 * Loads a whole comma-separated file up front, then turns single fields into range-checked
 * integers on request; bad rows and bad fields both end in Fail, which throws with the file and
 * line in front.
 */
#include "tools/catalogue-gen/CsvTable.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

CsvTable::CsvTable(std::string const& path, std::size_t columns) : fPath(path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::string text;
    int line = 0;
    while (std::getline(in, text))
    {
        ++line;
        // Binary mode can leave the '\r' of a CRLF ending, which would stick to the last field and
        // make a blank line look filled.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        Row row{line, {}};
        std::size_t start = 0;
        for (;;)
        {
            std::size_t comma = text.find(',', start);
            // Without a further comma the count is still at least the rest of the line, so "a,,b"
            // gives three fields and "a," gives two, the last empty.
            row.fields.push_back(text.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        if (row.fields.size() != columns)
            Fail(row, "expected " + std::to_string(columns) + " fields, found " +
                          std::to_string(row.fields.size()));
        fRows.push_back(std::move(row));
    }
}

long CsvTable::Int(Row const& row, std::size_t column, long low, long high) const
{
    std::string const& field = row.fields.at(column);
    char* end = nullptr;
    errno = 0;
    // Base 0 reads "0x10" as 16 and "010" as 8; errno is cleared first because strtol sets it on
    // overflow but never resets it.
    long value = std::strtol(field.c_str(), &end, 0);
    if (field.empty() || *end != '\0' || errno != 0)
        Fail(row, "field " + std::to_string(column + 1) + " '" + field + "' is no integer");
    if (value < low || value > high)
        Fail(row, "field " + std::to_string(column + 1) + " value " + field + " outside " +
                      std::to_string(low) + ".." + std::to_string(high));
    return value;
}

void CsvTable::Fail(Row const& row, std::string const& message) const
{
    throw std::runtime_error(fPath + ":" + std::to_string(row.line) + ": " + message);
}
