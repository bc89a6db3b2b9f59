/*
 * Edits one field of the player form, key by key, until the field is left or a value is entered.
 * editField builds a FieldEditor for the field in CurrentField, and its loop hands each key to
 * handle, which sorts it by key and then by the kind of field: choice, numeric or text. The
 * outcome goes back through the shared FieldEdit: EditResult ends the loop, TypedText holds the
 * typed value, and CurrentField and CurrentGroup say where the form stands. A choice is written
 * into the form's fields at each Space, while typed text is only handed back to the caller.
 */
#include "programs/teambase/FieldEditor.h"

#include <algorithm>

#include "domain/roster/PlayerFieldRules.h"
#include "programs/teambase/FormDisplay.h"
#include "programs/teambase/FormLayout.h"
#include "programs/teambase/PlayerFormScreen.h"
#include "programs/teambase/TeamBase.h"
#include "services/Ascii.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Sound.h"

namespace il {

namespace field = domain::field;
using domain::FieldCount;
using domain::isNameCharacter;
using domain::isSplitField;

namespace {

// The groups Up and Down can reach: the split batting lines are neither shown nor visited.
bool isShownGroup(int group) {
    // The group's first field decides for the whole group. The group number is used as an index,
    // so it must be in range before the call.
    return !isSplitField(GroupFirstField[static_cast<std::size_t>(group)]);
}

// Lives for one edit only. It keeps references to the caller's form, edit record and redraw
// function, so none of them may go away while run is on the stack.
class FieldEditor {
  public:
    // The field number and its layout are taken once here, because handle and moveGroup change
    // CurrentField while the old field still has to be redrawn.
    FieldEditor(TeamBase& tb, FieldEdit& edit, const std::function<void()>& drawForm)
        : tb_(tb), con_(tb.sv.console), edit_(edit), drawForm_(drawForm),
          number_(edit.CurrentField), spec_(fieldSpec(edit.CurrentField)) {}

    void run() {
        edit_.TypedText.clear();
        edit_.EditResult = FieldEdit::Editing;
        while (edit_.EditResult == FieldEdit::Editing) {
            Key key = tb_.sv.keyboard.waitKey();
            handle(key);
        }
    }

  private:
    bool isChoice() const { return spec_.kind == FormFieldKind::Choice; }
    bool isNumeric() const { return spec_.kind == FormFieldKind::Numeric; }
    void refuse() { tb_.sv.sound.beep(); }
    void useValueColours() { tb_.use(Role::ValueFore, Role::ValueBack); }
    void showCursor() { con_.setCursor(true, 0, 8); }
    int column() const { return con_.cursorColumn(); }
    int typedLength() const { return static_cast<int>(edit_.TypedText.size()); }

    void handle(Key key) {
        if (key == keys::Esc) {
            // Esc drops the typed text and shows the stored value again. A choice is not undone:
            // nextChoice has already stored it.
            edit_.TypedText.clear();
            edit_.EditResult = FieldEdit::Left;
            if (!isChoice()) {
                showStoredText(tb_, number_);
            }
            edit_.CurrentField = 0;
        } else if (key == keys::Tab) {
            con_.moveTo(spec_.row, spec_.first);
            edit_.EditResult = FieldEdit::Left;
            // Typed text is given up on Tab as well: the stored value is shown again and the
            // result is Left, not Entered. TypedText itself is not emptied here.
            showStoredText(tb_, number_);
            if (number_ == FieldCount) {
                edit_.CurrentField = 0;
            }
        } else if (key == keys::Enter) {
            // Esc, Tab and Enter are dealt with before this point, so they work alike whatever
            // kind of field it is, apart from the cases inside their branches.
            enter();
        } else if (key.isExtended()) {
            useValueColours();
            extended(key);
        } else if (isChoice()) {
            if (key == keys::Space) {
                nextChoice();
            } else {
                refuse();
            }
            con_.moveTo(spec_.row, spec_.first);
        } else if (key == keys::Backspace) {
            isNumeric() ? numericBackspace() : textBackspace();
        } else {
            type(static_cast<char>(key.code()));
        }
    }

    void enter() {
        if (isChoice()) {
            // Left rather than Entered, since there is no typed text to take over: the option is
            // already in the form's fields.
            edit_.EditResult = FieldEdit::Left;
            bool yes = choiceText(number_, choicePosition(tb_.choices, number_)) == "Y";
            if (yes && (number_ == field::Save || number_ == field::Menu)) {
                edit_.SaveRequest = 1;
            }
            return;
        }
        edit_.EditResult = FieldEdit::Entered;
        if (edit_.TypedText.empty()) {
            // Enter without typing clears the field.
            con_.moveTo(spec_.row, spec_.first);
            tb_.use(Role::Fore, Role::BlankField);
            con_.writeRepeated(' ', spec_.width());
        } else if (isNumeric()) {
            // A number that fills the field ends the edit in type; only a shorter one gets here
            // and has to be brought to the field's width.
            edit_.TypedText = fitRight(edit_.TypedText, spec_.width());
        } else {
            // The value is what was typed up to the cursor.
            int kept = std::max(0, column() - spec_.first);
            // With the field starting at column 10 and "SMITH" typed, a cursor moved back to
            // column 13 keeps 3 characters, "SMI". The padded write below then wipes the rest from
            // the screen.
            if (kept < typedLength()) {
                edit_.TypedText.resize(static_cast<std::size_t>(kept));
            }
            useValueColours();
            con_.moveTo(spec_.row, spec_.first);
            con_.write(fitLeft(edit_.TypedText, spec_.width()));
        }
    }

    void extended(Key key) {
        if (key == keys::F9) {
            switchScheme();
        } else if (key == keys::Up || key == keys::Down) {
            moveGroup(key == keys::Up ? -1 : 1);
        } else if (key == keys::Right) {
            if (!isNumeric()) {
                textRight();
            }
        } else if (key == keys::Left) {
            if (isNumeric()) {
                numericBackspace();
            } else if (column() > spec_.first) {
                con_.moveTo(spec_.row, column() - 1);
            } else {
                refuse();
            }
        } else {
            refuse();
        }
    }

    void switchScheme() {
        tb_.Monochrome = static_cast<std::int16_t>(1 - tb_.Monochrome);
        // The field number is put back after the redraw, so that drawing the form cannot change
        // which field is being edited.
        int current = edit_.CurrentField;
        tb_.applyColourScheme();
        drawForm_();
        edit_.CurrentField = current;
        useValueColours();
        showCursor();
        if (edit_.TypedText.empty()) {
            con_.moveTo(spec_.row, isNumeric() ? spec_.last : spec_.first);
            return;
        }
        // The redraw knows nothing of a half-typed value, so it is written over the field again.
        blankField(tb_, number_);
        useValueColours();
        if (isNumeric()) {
            showNumericText();
        } else {
            con_.moveTo(spec_.row, spec_.first);
            con_.write(edit_.TypedText);
        }
    }

    void moveGroup(int step) {
        // The range is tested before isShownGroup, which would otherwise index outside the table.
        // Running off either end beeps and leaves group, field and typed text as they were.
        int group = edit_.CurrentGroup + step;
        // The split lines' groups are passed over: they are never shown.
        while (group >= FirstGroup && group <= LastGroup && !isShownGroup(group)) {
            group += step;
        }
        if (group < FirstGroup || group > LastGroup) {
            refuse();
            return;
        }
        edit_.CurrentGroup = group;
        edit_.EditResult = FieldEdit::Left;
        showStoredText(tb_, number_);
        // One less than the group's first field, so that adding one gives that field.
        edit_.CurrentField = GroupFirstField[static_cast<std::size_t>(group)] - 1;
    }

    void textRight() {
        int p = column() + 1;
        // With the field starting at column 10 and 3 characters typed, the cursor moves freely up
        // to column 13; from there Right types a space. A space is never added in the last column,
        // so Right alone cannot complete the field.
        if (p <= spec_.first + typedCount_) {
            con_.moveTo(spec_.row, p);
        } else if (p <= spec_.last) {
            edit_.TypedText += ' ';
            ++typedCount_;
            useValueColours();
            con_.write(" ");
        } else {
            refuse();
        }
    }

    void nextChoice() {
        int& position = choicePosition(tb_.choices, number_);
        // Positions count from 1 and wrap: with 3 options, 1 goes to 2, 2 to 3, and 3 % 3 + 1 back
        // to 1. The position is a reference, so the form's choices change with it.
        position = position % choiceCount(number_) + 1;
        std::string text(choiceText(number_, position));
        tb_.fields[static_cast<std::size_t>(number_)] = text;
        useValueColours();
        con_.moveTo(spec_.row, spec_.first);
        con_.write(text);
        showCursor();
    }

    void textBackspace() {
        int p = column() - 1;
        if (p < spec_.first) {
            refuse();
            return;
        }
        if (typedLength() + spec_.first - 2 > p) {
            con_.moveTo(spec_.row, p); // inside the typed text: the cursor only moves
            return;
        }
        con_.moveTo(spec_.row, p);
        useValueColours();
        con_.write(" ");
        con_.moveTo(spec_.row, p);
        if (typedLength() <= 1) {
            edit_.TypedText.clear();
            typedCount_ = 0;
        } else {
            edit_.TypedText.pop_back();
            --typedCount_;
        }
    }

    void numericBackspace() {
        // The whole field is blanked first because the remaining digits shift right: "123"
        // becoming "12" would otherwise leave the old "1" in front.
        blankField(tb_, number_);
        if (typedLength() <= 1) {
            edit_.TypedText.clear();
        } else {
            edit_.TypedText.pop_back();
        }
        showNumericText();
    }

    // The typed digits right-aligned, ending at the field's last column, where the cursor
    // stays.
    void showNumericText() {
        useValueColours();
        // With the last column at 20, "125" starts at column 18. Writing leaves the cursor behind
        // the field, hence the move back.
        con_.moveTo(spec_.row, spec_.last - typedLength() + 1);
        con_.write(edit_.TypedText);
        con_.moveTo(spec_.row, spec_.last);
    }

    // Innings take one point and one outs digit after it: a second point or a second digit
    // would be stored as a figure every reader takes for three or more outs, or not at all.
    bool acceptsInNumber(char c) const {
        if (number_ != field::Innings) {
            return isAsciiDigit(c);
        }
        auto point = edit_.TypedText.find('.');
        if (point != std::string::npos) {
            // After "12." the point is at index 2 and the size is 3, so a digit fits; after "12.1"
            // the size is 4 and everything more is refused.
            return isAsciiDigit(c) && point + 1 == edit_.TypedText.size();
        }
        return isAsciiDigit(c) || c == '.';
    }

    void type(char c) {
        if (!isNumeric() && !isNameCharacter(static_cast<std::uint8_t>(c))) {
            // The text fields are the names: a control code there would reach the printer.
            refuse();
            return;
        }
        if (!messagesClean_) {
            clearMessageRows(tb_);
        }
        // Assumed refused until the character is accepted, so that a "needs number" message stays
        // up until the next character is typed and is cleared then.
        messagesClean_ = false;
        if (isNumeric()) {
            if (acceptsInNumber(c)) {
                messagesClean_ = true;
                blankField(tb_, number_);
                edit_.TypedText += c;
                showNumericText();
            } else {
                tb_.use(Role::Alert, Role::Black);
                writeAt(con_, formscreen::NeedsNumber);
            }
            con_.moveTo(spec_.row, spec_.last);
            // A full field is entered without waiting for Enter.
            if (typedLength() >= spec_.width()) {
                edit_.EditResult = FieldEdit::Entered;
            }
            return;
        }
        messagesClean_ = true;
        // The first character starts a new value in place of the one shown; the stored text is not
        // edited.
        if (edit_.TypedText.empty()) {
            blankField(tb_, number_);
        }
        useValueColours();
        con_.write(std::string(1, c));
        ++typedCount_;
        edit_.TypedText += c;
        if (column() > spec_.last) {
            edit_.EditResult = FieldEdit::Entered;
        }
    }

    TeamBase& tb_;
    Console& con_;
    FieldEdit& edit_;
    const std::function<void()>& drawForm_;
    const int number_;
    const FormField& spec_;
    int typedCount_ = 0;
    bool messagesClean_ = true; // no refused keystroke since the rows were last blanked
};

} // namespace

// CurrentField must name the field to edit before the call. The call returns only when EditResult
// is no longer Editing.
void editField(TeamBase& tb, FieldEdit& edit, const std::function<void()>& drawForm) {
    FieldEditor(tb, edit, drawForm).run();
}

} // namespace il
