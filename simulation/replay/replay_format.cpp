/*
 * Reads and writes replay text and feeds a stored replay into a session. ReadReplay goes line by
 * line: it strips '#' comments, splits the rest into words and accepts one optional seed line
 * before any action, plus action lines whose ticks never decrease. The caller's Replay is filled
 * only after every line has parsed. WriteReplay writes a header comment, the seed if present and
 * one line per action, in the form ReadReplay accepts. ReplayPlayer applies each stored action
 * once the session has reached its tick.
 */
#include "simulation/replay/replay_format.h"

#include <charconv>
#include <sstream>

#include "ground/text_format.h"
#include "simulation/replay/player_input.h"

namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    // Words are split on any run of whitespace, so extra spaces or tabs between values are
    // accepted.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

template <typename T>
bool Number(const std::string& word, T* value)
{
    const char* end = word.data() + word.size();
    const auto [at, problem] = std::from_chars(word.data(), end, *value);
    // The whole word must be consumed and the value must fit T: "12x", a leading '+' or an
    // out-of-range number fail, and a negative value fails for the unsigned tick.
    return problem == std::errc() && at == end;
}

// One action line: "TICK click X Y", "TICK release", "TICK speed N", "TICK quit".
bool ReadAction(const std::vector<std::string>& words, PlayerAction* action, std::string* why)
{
    // ReadReplay skips empty lines, so words[0] always exists here.
    if (!Number(words[0], &action->tick)) {
        *why = "'" + words[0] + "' is not a tick number";
        return false;
    }
    if (words.size() < 2) {
        *why = "an action is missing after the tick";
        return false;
    }
    const std::string& verb = words[1];
    std::size_t wanted = 2;
    if (verb == "click") {
        action->kind = PlayerActionKind::Click;
        wanted = 4;
        // Values are parsed only when the count is right; a wrong count reaches the check below,
        // so "5 click 3" reports "click takes 2 value(s)".
        if (words.size() == wanted && (!Number(words[2], &action->x) || !Number(words[3], &action->y))) {
            *why = "click takes the square's x and y";
            return false;
        }
    } else if (verb == "release") {
        action->kind = PlayerActionKind::ReleaseEggs;
    } else if (verb == "speed") {
        action->kind = PlayerActionKind::RequestSpeed;
        wanted = 3;
        if (words.size() == wanted && !Number(words[2], &action->speed)) {
            *why = "speed takes a number of ticks per second";
            return false;
        }
    } else if (verb == "quit") {
        action->kind = PlayerActionKind::Quit;
    } else {
        *why = "unknown action '" + verb + "'";
        return false;
    }
    if (words.size() != wanted) {
        *why = FormatText("%s takes %zu value(s)", verb.c_str(), wanted - 2);
        return false;
    }
    return true;
}

} // namespace

bool ReadReplay(const std::string& text, Replay* replay, std::string* error)
{
    Replay read;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Everything from the first '#' on is dropped; a line that held only a comment then has no
        // words and is skipped.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        std::string why;
        if (words[0] == "seed") {
            std::uint64_t seed = 0;
            if (words.size() != 2 || !Number(words[1], &seed)) why = "seed takes one number";
            else if (read.seed || !read.actions.empty()) why = "the seed comes once, before the actions";
            else read.seed = seed;
        } else {
            PlayerAction action;
            // Equal ticks are allowed, so two actions at tick 10 are both kept in file order.
            if (ReadAction(words, &action, &why) && !read.actions.empty() && action.tick < read.actions.back().tick)
                why = "ticks must not go back";
            if (why.empty()) read.actions.push_back(action);
        }
        if (!why.empty()) {
            // error may be null. replay is untouched on failure because the lines were read into a
            // local Replay.
            if (error) *error = FormatText("line %d: ", number) + why;
            return false;
        }
    }
    *replay = std::move(read);
    return true;
}

std::string WriteReplay(const Replay& replay)
{
    std::string out = "# Coopla replay: TICK click X Y | TICK release | TICK speed N | TICK quit\n";
    if (replay.seed) out += FormatText("seed %llu\n", static_cast<unsigned long long>(*replay.seed));
    for (const PlayerAction& action : replay.actions) {
        switch (action.kind) {
        case PlayerActionKind::Click: out += FormatText("%u click %d %d\n", action.tick, action.x, action.y); break;
        case PlayerActionKind::ReleaseEggs: out += FormatText("%u release\n", action.tick); break;
        case PlayerActionKind::RequestSpeed: out += FormatText("%u speed %d\n", action.tick, action.speed); break;
        case PlayerActionKind::Quit: out += FormatText("%u quit\n", action.tick); break;
        }
    }
    return out;
}

void ReplayPlayer::beforeTick(LevelSession& session)
{
    // Every action whose tick is at most ticksRun is applied in order, and the loop stops once one
    // ends the session. An action whose tick has already passed is applied late rather than
    // skipped. next_ only moves forward, so each action is applied at most once; replay_ is a
    // reference, so the Replay must outlive the player.
    while (next_ < replay_.actions.size() && replay_.actions[next_].tick <= session.ticksRun && !session.ended)
        ApplyPlayerAction(session, replay_.actions[next_++]);
}
