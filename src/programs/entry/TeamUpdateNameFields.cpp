/*
 * Lets a list of names be typed in, one screen row per name, writing into the strings the caller
 * passes. A fresh NameEntry handles each row, and its key loop runs until Enter or Tab moves on to
 * the next row or Esc leaves the whole section with the rows below unvisited. Typed characters
 * gather in a buffer apart from the stored name, and only Enter copies them over.
 */
#include "programs/entry/TeamUpdateSections.h"

#include <algorithm>
#include <string>

#include "programs/entry/TeamUpdatePrompt.h"
#include "programs/entry/TeamUpdateScreens.h"
#include "services/Keyboard.h"
#include "services/Services.h"

namespace il::teamupdate {

namespace {

bool isPrintable(Key key) {
    return key.isCharacter() && key.code() >= 32 && key.code() <= 126;
}

// One field being typed into: its stored name, the name it had when the cursor came to it,
// and what has been typed since.
class NameEntry {
  public:
    // The index is a row offset: with a first row of 9, index 2 is edited on row 11. The stored
    // name is held by reference and also copied, so that Tab can bring it back.
    NameEntry(Services& sv, const NameFields& fields, int index, std::string& stored)
        : sv_(sv), con_(sv.console), fields_(fields), row_(fields.firstRow + index),
          stored_(stored), kept_(stored) {}

    enum class Outcome { Next, Exit };

    Outcome edit() {
        usePaint(con_, BoxPaint);
        placeCursor();
        for (;;) {
            Key key = sv_.keyboard.waitKey();
            if (key == keys::Esc) {
                // Replaces the typed text on screen with the stored name, in whatever state
                // Backspace left it.
                rewrite();
                return Outcome::Exit;
            }
            if (key == keys::Tab) {
                // Backspace may have emptied the stored name by now, so the copy from the start of
                // the visit is put back.
                stored_ = kept_;
                rewrite();
                return Outcome::Next;
            }
            if (key == keys::Enter) {
                // The buffer is taken as it is, so Enter with nothing typed stores an empty name.
                stored_ = typed_;
                rewrite();
                return Outcome::Next;
            }
            if (key == keys::Backspace) {
                // Tested before the length limit, or a full field could not be shortened.
                erase();
            } else if (static_cast<int>(typed_.size()) >= fields_.longest) {
                playTones(sv_.sound, fields_.limitTones);
            } else if (isPrintable(key)) {
                typed_ += static_cast<char>(key.code());
                // The buffer already holds the new character, so its own cell is one left of the
                // cursor column: the first one typed in column 15 gives 16 - 1.
                con_.moveTo(row_, cursorColumn() - 1);
                con_.write(std::string(1, static_cast<char>(key.code())));
                placeCursor();
            } else {
                playTones(sv_.sound, fields_.notPrintableTones);
            }
        }
    }

  private:
    int cursorColumn() const { return fields_.column + static_cast<int>(typed_.size()); }

    void placeCursor() {
        con_.moveTo(row_, cursorColumn());
        con_.setCursor(true, 0, 8);
    }

    // The field blanked and its stored name written; a name longer than the field (from a
    // game state filled elsewhere) is cut so that the box stays whole.
    void rewrite() {
        con_.moveTo(row_, fields_.column);
        con_.writeRepeated(' ', fields_.blankWidth);
        con_.moveTo(row_, fields_.column);
        con_.write(std::string_view(stored_).substr(
            0, std::min(stored_.size(), static_cast<std::size_t>(fields_.blankWidth))));
    }

    void erase() {
        // With a limit of 1, Backspace on "AB" leaves "A" and the next one clears the field and
        // the stored name. With 0, "A" is first cut to nothing and only a further Backspace clears
        // the stored name.
        if (static_cast<int>(typed_.size()) <= fields_.clearsUpTo) {
            stored_.clear();
            typed_.clear();
            con_.moveTo(row_, fields_.column);
            con_.writeRepeated(' ', fields_.blankWidth);
        } else {
            typed_.pop_back();
            con_.moveTo(row_, cursorColumn());
            con_.write(" ");
        }
        placeCursor();
    }

    Services& sv_;
    Console& con_;
    const NameFields& fields_;
    int row_;
    std::string& stored_;
    std::string kept_;
    std::string typed_;
};

} // namespace

Leaving enterNames(Services& sv, const NameFields& fields, std::span<std::string> names) {
    showPrompt(sv.console, fields.prompt);
    for (std::size_t i = 0; i < names.size(); ++i) {
        NameEntry entry(sv, fields, static_cast<int>(i), names[i]);
        if (entry.edit() == NameEntry::Outcome::Exit) {
            return Leaving::ToSavePrompt;
        }
    }
    return Leaving::Onward;
}

} // namespace il::teamupdate
