/*
 * Runs the player data form: it draws the fields and figures, then passes one field after another
 * to editField until the user ends the form. Typed text goes through store, which checks it, puts
 * it into the TeamBase's fields and brings the figures that depend on it up to date. A refusal
 * anywhere writes a message and sets edit_.CurrentField to one less than the field to visit, since
 * the loop in run adds 1 before the next edit. Answering Y on "Save Player" ends the form only
 * once saveChecksPass agrees. The caller learns the outcome from the returned formend value; no
 * record is written here.
 */
#include "programs/teambase/PlayerForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "domain/roster/PlayerFieldRules.h"
#include "domain/stats/PlayerFigures.h"
#include "domain/stats/Statistics.h"
#include "programs/teambase/FieldEditor.h"
#include "programs/teambase/FormDisplay.h"
#include "programs/teambase/FormLayout.h"
#include "programs/teambase/PlayerFormScreen.h"
#include "programs/teambase/TeamBase.h"
#include "services/Console.h"
#include "services/NumberFormat.h"
#include "services/NumberReading.h"

namespace il {

namespace field = domain::field;
using domain::BattingBlockOffsets;
using domain::BattingCheck;
using domain::decimalText;
using domain::earnedRunAverage;
using domain::endsRoster;
using domain::eraMask;
using domain::FieldCount;
using domain::fieldingAverageOf;
using domain::fieldNumber;
using domain::fieldValue;
using domain::inningsValue;
using domain::isDerivedField;
using domain::isPlayerNumber;
using domain::isSplitField;
using domain::percentageText;
using domain::winningPercentage;

namespace {

using namespace formscreen;

// draw and run pass over fields 28 to 57 without conditions, which is right only while this
// constant is false.
static_assert(!TeamBase::SplitStatistics, "the form neither shows nor visits the split lines");

constexpr int RosterNumberWidth = 2;

// An empty text counts as blank too, so code that must tell empty from spaces tests empty() as
// well.
bool isBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// One showing of the form. It keeps references to the TeamBase and its console, which must outlive
// it, while the field texts, choice positions and figures it changes live in the TeamBase and
// remain after it is gone.
class PlayerForm {
  public:
    explicit PlayerForm(TeamBase& tb) : tb_(tb), con_(tb.sv.console) {}

    // Draws the whole form from the TeamBase, both at the start and when editField asks for it
    // again. It is not a pure display step: drawField may put normalised texts back into the
    // fields, and the batting figures are worked out anew.
    void draw() {
        tb_.use(Role::Black, Role::Black);
        con_.clear();
        tb_.use(Role::ValueFore, Role::ValueBack);
        writeAt(con_, TeamLabel);
        writeAt(con_, TeamLabel.row, TeamNameColumn, tb_.TeamName);
        con_.setCursor(false);
        for (const FormLabel& label : Labels) {
            if (label.colours == LabelColours::Value) {
                tb_.use(Role::ValueFore, Role::ValueBack);
            } else {
                tb_.use(Role::Label, Role::Black);
            }
            con_.moveTo(label.text.row, label.text.column);
            con_.writeLine(label.text.text);
        }
        tb_.use(Role::Label, Role::Black);
        for (const ScreenText& label : {ObpLabel, SlgLabel, FaLabel}) {
            writeAt(con_, label);
        }
        // The fields come before the figures because the average is shown at field 13's own place,
        // over the stored text drawn here.
        for (int number = 1; number <= FieldCount; ++number) {
            if (!isSplitField(number)) {
                drawField(number);
            }
        }
        tb_.use(Role::Alert, Role::Back);
        if (BattingCheck check = computeBattingFigures(tb_.fields, 0, tb_.figures);
            check != BattingCheck::Ok) {
            showRefusal(check);
        }
        showBattingFigures();
        // The fielding average is shown as the TeamBase holds it; this class works it out only
        // when errors, putouts or assists are stored.
        showFigure(FaValue, tb_.figures.fa);
        tb_.use(Role::ValueFore, Role::ValueBack);
    }

    // Each round edits one field and then adds 1 to CurrentField. That is why 0 leads to field 1,
    // and why a refusal that wants field 15 sets 14.
    int run() {
        draw();
        // Set after draw, because a refused batting line found while drawing moves CurrentField;
        // the form still opens at the number.
        edit_.CurrentField = field::Number;
        for (;;) {
            if (edit_.CurrentField < 1 || edit_.CurrentField > FieldCount) {
                edit_.CurrentField = 1; // after the last field the form starts again at 1
            }
            int number = edit_.CurrentField;
            const FormField& current = fieldSpec(number);
            if (current.kind == FormFieldKind::Numeric) {
                // Derived fields are passed over going forward: after the losses (59) the form
                // skips 60 and stops at 61, and entering group 4 at its first field, 13, stops at
                // 14.
                if (isDerivedField(number)) {
                    ++edit_.CurrentField;
                    continue;
                }
                if (isSplitField(number)) {
                    edit_.CurrentField = field::Wins;
                    continue;
                }
                // Numeric fields start with the cursor in their last column, text and choice
                // fields in their first.
                con_.moveTo(current.row, current.last);
            } else {
                con_.moveTo(current.row, current.first);
            }
            con_.setCursor(true, 0, 8);
            // Cleared for each edit, so that a save turned down by the checks is not taken up
            // again at the next field.
            edit_.SaveRequest = 0;
            edit_.CurrentGroup = current.group;
            editField(tb_, edit_, [this] { draw(); });

            // `number` was taken before the edit because the editor may move CurrentField; it
            // still names the field that was answered. Y on "Player Menu" leaves at once, without
            // the save checks.
            if (edit_.SaveRequest > 0) {
                if (number != field::Save) {
                    return formend::PlayerMenu;
                }
                if (saveChecksPass()) {
                    return formend::Save;
                }
            } else if (edit_.EditResult == FieldEdit::Entered) {
                // The old message goes before store runs, so that a refusal written by store stays
                // on the screen during the next edit.
                clearMessageRows(tb_);
                store(number, edit_.TypedText);
                if (number == FieldCount) {
                    edit_.CurrentField = 0;
                }
            }
            ++edit_.CurrentField;
        }
    }

  private:
    std::string& text(int number) { return tb_.fields[static_cast<std::size_t>(number)]; }
    const FormField& formField(int number) const { return fieldSpec(number); }

    // Draws one field and, for some kinds, settles its text first. Choice fields get their
    // position from the stored code and then the list's text for that position, so an unknown code
    // becomes the first choice: Bats "R" gives 2, "S" gives 3 and everything else 1.
    void drawField(int number) {
        const FormField& s = formField(number);
        if (s.kind == FormFieldKind::Choice) {
            int& position = choicePosition(tb_.choices, number);
            const std::string& stored = text(number);
            // Without a stored "Y" these two keep the position they already have in tb_.choices.
            if (number == field::Save || number == field::Menu) {
                if (stored == "Y") {
                    position = 1;
                }
            } else if (number == field::Bats) {
                position = stored == "R" ? 2 : stored == "S" ? 3 : 1;
            } else {
                position = stored == "R" ? 2 : 1;
            }
            text(number) = std::string(choiceText(number, position));
            tb_.use(Role::ValueFore, Role::ValueBack);
            writeAt(con_, s.row, s.first, text(number));
            return;
        }
        if (number == field::Era || number == field::Pct) {
            // A text of spaces is replaced in the field itself, whereas an empty one stays empty
            // and only the display below shows NoFigure for it.
            if (!text(number).empty() && isBlank(text(number))) {
                text(number) = std::string(NoFigure);
            }
            tb_.use(Role::Alert, Role::Back);
            // A figure worked out on this form is shown again as it was shown, through its
            // mask: its text is longer than the field until the save cuts it.
            const std::string& shown = number == field::Era ? shownEra_ : shownPct_;
            if (!shown.empty()) {
                writeAt(con_, s.row, s.first, shown);
            } else {
                writeAt(con_, s.row, s.first, text(number).empty() ? NoFigure : text(number));
            }
            return;
        }
        showStoredText(tb_, number);
    }

    void showFigure(Place place, double value) {
        con_.moveTo(place.row, place.column);
        con_.writeFormatted(FigureMask, value);
    }

    // The average goes to the place of its form field; the other two have places of their own, as
    // they are not among the 72 fields.
    void showBattingFigures() {
        const FormField& avg = formField(field::Avg);
        showFigure({avg.row, avg.first}, tb_.figures.avg);
        showFigure(ObpValue, tb_.figures.obp);
        showFigure(SlgValue, tb_.figures.slg);
    }

    // The figures of a block that cannot be computed: the message, and the field to edit.
    void showRefusal(BattingCheck check) {
        tb_.use(Role::Alert, Role::Black);
        if (check == BattingCheck::AtBatsBelowHits) {
            writeAt(con_, AtBatsBelowHits);
            edit_.CurrentField = field::AtBats - 1;
        } else {
            writeAt(con_, ExtraBasesAboveHits);
            edit_.CurrentField = field::Hits - 1;
        }
        tb_.use(Role::Alert, Role::Back);
    }

    // Takes an entered text into the fields. The number and the innings are tested first and keep
    // their old text when refused. Other texts are stored before the figures are worked out, so a
    // batting entry that makes the line inconsistent stays in its field while the form moves to
    // the one named by showRefusal.
    void store(int number, const std::string& typed) {
        if (number == field::Number) {
            storeNumber(typed);
            return;
        }
        // Refused innings keep the field's text as it was: every reader of the team file
        // would take a fourth out for a whole inning.
        if (number == field::Innings && !readableInnings(typed)) {
            refuseInnings();
            return;
        }
        text(number) = typed;
        tb_.use(Role::Alert, Role::Back);
        switch (number) {
        case field::Games:
            // The split lines' G follows the season line's, though they are not shown.
            text(field::VsRightGames) = typed;
            text(field::VsLeftGames) = typed;
            for (const Place& place : SplitGamesPlaces) {
                writeAt(con_, place.row, place.column, fitRight(typed, formField(number).width()));
            }
            break;
        case field::Errors:
        case field::PutOuts:
        case field::Assists:
            tb_.figures.fa = fieldingAverageOf(tb_.fields);
            showFigure(FaValue, tb_.figures.fa);
            break;
        case field::AtBats:
        case field::Hits:
        case field::Doubles:
        case field::Triples:
        case field::HomeRuns:
        case field::Rbi:
        case field::TotalWalks:
        case field::SacrificeFlies:
            if (BattingCheck check = computeBattingFigures(tb_.fields, 0, tb_.figures);
                check != BattingCheck::Ok) {
                showRefusal(check);
            } else {
                showBattingFigures();
            }
            break;
        case field::Wins:
        case field::Losses:
            showPercentage();
            break;
        case field::Innings:
        case field::EarnedRuns:
        case field::EraInnings:
            showEra();
            break;
        default:
            break;
        }
    }

    // The text is stored only after both tests, so a refused number leaves the old one standing.
    // Setting CurrentField to 2 brings the form back to field 3.
    void storeNumber(const std::string& typed) {
        tb_.use(Role::Alert, Role::Black);
        if (!isPlayerNumber(readNumber(typed))) {
            writeAt(con_, NumberIs99);
            edit_.CurrentField = field::Number - 1;
            return;
        }
        con_.moveTo(NumberTaken.row, NumberTaken.column);
        if (numberTaken(typed)) {
            con_.writeLine(NumberTaken.text);
            listUsedNumbers();
            edit_.CurrentField = field::Number - 1;
            return;
        }
        text(field::Number) = typed;
    }

    // Keeps two texts of one value: the masked one for the screen, which drawField prefers when
    // the form is drawn again, and percentageText's for the field.
    void showPercentage() {
        float pct = winningPercentage(fieldValue(tb_.fields, field::Wins),
                                      fieldValue(tb_.fields, field::Losses));
        const FormField& s = formField(field::Pct);
        shownPct_ = formatUsing(PctMask, pct);
        writeAt(con_, s.row, s.first, shownPct_);
        text(field::Pct) = percentageText(pct);
    }

    // Innings with a point need 0, 1 or 2 outs after it; innings of none need nothing.
    static bool readableInnings(const std::string& ip) {
        return !(readNumber(ip) > 0) || inningsValue(ip).has_value();
    }

    void refuseInnings() {
        tb_.use(Role::Alert, Role::Black);
        writeAt(con_, BadOuts);
        edit_.CurrentField = field::Innings - 1;
    }

    // Works out the ERA from earned runs, innings and the innings it is reckoned over. Without
    // innings above zero it returns early, and the ERA's stored and shown texts stay as they were.
    void showEra() {
        if (!(fieldNumber(tb_.fields, field::Innings) > 0)) {
            return;
        }
        std::optional<float> innings = inningsValue(text(field::Innings));
        // store refuses typed innings of this kind, but the text may also have come with the
        // player's record and meet this test first when earned runs are entered.
        if (!innings) {
            refuseInnings();
            return;
        }
        double eraInnings = fieldNumber(tb_.fields, field::EraInnings);
        if (!(eraInnings > 0)) {
            tb_.use(Role::Alert, Role::Black);
            writeAt(con_, NoEraInnings);
            edit_.CurrentField = field::EraInnings - 1;
            return;
        }
        float era =
            earnedRunAverage(fieldNumber(tb_.fields, field::EarnedRuns), eraInnings, *innings);
        text(field::Era) = decimalText(era);
        const FormField& s = formField(field::Era);
        shownEra_ = formatUsing(eraMask(era), era);
        writeAt(con_, s.row, s.first, shownEra_);
    }

    // Whether another player of the roster has this number.
    bool numberTaken(const std::string& typed) const {
        double value = readNumber(typed);
        for (int p = 1; p <= tb_.roster.count(); ++p) {
            if (p != tb_.EditedPlayer && readNumber(tb_.roster.at(p).Number) == value) {
                return true;
            }
        }
        return false;
    }

    // The numbers of the other players, by value, in rows 24 and 25.
    void listUsedNumbers() {
        std::vector<std::string> numbers;
        for (int p = 1; p <= tb_.roster.count(); ++p) {
            if (p != tb_.EditedPlayer) {
                numbers.push_back(fitLeft(tb_.roster.at(p).Number, RosterNumberWidth));
            }
        }
        if (static_cast<int>(numbers.size()) > UsedNumbersShown) {
            return;
        }
        // Sorting by value puts 9 before 10, which a comparison of the texts would not.
        std::stable_sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
            return readNumber(a) < readNumber(b);
        });
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // The index fills a row from column 1 and then starts the next: index 0 opens
            // UsedNumbersRow, and index UsedNumbersPerRow opens the row below it.
            int place = static_cast<int>(i);
            writeAt(con_, UsedNumbersRow + place / UsedNumbersPerRow,
                    1 + UsedNumbersStep * (place % UsedNumbersPerRow), numbers[i]);
        }
    }

    // Enter on "Save Player" answered Y: the number, the last name and the batting lines.
    bool saveChecksPass() {
        tb_.use(Role::Alert, Role::Black);
        con_.moveTo(NumberMissing.row, NumberMissing.column);
        // A refused number sends the form on at "Player Menu", the field after "Save Player".
        if (isBlank(text(field::Number))) {
            con_.write(NumberMissing.text);
            listUsedNumbers();
            edit_.CurrentField = field::Menu - 1;
            return false;
        }
        if (numberTaken(text(field::Number))) {
            con_.writeLine(NumberTaken.text);
            listUsedNumbers();
            edit_.CurrentField = field::Menu - 1;
            return false;
        }
        // A player of that name would end the roster list where he stands.
        if (endsRoster(text(field::Last))) {
            writeAt(con_, LastNameEndsRoster);
            edit_.CurrentField = field::Last - 1;
            return false;
        }
        for (int b : BattingBlockOffsets) {
            // Adding b picks the same column of another line: hits are field 17 in the season
            // line, 32 with b = 15 and 47 with b = 30.
            auto count = [&](int number) { return fieldValue(tb_.fields, number + b); };
            // Singles must not come out negative: 10 hits with 2 home runs, 1 triple and 8 doubles
            // leave -1 and are refused.
            if (count(field::Hits) - count(field::HomeRuns) - count(field::Triples) -
                    count(field::Doubles) <
                0) {
                writeAt(con_, ExtraBasesAboveHits);
                edit_.CurrentField = b + field::Hits - 1;
                return false;
            }
            if (count(field::Hits) > count(field::AtBats)) {
                writeAt(con_, AtBatsBelowHits);
                edit_.CurrentField = b + field::AtBats - 1;
                return false;
            }
            // Entering games or at-bats does not test this pair, so a line with at-bats but no
            // games is caught only at the save.
            if (count(field::AtBats) > 0 && count(field::Games) <= 0) {
                writeAt(con_, NoGames);
                edit_.CurrentField = b + field::Games - 1;
                return false;
            }
        }
        // Innings from a team file written elsewhere are refused as typed ones are.
        if (!readableInnings(text(field::Innings))) {
            writeAt(con_, BadOuts);
            edit_.CurrentField = field::Innings - 1;
            return false;
        }
        return true;
    }

    TeamBase& tb_;
    Console& con_;
    // Shared with editField for the whole run; the refusals steer the form through its
    // CurrentField.
    FieldEdit edit_;
    // ERA and PCT as last shown through their masks on this form; empty until worked out.
    std::string shownEra_;
    std::string shownPct_;
};

} // namespace

// Uses a form object of its own, so nothing of its edit state is kept, but texts and choice
// positions settled while drawing stay in `tb`.
void drawPlayerForm(TeamBase& tb) {
    PlayerForm(tb).draw();
}

// Returns formend::Save after the checks have passed, or formend::PlayerMenu; what has been
// entered is in tb.fields in both cases.
int runPlayerForm(TeamBase& tb) {
    return PlayerForm(tb).run();
}

} // namespace il
