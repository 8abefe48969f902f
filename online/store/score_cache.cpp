/*
 * Keeps each board's last accepted score in memory and carries it to and from a small XML file.
 * The load fills the map through readEntry, which drops entries with an unknown name or an
 * unusable score. Uploads then ask holds before sending and call remember after a success. That
 * sets the changed flag, which tells the upload step to save; load and save both clear it.
 */
#include "online/store/score_cache.h"

#include "backend/kptk.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"

#include <utility>

namespace {

const char* const rootTag = "ostrelsteamworks";
const char* const boardsTag = "leaderboards";
const char* const entryTag = "lead";
const char* const nameAttribute = "name";
const char* const scoreAttribute = "score";

// Enough of a name from a file to recognise it in a log line.
constexpr int shownNameBytes = 64;

} // namespace

ScoreCache::ScoreCache(std::string path, BoardCheck isBoard) : path_(std::move(path)), isBoard_(std::move(isBoard))
{
}

void ScoreCache::load()
{
    // Cleared before the file is opened, so a missing or malformed file leaves an empty cache, not
    // the old entries. Entries left out do not mark the cache as changed.
    scores_.clear();
    changed_ = false;
    XmlDocument document(path_);
    if (!document.isLoaded())
        return;
    XmlElement root = document.firstChild(rootTag);
    XmlElement boards = root.isValid() ? root.firstChild(boardsTag) : XmlElement();
    if (!boards.isValid()) {
        KPTK::logText("Scores: %s holds no <%s><%s>; no score is cached", path_.c_str(), rootTag, boardsTag);
        return;
    }
    for (XmlElement lead = boards.nextChild(entryTag); lead.isValid(); lead = boards.nextChild(entryTag))
        readEntry(lead);
}

// A later entry for the same board replaces an earlier one.
void ScoreCache::readEntry(const XmlElement& lead)
{
    std::string name;
    lead.getString(nameAttribute, name);
    if (!isBoard_(name)) {
        KPTK::logText("Scores: %s: <%s> name \"%.*s\" is no leaderboard; left out", path_.c_str(), entryTag,
                      shownNameBytes, name.c_str());
        return;
    }
    int score = 0;
    if (lead.getInt(scoreAttribute, score) || score < 0) {
        // The name is printed whole here because it has already passed isBoard_.
        KPTK::logText("Scores: %s: <%s> %s has no score that a board can hold; left out", path_.c_str(), entryTag,
                      name.c_str());
        return;
    }
    scores_[name] = score;
}

bool ScoreCache::save()
{
    XmlElement boards(boardsTag);
    for (const auto& [name, score] : scores_) {
        XmlElement lead(entryTag);
        lead.setString(nameAttribute, name);
        lead.setInt(scoreAttribute, score);
        boards.addChild(lead);
    }
    XmlElement root(rootTag);
    root.addChild(boards);
    XmlDocument document;
    document.setRoot(root);
    // A failed write is logged by the save; the scores stay in memory and are written
    // with the next change.
    changed_ = false;
    return document.save(path_);
}

bool ScoreCache::holds(const std::string& board, std::int32_t score) const
{
    // Only an equal score counts as held. With 5000 cached, both 4990 and 5010 give false and are
    // sent; the board itself decides which is best.
    const auto found = scores_.find(board);
    return found != scores_.end() && found->second == score;
}

void ScoreCache::remember(const std::string& board, std::int32_t score)
{
    scores_[board] = score;
    changed_ = true;
}
