// panl-gen DIR           writes DIR/panl/<id>.panl for every generic module
//                        type and DIR/panels.rdef, which compiles them
// panl-gen --check DIR   fails when the files in DIR differ from what it would write
//
// The custom controls placed on the panels and the choices of the part
// selectors come from the catalogue's data files
// portable/Modules/data/customs.csv and selectors.csv of the source tree the
// tool was built from.

#include "portable/Modules/ModuleCatalogue.h"
#include "tools/catalogue-gen/CsvTable.h"
#include "tools/panl-gen/CLayoutWriter.h"
#include "tools/panl-gen/GraphClasses.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// A dependency as a layout writes it: a parameter number, or S and a part
// selector number.
bool IsDependency(std::string const& text)
{
    std::size_t digits = !text.empty() && text[0] == 'S' ? 1 : 0;
    if (text.size() == digits || text.size() > digits + 3)
        return false;
    for (std::size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The custom controls of each type; std::runtime_error naming the line of a
// malformed row.
std::map<int, std::vector<SGraphRow>> ReadGraphRows(std::string const& path)
{
    std::map<int, std::vector<SGraphRow>> rows;
    CsvTable table(path, 6);
    for (CsvTable::Row const& row : table.Rows())
    {
        const auto type = static_cast<int>(table.Int(row, 0, 1, 254));
        SModuleTypeEntry const* entry = ModuleCatalogue::FindType(static_cast<unsigned>(type));
        if (entry == nullptr || entry->layoutId < 0 || entry->info == nullptr)
            table.Fail(row, "no generic module type " + std::to_string(type));
        SGraphRow graph;
        graph.fFunction = static_cast<int>(table.Int(row, 1, 0, 255));
        if (FindGraphClass(graph.fFunction) == nullptr)
            table.Fail(row, "no custom control of function " + row.fields[1]);
        graph.fX = static_cast<int>(table.Int(row, 2, 0, 255));
        graph.fY = static_cast<int>(table.Int(row, 3, 0, 999));
        std::istringstream list(row.fields[4]);
        for (std::string d; list >> d;)
        {
            if (!IsDependency(d))
                table.Fail(row, "dependency " + d + " is neither n nor Sn");
            graph.fDependencies.push_back(d);
        }
        if (row.fields[5] != "given" && row.fields[5] != "inferred")
            table.Fail(row, "source is given or inferred");
        rows[type].push_back(std::move(graph));
    }
    return rows;
}

// The choices of each type's part selectors, by selector number;
// std::runtime_error naming the line of a malformed row, or naming a part
// selector of a generic type that has no row.
std::map<int, std::vector<std::vector<std::string>>> ReadSelectorRows(std::string const& path)
{
    std::map<int, std::vector<std::vector<std::string>>> rows;
    CsvTable table(path, 4);
    for (CsvTable::Row const& row : table.Rows())
    {
        const auto type = static_cast<int>(table.Int(row, 0, 1, 254));
        SModuleTypeEntry const* entry = ModuleCatalogue::FindType(static_cast<unsigned>(type));
        if (entry == nullptr || entry->layoutId < 0 || entry->info == nullptr)
            table.Fail(row, "no generic module type " + std::to_string(type));
        const auto selector =
            static_cast<std::size_t>(table.Int(row, 1, 0, entry->info->partSelectorCount - 1));
        std::vector<std::vector<std::string>>& own = rows[type];
        own.resize(entry->info->partSelectorCount);
        if (!own[selector].empty())
            table.Fail(row, "a second row for part selector " + row.fields[1]);
        std::istringstream list(row.fields[2]);
        for (std::string text; list >> text;)
            own[selector].push_back(text);
        if (own[selector].size() < 2 || own[selector].size() > 64)
            table.Fail(row, "a part selector has 2 to 64 choices");
        if (row.fields[3] != "given" && row.fields[3] != "inferred")
            table.Fail(row, "source is given or inferred");
    }
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        if (entry.layoutId >= 0 && entry.info != nullptr)
            for (std::size_t n = 0; n < entry.info->partSelectorCount; ++n)
                if (rows[entry.type].size() <= n || rows[entry.type][n].empty())
                    throw std::runtime_error(path + ": no choices for part selector " +
                                             std::to_string(n) + " of type " +
                                             std::to_string(int(entry.type)));
    return rows;
}

std::string ReadAll(std::filesystem::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string("\x01missing");
}
} // namespace

int main(int argc, char** argv)
{
    bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check)
    {
        std::cerr << "usage: panl-gen [--check] DIR\n";
        return 2;
    }
    std::filesystem::path dir = argv[argc - 1];

    std::map<int, std::vector<SGraphRow>> graphs;
    std::map<int, std::vector<std::vector<std::string>>> selectors;
    try
    {
        graphs = ReadGraphRows(Q5_CUSTOMS_CSV);
        selectors = ReadSelectorRows(Q5_SELECTORS_CSV);
    }
    catch (std::exception const& e)
    {
        std::cerr << "panl-gen: " << e.what() << "\n";
        return 1;
    }

    std::map<std::filesystem::path, std::string> files;
    std::string rdef = "# Panel layouts of the generic module types, written by tools/panl-gen\n"
                       "# from the module catalogue: do not edit, run panl-gen.\n";
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (entry.layoutId < 0 || entry.info == nullptr)
            continue;
        auto own = graphs.find(entry.type);
        auto choices = selectors.find(entry.type);
        CLayoutWriter writer(entry, own == graphs.end() ? std::vector<SGraphRow>() : own->second,
                             choices == selectors.end() ? std::vector<std::vector<std::string>>()
                                                        : choices->second);
        if (writer.GetCustomDataSize() != entry.info->resources->customDataSize)
        {
            std::cerr << "panl-gen: type " << int(entry.type) << ": the layout writes "
                      << writer.GetCustomDataSize() << " bytes of custom data, the type carries "
                      << int(entry.info->resources->customDataSize) << "\n";
            return 1;
        }
        std::string leaf = std::to_string(entry.layoutId) + ".panl";
        files[std::filesystem::path("panl") / leaf] = writer.GetText();
        rdef += "\nPANL " + std::to_string(entry.layoutId) + " \"" + writer.GetName() +
                "\" {\n    file \"panl/" + leaf + "\"\n}\n";
    }
    files["panels.rdef"] = rdef;

    int differences = 0;
    for (auto const& [leaf, text] : files)
    {
        std::filesystem::path path = dir / leaf;
        if (check)
        {
            if (ReadAll(path) != text)
            {
                std::cerr << "panl-gen: " << path.string() << " is not up to date\n";
                ++differences;
            }
            continue;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
        {
            std::cerr << "panl-gen: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    if (check && differences)
        std::cerr << "panl-gen: run panl-gen " << dir.string() << " to renew the layouts\n";
    return differences ? 1 : 0;
}
