#pragma once

#include <string_view>

namespace il {

struct TeamBase;
struct ChoicePositions;

// How the player form shows its fields, shared by the form and its field editor.

// The field's stored text from its first column in the value colours, blank-filled to its
// width; an empty text shows the field as blanks in the blank-field colours.
void showStoredText(TeamBase& tb, int number);
// Blanks over the field's width in the value colours; the cursor stays where it was.
void blankField(TeamBase& tb, int number);
// Rows 23 to 25, where the form's messages go, blanked.
void clearMessageRows(TeamBase& tb);

// The choice fields (1, 2, 7, 8): their lists and the run's position in each.
int choiceCount(int number);
std::string_view choiceText(int number, int position);
int& choicePosition(ChoicePositions& choices, int number);

} // namespace il
