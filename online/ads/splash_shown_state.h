#pragma once
// "splashads.xml" in the user folder: how often, and how many runs ago, each
// advertisement was shown. The file is the player's, yet its names come from the
// network, so it keeps at most kMaxRecords records, dropping the one seen longest ago.
#include <cstddef>
#include <string>
#include <vector>

struct SplashShownRecord {
    std::string name;
    int timesshown = 0;
    int runssincelastshown = 0;
};

class SplashShownState {
public:
    static constexpr size_t kMaxRecords = 256;
    static constexpr size_t kMaxNameLength = 64;
    // A name first passed over counts as not seen for this many runs.
    static constexpr int kNeverShownRuns = 10000;
    // Counts stop here rather than ever overflowing.
    static constexpr int kMaxCount = 1000000000;

    // A missing or unreadable file reads as no records.
    void load(const std::string& path);
    // A failed write is logged by the writer; the records stay in memory.
    void save(const std::string& path) const;

    // The last record of that name, or null.
    const SplashShownRecord* find(const std::string& name) const;
    // Each distinct name, in order of first appearance, is one run further from its
    // last showing; a name without a record gets one.
    void passOver(const std::vector<std::string>& names);
    // The advertisement has been shown in this run.
    void markShown(const std::string& name);

    const std::vector<SplashShownRecord>& records() const { return records_; }

private:
    SplashShownRecord* findLast(const std::string& name);
    void append(SplashShownRecord record);
    void dropOldest();

    std::vector<SplashShownRecord> records_;
};
