#pragma once
// The eaten records of a run, made as the play screen makes them: after level progress
// has loaded the profiles, with a small set of entity definitions and installed for the
// player changes. The goo eats "amoeba" (a still picture), "cat" (an animation whose
// first frame is mirrored), "zebra" (no picture) and, by the flag, "greygoo"; it only
// bounces off "rock".
#include "framework/data/string_table.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "gameplay/records/eaten_entities.h"
#include "gameplay/records/eaten_tally.h"
#include "tests/gameplay/records/records_fixture.h"
#include "world/entities/entity_defs.h"

#include <memory>
#include <string>
#include <vector>

struct CountedEaten {
    int eaten;
    int cats;
};

class EatenRecordsTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        const std::string folder = testFolder();
        writeText(folder + "imagemaps.xml", R"(<imagemaps>
            <imagemap name="things" filename="things" width="256" height="64">
              <cell x1="0" y1="0" x2="50" y2="50"/><cell x1="50" y1="0" x2="150" y2="64"/>
              <cell x1="150" y1="0" x2="200" y2="50"/></imagemap></imagemaps>)");
        writeText(folder + "animationdefs.xml", R"(<animationdefs>
            <animationdef name="purr" imagemap="things"><frame cell="2" flipx="true"/><frame cell="0"/>
            </animationdef></animationdefs>)");
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
        AnimationDefs::setSource(folder + "animationdefs.xml");
        EntityDefs::setSourceFolder(folder);
        useDefs(kindsText);
    }

    void TearDown() override
    {
        eaten_.reset();
        defs_.reset();
        EntityDefs::setSourceFolder("");
        AnimationDefs::destroy();
        AnimationDefs::setSource("");
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        StringTable::destroyInstance();
        RecordsTest::TearDown();
    }

    static constexpr const char* kindsText = R"(<entitydefs>
        <entitydef name="greygoo"><reaction entitydef="rock" condition="smaller" effect="bounce"/></entitydef>
        <entitydef name="amoeba" imagemap="things" imagemapcell="1"/>
        <entitydef name="cat" animationdef="purr"/>
        <entitydef name="rock" imagemap="things"/>
        <entitydef name="zebra"/>
        </entitydefs>)";

    // Definitions from this text for the runs that follow.
    void useDefs(const std::string& text)
    {
        eaten_.reset();
        writeText(testFolder() + "entitydefs.xml", text);
        defs_ = std::make_unique<EntityDefs>();
    }

    const EntityDef* def(const std::string& name) const { return defs_->findDef(name); }

    // A new run: the profiles and level progress load, then the eaten records.
    EatenEntities* startEaten()
    {
        eaten_.reset();
        start();
        eaten_ = std::make_unique<EatenEntities>(defs_.get());
        EatenEntities::install(eaten_.get());
        eaten_->setEatenCounter([this](int eaten, int cats) { counted.push_back({eaten, cats}); });
        return eaten_.get();
    }

    // Either text may be "" for no file.
    EatenEntities* startEatenWith(const std::string& eatenFile, const std::string& profilesFile)
    {
        if (!eatenFile.empty())
            writeText(userFile("eatenentities.xml"), eatenFile);
        if (!profilesFile.empty())
            writeText(userFile("profiles.xml"), profilesFile);
        return startEaten();
    }

    // The counts of one profile, in the file's layout.
    static std::string profileText(const std::string& name, const std::string& counts)
    {
        return "<profile name=\"" + name + "\">" + counts + "</profile>";
    }

    static std::string countText(const std::string& kind, const std::string& num)
    {
        return "<eatenentity name=\"" + kind + "\" num=\"" + num + "\"/>";
    }

    EatenEntities* eaten() const { return eaten_.get(); }

    const ProfileEaten* recordOf(const std::string& name) const
    {
        for (const ProfileEaten& record : eaten_->getRecords()) {
            if (record.name == name)
                return &record;
        }
        return nullptr;
    }

    // -1 when the player has no record or the record no entry for the kind.
    int countOf(const std::string& name, const std::string& kind) const
    {
        const ProfileEaten* record = recordOf(name);
        const EatenEntry* entry = record ? record->find(kind) : nullptr;
        return entry ? entry->count : -1;
    }

    std::vector<std::string> recordNames() const
    {
        std::vector<std::string> names;
        for (const ProfileEaten& record : eaten_->getRecords())
            names.push_back(record.name);
        return names;
    }

    // A finished level's tally of these kinds and counts.
    EatenTally tallyOf(const std::vector<std::pair<std::string, int>>& counts) const
    {
        EatenTally tally;
        for (const auto& [kind, count] : counts) {
            for (int i = 0; i < count; ++i)
                tally.add(def(kind), EatenPicture());
        }
        return tally;
    }

    std::vector<CountedEaten> counted;

private:
    std::unique_ptr<EntityDefs> defs_;
    std::unique_ptr<EatenEntities> eaten_;
};
