#pragma once
// The last score each leaderboard accepted from this player's computer, kept in
// "ostrelsteamworks.xml" in the user's folder, so that an unchanged score is not sent
// again in a later run.
//
// The file is read back from the player's disk and may hold anything. An entry that
// cannot be a board's last score is logged and left out; the worst that costs is that
// the board's score is sent once more.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class XmlElement;

class ScoreCache {
public:
    using BoardCheck = std::function<bool(const std::string& board)>;
    using Scores = std::map<std::string, std::int32_t>;

    // isBoard tells the names of the game's boards from anything else in a file.
    ScoreCache(std::string path, BoardCheck isBoard);

    // Replaces the entries by those of the file; none when it is missing or unreadable.
    void load();
    // Writes every entry in name order, replacing the old file; false when it could not
    // be written. Either way the cache counts as unchanged afterwards.
    bool save();

    bool holds(const std::string& board, std::int32_t score) const;
    void remember(const std::string& board, std::int32_t score);
    bool hasChanged() const { return changed_; }
    const Scores& scores() const { return scores_; }

private:
    void readEntry(const XmlElement& lead);

    std::string path_;
    BoardCheck isBoard_;
    Scores scores_;
    bool changed_ = false;
};
