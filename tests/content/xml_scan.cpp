/*
 * Turns XML text into a flat list of elements in one pass and answers questions about parents and
 * children from it. Scanner jumps from one '<' to the next, hands the text between to the
 * innermost open element, and keeps a stack of open elements to match closing tags and set
 * parents. The first problem found ends the scan, leaving the elements read so far in the
 * Document. Document::children and listedMaps work on the finished list and never look at the text
 * again.
 */
#include "tests/content/xml_scan.h"

#include <cctype>

namespace xmlscan {

namespace {

bool isNameChar(char c)
{
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold for bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.';
}

std::size_t skipSpace(const std::string& text, std::size_t at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

std::size_t readName(const std::string& text, std::size_t at, std::string& name)
{
    const std::size_t start = at;
    while (at < text.size() && isNameChar(text[at]))
        ++at;
    name = text.substr(start, at - start);
    return at;
}

// Good for one run, since the position, stack and document are not reset. It refers to the text
// without copying it, so the text must outlive it.
class Scanner {
public:
    explicit Scanner(const std::string& text) : text_(text) {}

    Document run()
    {
        // keepText runs before at_ is assigned, so it still sees where the last tag ended. It also
        // runs when no '<' is left, which gives trailing text to an element still open.
        while (doc_.problem.empty() && (at_ = keepText(text_.find('<', at_))) != std::string::npos) {
            if (text_.compare(at_, 4, "<!--") == 0)
                skipPast("-->");
            else if (text_.compare(at_, 2, "<?") == 0)
                skipPast("?>");
            else if (text_.compare(at_, 2, "</") == 0)
                closeTag();
            else
                openTag();
        }
        if (doc_.problem.empty() && !open_.empty())
            doc_.problem = "<" + doc_.elements[open_.back()].name + "> is never closed";
        return doc_;
    }

private:
    // The characters from where the scan stands up to the next tag belong to the
    // innermost open element.
    std::size_t keepText(std::size_t nextTag)
    {
        const std::size_t end = nextTag == std::string::npos ? text_.size() : nextTag;
        // Text is appended, so pieces split by a child or comment are joined: "a<!-- x -->b" gives
        // "ab". Outside the root it is dropped.
        if (!open_.empty())
            doc_.elements[open_.back()].text += text_.substr(at_, end - at_);
        return nextTag;
    }

    void skipPast(const char* end)
    {
        const std::size_t found = text_.find(end, at_);
        if (found == std::string::npos)
            doc_.problem = std::string("no ") + end;
        at_ = found == std::string::npos ? text_.size() : found + std::string(end).size();
    }

    void closeTag()
    {
        std::string name;
        at_ = skipSpace(text_, readName(text_, at_ + 2, name));
        // Only the innermost open element may be closed, so "<a><b></a>" stops here: the top of
        // the stack is b, not a.
        if (at_ >= text_.size() || text_[at_] != '>' || open_.empty() || doc_.elements[open_.back()].name != name) {
            doc_.problem = "unexpected </" + name + ">";
            return;
        }
        open_.pop_back();
        ++at_;
    }

    void openTag()
    {
        Element element;
        at_ = readName(text_, at_ + 1, element.name);
        if (element.name.empty())
            return fail("a tag without a name");
        // An empty stack with elements already listed means the root has been closed.
        if (open_.empty() && !doc_.elements.empty())
            return fail("a second root <" + element.name + ">");
        element.parent = open_.empty() ? -1 : open_.back();
        while (true) {
            at_ = skipSpace(text_, at_);
            if (at_ >= text_.size())
                return fail("<" + element.name + "> runs to the end");
            if (text_.compare(at_, 2, "/>") == 0 || text_[at_] == '>')
                break;
            // Anything but the tag's end must be an attribute. A lone '/' therefore fails there,
            // as it yields an empty name.
            if (!readAttribute(element))
                return;
        }
        const bool empty = text_[at_] == '/';
        at_ += empty ? 2 : 1;
        // The element joins the list before its children are read, which gives document order and
        // puts the root at index 0. Its index is then size - 1.
        doc_.elements.push_back(std::move(element));
        if (!empty)
            open_.push_back(static_cast<int>(doc_.elements.size()) - 1);
    }

    bool readAttribute(Element& element)
    {
        std::string name;
        at_ = skipSpace(text_, readName(text_, at_, name));
        // The quote must follow '=' directly. Testing at_ + 1 first keeps both character reads
        // inside the text.
        if (name.empty() || at_ + 1 >= text_.size() || text_[at_] != '=' || text_[at_ + 1] != '"') {
            fail("<" + element.name + "> has a malformed attribute");
            return false;
        }
        const std::size_t end = text_.find('"', at_ + 2);
        const std::string value = end == std::string::npos ? "" : text_.substr(at_ + 2, end - at_ - 2);
        // A '<' in the value betrays a missing quote: in <a x="1><b y="2"> the value would run on
        // as 1><b y= up to the next quote.
        if (end == std::string::npos || value.find('<') != std::string::npos) {
            fail("<" + element.name + "> attribute " + name + " is never closed");
            return false;
        }
        // emplace leaves an existing entry alone and returns false, which is how a repeated
        // attribute is noticed.
        if (!element.attributes.emplace(name, value).second) {
            fail("<" + element.name + "> has " + name + " twice");
            return false;
        }
        at_ = end + 1;
        return true;
    }

    void fail(std::string problem) { doc_.problem = std::move(problem); }

    const std::string& text_;
    std::size_t at_ = 0;
    // Indices rather than pointers, because the elements move in memory when the list grows.
    std::vector<int> open_;
    Document doc_;
};

} // namespace

// Finds direct children only, by going through the whole list. The pointers last as long as the
// document's elements stay unchanged.
std::vector<const Element*> Document::children(int index, const std::string& name) const
{
    std::vector<const Element*> out;
    for (const Element& e : elements)
        if (e.parent == index && e.name == name)
            out.push_back(&e);
    return out;
}

Document scan(const std::string& text)
{
    return Scanner(text).run();
}

std::vector<ListedMap> listedMaps(const Document& imageMaps)
{
    std::vector<ListedMap> maps;
    // A malformed document gives no maps at all, rather than those read before the problem.
    if (!imageMaps.wellFormed())
        return maps;
    for (const Element* map : imageMaps.children(0, "imagemap")) {
        maps.push_back({map->attributes, {}});
        const int index = static_cast<int>(map - imageMaps.elements.data());
        for (const Element* cell : imageMaps.children(index, "cell"))
            maps.back().cells.push_back(cell->attributes);
    }
    return maps;
}

} // namespace xmlscan
