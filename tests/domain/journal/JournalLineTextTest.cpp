// The quick writer and reader of a game's journal line against the journal's JSON writer and
// reader, on games made at random (counts within and beyond their limits, texts with and
// without bytes JSON escapes, totals kept or not) and on lines changed at random after:
// written, the same bytes; read, the same record, and never a line the JSON reader refuses.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalLineFormat.h"
#include "domain/journal/JournalLineText.h"

namespace il::domain {
namespace {

// What the journal's JSON reader makes of a line: its record, or nothing where it refuses it.
std::optional<JournalRecord> jsonRead(std::string_view line) {
    try {
        return journalRecordFromJson(readJournalLine(line));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class RandomGames {
  public:
    explicit RandomGames(unsigned seed) : rng_(seed) {}

    int upTo(int most) { return std::uniform_int_distribution<int>(0, most)(rng_); }
    bool oneIn(int n) { return upTo(n - 1) == 0; }

    // Mostly letters and blanks; now and then a byte JSON writes otherwise.
    std::string text(std::size_t longest) {
        static const std::string plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZ .'-0123456789";
        static const std::string odd = std::string("\"\\\x01\x7f\x8e\xe1", 6);
        std::string t;
        for (std::size_t n = static_cast<std::size_t>(upTo(static_cast<int>(longest))); n > 0;
             --n) {
            t += oddTexts_ && oneIn(40) ? odd[static_cast<std::size_t>(upTo(5))]
                                        : plain[static_cast<std::size_t>(upTo(39))];
        }
        return t;
    }
    // Within its limit, or in some games beyond it now and then.
    int count(int most) {
        return beyond_ && oneIn(40) ? most + 1 + upTo(5) : upTo(oneIn(3) ? most : 4);
    }

    // A game within every limit and with plain texts, mostly; one beyond its limits, or with
    // texts JSON escapes, a quarter of the time each.
    JournalRecord record() {
        beyond_ = oneIn(4);
        oddTexts_ = oneIn(4);
        JournalGame j;
        j.date = "2026-05-" + std::to_string(10 + upTo(19));
        j.opponent = text(12);
        j.homeOrVisitor = count(2);
        j.dayNight = count(2);
        j.playingSurface = count(2);
        j.gameResult = count(3);
        j.gameInnings = upTo(12);
        j.standardInnings = count(9);
        for (std::size_t row = 1; row < j.lineScore.size(); ++row) {
            for (int i = 0; i < j.gameInnings; ++i) {
                j.lineScore[row].push_back(count(99));
            }
            j.lineTotals[row] = count(9999);
        }
        for (std::size_t i = 1; i < j.umpires.size(); ++i) {
            j.umpires[i] = text(12);
        }
        for (std::size_t i = 1; i < j.scorers.size(); ++i) {
            j.scorers[i] = text(12);
        }
        for (int n = upTo(oneIn(4) ? 80 : 12); n > 0; --n) {
            JournalLine l;
            l.lastName = text(17);
            l.firstName = text(12);
            l.number = oneIn(20) ? std::string("  ") : std::to_string(upTo(99));
            for (std::size_t c = 1; c < l.batting.size(); ++c) {
                l.batting[c] = count(oneIn(5) ? 99 : 3);
            }
            for (std::size_t c = 1; c < l.pitching.size(); ++c) {
                l.pitching[c] = count(oneIn(5) ? 99 : 3);
            }
            l.innings = upTo(9) + 0.1 * upTo(2);
            j.lines.push_back(l);
        }
        if (!j.lines.empty() && oneIn(30)) {
            j.lines.push_back(j.lines.front()); // one player on two lines
        }
        j.teamTotalsKept = !oneIn(4);
        if (j.teamTotalsKept) {
            for (const JournalLine& l : j.lines) {
                for (std::size_t c = 1; c < l.batting.size(); ++c) {
                    j.batterTotals[c] = std::min(99, j.batterTotals[c] + l.batting[c]);
                }
                for (std::size_t c = 1; c < l.pitching.size(); ++c) {
                    j.pitcherTotals[c] = std::min(99, j.pitcherTotals[c] + l.pitching[c]);
                }
            }
            j.batterTotals[1] = std::min(j.batterTotals[1], 1);
            if (oneIn(20)) {
                j.batterTotals[2] += 1; // totals that are not the lines' sums
            }
            j.teamInnings = upTo(12) + 0.1 * upTo(2);
            j.gameWinningRbi = text(10);
        }
        j.inningsUnknown = oneIn(5);
        j.fromZero = oneIn(2);
        JournalRecord r;
        r.game = j;
        r.team = oneIn(6) ? std::string() : std::string(oneIn(10) ? "OWLS" : "TIGERS");
        r.previousDigest = oneIn(50) ? std::string() : "0123456789abcdef";
        r.totalsDigest = "fedcba9876543210";
        return r;
    }

    // The line with one byte changed, taken out or put in, or cut short.
    std::string changed(std::string line) {
        static const std::string bytes = "0159,:[]{}\"\\- atfe\x01\xc3";
        const std::size_t at = static_cast<std::size_t>(upTo(static_cast<int>(line.size()) - 1));
        const char b = bytes[static_cast<std::size_t>(upTo(static_cast<int>(bytes.size()) - 1))];
        switch (upTo(3)) {
        case 0:
            line[at] = b;
            break;
        case 1:
            line.erase(at, 1);
            break;
        case 2:
            line.insert(at, 1, b);
            break;
        default:
            line.resize(at);
        }
        return line;
    }

  private:
    std::mt19937 rng_;
    bool beyond_ = false;
    bool oddTexts_ = false;
};

TEST(JournalLineText, WritesTheBytesTheJsonWriterWrites) {
    RandomGames games(20260501);
    int quick = 0;
    for (int n = 0; n < 2000; ++n) {
        const JournalRecord r = games.record();
        const std::string json = toJson(r).dump();
        if (std::optional<std::string> text = gameLineText(r)) {
            ++quick;
            ASSERT_EQ(*text, json) << "record " << n;
        } else {
            // Left to the JSON writer only for a byte it writes otherwise.
            bool odd = false;
            for (char c : json) {
                odd = odd || static_cast<unsigned char>(c) >= 0x80;
            }
            EXPECT_TRUE(odd || json.find('\\') != std::string::npos) << json;
        }
        EXPECT_EQ(journalLine(r), json);
    }
    EXPECT_GT(quick, 1000); // of 2000

    // Not a game's line: a removal, a correction, a mark.
    JournalRecord removal;
    removal.removedGame = 1;
    removal.date = "2026-05-02";
    removal.previousDigest = removal.totalsDigest = "0123456789abcdef";
    EXPECT_FALSE(gameLineText(removal));
    JournalRecord mark;
    mark.setAsideInto = "TIGERS.GAMES.damaged";
    EXPECT_FALSE(gameLineText(mark));
    JournalRecord correction = games.record();
    correction.correction = GameDetails{};
    correction.correctedGame = 1;
    EXPECT_FALSE(gameLineText(correction));
}

TEST(JournalLineText, ReadsWhatTheJsonReaderReadsAndNothingItRefuses) {
    RandomGames games(20260502);
    int quick = 0, refused = 0, changedRead = 0;
    for (int n = 0; n < 1500; ++n) {
        const std::string line = toJson(games.record()).dump();
        const std::optional<JournalRecord> json = jsonRead(line);
        const std::optional<JournalRecord> read = readGameLineText(line);
        if (read) {
            ++quick;
            ASSERT_TRUE(json) << "read a line the JSON reader refuses: " << line;
            ASSERT_EQ(*read, *json) << line;
        } else if (json && line.find('\\') == std::string::npos) {
            bool ascii = true;
            for (char c : line) {
                ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            }
            EXPECT_FALSE(ascii) << "a line as the journal writes it is left to the JSON reader: "
                                << line;
        }
        refused += json ? 0 : 1;
        for (int k = 0; k < 8; ++k) {
            const std::string other = games.changed(line);
            if (std::optional<JournalRecord> r = readGameLineText(other)) {
                ++changedRead;
                const std::optional<JournalRecord> j = jsonRead(other);
                ASSERT_TRUE(j) << "read a line the JSON reader refuses: " << other;
                ASSERT_EQ(*r, *j) << other;
            }
        }
    }
    EXPECT_GT(quick, 600); // of 1500
    EXPECT_GT(refused, 100) << "the games made reach beyond the limits";
    EXPECT_GT(changedRead, 100) << "some changed lines still read";

    // Lines the JSON reader reads, or refuses, written otherwise than the journal writes them:
    // left to it.
    const std::string line = toJson(games.record()).dump();
    const std::string forms[] = {
        " " + line,
        line + " ",
        std::string(line).insert(1, "\"extra\":1,"),
        std::string(line).replace(line.find("\"encoding\":\"UTF-8\""), 18,
                                  "\"encoding\":\"cp437\""),
        std::string(line).replace(line.find("\"dayNight\":") + 11, 0, "0"),
        std::string(line).replace(line.find("\"dayNight\":") + 11, 0, "-"),
        std::string(line).replace(line.find("\"gameInnings\":") + 14, 0, "1000000000"),
    };
    for (const std::string& form : forms) {
        EXPECT_FALSE(readGameLineText(form)) << form;
    }
}

} // namespace
} // namespace il::domain
