#pragma once
// Every text the player reads, from "strings.xml" in the assets folder: a spreadsheet
// saved as XML whose rows hold a key in the first cell and the text in the second.
// Texts carry up to five placeholders "%1%" to "%5%". A key without a text shows as
// "#####", so a missing text is visible on screen rather than silently empty.
#include "framework/core/singleton.h"

#include <cstddef>
#include <map>
#include <string>

class StringTable : public Singleton<StringTable> {
public:
    // Reads the assets folder's "strings.xml".
    StringTable();
    // Reads the given file instead.
    explicit StringTable(const std::string& path);

    static void destroyInstance() { destroy(); }

    // Placeholder n is replaced by argument n, first occurrence only, numbered from 1
    // without gaps: the first placeholder absent ends the filling. They are filled one
    // after the other, each in the text as filled so far, so when an argument holds a
    // later placeholder, that is the occurrence the later argument fills.
    std::string get(const std::string& key, const std::string& a1 = "", const std::string& a2 = "",
                    const std::string& a3 = "", const std::string& a4 = "", const std::string& a5 = "") const;

    // Replaces the table with the texts of the assets folder's "strings.xml" / of the
    // file at path. An unreadable file leaves the table empty.
    void load();
    void load(const std::string& path);

    std::size_t size() const { return texts_.size(); }

private:
    std::map<std::string, std::string> texts_;
};
