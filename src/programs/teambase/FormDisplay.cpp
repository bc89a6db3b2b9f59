/*
 * Draws single fields of the player form and keeps the choice fields' lists apart from their
 * current positions. The drawing functions take row and columns from fieldSpec and write in the
 * colours they set on the TeamBase. Those colours stay in force afterwards, so a caller that goes
 * on writing must choose its own.
 */
#include "programs/teambase/FormDisplay.h"

#include <span>
#include <string>

#include "domain/roster/PlayerFieldRules.h"
#include "programs/teambase/FormLayout.h"
#include "programs/teambase/PlayerFormScreen.h"
#include "programs/teambase/TeamBase.h"
#include "services/Console.h"
#include "services/Errors.h"

namespace il {

namespace field = domain::field;
using domain::BatsChoices;
using domain::ThrowsChoices;

namespace {

// Spans over the fixed lists, without copying. A number that is no choice field goes to
// noMatchingCase rather than giving an empty list.
std::span<const std::string_view> choices(int number) {
    switch (number) {
    case field::Save:
    case field::Menu:
        return formscreen::YesNoChoices;
    case field::Bats:
        return BatsChoices;
    case field::Throws:
        return ThrowsChoices;
    default:
        noMatchingCase("the choice lists of the player form");
    }
}

} // namespace

void showStoredText(TeamBase& tb, int number) {
    const FormField& shown = fieldSpec(number);
    const std::string& text = tb.fields[static_cast<std::size_t>(number)];
    Console& con = tb.sv.console;
    con.moveTo(shown.row, shown.first);
    if (text.empty()) {
        tb.use(Role::Fore, Role::BlankField);
        con.writeRepeated(' ', shown.width());
    } else {
        tb.use(Role::ValueFore, Role::ValueBack);
        con.write(fitLeft(text, shown.width()));
    }
}

// The cursor is read before the first move, because blanking the field moves it; the colours are
// not put back.
void blankField(TeamBase& tb, int number) {
    const FormField& shown = fieldSpec(number);
    Console& con = tb.sv.console;
    int row = con.cursorRow();
    int column = con.cursorColumn();
    tb.use(Role::ValueFore, Role::ValueBack);
    con.moveTo(shown.row, shown.first);
    con.writeRepeated(' ', shown.width());
    con.moveTo(row, column);
}

// Leaves black on black in force, so text written next needs other colours to be seen.
void clearMessageRows(TeamBase& tb) {
    Console& con = tb.sv.console;
    tb.use(Role::Black, Role::Black);
    for (int r = 0; r < formscreen::MessageRows; ++r) {
        con.moveTo(formscreen::FirstMessageRow + r, 1);
        con.writeRepeated(' ', formscreen::MessageWidth);
    }
}

int choiceCount(int number) {
    return static_cast<int>(choices(number).size());
}

// Positions count from 1 and must lie within 1 to choiceCount(number); position 1 reads element 0.
std::string_view choiceText(int number, int position) {
    return choices(number)[static_cast<std::size_t>(position - 1)];
}

// Gives a reference, so assigning to the result changes the position held in `positions`.
int& choicePosition(ChoicePositions& positions, int number) {
    switch (number) {
    case field::Save:
        return positions.SaveChoice;
    case field::Menu:
        return positions.MenuChoice;
    case field::Bats:
        return positions.BatsChoice;
    case field::Throws:
        return positions.ThrowsChoice;
    default:
        noMatchingCase("the choice fields of the player form");
    }
}

} // namespace il
