#pragma once
// A handle on one XML element: typed attribute access with the program's rules for
// absent and malformed values, and a cursor for walking the children.
//
// A handle made with a name owns its element until it is linked into a tree with
// XmlElement::addChild or XmlDocument::setRoot; then the tree owns it and the handle
// is empty. Handles returned by rootElement, firstChild and nextChild, and copies of
// any handle, never own: they point into a tree that must outlive them.
//
// An owning handle given a handle on an element of its own tree (owner =
// owner.firstChild("x")) goes on owning the whole tree, so the element it now points
// at stays alive; it frees the tree when it is destroyed or pointed elsewhere. While
// it points below the top it is not a free element, and cannot be linked.
#include <string>

class TiXmlElement;
class TiXmlNode;
class XmlDocument;

class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(std::string name);
    ~XmlElement();

    XmlElement(const XmlElement& other);
    XmlElement& operator=(const XmlElement& other);
    XmlElement(XmlElement&& other) noexcept;
    XmlElement& operator=(XmlElement&& other) noexcept;

    bool isValid() const { return node_ != nullptr; }
    std::string getName() const;
    // The text of the first child when that child is text, otherwise "".
    std::string getText() const;

    // The first child element with that tag; the cursor is not touched.
    XmlElement firstChild(std::string name) const;
    // The next child element after the cursor (with that tag, or of any tag). After
    // the last one an empty handle comes back and the walk starts again.
    XmlElement nextChild(std::string name);
    XmlElement nextChild();
    void resetChildIteration() { cursor_ = nullptr; }

    // Links an owned child as the last child; the child handle becomes empty.
    void addChild(XmlElement& child);

    // Each getter returns true ("missing") and leaves out unchanged when the attribute
    // is absent, or when its text holds no number the type can take (that case is also
    // logged), so callers preset out with their default. False when out was set.
    // Numbers are read like sscanf: leading blanks skipped, trailing text ignored.
    bool getInt(std::string name, int& out) const;
    bool getDouble(std::string name, double& out) const;
    bool getFloat(std::string name, float& out) const;
    bool getString(std::string name, std::string& out) const;
    // Only "true" and "false" are read. Any other text is logged and leaves out as it
    // was, yet does not count as missing, so it does not send a caller to another name.
    bool getBool(std::string name, bool& out) const;

    // An existing attribute keeps its place; a new one goes after the others.
    void setString(std::string name, std::string value);
    void setInt(std::string name, int value);
    void setDouble(std::string name, double value); // "%f", six decimals
    void setBool(std::string name, bool value);

private:
    friend class XmlDocument;
    explicit XmlElement(TiXmlElement* node) : node_(node) {}

    // The node for linking into a tree, and the handle emptied; null (with a log line)
    // when this handle does not own a free element.
    TiXmlElement* releaseForLinking(const char* where);
    void reset();
    void take(TiXmlElement* node, TiXmlNode* cursor, TiXmlElement* ownedTree);
    const char* attribute(const std::string& name) const;
    void logUnreadable(const std::string& name, const char* text, const char* kind) const;
    template <typename T>
    bool getNumber(const std::string& name, T& out, bool (*parse)(const std::string&, T&), const char* kind) const;

    TiXmlElement* node_ = nullptr;
    TiXmlNode* cursor_ = nullptr;
    // The free element this handle deletes: node_ itself, or the top of the tree that
    // node_ lies in; null when the handle owns nothing.
    TiXmlElement* ownedTree_ = nullptr;
};
