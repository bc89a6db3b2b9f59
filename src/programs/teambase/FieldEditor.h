#pragma once

#include <functional>
#include <string>

namespace il {

struct TeamBase;

// How the player form and the field editor hand a field over to each other.
struct FieldEdit {
    static constexpr int Editing = 0;
    static constexpr int Entered = 1; // TypedText is the value to store
    static constexpr int Left = 2;    // the stored text stands

    int CurrentField = 0; // the editor may move it; the form goes on at CurrentField + 1
    int CurrentGroup = 0;
    int SaveRequest = 0; // Enter on "Save Player" or "Player Menu" answered Y
    int EditResult = Editing;
    std::string TypedText;
};

// The keystrokes for the form's current field: typing, the cursor inside the field, the
// choice fields' cycling, Esc (to field 1), Tab, Up and Down (by group), and F9, which
// switches the colour scheme, draws the form again with `drawForm` and goes on with the same
// typed text. Returns when EditResult is Entered or Left.
void editField(TeamBase& tb, FieldEdit& edit, const std::function<void()>& drawForm);

} // namespace il
