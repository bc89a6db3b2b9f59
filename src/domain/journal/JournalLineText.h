#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "domain/journal/GameJournal.h"

namespace il::domain {

// The line of a game added to the season in the one form the journal writes it (its JSON with
// the members in key order, no blanks), written and read straight from and into its record
// without a JSON value between: the season update writes one and reads the one before it each
// time, and a value of a whole roster's line costs many times the line itself. Both give what
// the journal's general writer and reader give for the same line, byte for byte and record for
// record; what they do not take is left to those.

// The line of `record`, a game added (no removal, correction or mark); nothing when a text of
// it holds a byte JSON writes otherwise (a quote, a backslash, a control code, a code of the
// code page above 127), or the record is no game.
std::optional<std::string> gameLineText(const JournalRecord& record);

// The record of a line in that form, held to everything the journal's reader holds a game to
// (JournalGameRules); nothing when the line is not in that form (another member, a text
// with an escape or a byte above 127, a number written otherwise) or does not pass, for the
// general reader to read or to say why not. A line of another team reads here: the caller
// holds it to its team.
std::optional<JournalRecord> readGameLineText(std::string_view line);

} // namespace il::domain
