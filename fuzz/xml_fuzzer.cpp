// Fuzzes the XML wrapper as the game uses it: any bytes, parsed as text and loaded as
// a file, walked with every read the readers make, saved and loaded again. It stops
// (for libFuzzer to keep the input) when a reload reads differently, when the writer's
// calls do not rebuild what was read, or when TinyXML goes deeper than the wrapper's
// check measured; the sanitizers stop it on any fault.
#include "framework/data/xml_document.h"
#include "framework/data/xml_shape.h"
#include "framework/data/xml_text.h"

#include <SDL_log.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Enough names to reach most attributes of an input without slowing every run.
constexpr std::size_t maxAskedNames = 48;
constexpr int presetInt = -12345;
constexpr double presetDouble = -0.5;

std::string folder;

void ignoreLog(void*, int, SDL_LogPriority, const char*)
{
}

bool isNameCharacter(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 127 || std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == ':';
}

// The attribute names asked of every element: the ones the game's files use, then
// every run of name characters in the input (most of them are no attribute at all).
std::vector<std::string> namesToAsk(const std::string& input)
{
    std::vector<std::string> names = {"name", "filename", "id", "x1", "width", "alwaysneeded"};
    std::set<std::string> seen(names.begin(), names.end());
    for (std::size_t i = 0; i < input.size() && names.size() < maxAskedNames;) {
        std::size_t end = i;
        while (end < input.size() && isNameCharacter(input[end]))
            ++end;
        if (end > i && seen.insert(input.substr(i, end - i)).second)
            names.push_back(input.substr(i, end - i));
        i = std::max(end, i + 1);
    }
    return names;
}

std::string numberText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Every typed read of one attribute, as text.
std::string readsOf(const XmlElement& element, const std::string& name)
{
    std::string text;
    if (element.getString(name, text))
        return "";
    int i = presetInt;
    double d = presetDouble;
    float f = static_cast<float>(presetDouble);
    bool b = false;
    bool flipped = true;
    std::string reads = " " + name + "=[" + text + "]";
    reads += element.getInt(name, i) ? " i-" : " i" + std::to_string(i);
    reads += element.getDouble(name, d) ? " d-" : " d" + numberText(d);
    reads += element.getFloat(name, f) ? " f-" : " f" + numberText(f);
    element.getBool(name, b);
    element.getBool(name, flipped);
    reads += b == flipped ? (b ? " true" : " false") : " other";
    return reads;
}

void removeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

[[noreturn]] void fail(const char* what, const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "%s\n--- first:\n%s\n--- second:\n%s\n", what, first.c_str(), second.c_str());
    removeFolder();
    std::abort();
}

class Walker {
public:
    Walker(const std::vector<std::string>& names, bool withText) : names_(names), withText_(withText) {}

    // The root's tree, then which names the top level holds.
    std::string document(const XmlDocument& document)
    {
        std::string out = root(document);
        for (const std::string& name : names_)
            out += document.firstChild(name).isValid() ? " top:" + name : "";
        return out;
    }

    std::string root(const XmlDocument& document)
    {
        out_.clear();
        XmlElement root = document.rootElement();
        if (!root.isValid())
            return out_;
        if (document.firstChild(root.getName()).getName() != root.getName())
            fail("the document's first child of the root's name is not the root", root.getName(), "");
        element(root);
        return out_;
    }

private:
    void element(XmlElement& element)
    {
        out_ += "<" + element.getName();
        for (const std::string& name : names_)
            out_ += readsOf(element, name);
        out_ += ">";
        if (withText_)
            out_ += "[" + element.getText() + "]";
        element.resetChildIteration();
        int children = 0;
        int namedLikeFirst = 0;
        std::string firstName;
        for (XmlElement child = element.nextChild(); child.isValid(); child = element.nextChild()) {
            if (children++ == 0)
                firstName = child.getName();
            namedLikeFirst += child.getName() == firstName;
            if (!element.firstChild(child.getName()).isValid())
                fail("a child is not found by its name", child.getName(), "");
            this->element(child);
        }
        if (children == 0) {
            out_ += "</>";
            return;
        }
        // The walk starts over after the end, and a named walk sees the same children.
        if (element.nextChild().getName() != firstName)
            fail("the walk does not start over after the end", firstName, "");
        element.resetChildIteration();
        int named = 0;
        for (XmlElement child = element.nextChild(firstName); child.isValid(); child = element.nextChild(firstName))
            ++named;
        if (named != namedLikeFirst)
            fail("a named walk sees other children", std::to_string(namedLikeFirst), std::to_string(named));
        out_ += "</>";
    }

    const std::vector<std::string>& names_;
    bool withText_;
    std::string out_;
};

// A copy of an element's tree built with the writers' calls: the constructor with a
// name, setString and addChild. The writers have no texts.
XmlElement rebuilt(const XmlElement& original, const std::vector<std::string>& names)
{
    XmlElement copy(original.getName());
    for (const std::string& name : names) {
        std::string value;
        if (!original.getString(name, value))
            copy.setString(name, value);
    }
    XmlElement walk = original;
    walk.resetChildIteration();
    for (XmlElement child = walk.nextChild(); child.isValid(); child = walk.nextChild()) {
        XmlElement childCopy = rebuilt(child, names);
        copy.addChild(childCopy);
    }
    return copy;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int deepestElement(const TiXmlNode& top, int& mostAttributes)
{
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open{{&top, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (const TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement()) {
            int attributes = 0;
            for (const TiXmlAttribute* a = child->FirstAttribute(); a; a = a->Next())
                ++attributes;
            mostAttributes = std::max(mostAttributes, attributes);
            open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

// The wrapper lets TinyXML read only what it measured as shallow enough; TinyXML's own
// tree (kept whole up to any error) must never be deeper than that.
void checkShapeBound(const std::string& input)
{
    const std::string text = safeForTinyXml(input);
    const XmlShape shape = measureXmlShape(text);
    if (!shape.refusal().empty())
        return;
    TiXmlDocument raw;
    raw.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    int mostAttributes = 0;
    const int depth = deepestElement(raw, mostAttributes);
    if (depth > shape.depth || mostAttributes > shape.attributes)
        fail("TinyXML read more than was measured",
             "depth " + std::to_string(depth) + ", attributes " + std::to_string(mostAttributes),
             "measured depth " + std::to_string(shape.depth) + ", attributes " + std::to_string(shape.attributes));
}

// A reload reads the same only where the first read held whole characters: a byte
// that starts none where it stands (from a number entity in a Latin-1 text) reads
// back as '?'.
bool holdsWholeCharacters(std::string walk)
{
    std::replace(walk.begin(), walk.end(), '\0', ' ');
    return safeForTinyXml(walk) == walk;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SDL_LogSetOutputFunction(ignoreLog, nullptr);
    TiXmlBase::SetCondenseWhiteSpace(false);
    // Every save is flushed to the disk; in memory (/dev/shm) that costs nothing.
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/glom-xml-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("xml_fuzzer: no temporary folder");
        std::exit(1);
    }
    folder = pattern + "/";
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> names = namesToAsk(input);
    Walker withText(names, true);
    checkShapeBound(input);

    XmlDocument parsed;
    parsed.parse(input);
    const std::string fromText = withText.document(parsed);

    const std::string inputPath = folder + "input.xml";
    writeBytes(inputPath, input);
    XmlDocument loaded(inputPath);
    const std::string first = withText.document(loaded);
    if (input.find('\r') == std::string::npos && first != fromText)
        fail("a file reads differently from the same text", fromText, first);

    const std::string savedPath = folder + "saved.xml";
    if (!loaded.save(savedPath))
        fail("saving failed", first, "");
    const XmlDocument again(savedPath);
    const std::string second = withText.document(again);
    if (first != second && holdsWholeCharacters(first))
        fail("a saved document reads back differently", first, second);

    const XmlElement root = loaded.rootElement();
    if (!root.isValid())
        return 0;
    XmlDocument built;
    XmlElement copy = rebuilt(root, names);
    built.setRoot(copy);
    const std::string builtPath = folder + "built.xml";
    if (!built.save(builtPath))
        fail("saving the rebuilt document failed", first, "");
    Walker withoutText(names, false);
    const XmlDocument builtAgain(builtPath);
    const std::string original = withoutText.root(loaded);
    const std::string rebuiltWalk = withoutText.root(builtAgain);
    if (original != rebuiltWalk && holdsWholeCharacters(original))
        fail("the writers' calls do not rebuild what was read", original, rebuiltWalk);
    return 0;
}
