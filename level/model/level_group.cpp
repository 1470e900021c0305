/*
 * Keeps a group's ordered list of owned levels and its `current` pointer consistent through
 * inserting, detaching, reordering, replacing, splicing and splitting. Levels are found by address
 * through Find and PositionOf, so a Level pointer stays a valid handle while its unique_ptr moves
 * within the vector or to another group. Operations that take the current level out of the list
 * clear `current` or hand it on, and NormaliseGroup and CurrentLevel fall back to the first level.
 * Memory failures in insertion, reservation and creation come back as ERR_NO_MEMORY rather than as
 * exceptions.
 */
#include "level/model/level_group.h"

#include <algorithm>
#include <new>

namespace {

using LevelList = std::vector<std::unique_ptr<Level>>;

// Linear search by address; returns levels.end() when the level is absent, and every caller tests
// for that before using the iterator.
LevelList::iterator Find(LevelGroup& group, const Level* level)
{
    return std::find_if(group.levels.begin(), group.levels.end(),
                        [&](const std::unique_ptr<Level>& l) { return l.get() == level; });
}

// Shared by the three insert functions. Position runs 0..size, and size means append. A null level
// is refused with ERR_SANITY. A bad_alloc from a single-element vector insert leaves the list
// unchanged.
ResultCode InsertAt(LevelGroup& group, std::size_t position, std::unique_ptr<Level> level)
{
    if (!level) return ERR_SANITY;
    try {
        group.levels.insert(group.levels.begin() + static_cast<std::ptrdiff_t>(position), std::move(level));
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    return RESULT_OK;
}

// Folds only ASCII A–Z to lower case, so every other byte must match exactly, and different
// lengths fail at once. Example: "Abc" and "aBC" match, but "ABC" and "AB" do not.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

ResultCode NewGroup(LevelGroup& group)
{
    // A default LevelGroup has unset texts, word and data length and no levels, so NormaliseGroup
    // fills in every default, appends one level and makes it current through the FirstLevel
    // fallback.
    group = LevelGroup{};
    return NormaliseGroup(group);
}

ResultCode NormaliseGroup(LevelGroup& group)
{
    if (!group.name) group.name = kUntitled;
    if (!group.author) group.author = "";
    if (!group.text) group.text = "";
    if (!group.password) group.password = "";
    if (!group.finishedMessage) group.finishedMessage = kDefaultGroupFinishedMessage;
    if (group.groupWord == kUnsetGroupWord) group.groupWord = 1;
    // Data whose recorded length is unset or disagrees with the bytes held is dropped rather than
    // trimmed. For example, dataLength 10 with 8 bytes ends as length 0 with no data.
    if (group.dataLength == kUnsetDataLength || group.data.size() != group.dataLength) {
        group.dataLength = 0;
        group.data.clear();
    }
    // After success the group therefore has at least one level, so FirstLevel is never null.
    if (group.levels.empty()) {
        std::unique_ptr<Level> level(new (std::nothrow) Level);
        if (!level) return ERR_NO_MEMORY;
        const ResultCode code = AppendLevel(group, std::move(level));
        // Negative codes are failures. The first failure stops normalisation, leaving earlier
        // levels normalised and later ones untouched.
        if (code < 0) return code;
    }
    for (const std::unique_ptr<Level>& level : group.levels) {
        const ResultCode code = NormaliseLevel(*level);
        if (code < 0) return code;
    }
    // A null or foreign current pointer is replaced by the first level.
    if (PositionOf(group, group.current) < 0) group.current = FirstLevel(group);
    return RESULT_OK;
}

std::size_t LevelCount(const LevelGroup& group) { return group.levels.size(); }

Level* LevelAt(const LevelGroup& group, std::size_t position)
{
    return position < group.levels.size() ? group.levels[position].get() : nullptr;
}

int PositionOf(const LevelGroup& group, const Level* level)
{
    if (!level) return -1;
    for (std::size_t i = 0; i < group.levels.size(); ++i)
        if (group.levels[i].get() == level) return static_cast<int>(i);
    return -1;
}

Level* FirstLevel(const LevelGroup& group) { return LevelAt(group, 0); }

Level* NextLevel(const LevelGroup& group, const Level* level)
{
    const int position = PositionOf(group, level);
    // For the last level, position+1 equals the size, and LevelAt returns null.
    return position < 0 ? nullptr : LevelAt(group, static_cast<std::size_t>(position) + 1);
}

Level* PreviousLevel(const LevelGroup& group, const Level* level)
{
    const int position = PositionOf(group, level);
    // Position 0 has no predecessor and -1 means not found; both give null.
    return position <= 0 ? nullptr : LevelAt(group, static_cast<std::size_t>(position) - 1);
}

Level* CurrentLevel(const LevelGroup& group)
{
    // Only reads past a stale or null pointer and does not repair group.current.
    return PositionOf(group, group.current) >= 0 ? group.current : FirstLevel(group);
}

ResultCode InsertLevelBefore(LevelGroup& group, const Level* at, std::unique_ptr<Level> level)
{
    const int position = PositionOf(group, at);
    // A null `at` also has position -1 and is refused.
    if (position < 0) return ERR_SANITY;
    return InsertAt(group, static_cast<std::size_t>(position), std::move(level));
}

ResultCode InsertLevelAfter(LevelGroup& group, const Level* at, std::unique_ptr<Level> level)
{
    const int position = PositionOf(group, at);
    if (position < 0) return ERR_SANITY;
    return InsertAt(group, static_cast<std::size_t>(position) + 1, std::move(level));
}

ResultCode AppendLevel(LevelGroup& group, std::unique_ptr<Level> level)
{
    return InsertAt(group, group.levels.size(), std::move(level));
}

std::unique_ptr<Level> DetachLevel(LevelGroup& group, const Level* level)
{
    const auto it = Find(group, level);
    if (it == group.levels.end()) return nullptr;
    // The unique_ptr is moved out before the erase, so the Level survives at the same address.
    std::unique_ptr<Level> detached = std::move(*it);
    group.levels.erase(it);
    // Detaching the current level leaves none current, and CurrentLevel then reports the first.
    if (group.current == detached.get()) group.current = nullptr;
    return detached;
}

bool ExchangeLevels(LevelGroup& group, const Level* a, const Level* b)
{
    const auto first = Find(group, a);
    const auto second = Find(group, b);
    if (first == group.levels.end() || second == group.levels.end()) return false;
    // Swaps the owning pointers so both Levels keep their addresses. When a == b nothing changes
    // and the result is true.
    std::iter_swap(first, second);
    return true;
}

bool MoveLevel(LevelGroup& group, const Level* level, std::size_t position)
{
    const auto it = Find(group, level);
    if (it == group.levels.end() || position >= group.levels.size()) return false;
    const auto target = group.levels.begin() + static_cast<std::ptrdiff_t>(position);
    // Moving later rotates [it, target] left by one. For example, moving A of A B C D to position
    // 2 gives B C A D. Moving earlier rotates [target, it] right by one, and a move to the level's
    // own position changes nothing.
    if (target > it) std::rotate(it, it + 1, target + 1);
    else std::rotate(target, it, it + 1);
    return true;
}

std::unique_ptr<Level> ReplaceLevel(LevelGroup& group, const Level* old, std::unique_ptr<Level> replacement)
{
    const auto it = Find(group, old);
    // A null replacement is refused and the group is left unchanged.
    if (it == group.levels.end() || !replacement) return nullptr;
    std::unique_ptr<Level> previous = std::move(*it);
    *it = std::move(replacement);
    // If old was current, the replacement takes over as current.
    if (group.current == previous.get()) group.current = it->get();
    return previous;
}

ResultCode SpliceGroupAfter(LevelGroup& group, const Level* at, LevelGroup& other)
{
    std::size_t position = group.levels.size();
    if (at) {
        const int found = PositionOf(group, at);
        if (found < 0) return ERR_SANITY;
        position = static_cast<std::size_t>(found) + 1;
    }
    try {
        // Room is reserved before any level leaves other, so a lack of memory returns while both
        // groups are intact.
        group.levels.reserve(group.levels.size() + other.levels.size());
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    group.levels.insert(group.levels.begin() + static_cast<std::ptrdiff_t>(position),
                        std::make_move_iterator(other.levels.begin()), std::make_move_iterator(other.levels.end()));
    // The moved-from entries are null, so clearing them destroys nothing. other's current is
    // dropped because its levels now belong to group.
    other.levels.clear();
    other.current = nullptr;
    return RESULT_OK;
}

ResultCode SplitGroupFrom(LevelGroup& group, const Level* from, std::unique_ptr<LevelGroup>* tail)
{
    // tail must point to an empty unique_ptr; an occupied one is refused rather than overwritten.
    if (!tail || *tail) return ERR_SANITY;
    const int position = PositionOf(group, from);
    if (position < 0) return ERR_SANITY;
    std::unique_ptr<LevelGroup> made(new (std::nothrow) LevelGroup);
    if (!made) return ERR_NO_MEMORY;
    // Only the group word is copied, so the new group's texts and data keep their unset defaults.
    made->groupWord = group.groupWord;
    const auto first = group.levels.begin() + position;
    try {
        made->levels.reserve(static_cast<std::size_t>(group.levels.end() - first));
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    for (auto it = first; it != group.levels.end(); ++it) {
        // If the current level moves to the tail, it becomes the tail's current and group has
        // none.
        if (group.current == it->get()) {
            made->current = group.current;
            group.current = nullptr;
        }
        made->levels.push_back(std::move(*it));
    }
    // Erases the now-null entries. A `from` at position 0 leaves group with no levels.
    group.levels.erase(first, group.levels.end());
    *tail = std::move(made);
    return RESULT_OK;
}

Level* FindLevelByPassword(const LevelGroup& group, const std::string& password)
{
    // An unset level password is compared as an empty string.
    for (const std::unique_ptr<Level>& level : group.levels)
        if (SameIgnoringCase(level->password.value_or(""), password)) return level.get();
    return nullptr;
}
