/*
 * Wraps TinyXML nodes in handles that read and write attributes, walk children and track who
 * deletes what. An element built from a name belongs to its handle until releaseForLinking gives
 * the node up to a tree; other handles only point into a tree. Assignments go through take, which
 * decides whether the tree owned so far is freed or kept. The number getters share getNumber, and
 * the typed setters end in setString.
 */
#include "framework/data/xml_element.h"

#include "backend/kptk.h"
#include "framework/core/number_parse.h"

#include <tinyxml.h>

#include <cstdio>
#include <utility>

namespace {

// Counts top itself as inside. A null node is outside, so assigning an empty handle frees the
// owned tree.
bool liesWithin(const TiXmlNode* node, const TiXmlNode* top)
{
    for (; node; node = node->Parent()) {
        if (node == top)
            return true;
    }
    return false;
}

} // namespace

XmlElement::XmlElement(std::string name) : node_(new TiXmlElement(name)), ownedTree_(node_)
{
}

XmlElement::~XmlElement()
{
    delete ownedTree_;
}

// A copy is a view: deleting the element stays with the one handle that owns it.
XmlElement::XmlElement(const XmlElement& other) : node_(other.node_), cursor_(other.cursor_)
{
}

XmlElement& XmlElement::operator=(const XmlElement& other)
{
    if (this != &other)
        take(other.node_, other.cursor_, nullptr);
    return *this;
}

XmlElement::XmlElement(XmlElement&& other) noexcept
    : node_(other.node_), cursor_(other.cursor_), ownedTree_(other.ownedTree_)
{
    // Emptied so that the other handle's destructor does not delete the tree this one now owns.
    other.reset();
}

XmlElement& XmlElement::operator=(XmlElement&& other) noexcept
{
    // Without this test a self-move would delete the owned tree and then empty the handle.
    if (this != &other) {
        take(other.node_, other.cursor_, other.ownedTree_);
        other.reset();
    }
    return *this;
}

// The tree this handle owns is freed only when the new node lies outside it: a view of
// any element of that tree keeps it, and with it the element, alive. Trees owned by two
// handles are always apart, so a tree that comes with the node never holds ours.
void XmlElement::take(TiXmlElement* node, TiXmlNode* cursor, TiXmlElement* ownedTree)
{
    // The walk up the parents has to come before the delete, while the nodes still exist. For
    // owner = owner.firstChild("x") the incoming ownedTree is null and x lies inside, so ownership
    // stays here.
    if (ownedTree_ && !ownedTree && liesWithin(node, ownedTree_))
        ownedTree = ownedTree_;
    else
        delete ownedTree_;
    node_ = node;
    cursor_ = cursor;
    ownedTree_ = ownedTree;
}

void XmlElement::reset()
{
    node_ = nullptr;
    cursor_ = nullptr;
    ownedTree_ = nullptr;
}

std::string XmlElement::getName() const
{
    return node_ ? node_->ValueStr() : std::string();
}

std::string XmlElement::getText() const
{
    const TiXmlNode* first = node_ ? node_->FirstChild() : nullptr;
    return first && first->ToText() ? first->ValueStr() : std::string();
}

XmlElement XmlElement::firstChild(std::string name) const
{
    return XmlElement(node_ ? node_->FirstChildElement(name) : nullptr);
}

XmlElement XmlElement::nextChild(std::string name)
{
    if (!node_)
        return XmlElement();
    // Matching is on the node's value, which for comments and text is their content,
    // so only elements count.
    TiXmlNode* next = cursor_ ? cursor_->NextSibling(name) : node_->FirstChild(name);
    while (next && !next->ToElement())
        next = next->NextSibling(name);
    // Both overloads share this cursor, so mixed calls carry on from the same child. A null stored
    // here makes the next call start at the first child.
    cursor_ = next;
    return XmlElement(next ? next->ToElement() : nullptr);
}

XmlElement XmlElement::nextChild()
{
    if (!node_)
        return XmlElement();
    TiXmlNode* next = cursor_ ? cursor_->NextSibling() : node_->FirstChild();
    while (next && !next->ToElement())
        next = next->NextSibling();
    cursor_ = next;
    return XmlElement(next ? next->ToElement() : nullptr);
}

TiXmlElement* XmlElement::releaseForLinking(const char* where)
{
    if (!node_ || node_ != ownedTree_) {
        // Linking a node that already sits in a tree would corrupt both trees.
        KPTK::logText("%s: element <%s> is not a free element of its own; not linked", where, getName().c_str());
        return nullptr;
    }
    TiXmlElement* node = node_;
    // Emptied before the node is handed over, so that this handle's destructor cannot delete what
    // a tree is about to own.
    reset();
    return node;
}

void XmlElement::addChild(XmlElement& child)
{
    if (!node_) {
        KPTK::logText("XmlElement::addChild: no parent element; <%s> not linked", child.getName().c_str());
        return;
    }
    // Starts at the parent itself, so an element added to itself is caught as well as an ancestor
    // added below its own descendant. Either would close a loop in the tree.
    for (const TiXmlNode* up = node_; up; up = up->Parent()) {
        if (up == child.node_) {
            KPTK::logText("XmlElement::addChild: <%s> cannot hold itself; not linked", child.getName().c_str());
            return;
        }
    }
    if (TiXmlElement* node = child.releaseForLinking("XmlElement::addChild"))
        node_->LinkEndChild(node);
}

const char* XmlElement::attribute(const std::string& name) const
{
    return node_ ? node_->Attribute(name.c_str()) : nullptr;
}

void XmlElement::logUnreadable(const std::string& name, const char* text, const char* kind) const
{
    KPTK::logText("XML: <%s> attribute %s=\"%.64s\" is not %s; keeping the default", getName().c_str(), name.c_str(),
                  text, kind);
}

template <typename T>
bool XmlElement::getNumber(const std::string& name, T& out, bool (*parse)(const std::string&, T&),
                           const char* kind) const
{
    const char* text = attribute(name);
    if (!text)
        return true;
    // The sense flips here: parse returns true on success, the getter false. That out keeps its
    // default rests on parse not writing to it when it fails.
    if (parse(text, out))
        return false;
    logUnreadable(name, text, kind);
    return true;
}

bool XmlElement::getInt(std::string name, int& out) const
{
    return getNumber(name, out, parseInt, "a usable integer");
}

bool XmlElement::getDouble(std::string name, double& out) const
{
    return getNumber(name, out, parseDouble, "a usable number");
}

bool XmlElement::getFloat(std::string name, float& out) const
{
    return getNumber(name, out, parseFloat, "a usable number");
}

bool XmlElement::getString(std::string name, std::string& out) const
{
    const char* text = attribute(name);
    if (!text)
        return true;
    // An attribute that is present but empty sets out to "" and does not count as missing.
    out = text;
    return false;
}

bool XmlElement::getBool(std::string name, bool& out) const
{
    const char* text = attribute(name);
    if (!text)
        return true;
    const std::string value = text;
    // The match is exact, so "True" or "1" ends in the log line.
    if (value == "true")
        out = true;
    else if (value == "false")
        out = false;
    else
        logUnreadable(name, text, "\"true\" or \"false\"");
    return false;
}

void XmlElement::setString(std::string name, std::string value)
{
    // On an empty handle the value is dropped without a log line; the other setters behave the
    // same, as they go through this one.
    if (node_)
        node_->SetAttribute(name, value);
}

void XmlElement::setInt(std::string name, int value)
{
    setString(std::move(name), std::to_string(value));
}

void XmlElement::setDouble(std::string name, double value)
{
    // Wide enough for "%f" of the largest double (309 digits before the point).
    char text[400];
    // Rounds to six decimals: 0.1234567 is stored as "0.123457" and 0.0000001 as "0.000000".
    std::snprintf(text, sizeof text, "%f", value);
    setString(std::move(name), text);
}

void XmlElement::setBool(std::string name, bool value)
{
    setString(std::move(name), value ? "true" : "false");
}
