/*
 * Backs the information dialog. FillInfoFields turns the group's and level's texts and numbers
 * into entry strings, InformationCommand runs the dialog until every number lies in its range, and
 * StoreInfoFields writes back only the entries that differ from what was first shown. The fixed
 * tables are indexed in the order of InfoText and InfoNumber, so kRanges, kParameterOfEntry and
 * the branches of the store must follow those enums. Texts are cut by UTF-8 characters, not bytes.
 * A stored change raises the change level, rechecks completeness and empties the undo buffer.
 */
#include "screens/cset/model/level_info_edit.h"

#include <cctype>
#include <new>

#include "ground/text_format.h"
#include "level/model/level_completeness.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/entry_number.h"
#include "screens/cset/model/square_edit.h"

namespace {

// The values one entry allows, inclusive at both ends, and the message shown when a value falls
// outside them.
struct NumberRange {
    std::int64_t minimum;
    std::int64_t maximum;
    const char* message;
};

// Messages with "%d and %d" or "%u and %u", as each field words them.
const NumberRange kRanges[kInfoNumberCount] = {
    {1, 1024, "An invalid value has been entered for the Number of Chickens at Start. Must be a number between %d "
              "and %d."},
    {1, 2048, "An invalid value has been entered for the Target Number of Chickens. Must be a number between %d and "
              "%d."},
    {1, 512, "An invalid value has been entered for the Chicken Release Delay. Must be a number between %d and %d."},
    {1, 512, "An invalid value has been entered for the Duck constipation. Must be a number between %d and %d."},
    {1, 30000, "An invalid value has been entered for the Time limit. Must be a number between %d and %d."},
    {1, 640, "An invalid value has been entered for the Maximum eggs in the incubator. Must be a number between %d "
             "and %d."},
    {40, 1200, "An invalid value has been entered for the Time to hatch an egg. Must be a number between %d and %d."},
    {10, 450, "An invalid value has been entered for the Time to lay an egg. Must be a number between %d and %d."},
    {3, 300, "An invalid value has been entered for the Time for a superfowl to lay an egg. Must be a number between "
             "%d and %d."},
    {10, 180, "An invalid value has been entered for the Level Speed. Must be a number between %d and %d."},
    {0, 254, "An invalid value has been entered for the Tune Number. Must be a number between %u and %u."},
    {-800, 800, "An invalid value has been entered for the number of %s keys. Must be a number between %d and %d."},
    {-800, 800, "An invalid value has been entered for the number of %s keys. Must be a number between %d and %d."},
    {-800, 800, "An invalid value has been entered for the number of %s keys. Must be a number between %d and %d."},
    {-800, 800, "An invalid value has been entered for the number of %s keys. Must be a number between %d and %d."},
    {256, 20000000, "An invalid value has been entered for the Sprite pool size. Must be a number between %u and %u."},
};

// Indexed from kGreenKeysEntry, in the same order as the four key entries.
const char* const kKeyColourNames[kKeyColours] = {"green", "red", "blue", "yellow"};

// The level parameter each of the first ten entries edits.
const LevelParameter kParameterOfEntry[kLevelParameterCount] = {
    ChickensAtStart, TargetChickens, ChickenReleaseDelay, DuckConstipation, TimeLimit,
    MaxEggsInIncubator, TimeToHatchEgg, TimeToLayEgg, TimeToLayEggSuperfowl, LevelSpeed};

// Builds the message by replacing each two-character conversion in turn, without a format call, so
// %d, %u and %s all take the same path.
std::string FormatRange(int entry)
{
    const NumberRange& range = kRanges[entry];
    const int lo = static_cast<int>(range.minimum), hi = static_cast<int>(range.maximum);
    // The texts differ only in their conversions; each is given its own.
    std::string text = range.message;
    const auto put = [&text](const std::string& value) {
        // Each call replaces the first remaining '%' and the character after it; once none is
        // left, a call does nothing. Example: for the red keys entry the three calls put in "red",
        // then "-800", then "800".
        const std::size_t at = text.find('%');
        if (at != std::string::npos) text.replace(at, 2, value);
    };
    // Only the four key messages hold a %s, and it comes before the two numbers, so it is filled
    // first.
    if (entry >= kGreenKeysEntry && entry <= kYellowKeysEntry) put(kKeyColourNames[entry - kGreenKeysEntry]);
    put(std::to_string(lo));
    put(std::to_string(hi));
    return text;
}

const std::string& TextOf(const std::optional<std::string>& text)
{
    // A static empty string lets an absent text still be returned by reference.
    static const std::string empty;
    return text ? *text : empty;
}

} // namespace

// Limits are in characters. Any text not named here, such as the names and authors, takes 78.
std::size_t MaxCharacters(InfoText text)
{
    switch (text) {
    case kGroupPasswordText:
    case kLevelPasswordText: return 38;
    case kGroupTextText:
    case kLevelTextText:
    case kLevelFinishedText: return 850;
    case kGroupFinishedText: return 2047;
    default: return 78;
    }
}

// The four key counts and the sprite pool take 10 characters; every other number takes 5.
std::size_t MaxCharacters(InfoNumber number) { return number >= kGreenKeysEntry ? 10 : 5; }

std::string CutToCharacters(const std::string& text, std::size_t characters)
{
    std::size_t count = 0;
    // Example: "héllo" cut to 2 gives "hé". The continuation byte of é is skipped, and the cut
    // falls at the byte where the third character starts.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that is no UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // A text of at most `characters` characters never reaches this return and comes back
        // whole.
        if (count == characters) return text.substr(0, i);
        ++count;
    }
    return text;
}

InfoFields FillInfoFields(const LevelGroup& group, const Level& level)
{
    InfoFields fields;
    // In InfoText order, the group's entries and then the level's; StoreInfoFields fills a table
    // in the same order.
    const std::optional<std::string>* sources[kInfoTextCount] = {
        &group.name, &group.password, &group.author, &group.text, &group.finishedMessage,
        &level.name, &level.password, &level.author, &level.text, &level.finishedMessage};
    for (int i = 0; i < kInfoTextCount; ++i)
        fields.texts[static_cast<std::size_t>(i)] =
            CutToCharacters(TextOf(*sources[i]), MaxCharacters(static_cast<InfoText>(i)));
    for (int i = 0; i < kLevelParameterCount; ++i)
        fields.numbers[static_cast<std::size_t>(i)] =
            std::to_string(unsigned{level.parameters[static_cast<std::size_t>(kParameterOfEntry[i])]});
    fields.numbers[kTuneEntry] = std::to_string(unsigned{level.tune});
    for (int k = 0; k < kKeyColours; ++k)
        fields.numbers[static_cast<std::size_t>(kGreenKeysEntry + k)] = std::to_string(level.keys[static_cast<std::size_t>(k)]);
    fields.numbers[kSpritePoolEntry] = std::to_string(level.spritePoolSize);
    return fields;
}

void UppercasePasswords(InfoFields& fields)
{
    // Changes both passwords in place; every other entry keeps its case.
    for (std::string* password : {&fields.texts[kGroupPasswordText], &fields.texts[kLevelPasswordText]})
        for (char& c : *password) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::optional<GroupMessage> FirstInvalidNumber(const InfoFields& fields)
{
    // Checks in InfoNumber order and reports only the first bad entry, so each run of the dialog
    // shows at most one box.
    for (int i = 0; i < kInfoNumberCount; ++i) {
        const std::int64_t value = ReadEntryNumber(fields.numbers[static_cast<std::size_t>(i)]);
        if (value >= kRanges[i].minimum && value <= kRanges[i].maximum) continue;
        return GroupMessage{BoxInstance::Error, "Oh dear!", FormatRange(i), "Doh!"};
    }
    return std::nullopt;
}

std::optional<GroupMessage> PasswordWarning(const LevelGroup& group, const Level& level, const InfoFields& fields)
{
    const std::string& entry = fields.texts[kLevelPasswordText];
    // The first level is played with a blank password, and a later level is warned about when it
    // has none.
    const bool first = FirstLevel(group) == &level;
    const auto ahem = [](const char* text) { return GroupMessage{BoxInstance::Error, "Ahem!", text, "OK"}; };
    if (first && !entry.empty())
        return ahem("There is no point in entering a password for the first level in a group because to start "
                    "playing a group at the first level, you just leave the password blank. The password will be "
                    "ingored, unless you move the level further along the group.");
    if (!entry.empty()) {
        const Level* same = FindLevelByPassword(group, entry);
        // Finding this same level is no clash; only another level with the same password is warned
        // about.
        if (same && same != &level)
            return ahem("Warning: There is another level in this level-group that has the same password as this "
                        "level.");
        return std::nullopt;
    }
    if (!first) return ahem("Warning: This level has no password.\nOnly the first level should have no password.");
    return std::nullopt;
}

ResultCode StoreInfoFields(LevelGroup& group, Level& level, const InfoFields& shown, const InfoFields& entered,
                           bool* changed)
{
    *changed = false;
    std::optional<std::string>* targets[kInfoTextCount] = {
        &group.name, &group.password, &group.author, &group.text, &group.finishedMessage,
        &level.name, &level.password, &level.author, &level.text, &level.finishedMessage};
    // Every new value first; then they are stored together.
    std::array<std::optional<std::string>, kInfoTextCount> texts;
    // Only the copies can throw here, and on bad_alloc nothing has been stored yet.
    try {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (entered.texts[i] != shown.texts[i]) texts[i] = entered.texts[i];
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    std::array<std::optional<std::int64_t>, kInfoNumberCount> numbers;
    // A number out of range gives ERR_SANITY before anything is stored. Numbers are compared with
    // the shown ones by value, not as text.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::int64_t value = ReadEntryNumber(entered.numbers[i]);
        if (value < kRanges[i].minimum || value > kRanges[i].maximum) return ERR_SANITY;
        if (value != ReadEntryNumber(shown.numbers[i])) numbers[i] = value;
    }

    // Nothing can fail from here on, so the texts and numbers are stored together.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) {
            *targets[i] = std::move(texts[i]);
            *changed = true;
        }
    for (int i = 0; i < kInfoNumberCount; ++i) {
        const std::optional<std::int64_t>& value = numbers[static_cast<std::size_t>(i)];
        if (!value) continue;
        *changed = true;
        // Each value was checked against its range above, so the casts keep it. The parameters (1
        // to 30000) fit 16 bits, the tune (0 to 254) fits 8 bits, and the keys and sprite pool fit
        // 32 bits.
        if (i < kLevelParameterCount)
            level.parameters[static_cast<std::size_t>(kParameterOfEntry[i])] = static_cast<std::uint16_t>(*value);
        else if (i == kTuneEntry)
            level.tune = static_cast<std::uint8_t>(*value);
        else if (i == kSpritePoolEntry)
            level.spritePoolSize = static_cast<std::uint32_t>(*value);
        else
            level.keys[static_cast<std::size_t>(i - kGreenKeysEntry)] = static_cast<std::int32_t>(*value);
    }
    return RESULT_OK;
}

std::string LevelPositionText(const LevelGroup& group, const Level& level)
{
    // PositionOf counts from zero, so the first level reads "Level 1 of n".
    return FormatText("Level %u of %u", static_cast<unsigned>(PositionOf(group, &level) + 1),
                      static_cast<unsigned>(LevelCount(group)));
}

std::string LevelSizeText(const Level& level) { return FormatText("X: %u, Y: %u", level.width, level.height); }

const char* CompletenessText(bool complete) { return complete ? "Complete :-)" : "Incomplete :-("; }

ResultCode InformationCommand(EditorState& state, GroupPrompts& prompts,
                              const std::function<bool(InfoFields&)>& runDialog)
{
    LevelGroup& group = *state.group;
    Level& level = state.level();
    const InfoFields shown = FillInfoFields(group, level);
    InfoFields entered = shown;
    // Repeats until the user confirms with every number valid, or cancels.
    for (;;) {
        const bool confirmed = runDialog(entered);
        // Passwords are upper-cased before any check, so the warning and the store see them in
        // upper case.
        UppercasePasswords(entered);
        if (!confirmed) return RESULT_OK;
        // An invalid number is told, and the dialog runs again with the entries as the user left
        // them.
        if (const std::optional<GroupMessage> invalid = FirstInvalidNumber(entered)) {
            prompts.Tell(*invalid);
            continue;
        }
        break;
    }
    // The password warning is only told; the values are stored all the same.
    if (const std::optional<GroupMessage> warning = PasswordWarning(group, level, entered)) prompts.Tell(*warning);
    bool changed = false;
    if (const ResultCode stored = StoreInfoFields(group, level, shown, entered, &changed); stored < 0) return stored;
    // An OK with nothing different leaves the change level and the undo buffer alone.
    if (!changed) return RESULT_OK;
    RaiseChangeLevel(state, kChanged);
    UpdateCompleteness(state);
    EmptyUndoBuffer(state.undo);
    state.refresh.title = true;
    return RESULT_OK;
}
