// A small reader of the XML files the tool writes, enough to check them without the
// game's XML library: the elements in document order, each with its attributes, its
// parent and the text directly inside it, and whether the text is well formed at all.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace xmlscan {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    int parent = -1;  // index into the elements; -1 for the root
    std::string text; // the characters between its own tags, entities as written
};

struct Document {
    std::vector<Element> elements; // in document order; the root first
    std::string problem;           // empty when the text is well formed

    bool wellFormed() const { return problem.empty() && !elements.empty(); }
    // The children of element `index` with the given name, in order.
    std::vector<const Element*> children(int index, const std::string& name) const;
};

Document scan(const std::string& text);

// "imagemaps.xml" read back as the registry reads it: each map's attributes and its
// cells' attributes, in order.
struct ListedMap {
    std::map<std::string, std::string> attributes;
    std::vector<std::map<std::string, std::string>> cells;
};
std::vector<ListedMap> listedMaps(const Document& imageMaps);

} // namespace xmlscan
