#include "framework/data/string_table.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const char* const missingText = "#####";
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

// Where the placeholders to fill sit in the original text, in text order.
// Occurrences are taken from the original text only, so nothing an argument brings
// in is ever filled; one overlapping a placeholder already taken is passed over.
std::vector<std::pair<std::size_t, int>> findPlaceholders(const std::string& text, int argCount)
{
    std::vector<std::pair<std::size_t, int>> found;
    auto overlapsTaken = [&found](std::size_t at) {
        return std::any_of(found.begin(), found.end(), [at](const std::pair<std::size_t, int>& taken) {
            return at < taken.first + placeholderLength && taken.first < at + placeholderLength;
        });
    };
    for (int n = 1; n <= argCount; ++n) {
        const std::string mark = placeholder(n);
        std::size_t at = text.find(mark);
        while (at != std::string::npos && overlapsTaken(at))
            at = text.find(mark, at + 1);
        if (at == std::string::npos)
            break;
        found.emplace_back(at, n);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string fillPlaceholders(const std::string& text, const std::string* args, int argCount)
{
    std::string result;
    std::size_t copied = 0;
    for (const auto& [at, n] : findPlaceholders(text, argCount)) {
        result.append(text, copied, at - copied);
        result += args[n - 1];
        copied = at + placeholderLength;
    }
    result.append(text, copied, std::string::npos);
    return result;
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
        XmlElement textCell = keyCell.isValid() ? row.nextChild("Cell") : XmlElement();
        const std::string key = cellData(keyCell);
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
