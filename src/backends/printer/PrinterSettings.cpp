/*
 * Turns environment settings into a printer timeout in seconds and a PDF page setup of paper and
 * margin. One helper splits a number from the text after it, and each caller decides what that
 * rest may be. An empty value falls back to a default, while one that cannot be read or is out of
 * range throws, so no half-read setting is returned.
 */
#include "backends/printer/PrinterSettings.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Printer.h"

namespace il {

namespace {

constexpr double MostTimeoutSeconds = 24 * 60 * 60;
constexpr double MostMarginPoints = 72;

// A number and the rest of the text after it.
std::optional<double> leadingNumber(std::string_view text, std::string_view& rest) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    // The rest points into the caller's text, which must outlive it. "6mm" gives 6 and "mm"; a
    // leading blank or plus sign gives no number.
    rest = std::string_view(end, static_cast<std::size_t>(text.data() + text.size() - end));
    return value;
}

[[noreturn]] void refuse(const std::string& name, const std::string& value,
                         const std::string& takes) {
    throw RuntimeError(err::BadFileName,
                       name + "=\"" + value + "\" is not a setting it takes (" + takes + ")");
}

struct LengthUnit {
    std::string_view name;
    double points;
};
// Points per unit, at 72 to the inch; the empty name makes a bare number inches.
constexpr std::array<LengthUnit, 5> LengthUnits{
    {{"", 72}, {"in", 72}, {"mm", 72 / 25.4}, {"cm", 72 / 2.54}, {"pt", 1}}};

} // namespace

double printerTimeoutSetting(const Environment& env) {
    constexpr const char* Name = "INNINGLEDGER_PRINTER_TIMEOUT";
    std::string value = env.get(Name);
    if (value.empty()) {
        return Printer::DefaultTimeoutSeconds;
    }
    std::string_view rest;
    std::optional<double> seconds = leadingNumber(value, rest);
    // The negated comparison also refuses NaN, which from_chars can read. Text after the number,
    // as in "30s", is refused too.
    if (!seconds || !rest.empty() || !(*seconds > 0) || *seconds > MostTimeoutSeconds) {
        refuse(Name, value, "seconds, more than 0 and at most a day");
    }
    return *seconds;
}

PdfPageSetup pdfPageSetupSetting(const Environment& env, std::string* paperWarning) {
    PdfPageSetup setup;
    constexpr const char* PaperName = "INNINGLEDGER_PAPER";
    std::string paper = env.get(PaperName);
    if (paper.empty()) {
        SystemPaper system = systemPaper();
        setup.paper = system.paper;
        // A paper named in the setting leaves the caller's string untouched.
        if (paperWarning != nullptr) {
            *paperWarning = system.warning;
        }
    } else if (std::optional<Paper> named = paperNamed(paper)) {
        setup.paper = *named;
    } else {
        refuse(PaperName, paper,
               "a paper size libpaper knows, such as letter, legal, a4 or 11x17: papersize(5) "
               "lists them");
    }

    constexpr const char* MarginName = "INNINGLEDGER_PDF_MARGIN";
    std::string margin = env.get(MarginName);
    if (!margin.empty()) {
        std::string_view unit;
        std::optional<double> length = leadingNumber(margin, unit);
        const LengthUnit* found = nullptr;
        for (const LengthUnit& u : LengthUnits) {
            if (u.name == unit) {
                found = &u;
            }
        }
        // A missing number and an unknown unit both become -1, which the range check refuses.
        // "0.25in" gives 18 points, "6mm" about 17.
        double points = length && found ? *length * found->points : -1;
        if (!(points >= 0) || points > MostMarginPoints) {
            refuse(MarginName, margin, "a length such as 0.25in or 6mm, at most 1in");
        }
        setup.margin = points;
    }
    return setup;
}

} // namespace il
