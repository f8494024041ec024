// catalogue-gen DATA-DIR OUT-DIR
//
// Reads the module catalogue's data files (categories, types, parameters, edit
// orders, resource figures, LEDs, connectors) from DATA-DIR, checks that they
// fit together, and writes portable/Modules/ModuleInfoRecords.h and
// portable/Modules/CatalogueTables.cpp below OUT-DIR. The rules on the values
// themselves (maxima, defaults, text ids...) are checked by the catalogue's tests.

#include "tools/catalogue-gen/CsvTable.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
struct Category
{
    std::string name;
    long red, green, blue, items;
};

struct Type
{
    long type;
    std::string record; // "-" for none
    long category;      // -1 none
    long index;         // -1 none
    long layout;        // -1 none
    long bitmap;        // -1 none
    long params, inputs, outputs, selectors, leds, keep, context, locked;
    std::string toolbarName; // "-" for none
};

struct Param
{
    std::string name;
    long maximum, defaultValue, morphable, companion, momentary, midi, text, kind, dep1, dep2;
    std::vector<long> affected;
    long panelText;
};

struct Resources
{
    std::vector<long> figures; // in the field order of SModuleResourceSpec
};

struct Led
{
    std::string name;
    long group, assignable;
};

struct Connector
{
    std::string kind;
    long dynamic;
};

struct Catalogue
{
    std::vector<Category> categories;
    std::vector<Type> types;
    std::map<long, std::map<long, Param>> params;
    std::map<long, std::vector<long>> editOrders;
    std::map<long, Resources> resources;
    std::map<long, std::map<long, Led>> leds;
    std::map<long, std::map<long, Connector>> inputs, outputs;
};

long OptionalInt(CsvTable const& table, CsvTable::Row const& row, std::size_t column, long low,
                 long high)
{
    if (row.fields[column] == "-")
        return -1;
    return table.Int(row, column, low, high);
}

std::vector<long> IntList(CsvTable const& table, CsvTable::Row const& row, std::size_t column)
{
    std::vector<long> list;
    std::string const& field = row.fields[column];
    if (field == "-")
        return list;
    std::istringstream in(field);
    std::string item;
    while (in >> item)
    {
        char* end = nullptr;
        long value = std::strtol(item.c_str(), &end, 10);
        if (*end != '\0' || value < 0 || value > 254)
            table.Fail(row, "bad list entry '" + item + "'");
        list.push_back(value);
    }
    return list;
}

Catalogue Read(std::filesystem::path const& dir)
{
    Catalogue c;
    CsvTable categories((dir / "categories.csv").string(), 6);
    for (auto const& row : categories.Rows())
    {
        if (categories.Int(row, 0, 0, 254) != static_cast<long>(c.categories.size()))
            categories.Fail(row, "categories must be numbered in order");
        c.categories.push_back({row.fields[1], categories.Int(row, 2, 0, 0xFFFF),
                                categories.Int(row, 3, 0, 0xFFFF),
                                categories.Int(row, 4, 0, 0xFFFF), categories.Int(row, 5, 0, 255)});
    }

    CsvTable types((dir / "types.csv").string(), 15);
    std::set<long> seen;
    for (auto const& row : types.Rows())
    {
        Type t{types.Int(row, 0, 1, 254),
               row.fields[1],
               OptionalInt(types, row, 2, 0, static_cast<long>(c.categories.size()) - 1),
               OptionalInt(types, row, 3, 0, 254),
               OptionalInt(types, row, 4, 0, 32767),
               OptionalInt(types, row, 5, 0, 32767),
               types.Int(row, 6, 0, 38),
               types.Int(row, 7, 0, 254),
               types.Int(row, 8, 0, 254),
               types.Int(row, 9, 0, 254),
               types.Int(row, 10, 0, 0xFFFF),
               types.Int(row, 11, 0, 1),
               types.Int(row, 12, 0, 7),
               types.Int(row, 13, 0, 1),
               row.fields[14]};
        if (!seen.insert(t.type).second)
            types.Fail(row, "type listed twice");
        if (t.record != "-" && (t.record.size() < 12 || t.record.compare(0, 1, "k") != 0 ||
                                t.record.compare(t.record.size() - 10, 10, "ModuleInfo") != 0))
            types.Fail(row, "record names are k...ModuleInfo");
        if ((t.category < 0) != (t.index < 0))
            types.Fail(row, "a category needs a toolbar position and the reverse");
        c.types.push_back(t);
    }

    CsvTable params((dir / "params.csv").string(), 16);
    for (auto const& row : params.Rows())
    {
        long type = params.Int(row, 0, 1, 254);
        long number = params.Int(row, 1, 0, 37);
        if (row.fields[2].empty() || row.fields[2].size() > 10)
            params.Fail(row, "names have 1 to 10 characters");
        if (row.fields[15] != "given" && row.fields[15] != "inferred")
            params.Fail(row, "source is given or inferred");
        Param p{row.fields[2],
                params.Int(row, 3, 0, 255),
                params.Int(row, 4, 0, 255),
                params.Int(row, 5, 0, 1),
                params.Int(row, 6, 0, 255),
                params.Int(row, 7, 0, 1),
                params.Int(row, 8, 0, 1),
                params.Int(row, 9, 0, 255),
                params.Int(row, 10, 0, 255),
                params.Int(row, 11, 0, 255),
                params.Int(row, 12, 0, 255),
                IntList(params, row, 13),
                params.Int(row, 14, 0, 255)};
        if (!c.params[type].emplace(number, p).second)
            params.Fail(row, "parameter listed twice");
    }

    CsvTable orders((dir / "editorders.csv").string(), 3);
    for (auto const& row : orders.Rows())
    {
        long type = orders.Int(row, 0, 1, 254);
        if (!c.editOrders.emplace(type, IntList(orders, row, 1)).second)
            orders.Fail(row, "edit order listed twice");
    }

    CsvTable resources((dir / "resources.csv").string(), 16);
    for (auto const& row : resources.Rows())
    {
        long type = resources.Int(row, 0, 1, 254);
        // aCycles, bCycles (u16), zeroPage, customDataSize, further (u8),
        // aX..bP (u16), ram, q, r (u32)
        static constexpr long kMax[] = {0xFFFF, 0xFFFF,     0xFF,       0xFF,      0xFF,
                                        0xFFFF, 0xFFFF,     0xFFFF,     0xFFFF,    0xFFFF,
                                        0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
        Resources r;
        for (std::size_t i = 0; i < 14; ++i)
            r.figures.push_back(resources.Int(row, i + 1, 0, kMax[i]));
        if (!c.resources.emplace(type, r).second)
            resources.Fail(row, "resource figures listed twice");
    }

    CsvTable leds((dir / "leds.csv").string(), 6);
    for (auto const& row : leds.Rows())
    {
        long type = leds.Int(row, 0, 1, 254);
        if (row.fields[2].empty() || row.fields[2].size() > 8)
            leds.Fail(row, "LED names have 1 to 8 characters");
        Led led{row.fields[2], leds.Int(row, 3, 0, 0xFFFFFFFF), leds.Int(row, 4, 0, 1)};
        if (!c.leds[type].emplace(leds.Int(row, 1, 0, 0xFFFF), led).second)
            leds.Fail(row, "LED listed twice");
    }

    CsvTable connectors((dir / "connectors.csv").string(), 6);
    for (auto const& row : connectors.Rows())
    {
        long type = connectors.Int(row, 0, 1, 254);
        std::string const& direction = row.fields[1];
        std::string const& kind = row.fields[3];
        if (direction != "in" && direction != "out")
            connectors.Fail(row, "direction is in or out");
        if (kind != "audio" && kind != "control" && kind != "logic")
            connectors.Fail(row, "kind is audio, control or logic");
        auto& list = direction == "in" ? c.inputs[type] : c.outputs[type];
        if (!list.emplace(connectors.Int(row, 2, 0, 254),
                          Connector{kind, connectors.Int(row, 4, 0, 1)})
                 .second)
            connectors.Fail(row, "connector listed twice");
    }
    return c;
}

void Check(Catalogue const& c)
{
    auto fail = [](long type, std::string const& message)
    { throw std::runtime_error("type " + std::to_string(type) + ": " + message); };
    std::set<long> types;
    for (Type const& t : c.types)
    {
        types.insert(t.type);
        auto params = c.params.find(t.type);
        std::size_t paramRows = params == c.params.end() ? 0 : params->second.size();
        if (t.record == "-")
        {
            if (paramRows || c.resources.count(t.type) || t.params || t.inputs || t.outputs ||
                t.selectors || t.leds)
                fail(t.type, "a type without a record has no parameters, figures or connectors");
            continue;
        }
        if (paramRows != static_cast<std::size_t>(t.params))
            fail(t.type, "parameter rows differ from the parameter count");
        for (long i = 0; i < t.params; ++i)
            if (!params->second.count(i))
                fail(t.type, "parameter " + std::to_string(i) + " missing");
        auto order = c.editOrders.find(t.type);
        if ((order == c.editOrders.end() ? 0 : order->second.size()) !=
            static_cast<std::size_t>(t.params))
            fail(t.type, "edit order length differs from the parameter count");
        if (!c.resources.count(t.type))
            fail(t.type, "resource figures missing");
        auto leds = c.leds.find(t.type);
        if ((leds == c.leds.end() ? 0 : leds->second.size()) != static_cast<std::size_t>(t.leds))
            fail(t.type, "LED rows differ from the LED count");
        for (long i = 0; i < t.leds; ++i)
            if (!leds->second.count(i))
                fail(t.type, "LED " + std::to_string(i) + " missing");
        auto checkConnectors = [&](auto const& all, long count, char const* what)
        {
            auto list = all.find(t.type);
            for (long i = 0; i < count; ++i)
                if (list == all.end() || !list->second.count(i))
                    fail(t.type, std::string(what) + " " + std::to_string(i) + " missing");
            if (list != all.end() && list->second.size() != static_cast<std::size_t>(count))
                fail(t.type, std::string("too many ") + what + "s");
        };
        checkConnectors(c.inputs, t.inputs, "input");
        checkConnectors(c.outputs, t.outputs, "output");
    }
    auto checkKnown = [&](auto const& map, char const* what)
    {
        for (auto const& [type, value] : map)
            if (!types.count(type))
                fail(type, std::string(what) + " of an unknown type");
    };
    checkKnown(c.params, "parameters");
    checkKnown(c.editOrders, "edit order");
    checkKnown(c.resources, "resource figures");
    checkKnown(c.leds, "LEDs");
    checkKnown(c.inputs, "inputs");
    checkKnown(c.outputs, "outputs");
}

std::string Quote(std::string const& text)
{
    std::string out = "\"";
    for (char ch : text)
    {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

// "kOscA2ModuleInfo" -> "kOscA2"
std::string Stem(std::string const& record)
{
    return record.substr(0, record.size() - 10);
}

std::string Join(std::vector<long> const& values)
{
    std::string out;
    for (long v : values)
        out += (out.empty() ? "" : ", ") + std::to_string(v);
    return out;
}

void WriteIfChanged(std::filesystem::path const& path, std::string const& text)
{
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream old;
        old << in.rdbuf();
        if (in && old.str() == text)
            return;
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

std::string Header(Catalogue const& c)
{
    std::ostringstream h;
    h << "#pragma once\n\n// Generated by tools/catalogue-gen from portable/Modules/data: do not "
         "edit.\n"
         "// The record of every module type, and its DSP resource figures.\n\n"
         "#include \"portable/Modules/SModuleInfo.h\"\n\n";
    for (Type const& t : c.types)
        if (t.record != "-")
            h << "extern SModuleInfo const " << t.record << ";\nextern SModuleResourceSpec const "
              << Stem(t.record) << "ModuleSize;\n";
    return h.str();
}

std::string Source(Catalogue const& c)
{
    std::ostringstream s;
    s << "// Generated by tools/catalogue-gen from portable/Modules/data: do not edit.\n\n"
         "#include \"portable/Modules/ModuleCatalogue.h\"\n"
         "#include \"portable/Modules/ModuleInfoRecords.h\"\n\n"
         "using NSVostrane::u8;\n\n";
    for (Type const& t : c.types)
    {
        if (t.record == "-")
            continue;
        std::string stem = Stem(t.record);
        auto const& r = c.resources.at(t.type).figures;
        s << "SModuleResourceSpec const " << stem << "ModuleSize = {" << Join(r) << "};\n";
        std::string params = "nullptr", order = "nullptr", defaults = "nullptr", leds = "nullptr";
        if (t.params)
        {
            auto const& ps = c.params.at(t.type);
            for (auto const& [i, p] : ps)
                if (!p.affected.empty())
                {
                    std::vector<long> list = p.affected;
                    list.push_back(255);
                    s << "static u8 const " << stem << "Affected" << i << "[] = {" << Join(list)
                      << "};\n";
                }
            s << "static SParamInfo const " << stem << "ParamData[] = {\n";
            std::vector<long> defaultValues;
            for (auto const& [i, p] : ps)
            {
                s << "    {" << Quote(p.name) << ", " << p.maximum << ", " << p.defaultValue << ", "
                  << p.morphable << ", " << p.companion << ", " << p.momentary << ", " << p.midi
                  << ", " << p.text << ", " << p.kind << ", " << p.dep1 << ", " << p.dep2 << ", "
                  << (p.affected.empty() ? "nullptr" : stem + "Affected" + std::to_string(i))
                  << "},\n";
                defaultValues.push_back(p.defaultValue);
            }
            s << "};\n";
            s << "static u8 const " << stem << "EditOrder[] = {" << Join(c.editOrders.at(t.type))
              << "};\n";
            s << "static u8 const " << stem << "DefaultValues[] = {" << Join(defaultValues)
              << "};\n";
            params = stem + "ParamData";
            order = stem + "EditOrder";
            defaults = stem + "DefaultValues";
        }
        if (t.leds)
        {
            s << "static SLedInfo const " << stem << "LedData[] = {\n";
            for (auto const& [i, led] : c.leds.at(t.type))
            {
                s << "    {{";
                for (std::size_t k = 0; k < 8; ++k)
                {
                    if (k)
                        s << ", ";
                    if (k < led.name.size())
                        s << "'" << (led.name[k] == '\'' || led.name[k] == '\\' ? "\\" : "")
                          << led.name[k] << "'";
                    else
                        s << "'\\0'";
                }
                s << "}, " << led.group << ", " << led.assignable << "},\n";
            }
            s << "};\n";
            leds = stem + "LedData";
        }
        s << "SModuleInfo const " << t.record << " = {" << t.type << ", " << params << ", " << order
          << ", " << defaults << ", " << leds << ", &" << stem << "ModuleSize, " << t.params << ", "
          << t.inputs << ", " << t.outputs << ", " << t.selectors << ", " << t.leds << ", "
          << t.keep << ", " << t.context << "};\n\n";
    }

    auto connectors = [&](Type const& t, auto const& all, char const* what) -> std::string
    {
        auto list = all.find(t.type);
        if (list == all.end() || list->second.empty())
            return "nullptr";
        std::string name = "k" + std::to_string(t.type) + what;
        s << "static SConnectorInfo const " << name << "[] = {";
        for (auto const& [i, con] : list->second)
            s << (i ? ", " : "") << "{SConnectorInfo::EKind::"
              << (con.kind == "audio"     ? "kAudio"
                  : con.kind == "control" ? "kControl"
                                          : "kLogic")
              << ", " << (con.dynamic ? "true" : "false") << "}";
        s << "};\n";
        return name;
    };

    std::ostringstream entries;
    for (Type const& t : c.types)
    {
        std::string inputs = connectors(t, c.inputs, "Inputs");
        std::string outputs = connectors(t, c.outputs, "Outputs");
        std::string panel = "nullptr";
        if (t.params)
        {
            std::vector<long> texts;
            for (auto const& [i, p] : c.params.at(t.type))
                texts.push_back(p.panelText);
            panel = "k" + std::to_string(t.type) + "PanelText";
            s << "static u8 const " << panel << "[] = {" << Join(texts) << "};\n";
        }
        entries << "    {" << t.type << ", " << (t.record == "-" ? "nullptr" : "&" + t.record)
                << ", " << Quote(t.record == "-" ? "" : t.record) << ", "
                << (t.category < 0 ? 255 : t.category) << ", " << (t.index < 0 ? 255 : t.index)
                << ", " << t.layout << ", " << t.bitmap << ", "
                << Quote(t.toolbarName == "-" ? "" : t.toolbarName) << ", "
                << (t.locked ? "true" : "false") << ", " << inputs << ", " << outputs << ", "
                << panel << "},\n";
    }
    s << "\nstatic SCategoryInfo const kCategories[] = {\n";
    for (Category const& cat : c.categories)
        s << "    {" << Quote(cat.name) << ", " << cat.red << ", " << cat.green << ", " << cat.blue
          << ", " << cat.items << "},\n";
    s << "};\n\nstatic SModuleTypeEntry const kTypes[] = {\n" << entries.str() << "};\n\n";
    s << "std::span<SCategoryInfo const> ModuleCatalogue::Categories() { return kCategories; }\n"
         "std::span<SModuleTypeEntry const> ModuleCatalogue::Types() { return kTypes; }\n";
    return s.str();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: catalogue-gen DATA-DIR OUT-DIR\n";
        return 2;
    }
    try
    {
        Catalogue c = Read(argv[1]);
        Check(c);
        std::filesystem::path out = std::filesystem::path(argv[2]) / "portable" / "Modules";
        WriteIfChanged(out / "ModuleInfoRecords.h", Header(c));
        WriteIfChanged(out / "CatalogueTables.cpp", Source(c));
    }
    catch (std::exception const& e)
    {
        std::cerr << "catalogue-gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
