// The information dialog's record without the dialog: the group's and the
// current level's texts and play values as the entries show them, checked
// and stored back. Numbers are read as typed and checked against their
// ranges as they stand; a number is never wrapped into range.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/groups/group_prompts.h"
#include "level/model/level_group.h"

struct EditorState;

enum InfoText {
    kGroupNameText,
    kGroupPasswordText,
    kGroupAuthorText,
    kGroupTextText,
    kGroupFinishedText,
    kLevelNameText,
    kLevelPasswordText,
    kLevelAuthorText,
    kLevelTextText,
    kLevelFinishedText,
    kInfoTextCount
};

// The number entries in the order they are checked.
enum InfoNumber {
    kChickensAtStartEntry,
    kTargetChickensEntry,
    kReleaseDelayEntry,
    kDuckConstipationEntry,
    kTimeLimitEntry,
    kMaxEggsEntry,
    kTimeToHatchEntry,
    kTimeToLayEntry,
    kTimeToLaySuperfowlEntry,
    kLevelSpeedEntry,
    kTuneEntry,
    kGreenKeysEntry,
    kRedKeysEntry,
    kBlueKeysEntry,
    kYellowKeysEntry,
    kSpritePoolEntry,
    kInfoNumberCount
};

struct InfoFields {
    std::array<std::string, kInfoTextCount> texts;
    std::array<std::string, kInfoNumberCount> numbers;
    bool operator==(const InfoFields&) const = default;
};

// The most characters each entry takes.
std::size_t MaxCharacters(InfoText text);
std::size_t MaxCharacters(InfoNumber number);
// The text cut to at most `characters` UTF-8 characters.
std::string CutToCharacters(const std::string& text, std::size_t characters);

// The entries as the dialog first shows them.
InfoFields FillInfoFields(const LevelGroup& group, const Level& level);
// Both passwords in upper case.
void UppercasePasswords(InfoFields& fields);
// The box for the first number out of its range, or nothing when all are valid.
std::optional<GroupMessage> FirstInvalidNumber(const InfoFields& fields);
// The "Ahem!" warning about the level's password, if any (the values count
// as valid all the same).
std::optional<GroupMessage> PasswordWarning(const LevelGroup& group, const Level& level, const InfoFields& fields);

// Stores every entry that differs from what was shown (the numbers must be
// valid). Every new value is made before any is stored, so running out of
// memory (ERR_NO_MEMORY) stores nothing. *changed tells whether anything was.
ResultCode StoreInfoFields(LevelGroup& group, Level& level, const InfoFields& shown, const InfoFields& entered,
                           bool* changed);

// The headings of the dialog.
std::string LevelPositionText(const LevelGroup& group, const Level& level); // "Level %u of %u"
std::string LevelSizeText(const Level& level);                              // "X: %u, Y: %u"
const char* CompletenessText(bool complete);

// The whole command (Ctrl+P): runDialog shows the entries and lets the user
// edit them, returning true for OK. It is run again while a number is
// invalid. Returns 0, or the error of a failed store.
ResultCode InformationCommand(EditorState& state, GroupPrompts& prompts,
                              const std::function<bool(InfoFields&)>& runDialog);
