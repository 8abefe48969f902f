#pragma once
// Every entity definition of the game, read once from "entitydefs.xml" in the graphics
// folder and kept for the life of the play screen, found by name. After reading, each
// reaction is tied to the definition it names, and the goo's own reactions decide
// which kinds the goo can eat.
#include "world/entities/entity_def.h"

#include <map>
#include <memory>
#include <string>

class XmlDocument;

class EntityDefs {
public:
    // The name the goo's definition must have.
    static constexpr const char* kGooName = "greygoo";

    // Reads "entitydefs.xml"; without a readable file there are no definitions.
    EntityDefs();
    ~EntityDefs();
    EntityDefs(const EntityDefs&) = delete;
    EntityDefs& operator=(const EntityDefs&) = delete;

    // The folder (ending with a separator) the sets made from now on read their file
    // from; an empty folder brings back the graphics folder. For tools and tests.
    static void setSourceFolder(std::string folder);

    // Reads the file of that name in the source folder. Definitions join those read
    // before; a later one of the same name replaces (and frees) the earlier one.
    void readEntityDefs(const std::string& fileName);

    // Null for a name no definition has.
    EntityDef* findDef(const std::string& name) const;

    // In byte-wise name order.
    const std::map<std::string, std::unique_ptr<EntityDef>>& getDefinitions() const { return definitions_; }
    int getCount() const { return static_cast<int>(definitions_.size()); }

private:
    void define(std::unique_ptr<EntityDef> def, const std::string& path);
    void resolve();
    void markWhatTheGooCannotEat(const EntityDef& goo);

    std::unique_ptr<XmlDocument> document_;
    std::map<std::string, std::unique_ptr<EntityDef>> definitions_;
};
