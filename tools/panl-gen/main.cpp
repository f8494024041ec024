// panl-gen DIR           writes DIR/panl/<id>.panl for every generic module
//                        type and DIR/panels.rdef, which compiles them
// panl-gen --check DIR   fails when the files in DIR differ from what it would write

#include "portable/Modules/ModuleCatalogue.h"
#include "tools/panl-gen/CLayoutWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace
{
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

    std::map<std::filesystem::path, std::string> files;
    std::string rdef = "# Panel layouts of the generic module types, written by tools/panl-gen\n"
                       "# from the module catalogue: do not edit, run panl-gen.\n";
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (entry.layoutId < 0 || entry.info == nullptr)
            continue;
        CLayoutWriter writer(entry);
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
