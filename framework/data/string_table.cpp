/*
 * Loads key and text pairs from a spreadsheet saved as XML into a map and hands the texts out with
 * their placeholders filled. Loading walks Worksheet, Table, Row and Cell through handles into a
 * local document, and copies the strings out before that document goes. Lookups then touch only
 * the map.
 */
#include "framework/data/string_table.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"

namespace {

const char* const missingText = "#####";
// "%1%" is three characters. The length holds for single digits only; a placeholder 10 would need
// four.
constexpr std::size_t placeholderLength = 3;

std::string placeholder(int n)
{
    return "%" + std::to_string(n) + "%";
}

std::string cellData(const XmlElement& cell)
{
    if (!cell.isValid())
        return "";
    const XmlElement data = cell.firstChild("Data");
    return data.isValid() ? data.getText() : "";
}

// The worksheet's table, or an empty handle (logged) when the file lacks one.
XmlElement findTable(const XmlDocument& document, const std::string& path)
{
    const XmlElement root = document.rootElement();
    const XmlElement sheet = root.isValid() ? root.firstChild("Worksheet") : XmlElement();
    const XmlElement table = sheet.isValid() ? sheet.firstChild("Table") : XmlElement();
    if (!table.isValid())
        KPTK::logText("StringTable: %s holds no Worksheet with a Table; no texts read", path.c_str());
    return table;
}

// Each placeholder is looked for in the text as filled so far, so one that an earlier
// argument brought in is the one filled.
std::string fillPlaceholders(std::string text, const std::string* args, int argCount)
{
    // With the text "%1% of %2%", a first argument "%2%" gives "%2% of %2%", and a second argument
    // "9" then gives "9 of %2%".
    for (int n = 1; n <= argCount; ++n) {
        const std::size_t at = text.find(placeholder(n));
        if (at == std::string::npos)
            break;
        text.replace(at, placeholderLength, args[n - 1]);
    }
    return text;
}

} // namespace

StringTable::StringTable()
{
    load();
}

StringTable::StringTable(const std::string& path)
{
    load(path);
}

void StringTable::load()
{
    load(Paths::instance()->assetsFolder() + "strings.xml");
}

void StringTable::load(const std::string& path)
{
    // Cleared before reading, so a failed load drops the earlier texts as well.
    texts_.clear();
    const XmlDocument document(path);
    if (!document.isLoaded()) {
        KPTK::logText("StringTable: could not read %s; every text shows as %s", path.c_str(), missingText);
        return;
    }
    XmlElement table = findTable(document, path);
    if (!table.isValid())
        return;
    table.resetChildIteration();
    for (XmlElement row = table.nextChild("Row"); row.isValid(); row = table.nextChild("Row")) {
        row.resetChildIteration();
        XmlElement keyCell = row.nextChild("Cell");
        // A row with one cell yields an empty handle here, which cellData turns into an empty
        // text.
        XmlElement textCell = keyCell.isValid() ? row.nextChild("Cell") : XmlElement();
        const std::string key = cellData(keyCell);
        // Rows without a key are skipped; when a key repeats, the later row wins.
        if (!key.empty())
            texts_[key] = cellData(textCell);
    }
}

std::string StringTable::get(const std::string& key, const std::string& a1, const std::string& a2,
                             const std::string& a3, const std::string& a4, const std::string& a5) const
{
    const auto found = texts_.find(key);
    if (found == texts_.end())
        return missingText;
    const std::string args[] = {a1, a2, a3, a4, a5};
    return fillPlaceholders(found->second, args, 5);
}
