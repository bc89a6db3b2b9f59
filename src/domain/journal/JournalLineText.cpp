/*
 * Turns a game record into its journal line and back directly, without building a JSON value. Both
 * directions walk the members in one fixed key order, so gameLineText and readMembers have to
 * change together, as do writePlayer and readPlayer. Each gives nullopt for what lies outside its
 * narrow form: when writing, a record that is not a plain game or a text with a byte that
 * plainByte refuses; when reading, a byte out of place, a count over its limit or a broken game
 * rule. The nullopt carries no reason, so a caller can't tell these cases apart.
 */
#include "domain/journal/JournalLineText.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "domain/journal/JournalGameRules.h"
#include "domain/journal/JournalLineFormat.h"

namespace il::domain {

namespace {

// A byte a JSON text holds as it stands: printable ASCII but the quote and the backslash (the
// journal's texts are UTF-8, which is the code page's own below 128).
bool plainByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b < 0x80 && c != '"' && c != '\\';
}

// The line, member by member in key order, as the JSON library writes the same value.
class LineWriter {
  public:
    explicit LineWriter(std::size_t guess) { out_.reserve(guess); }

    // The first key opens the object and each later one puts the comma before itself, so no caller
    // writes separators between members. This serves one object only: nested objects have to go
    // through raw().
    void key(std::string_view name) {
        out_ += first_ ? '{' : ',';
        first_ = false;
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    void text(std::string_view t) {
        // One byte that would need escaping, or is outside ASCII, clears plain_ for good. The text
        // is still added as it stands, but done() then withholds the whole line.
        for (char c : t) {
            plain_ = plain_ && plainByte(c);
        }
        out_ += '"';
        out_ += t;
        out_ += '"';
    }
    void number(long n) {
        // 7 is written as "7" and 42 as "4" then "2"; negative numbers and those from 100 up go to
        // to_chars, for which 24 characters are enough even with a 64-bit long.
        if (n >= 0 && n < 100) { // nearly every count of a game
            if (n >= 10) {
                out_ += static_cast<char>('0' + n / 10);
            }
            out_ += static_cast<char>('0' + n % 10);
            return;
        }
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        out_.append(digits, end);
    }
    void truth(bool b) { out_ += b ? "true" : "false"; }
    void numbers(const int* first, const int* last) {
        out_ += '[';
        for (const int* p = first; p != last; ++p) {
            if (p != first) {
                out_ += ',';
            }
            number(*p);
        }
        out_ += ']';
    }
    template <std::size_t N> void counts(const std::array<int, N>& a) {
        numbers(a.data() + 1, a.data() + N); // index 0 is unused
    }
    template <std::size_t N> void texts(const std::array<std::string, N>& a) {
        out_ += '[';
        for (std::size_t i = 1; i < N; ++i) {
            if (i > 1) {
                out_ += ',';
            }
            text(a[i]);
        }
        out_ += ']';
    }
    void raw(std::string_view bytes) { out_ += bytes; }
    // Moves the text out, so the writer is spent after this call.
    std::optional<std::string> done() {
        out_ += '}';
        return plain_ ? std::optional<std::string>(std::move(out_)) : std::nullopt;
    }

  private:
    std::string out_;
    bool first_ = true;
    bool plain_ = true;
};

// The member names go through raw() because key() keeps its first-member state for the game's own
// object, and would put a comma where the player's brace belongs. The order must stay that of
// readPlayer.
void writePlayer(LineWriter& w, const JournalLine& l) {
    w.raw("{\"batting\":");
    w.counts(l.batting);
    w.raw(",\"first\":");
    w.text(l.firstName);
    w.raw(",\"inningsOuts\":");
    w.number(inningsOuts(l.innings));
    w.raw(",\"last\":");
    w.text(l.lastName);
    w.raw(",\"number\":");
    w.text(l.number);
    w.raw(",\"pitching\":");
    w.counts(l.pitching);
    w.raw("}");
}

// The line read member by member in the same order; false at the first byte that is not as
// the journal writes it.
class LineReader {
  public:
    explicit LineReader(std::string_view line) : line_(line) {}

    // On a mismatch at_ stays where it was, which lets callers try one literal and then another,
    // as truth() and countList() do. at_ never passes the end of the line, so the subtraction
    // can't wrap.
    bool literal(std::string_view s) {
        if (line_.size() - at_ < s.size()) {
            return false;
        }
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (line_[at_ + i] != s[i]) {
                return false;
            }
        }
        at_ += s.size();
        return true;
    }
    // Matches in three steps and goes back to the start if one fails, so an optional member can be
    // tried and passed over. At ,"teamInningsOuts": a try for "team" matches up to the fourth
    // letter, fails on the closing quote and rewinds, and the longer key can still be read. first_
    // changes only on a full match, so a missing first member leaves the brace to the next one.
    bool key(std::string_view name) {
        const std::size_t start = at_;
        if (literal(first_ ? "{\"" : ",\"") && literal(name) && literal("\":")) {
            first_ = false;
            return true;
        }
        at_ = start;
        return false;
    }
    // A count as the journal writes one: digits, no sign, no leading zero, at most `most`.
    bool number(int& n, int most) {
        // One or two digits, nearly every count of a game, taken at once.
        const std::size_t left = line_.size() - at_;
        // A byte below '0' wraps round to a large value, a comma for example to 252, so a single
        // test for less than 10 recognises a digit. The 10 stands for the end of the line and
        // counts as no digit.
        const unsigned first = left > 0 ? static_cast<unsigned char>(line_[at_] - '0') : 10u;
        const unsigned second = left > 1 ? static_cast<unsigned char>(line_[at_ + 1] - '0') : 10u;
        const unsigned third = left > 2 ? static_cast<unsigned char>(line_[at_ + 2] - '0') : 10u;
        if (first < 10 && second >= 10 && first <= static_cast<unsigned>(most)) {
            n = static_cast<int>(first);
            ++at_;
            return true;
        }
        // With a first digit of 0 the unsigned subtraction wraps and the test fails, so "07" goes
        // on to the loop below and is refused there for its leading zero.
        if (first - 1 < 9 && second < 10 && third >= 10) {
            const int value = static_cast<int>(first * 10 + second);
            if (value > most) {
                return false;
            }
            n = value;
            at_ += 2;
            return true;
        }
        const std::size_t start = at_;
        long value = 0;
        // Stopping after nine digits keeps the value within a 32-bit long; a tenth digit is still
        // standing at at_ and makes the check below refuse the number.
        while (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9' && at_ - start < 9) {
            value = value * 10 + (line_[at_] - '0');
            ++at_;
        }
        const std::size_t digits = at_ - start;
        if (digits == 0 || (digits > 1 && line_[start] == '0') || value > most ||
            (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9')) {
            at_ = start;
            return false;
        }
        n = static_cast<int>(value);
        return true;
    }
    bool truth(bool& b) {
        if (literal("true")) {
            b = true;
            return true;
        }
        b = false;
        return literal("false");
    }
    bool text(std::string& t) {
        if (!literal("\"")) {
            return false;
        }
        const std::size_t start = at_;
        // The scan stops at the first byte that is not plain, and only a closing quote is accepted
        // there. A backslash or a byte from 0x80 up therefore fails the read, and the text between
        // the quotes can be copied without unescaping.
        while (at_ < line_.size() && plainByte(line_[at_])) {
            ++at_;
        }
        if (at_ >= line_.size() || line_[at_] != '"') {
            return false;
        }
        t.assign(line_.substr(start, at_ - start));
        ++at_;
        return true;
    }
    template <std::size_t N> bool counts(std::array<int, N>& a, int most) {
        if (!literal("[")) {
            return false;
        }
        // The array's size fixes the number of counts: for N of 4, "[1,2,3]" is read, "[1,2]"
        // fails at the missing comma and "[1,2,3,4]" at the closing bracket.
        for (std::size_t i = 1; i < N; ++i) {
            if ((i > 1 && !literal(",")) || !number(a[i], most)) {
                return false;
            }
        }
        return literal("]");
    }
    // Takes a list of any length, "[]" included; "[1,]" fails because a number must follow each
    // comma. Values are added to what `v` already holds, so it should come in empty.
    bool countList(std::vector<int>& v, int most) {
        if (!literal("[")) {
            return false;
        }
        if (literal("]")) {
            return true;
        }
        do {
            int n = 0;
            if (!number(n, most)) {
                return false;
            }
            v.push_back(n);
        } while (literal(","));
        return literal("]");
    }
    template <std::size_t N> bool texts(std::array<std::string, N>& a) {
        if (!literal("[")) {
            return false;
        }
        for (std::size_t i = 1; i < N; ++i) {
            if ((i > 1 && !literal(",")) || !text(a[i])) {
                return false;
            }
        }
        return literal("]");
    }
    bool atEnd() const { return at_ == line_.size(); }

  private:
    std::string_view line_;
    std::size_t at_ = 0;
    bool first_ = true;
};

bool readPlayer(LineReader& r, JournalLine& l) {
    int outs = 0;
    if (!(r.literal("{\"batting\":") && r.counts(l.batting, MostInACell) &&
          r.literal(",\"first\":") && r.text(l.firstName) && r.literal(",\"inningsOuts\":") &&
          r.number(outs, MostOutsInACell) && r.literal(",\"last\":") && r.text(l.lastName) &&
          r.literal(",\"number\":") && r.text(l.number) && r.literal(",\"pitching\":") &&
          r.counts(l.pitching, MostInACell) && r.literal("}"))) {
        return false;
    }
    // Set only once the whole player has been read; on failure the line is left partly filled and
    // readPlayers drops it.
    l.innings = inningsOfOuts(outs);
    return true;
}

bool readPlayers(LineReader& r, std::vector<JournalLine>& lines, std::size_t lineBytes) {
    if (!r.literal("[")) {
        return false;
    }
    // Dividing by slightly less than a player's size makes the guess lean high: a line of 15000
    // bytes reserves 84 places. The guess is bounded, since readGameLineText has already refused a
    // line over the byte limit.
    lines.reserve(lineBytes / 180 + 1); // a player's line takes some 185 bytes of it
    if (r.literal("]")) {
        return true;
    }
    do {
        JournalLine l;
        if (!readPlayer(r, l)) {
            return false;
        }
        lines.push_back(std::move(l));
    } while (r.literal(","));
    return r.literal("]");
}

bool readLineScore(LineReader& r, JournalGame& j) {
    if (!r.literal("[")) {
        return false;
    }
    // Every row from 1 up must be present, though a row may be an empty list; row 0 is neither
    // written nor read.
    for (std::size_t row = 1; row < j.lineScore.size(); ++row) {
        if ((row > 1 && !r.literal(",")) || !r.countList(j.lineScore[row], MostInACell)) {
            return false;
        }
    }
    return r.literal("]");
}

// The members of the line in key order (a game's line and the record's own: the encoding,
// the team, the digests); false where one is not as the journal writes it.
bool readMembers(LineReader& r, JournalRecord& rec, std::size_t lineBytes) {
    JournalGame& j = *rec.game;
    // This key sorts first, so its presence settles the form of the whole line. With it,
    // gameWinningRbi, pitcherTotals and teamInningsOuts are required; without it, any of them
    // stands where another key is expected and the read fails.
    j.teamTotalsKept = r.key("batterTotals");
    if (j.teamTotalsKept && !r.counts(j.batterTotals, MostInACell)) {
        return false;
    }
    int teamOuts = 0;
    bool inningsUnknown = false;
    if (!(r.key("date") && r.text(j.date) && r.key("dayNight") &&
          r.number(j.dayNight, MostInAField) && r.key("encoding") && r.literal("\"UTF-8\"") &&
          r.key("fromZero") && r.truth(j.fromZero) && r.key("gameInnings") &&
          r.number(j.gameInnings, MostInAField) && r.key("gameResult") &&
          r.number(j.gameResult, MostInAField))) {
        return false;
    }
    if (j.teamTotalsKept && !(r.key("gameWinningRbi") && r.text(j.gameWinningRbi))) {
        return false;
    }
    if (!(r.key("homeOrVisitor") && r.number(j.homeOrVisitor, MostInAField))) {
        return false;
    }
    // Optional: gameLineText writes it only when true, and a line without it reads as false.
    if (r.key("inningsUnknown") && !r.truth(inningsUnknown)) {
        return false;
    }
    j.inningsUnknown = inningsUnknown;
    if (!(r.key("lineScore") && readLineScore(r, j) && r.key("lineTotals") &&
          r.counts(j.lineTotals, MostInAField) && r.key("opponent") && r.text(j.opponent))) {
        return false;
    }
    if (j.teamTotalsKept && !(r.key("pitcherTotals") && r.counts(j.pitcherTotals, MostInACell))) {
        return false;
    }
    if (!(r.key("players") && readPlayers(r, j.lines, lineBytes) && r.key("playingSurface") &&
          r.number(j.playingSurface, MostInAField) && r.key("previousDigest") &&
          r.text(rec.previousDigest) && r.key("scorers") && r.texts(j.scorers) &&
          r.key("standardInnings") && r.number(j.standardInnings, MostInAField))) {
        return false;
    }
    // A line without a team is accepted and leaves rec.team as it was, matching gameLineText,
    // which leaves the key out for an empty team.
    if (r.key("team") && !r.text(rec.team)) {
        return false;
    }
    if (j.teamTotalsKept && !(r.key("teamInningsOuts") && r.number(teamOuts, MostOutsInACell))) {
        return false;
    }
    j.teamInnings = inningsOfOuts(teamOuts);
    // Nothing may follow the closing brace, not even an end of line, so the line has to be passed
    // in without one.
    return r.key("totalsDigest") && r.text(rec.totalsDigest) && r.key("umpires") &&
           r.texts(j.umpires) && r.literal("}") && r.atEnd();
}

} // namespace

std::optional<std::string> gameLineText(const JournalRecord& record) {
    // The game must be tested first, as it is dereferenced right below; corrections, marks and
    // damaged records have no form here.
    if (!record.game || record.correction || !record.setAsideInto.empty() || record.damaged()) {
        return std::nullopt;
    }
    const JournalGame& j = *record.game;
    // About 185 bytes a player's line and 700 for the rest, and room for the end of line the
    // journal puts after it.
    LineWriter w(1000 + 200 * j.lines.size());
    if (j.teamTotalsKept) {
        w.key("batterTotals");
        w.counts(j.batterTotals);
    }
    w.key("date");
    w.text(j.date);
    w.key("dayNight");
    w.number(j.dayNight);
    // The encoding mark is written by hand at its place in the key order, because markUtf8 works
    // on a Json value. readMembers demands exactly this text.
    w.key("encoding");
    w.text("UTF-8");
    w.key("fromZero");
    w.truth(j.fromZero);
    w.key("gameInnings");
    w.number(j.gameInnings);
    w.key("gameResult");
    w.number(j.gameResult);
    if (j.teamTotalsKept) {
        w.key("gameWinningRbi");
        w.text(j.gameWinningRbi);
    }
    w.key("homeOrVisitor");
    w.number(j.homeOrVisitor);
    if (j.inningsUnknown) {
        w.key("inningsUnknown");
        w.truth(true);
    }
    w.key("lineScore");
    w.raw("[");
    for (std::size_t row = 1; row < j.lineScore.size(); ++row) {
        if (row > 1) {
            w.raw(",");
        }
        const std::vector<int>& innings = j.lineScore[row];
        w.numbers(innings.data(), innings.data() + innings.size());
    }
    w.raw("]");
    w.key("lineTotals");
    w.counts(j.lineTotals);
    w.key("opponent");
    w.text(j.opponent);
    if (j.teamTotalsKept) {
        w.key("pitcherTotals");
        w.counts(j.pitcherTotals);
    }
    w.key("players");
    w.raw("[");
    for (std::size_t i = 0; i < j.lines.size(); ++i) {
        if (i > 0) {
            w.raw(",");
        }
        writePlayer(w, j.lines[i]);
    }
    w.raw("]");
    w.key("playingSurface");
    w.number(j.playingSurface);
    w.key("previousDigest");
    w.text(record.previousDigest);
    w.key("scorers");
    w.texts(j.scorers);
    w.key("standardInnings");
    w.number(j.standardInnings);
    // An empty team is left out rather than written as an empty text.
    if (!record.team.empty()) {
        w.key("team");
        w.text(record.team);
    }
    if (j.teamTotalsKept) {
        w.key("teamInningsOuts");
        w.number(inningsOuts(j.teamInnings));
    }
    w.key("totalsDigest");
    w.text(record.totalsDigest);
    w.key("umpires");
    w.texts(j.umpires);
    return w.done();
}

std::optional<JournalRecord> readGameLineText(std::string_view line) {
    if (line.size() > JournalLineLimits.bytes) {
        return std::nullopt;
    }
    JournalRecord record;
    // readMembers dereferences the game without a test, so it has to exist before the call.
    record.game.emplace();
    LineReader reader(line);
    if (!readMembers(reader, record, line.size())) {
        return std::nullopt;
    }
    // These checks need the complete game, so they come after the last member. Their exceptions
    // end here and the reason is dropped: a broken rule gives the same nullopt as a byte out of
    // place.
    try {
        checkOneLineAPlayer(record.game->lines);
        if (record.game->teamTotalsKept) {
            checkTeamTotals(*record.game);
        }
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return record;
}

} // namespace il::domain
