#pragma once

#include <string>
#include <vector>

// One data file of comma-separated rows. Lines that are empty or begin with
// "#" are comments. Fields are taken as written (no quoting, no trimming).
class CsvTable
{
public:
    struct Row
    {
        int line; // 1-based line number in the file, for messages
        std::vector<std::string> fields;
    };

    // Reads the file; throws std::runtime_error when it cannot be read or a row
    // has another number of fields than `columns`.
    CsvTable(std::string const& path, std::size_t columns);

    std::vector<Row> const& Rows() const { return fRows; }
    std::string const& Path() const { return fPath; }

    // The field as an integer within [low, high]; throws std::runtime_error
    // naming the file and line otherwise.
    long Int(Row const& row, std::size_t column, long low, long high) const;
    [[noreturn]] void Fail(Row const& row, std::string const& message) const;

private:
    std::string fPath;
    std::vector<Row> fRows;
};
