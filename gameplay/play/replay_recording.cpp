/*
 * Writes a recording as lines of text and reads it back, with equal neighbouring steps folded into
 * one counted line. Reading goes strictly in order: the header fields, then the runs of steps,
 * then an end line. Each value is checked before it is relied on, and the first failure is logged
 * with its line number and stops the reading. The caller then gets no recording at all, never a
 * partly filled one.
 */
#include "gameplay/play/replay_recording.h"

#include "backend/kptk.h"
#include "framework/ui/input.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* kMagic = "glomreplay";
constexpr int kVersion = 1;
constexpr const char* kNoKeys = "-";
constexpr char kKeySeparator = ',';
// The frame timer's own bounds on a step.
constexpr int kShortestStepMs = 1;
constexpr int kLongestStepMs = 50;
// About four and a half hours at the game's step: far beyond any level.
constexpr long kMostSteps = 1000000;
// Far beyond what a hand moves a mouse in one step.
constexpr int kMostMotion = 10000;
constexpr int kAllButtons = ReplayStep::kLeftButton | ReplayStep::kRightButton;
constexpr double kMsPerSecond = 1000.0;

// One table serves both directions, so a name written by outcomeName is one that outcomeNamed can
// read.
const struct {
    ReplayOutcome outcome;
    const char* name;
} kOutcomeNames[] = {
    {ReplayOutcome::Playing, "playing"},
    {ReplayOutcome::Won, "won"},
    {ReplayOutcome::Failed, "failed"},
};

std::optional<ReplayOutcome> outcomeNamed(const std::string& name)
{
    for (const auto& entry : kOutcomeNames) {
        if (name == entry.name)
            return entry.outcome;
    }
    return std::nullopt;
}

// Compares with the known modes instead of casting the number, so an unknown number cannot become
// a GameMode.
std::optional<GameMode> modeNumbered(int number)
{
    for (GameMode mode : {GameMode::Casual, GameMode::Timed, GameMode::Endurance}) {
        if (static_cast<int>(mode) == number)
            return mode;
    }
    return std::nullopt;
}

// A level is named by its file in the levels folder, never by a path out of it.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// A dash stands for no keys, because an empty field would vanish between the spaces and the reader
// would find a word missing.
std::string keysText(const std::vector<int>& keys)
{
    if (keys.empty())
        return kNoKeys;
    std::string text;
    for (int key : keys) {
        if (!text.empty())
            text += kKeySeparator;
        text += std::to_string(key);
    }
    return text;
}

// Fills keys sorted and without duplicates: "30,4,4" gives 4 and 30, if both are below the key
// count. On failure keys may hold part of the list, so the result has to be checked first.
bool readKeys(const std::string& text, std::vector<int>& keys)
{
    keys.clear();
    if (text == kNoKeys)
        return true;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, kKeySeparator)) {
        char* end = nullptr;
        const long key = std::strtol(item.c_str(), &end, 10);
        // The empty test catches two commas in a row; the end test catches trailing characters, as
        // in "12x".
        if (item.empty() || *end != '\0' || key < 0 || key >= Input::keyIndexCount)
            return false;
        keys.push_back(static_cast<int>(key));
    }
    // ReplayFeed searches the keys by halving, which works only on a sorted list.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return !keys.empty();
}

// Returns false every time, so a caller can log and fail in one statement.
bool refuse(const char* why, int lineNumber)
{
    KPTK::logText("Replay: %s at line %d; the recording is not used", why, lineNumber);
    return false;
}

// Keeps the stream and the line count together, so that each refusal can name the line reached.
class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}

    // The steps are read only after the whole header has been accepted.
    bool read(ReplayRecording& recording) { return readHeader(recording) && readSteps(recording); }

private:
    bool nextLine(std::istringstream& line)
    {
        std::string text;
        while (std::getline(in_, text)) {
            // Counted before blank lines and comments are skipped, so the number matches the line
            // in the file.
            ++lineNumber_;
            if (text.empty() || text[0] == '#')
                continue;
            // A stream read to its end keeps its end and fail flags when given new text; without
            // clearing them, the next extraction would fail.
            line.clear();
            line.str(text);
            return true;
        }
        return false;
    }

    // One "name value" line; false when the line holds anything else.
    template <typename T> bool field(const char* name, T& value)
    {
        // A second word after the value makes the line unreadable, so "stepms 20 5" is refused. A
        // level name containing a space is refused for the same reason.
        std::istringstream line;
        std::string word, rest;
        if (!nextLine(line) || !(line >> word) || word != name || !(line >> value) || (line >> rest))
            return refuse("a missing or unreadable header line", lineNumber_);
        return true;
    }

    bool readHeader(ReplayRecording& recording)
    {
        int version = 0;
        if (!field(kMagic, version) || version != kVersion)
            return refuse("not a recording of this version", lineNumber_);
        int mode = 0;
        // Wider than the stored seed, so that 4294967296 is seen to be out of range instead of
        // wrapping to 0.
        long long seed = 0;
        std::string outcome;
        if (!field("level", recording.level) || !field("mode", mode) || !field("seed", seed) ||
            !field("stepms", recording.stepMs) || !field("outcome", outcome))
            return false;
        // Both lookups give an empty result for unknown values, and are unwrapped only after the
        // check below.
        const std::optional<GameMode> knownMode = modeNumbered(mode);
        const std::optional<ReplayOutcome> knownOutcome = outcomeNamed(outcome);
        if (!isPlainFileName(recording.level) || !knownMode || !knownOutcome || seed < 0 || seed > UINT32_MAX ||
            recording.stepMs < kShortestStepMs || recording.stepMs > kLongestStepMs)
            return refuse("a header value out of range", lineNumber_);
        recording.mode = *knownMode;
        recording.outcome = *knownOutcome;
        recording.seed = static_cast<uint32_t>(seed);
        return true;
    }

    // Only the end line gives success; running out of lines before it counts as a recording cut
    // short. Whatever follows the end line is not read.
    bool readSteps(ReplayRecording& recording)
    {
        std::istringstream line;
        while (nextLine(line)) {
            std::string word;
            if (!(line >> word))
                return refuse("an empty step", lineNumber_);
            if (word == "end")
                return true;
            if (!readRun(word, line, recording.steps))
                return false;
        }
        return refuse("no end line (the recording is cut short)", lineNumber_);
    }

    // "count motionX motionY buttons keys"
    bool readRun(const std::string& countText, std::istringstream& line, std::vector<ReplayStep>& steps)
    {
        char* end = nullptr;
        const long count = std::strtol(countText.c_str(), &end, 10);
        ReplayStep step;
        std::string keys, rest;
        if (*end != '\0' || !(line >> step.motionX >> step.motionY >> step.buttons >> keys) || (line >> rest))
            return refuse("an unreadable step", lineNumber_);
        // The limit is on all runs together: with 999990 steps held, a run of 10 fits and one of
        // 11 is refused. Subtracting instead of adding keeps a huge count from overflowing, and
        // the test comes before the insertion so that no memory is taken for it.
        if (count < 1 || count > kMostSteps - static_cast<long>(steps.size()))
            return refuse("a step count out of range", lineNumber_);
        // The mask finds any bit other than the two known buttons. readKeys stands last and fills
        // the step's keys as part of the test.
        if (std::abs(step.motionX) > kMostMotion || std::abs(step.motionY) > kMostMotion || step.buttons < 0 ||
            (step.buttons & ~kAllButtons) != 0 || !readKeys(keys, step.keys))
            return refuse("a step value out of range", lineNumber_);
        steps.insert(steps.end(), static_cast<size_t>(count), step);
        return true;
    }

    std::istream& in_;
    int lineNumber_ = 0;
};

} // namespace

// A step of 20 ms gives 0.02.
double ReplayRecording::stepSeconds() const
{
    return stepMs / kMsPerSecond;
}

const char* outcomeName(ReplayOutcome outcome)
{
    for (const auto& entry : kOutcomeNames) {
        if (outcome == entry.outcome)
            return entry.name;
    }
    // An outcome not in the table is written as "playing", the first entry.
    return kOutcomeNames[0].name;
}

// The fields go out in the order readHeader expects, since it looks for each name in turn. The
// line starting with # is for people; the reader skips it.
void writeRecording(std::ostream& out, const ReplayRecording& recording)
{
    out << kMagic << ' ' << kVersion << '\n';
    out << "level " << recording.level << '\n';
    out << "mode " << static_cast<int>(recording.mode) << '\n';
    out << "seed " << recording.seed << '\n';
    out << "stepms " << recording.stepMs << '\n';
    out << "outcome " << outcomeName(recording.outcome) << '\n';
    out << "# steps: count motionx motiony buttons keys\n";
    const std::vector<ReplayStep>& steps = recording.steps;
    // Steps A, A, A, B become a run of 3 and a run of 1. Each round starts where the last run
    // ended, and last is always past first, so the loop moves on. Without steps only the header
    // and the end line are written.
    for (size_t first = 0; first < steps.size();) {
        size_t last = first + 1;
        while (last < steps.size() && steps[last] == steps[first])
            ++last;
        const ReplayStep& step = steps[first];
        out << (last - first) << ' ' << step.motionX << ' ' << step.motionY << ' ' << step.buttons << ' '
            << keysText(step.keys) << '\n';
        first = last;
    }
    out << "end\n";
}

// Gives nullopt on any refusal, so values already stored before the failure are dropped with the
// local recording.
std::optional<ReplayRecording> readRecording(std::istream& in)
{
    ReplayRecording recording;
    Reader reader(in);
    if (!reader.read(recording))
        return std::nullopt;
    return recording;
}
