#include "programs/teambase/TeamMenu.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/ClockDisplay.h"
#include "common/DataFileCheck.h"
#include "common/LeagueListScreen.h"
#include "data/TeamFileName.h"
#include "programs/teambase/TeamBase.h"
#include "programs/teambase/TeamMenuScreen.h"
#include "programs/teambase/TypedTeamName.h"
#include "services/Ascii.h"
#include "services/Clock.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/Keyboard.h"
#include "services/Sound.h"

namespace il {

namespace {

using namespace teammenuscreen;

class TeamMenu {
  public:
    explicit TeamMenu(TeamBase& tb) : tb_(tb), sv_(tb.sv), con_(tb.sv.console) {}

    void run() {
        con_.keyLegendOff();
        tb_.use(Role::Black, Role::Back);
        con_.clear();
        tb_.fields = {};
        LeagueListScreen screen = drawLeagueListScreen(sv_, tb_.leagueCheck);
        tb_.league = screen.list;
        tb_.leagueFileName = screen.fileName;

        const ColourScheme& c = tb_.colours;
        LeagueHighlight highlight(con_, screen.names(), {c.ink(Role::Fore), c.colour(Role::Back)},
                                  {c.ink(Role::Back), c.colour(Role::Fore)});
        drawHelp();
        tb_.use(Role::Fore, Role::Back);
        con_.moveTo(DateRow, DateColumn);
        con_.setCursor(false);
        con_.write(sv_.clock.dateText());

        tb_.TeamMenuMode = teammenu::Existing;
        showArrowLegend();
        highlight.selectFirst();
        con_.moveTo(NameRow, NameColumn);
        con_.setCursor(false);

        std::string candidate = takeKeys(highlight);
        if (tb_.TeamMenuMode != teammenu::Leave) {
            enterTeam(candidate);
        }
    }

  private:
    void drawHelp() {
        const ColourScheme& c = tb_.colours;
        writeTeamMenuHelp(con_, Help, {c.ink(Role::Fore), c.colour(Role::Black)},
                          {c.ink(Role::Back), c.colour(Role::Fore)});
        writeAt(con_, NewNamePrompt);
    }

    void showArrowLegend() {
        tb_.use(Role::Fore, Role::Black);
        writeAt(con_, leaguescreen::ArrowLegend);
    }

    void refuse() { sv_.sound.beep(); }

    // Keys until a team is chosen or named (the candidate is returned) or Esc is pressed.
    std::string takeKeys(LeagueHighlight& highlight) {
        Key key = sv_.keyboard.poll();
        for (;;) {
            // The clock runs on while the menu waits; the cursor goes back where it was.
            int column = con_.cursorColumn();
            showClock(sv_, tb_.colours.ink(Role::Fore), tb_.colours.colour(Role::Back), ClockRow,
                      DateColumn);
            con_.moveTo(NameRow, column);
            con_.setCursor(false);

            if (key == keys::Esc) {
                tb_.TeamMenuMode = teammenu::Leave;
                return {};
            }
            if (key == keys::Tab) {
                switchMode(highlight);
            } else if (key == keys::Enter) {
                tb_.TeamDrive.clear();
                tb_.TeamPath.clear();
                if (tb_.TeamMenuMode == teammenu::Existing) {
                    if (!highlight.selected().empty()) {
                        return highlight.selected();
                    }
                    refuse(); // an empty league has no team to choose
                } else if (std::optional<std::string> name = typedName()) {
                    return *name;
                }
            } else if (!key.empty()) {
                if (tb_.TeamMenuMode == teammenu::Existing) {
                    moveHighlight(highlight, key);
                } else {
                    typeKey(key);
                }
            }
            key = sv_.keyboard.poll();
        }
    }

    void switchMode(LeagueHighlight& highlight) {
        tb_.TeamMenuMode =
            tb_.TeamMenuMode == teammenu::Existing ? teammenu::NewTeam : teammenu::Existing;
        if (tb_.TeamMenuMode == teammenu::NewTeam) {
            highlight.deselect();
            tb_.use(Role::Fore, Role::Back);
            con_.moveTo(LegendRow, LegendBlankFrom);
            con_.writeRepeated(' ', LegendBlankTo - LegendBlankFrom + 1);
            tb_.use(Role::Fore, Role::Black);
            writeAt(con_, NewNamePrompt);
            tb_.use(Role::Fore, Role::Back);
            writeAt(con_, NameRow, NameColumn, std::string(NameWidth, ' '));
            con_.moveTo(NameRow, NameColumn);
        } else {
            showArrowLegend();
            highlight.selectFirst();
            con_.moveTo(NameRow, NameColumn);
            con_.setCursor(false);
        }
    }

    void moveHighlight(LeagueHighlight& highlight, Key key) {
        bool moved = false;
        if (key == keys::Up) {
            moved = highlight.up();
        } else if (key == keys::Down) {
            moved = highlight.down();
        } else if (key == keys::Right) {
            moved = highlight.right();
        } else if (key == keys::Left) {
            moved = highlight.left();
        }
        if (!moved) {
            refuse();
        }
    }

    // Typing the new name on row 6: the cursor column c runs from 29 to 72.
    void typeKey(Key key) {
        int c = con_.cursorColumn();
        if (key == keys::Right) {
            c < LastTypingColumn ? con_.moveTo(NameRow, c + 1) : refuse();
        } else if (key == keys::Left) {
            c > NameColumn ? con_.moveTo(NameRow, c - 1) : refuse();
        } else if (key.isExtended()) { // NOLINT(bugprone-branch-clone): before the typed keys
            refuse();
        } else if (key == keys::Backspace) {
            if (c > NameColumn) {
                con_.moveTo(NameRow, c - 1);
                tb_.use(Role::Fore, Role::Back);
                con_.write(" ");
                con_.moveTo(NameRow, c - 1);
            } else {
                refuse();
            }
        } else if (c < LastTypingColumn) {
            con_.write(std::string(1, static_cast<char>(key.code())));
        } else {
            refuse();
        }
    }

    // Writes a refusal of the typed text at row 22 and beeps; the cursor goes back to the
    // start of the name.
    void refuseName(std::string_view text, std::string_view why) {
        tb_.use(Role::Warning, Role::Fore);
        con_.moveTo(RefusalRow, RefusalColumn);
        con_.write(text);
        con_.nextZone();
        con_.write(why);
        backToName();
        refuse();
    }

    void backToName() {
        con_.moveTo(NameRow, NameColumn);
        tb_.use(Role::Fore, Role::Back);
    }

    // The name typed on row 6, read back from the screen up to and including the cursor
    // column, once it names a team file of its own; empty (after a message) when it does not.
    std::optional<std::string> typedName() {
        int c = con_.cursorColumn();
        std::string asTyped = con_.textAt(NameRow, NameColumn, c - NameColumn + 1);
        std::string text = toUpperAscii(asTyped);
        if (c <= NameColumn) {
            tb_.use(Role::Warning, Role::Fore);
            con_.moveTo(NoName.row, NoName.column);
            con_.write(text);
            con_.nextZone();
            con_.write(NoName.text);
            backToName();
            refuse();
            return std::nullopt;
        }
        TypedTeamName typed = splitTypedName(text);
        // The blanks at the end are what the filling to 14 characters adds: a name of 14
        // characters with the blank under the cursor after it is not too long.
        std::string_view trimmedText = withoutTrailingBlanks(text);
        std::string_view name = withoutTrailingBlanks(typed.name);
        if (!typed.split && static_cast<int>(trimmedText.size()) > NameWidth) {
            refuseName(trimmedText, NotAFileName);
        }
        if (static_cast<int>(name.size()) > NameWidth) {
            refuseName(name, TooLong);
            return std::nullopt;
        }
        if (!isSafeTeamName(typed)) {
            refuseName(trimmedText, NotAFileName);
            return std::nullopt;
        }
        if (LeagueTeamList::padded(name) == LeagueTeamList::EndMarker) {
            refuseName(name, EndsTheList);
            return std::nullopt;
        }
        if (sharesAnotherTeamsFile(name)) {
            refuseName(name, SharesTeamFile);
            return std::nullopt;
        }
        tb_.TeamDrive = typed.drive;
        // The path keeps the letters as typed: the host's folders are found by it, the exact
        // spelling first.
        tb_.TeamPath = splitTypedName(asTyped).path;
        return std::string(name);
    }

    // A new name whose first 8 characters are those of a team in the list would take that
    // team's file (and its removal would take that team out of the list).
    bool sharesAnotherTeamsFile(std::string_view name) const {
        std::string entry = LeagueTeamList::padded(name);
        const auto& names = tb_.league.names();
        if (std::find(names.begin(), names.end(), entry) != names.end()) {
            return false; // the team itself
        }
        std::string base = teamFileBase(entry);
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return teamFileBase(n) == base; });
    }

    void enterTeam(const std::string& candidate) {
        std::string name = LeagueTeamList::padded(candidate);
        const auto& names = tb_.league.names();
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            tb_.TeamMenuMode = teammenu::Existing;
        }
        tb_.TeamName = name;
        tb_.TeamFileBase = teamFileBase(name);
        if (tb_.TeamMenuMode == teammenu::Existing) {
            // The typed drive is not tried first; a typed path is where the questions start.
            FileCheck check{teamFileName("", "", name), tb_.TeamFileBase,
                            std::string(TeamFileExtension), tb_.TeamDrive, tb_.TeamPath};
            findDataFile(sv_, check);
            tb_.TeamFileName = check.name;
            tb_.TeamDrive = check.drive;
            tb_.TeamPath = check.path;
        } else {
            // The name goes into the league team list once its file is formatted; a full list
            // is refused before any file is made.
            if (tb_.league.isFull()) {
                throw RuntimeError(LeagueTeamList::FullError, "the league team list is full");
            }
            tb_.TeamFileName = teamFileName(tb_.TeamDrive, tb_.TeamPath, name);
        }
    }

    TeamBase& tb_;
    Services& sv_;
    Console& con_;
};

} // namespace

void showTeamMenu(TeamBase& tb) {
    TeamMenu(tb).run();
}

} // namespace il
