/*
 * Builds the --help text from the parser's own objects. make_help tells the two layouts apart by
 * whether the app has a parent: a command goes to commandHelp, the root to overallHelp. Both add
 * the argument and option lists through optionLines and put the footer last. Each entry passes
 * through line, which keeps the descriptions in one column.
 */
#include "app/cli/HelpLayout.h"

#include <sstream>

namespace il {

namespace {

constexpr std::size_t NameColumn = 24;

// "-C, --folder DIR" for an option, "TEAM..." for an argument.
std::string optionName(const CLI::Option& option) {
    // For the export command the argument gives "TEAM...", since it takes a list, and the output
    // option gives "-o, --output FILE". The empty test puts the separator only between names, so
    // an option without a short name starts directly with its two dashes.
    if (option.get_positional()) {
        std::string name = option.get_name(true, false);
        return option.get_expected_max() > 1 ? name + "..." : name;
    }
    std::string name;
    for (const std::string& s : option.get_snames()) {
        name += (name.empty() ? "-" : ", -") + s;
    }
    for (const std::string& l : option.get_lnames()) {
        name += (name.empty() ? "--" : ", --") + l;
    }
    // A flag has a type size of 0 and takes no value, so no value name is shown after it.
    if (option.get_type_size() != 0 && !option.get_type_name().empty()) {
        name += " " + option.get_type_name();
    }
    return name;
}

void line(std::ostringstream& out, const std::string& name, const std::string& description) {
    CLI::detail::format_help(out, name, description, NameColumn);
}

} // namespace

HelpLayout::HelpLayout() {
    column_width(NameColumn);
}

std::string HelpLayout::make_help(const CLI::App* app, std::string name,
                                  CLI::AppFormatMode /*mode*/) const {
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
    // An optional argument stands in brackets, the dots inside them: "[TEAM...]". A required one
    // stands bare.
    for (const CLI::Option* o :
         command.get_options([](const CLI::Option* o) { return o->get_positional(); })) {
        std::string argument = optionName(*o);
        out << " " << (o->get_required() ? argument : "[" + argument + "]");
    }
    out << "\n\n" << command.get_description() << "\n" << optionLines(command);
    if (!command.get_footer().empty()) {
        out << "\n" << command.get_footer() << "\n";
    }
    return out.str();
}

std::string HelpLayout::overallHelp(const CLI::App& root) const {
    std::ostringstream out;
    out << "Usage: " << root.get_name() << " [PROGRAM]\n"
        << "       " << root.get_name() << " COMMAND [OPTIONS] [ARGUMENTS]\n"
        << "\n"
        << root.get_description() << "\n"
        << "\nCommands:\n";
    // The empty filter yields all the registered commands. The overload without an argument would
    // give only those parsed on this command line.
    for (const CLI::App* command : root.get_subcommands({})) {
        // The first line of a command's description is its summary.
        const std::string& description = command->get_description();
        // Without a newline find returns npos, and substr then takes the whole description.
        line(out, command->get_name(), description.substr(0, description.find('\n')));
    }
    out << optionLines(root);
    if (!root.get_footer().empty()) {
        out << "\n" << root.get_footer() << "\n";
    }
    return out.str();
}

} // namespace il
