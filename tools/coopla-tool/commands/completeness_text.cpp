/*
 * Turns a completeness check's result into the tool's report strings: a rule's short script name,
 * a level's 1-based label, and an incompleteness line whose model explanation leaves out the level
 * position so the caller can name the level itself.
 */
#include "tools/coopla-tool/commands/completeness_text.h"

#include "tools/coopla-tool/level_text/level_text_strings.h"
#include "ground/text_format.h"

const char* RuleName(CompletenessRule rule)
{
    switch (rule) {
    case CompletenessRule::Complete: return "complete";
    case CompletenessRule::UnmatchedOpening: return "unmatched-opening";
    case CompletenessRule::NoChickensTap: return "no-chickens-tap";
    case CompletenessRule::NoExit: return "no-exit";
    case CompletenessRule::LoneSpacewarp: return "lone-spacewarp";
    case CompletenessRule::NoGrid: return "no-grid";
    case CompletenessRule::EmptyGroup: return "empty-group";
    }
    // Reached only for a rule value that none of the cases above names.
    return "unknown";
}

std::string LevelLabel(const Level& level, std::size_t position)
{
    // The position is 0-based, so position 4 is written as "level 5 ", followed by the quoted
    // name, or by an empty name quoted when the level has none.
    return FormatText("level %zu ", position + 1) + QuoteText(level.name.value_or(""));
}

std::string IncompletenessText(const Completeness& result)
{
    Completeness own = result;
    own.levelPosition = -1; // the caller names the level
    return "incomplete: " + DescribeCompleteness(own) + " [" + RuleName(result.rule) + "]";
}
