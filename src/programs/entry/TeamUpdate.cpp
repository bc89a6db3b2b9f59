/*
 * Takes the user through the details of one game as a chain of sections, each of which edits the
 * shared game state and names the section to go to next. The whole screen is drawn once, from what
 * the game state already holds, and the sections then work on top of it. The chain ends at a save
 * prompt, which either hands over to another program or starts the round again. A section can also
 * be left straight for that prompt.
 */
#include "programs/entry/TeamUpdate.h"

#include <algorithm>
#include <span>

#include "common/MenuBox.h"
#include "common/ScreenFrame.h"
#include "data/GameState.h"
#include "programs/entry/LineScoreGrid.h"
#include "programs/entry/TeamUpdatePrompt.h"
#include "programs/entry/TeamUpdateScreens.h"
#include "programs/entry/TeamUpdateSections.h"
#include "services/Keyboard.h"

namespace il {

namespace {

using namespace teamupdate;

// The states of the screen, in the order Tab and Enter go through them.
enum class Section {
    // The order is relied on twice: after() adds one to reach the next section, and runSection
    // turns the four option sections into an index by their distance from DayNight.
    Innings,
    DayNight,
    Surface,
    Result,
    HomeVisitor,
    Umpires,
    Scorers,
    SavePrompt,
};

// Must not be given SavePrompt, which has no successor; next() calls it only for sections before
// that one.
Section after(Section s) {
    return static_cast<Section>(static_cast<int>(s) + 1);
}

class TeamUpdate {
  public:
    explicit TeamUpdate(ProgramContext& ctx) : sv_(ctx.sv), con_(ctx.sv.console), game_(ctx.game) {}

    [[noreturn]] void run() {
        con_.keyLegendOff();
        drawScreen();
        // Starting from zero lets innings() see whether a length has been given. This happens
        // once, so a round started again from the save prompt does not clear the number here.
        game_.GameInnings = 0;
        Section section = Section::Innings;
        for (;;) {
            section = runSection(section);
        }
    }

  private:
    // Runs one section and returns the next.
    Section runSection(Section section) {
        switch (section) {
        case Section::Innings:
            return innings();
        case Section::DayNight:
        case Section::Surface:
        case Section::Result:
        case Section::HomeVisitor: {
            // DayNight gives 0, Surface 1, Result 2 and HomeVisitor 3, so OptionBoxes must list
            // its boxes in that order.
            const auto box = static_cast<std::size_t>(static_cast<int>(section) -
                                                      static_cast<int>(Section::DayNight));
            return next(section, chooseOption(sv_, game_, *OptionBoxes[box]));
        }
        case Section::Umpires:
            // Element 0 of the array is skipped, so the first field edits element 1; drawScreen
            // passes the same part, which keeps fields and names in step.
            return next(section,
                        enterNames(sv_, UmpireFields, std::span(game_.Umpires).subspan(1)));
        case Section::Scorers:
            return next(section,
                        enterNames(sv_, ScorerFields, std::span(game_.Scorers).subspan(1)));
        case Section::SavePrompt:
            return savePrompt();
        }
        return Section::Innings;
    }

    static Section next(Section section, Leaving leaving) {
        return leaving == Leaving::ToSavePrompt ? Section::SavePrompt : after(section);
    }

    Section innings() {
        InningsAnswer answer = askGameInnings(sv_, game_);
        // A zero that was taken as the answer skips all the other sections. With any other answer
        // a zero only skips the standard innings and the line score, and the round goes on with
        // DayNight.
        if (answer == InningsAnswer::Taken && game_.GameInnings == 0) {
            return Section::SavePrompt;
        }
        if (game_.GameInnings > 0) {
            askStandardInnings(sv_, game_);
            editLineScore(sv_, game_);
        }
        return Section::DayNight;
    }

    Section savePrompt() {
        showPrompt(con_, SavePrompt);
        // Any key but Enter goes back to the first section, with the entries still in the game
        // state.
        if (sv_.keyboard.waitKey() == keys::Enter) {
            handOver("TLX03");
        }
        return Section::Innings;
    }

    void drawScreen() {
        usePaint(con_, ScreenPaint);
        con_.clear();
        drawScreenFrame(con_, FramePaint.foreground, FramePaint.background);
        usePaint(con_, TitlePaint);
        con_.moveTo(Title.row, Title.column);
        con_.setCursor(false);
        con_.write(Title.text);
        for (const Box& b : Boxes) {
            drawMenuBox(con_, BoxPaint.foreground, BoxPaint.background, b.top, b.left, b.bottom,
                        b.right);
        }
        for (const ScreenText& t : BoxTexts) {
            writeAt(con_, t);
        }
        for (const OptionBox* box : OptionBoxes) {
            drawStoredOptions(*box);
        }
        drawNames(UmpireFields, std::span(game_.Umpires).subspan(1));
        drawNames(ScorerFields, std::span(game_.Scorers).subspan(1));
        usePaint(con_, BoxPaint);
        writeAt(con_, InningsQuestion);
        writeAt(con_, StandardQuestion);
    }

    // The option the game state holds in the stored colours, the others plain.
    void drawStoredOptions(const OptionBox& box) {
        // Stored options count from 1: a field holding 2 marks options[1], and a field holding 0
        // leaves them all plain.
        for (int i = 0; i < box.count; ++i) {
            const Option& option = box.options[static_cast<std::size_t>(i)];
            usePaint(con_, game_.*box.field == i + 1 ? StoredPaint : BoxPaint);
            writeAt(con_, option.row, option.column, option.text);
        }
    }

    // Names as the game state holds them, cut to their fields so that the boxes stay whole.
    void drawNames(const NameFields& fields, std::span<const std::string> names) {
        usePaint(con_, BoxPaint);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            // Only the name itself is written, with no blanks after it, so this relies on the
            // screen having been cleared first.
            writeAt(con_, fields.firstRow + static_cast<int>(i), fields.column,
                    std::string_view(name).substr(
                        0, std::min(name.size(), static_cast<std::size_t>(fields.blankWidth))));
        }
    }

    Services& sv_;
    Console& con_;
    GameState& game_;
};

} // namespace

void runTeamUpdate(ProgramContext& ctx) {
    TeamUpdate(ctx).run();
}

} // namespace il
