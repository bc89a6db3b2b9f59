/*
 * Lays out the help of the program and of each command from what the parser holds, with names on
 * the left and descriptions wrapped beside them. make_help chooses between the overall help and
 * one command's, and both share optionLines for their arguments and options. All running text goes
 * through wrappedText, which splits it at newlines and has wrapParagraph fill the lines, counting
 * characters rather than bytes.
 */
#include "app/cli/HelpLayout.h"

#include <algorithm>
#include <sstream>

namespace il {

namespace {

// Descriptions start at this column, which leaves them 79 - 24 = 55 columns of the line.
constexpr std::size_t NameColumn = 24;

// "-C, --folder DIR" for an option, "TEAM..." for an argument.
std::string optionName(const CLI::Option& option) {
    // Tested first, so an option that also has a positional name is shown by that name. The dots
    // mark an argument that takes more than one value.
    if (option.get_positional()) {
        std::string name = option.get_name(true, false);
        return option.get_expected_max() > 1 ? name + "..." : name;
    }
    std::string name;
    for (const std::string& s : option.get_snames()) {
        name += (name.empty() ? "-" : ", -") + s;
    }
    // The first long name goes without a comma only when no short name came before it, as in
    // "--bom" against "-o, --output FILE".
    for (const std::string& l : option.get_lnames()) {
        name += (name.empty() ? "--" : ", --") + l;
    }
    if (option.get_type_size() != 0 && !option.get_type_name().empty()) {
        name += " " + option.get_type_name();
    }
    return name;
}

// The columns a text takes: its characters, not the bytes of their UTF-8.
std::size_t columnsOf(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: an e acute, C3 A9,
        // adds 1 for C3 and 0 for A9.
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

// One paragraph: its words on lines of at most `width` columns.
void wrapParagraph(std::string& out, std::string_view paragraph, std::size_t width,
                   std::size_t indent, std::size_t column) {
    // For an empty paragraph or one of blanks alone the search finds nothing, and the minimum
    // turns that into the paragraph's length, so the loop below does not run.
    const std::size_t lead = std::min(paragraph.find_first_not_of(' '), paragraph.size());
    const std::string margin(indent + lead, ' ');
    out.append(paragraph.substr(0, lead));
    column += lead;
    bool lineEmpty = true;
    std::size_t at = lead;
    while (at < paragraph.size()) {
        const std::size_t end = std::min(paragraph.find(' ', at), paragraph.size());
        const std::string_view word = paragraph.substr(at, end - at);
        // Skips a whole run of blanks, so several between two words come out as one.
        at = std::min(paragraph.find_first_not_of(' ', end), paragraph.size());
        if (word.empty()) {
            continue;
        }
        const std::size_t wide = columnsOf(word);
        // The 1 is the blank before the word. At column 70 of 79 a word of 8 still fits, as 70 + 1
        // + 8 = 79, and one of 9 goes to the next line. An empty line takes its word whatever the
        // length, or a long one would break for ever.
        if (!lineEmpty && column + 1 + wide > width) {
            out += '\n';
            out += margin;
            column = margin.size();
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out.append(word);
        column += wide;
        lineEmpty = false;
    }
}

// "  NAME" padded to the name column, then the description wrapped beside it.
void line(std::ostringstream& out, const std::string& name, const std::string& description) {
    std::string text = "  " + name;
    if (!description.empty()) {
        // "  -C, --folder DIR" takes 18 columns and gets 6 blanks. A name that reaches column 24
        // puts its description on the next line, so at least one blank parts the two.
        text += columnsOf(text) >= NameColumn ? "\n" + std::string(NameColumn, ' ')
                                              : std::string(NameColumn - columnsOf(text), ' ');
        text += wrappedText(description, HelpWidth, NameColumn, NameColumn);
    }
    out << text << "\n";
}

// A text of its own lines, such as a description or a footer.
std::string block(const std::string& text) {
    return wrappedText(text, HelpWidth, 0, 0);
}

} // namespace

std::string wrappedText(std::string_view text, std::size_t width, std::size_t indent,
                        std::size_t start) {
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        wrapParagraph(out, text.substr(at, end - at), width, indent, start);
        if (end == text.size()) {
            return out;
        }
        out += '\n';
        out += std::string(indent, ' ');
        // The caller's start column holds for the first paragraph alone; the later ones begin
        // after the indent just written.
        start = indent;
        at = end + 1;
    }
}

HelpLayout::HelpLayout() {
    column_width(NameColumn);
}

std::string HelpLayout::make_help(const CLI::App* app, std::string name,
                                  CLI::AppFormatMode /*mode*/) const {
    // Only the root has no parent, so an app with one is a command.
    return app->get_parent() ? commandHelp(*app, name) : overallHelp(*app);
}

std::string HelpLayout::optionLines(const CLI::App& app) const {
    std::ostringstream out;
    auto arguments = app.get_options([](const CLI::Option* o) { return o->get_positional(); });
    if (!arguments.empty()) {
        out << "\nArguments:\n";
        for (const CLI::Option* o : arguments) {
            line(out, optionName(*o), o->get_description());
        }
    }
    out << "\nOptions:\n";
    for (const CLI::Option* o :
         app.get_options([](const CLI::Option* o) { return o->nonpositional(); })) {
        line(out, optionName(*o), o->get_description());
    }
    return out.str();
}

std::string HelpLayout::commandHelp(const CLI::App& command, const std::string& name) const {
    std::ostringstream out;
    out << "Usage: " << name << " [OPTIONS]";
    // Arguments that may be left out stand in brackets: export shows [TEAM...], import-roster
    // shows TEAM FILE.csv.
    for (const CLI::Option* o :
         command.get_options([](const CLI::Option* o) { return o->get_positional(); })) {
        std::string argument = optionName(*o);
        out << " " << (o->get_required() ? argument : "[" + argument + "]");
    }
    out << "\n\n" << block(command.get_description()) << "\n" << optionLines(command);
    if (!command.get_footer().empty()) {
        out << "\n" << block(command.get_footer()) << "\n";
    }
    return out.str();
}

std::string HelpLayout::overallHelp(const CLI::App& root) const {
    std::ostringstream out;
    out << "Usage: " << root.get_name() << " [PROGRAM]\n"
        << "       " << root.get_name() << " COMMAND [OPTIONS] [ARGUMENTS]\n"
        << "\n"
        << block(root.get_description()) << "\n"
        << "\nCommands:\n";
    // The empty filter asks for all commands that are registered; without an argument the call
    // would give those found on the command line.
    for (const CLI::App* command : root.get_subcommands({})) {
        // The first line of a command's description is its summary.
        const std::string& description = command->get_description();
        // With no newline in the description the search gives npos, and the whole text is the
        // summary.
        line(out, command->get_name(), description.substr(0, description.find('\n')));
    }
    out << optionLines(root);
    if (!root.get_footer().empty()) {
        out << "\n" << block(root.get_footer()) << "\n";
    }
    return out.str();
}

} // namespace il
