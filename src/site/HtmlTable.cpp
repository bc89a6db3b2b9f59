#include "site/HtmlTable.h"

#include <string_view>

#include "site/HtmlText.h"

namespace il::site {

namespace {

using namespace std::string_view_literals;

void appendCell(std::string& out, const Cell& cell, bool heading) {
    // Figures are most cells and set right by the style sheet as they are; texts are marked.
    // The tags are appended as views, so that their lengths are not counted each time.
    if (heading) {
        out += "<th scope=\"row\""sv;
    } else {
        out += cell.figure ? "<td"sv : "<td class=\"t\""sv;
    }
    if (!cell.sortKey.empty()) {
        out += " data-key=\""sv;
        appendEscaped(out, cell.sortKey);
        out += '"';
    }
    out += '>';
    if (!cell.link.empty()) {
        out += "<a href=\""sv;
        appendEscaped(out, cell.link);
        out += "\">"sv;
        appendEscaped(out, cell.text);
        out += "</a>"sv;
    } else {
        appendEscaped(out, cell.text);
    }
    out += heading ? "</th>"sv : "</td>"sv;
}

void appendRows(std::string& out, const std::vector<std::vector<Cell>>& rows) {
    for (const auto& row : rows) {
        out += "<tr>"sv;
        for (std::size_t i = 0; i < row.size(); ++i) {
            appendCell(out, row[i], i == 0);
        }
        out += "</tr>\n"sv;
    }
}

} // namespace

Cell figure(std::string text) {
    return Cell{std::move(text), {}, true};
}

Cell text(std::string text, std::string link) {
    return Cell{std::move(text), std::move(link), false};
}

void addFigure(std::vector<Cell>& row, std::string text) {
    Cell& cell = row.emplace_back();
    cell.text = std::move(text);
    cell.figure = true;
}

void addText(std::vector<Cell>& row, std::string text, std::string link) {
    Cell& cell = row.emplace_back();
    cell.text = std::move(text);
    cell.link = std::move(link);
}

void appendTable(std::string& out, const Table& table) {
    out += "<div class=\"scroll\" role=\"region\" tabindex=\"0\" aria-labelledby=\"";
    appendEscaped(out, table.id);
    out += "-caption\">\n<table id=\"";
    appendEscaped(out, table.id);
    out += "\" class=\"";
    appendEscaped(out, table.id);
    if (table.sortable) {
        out += " sortable";
    }
    out += "\">\n<caption id=\"";
    appendEscaped(out, table.id);
    out += "-caption\">";
    appendEscaped(out, table.caption);
    out += "</caption>\n<thead><tr>";
    for (const Column& c : table.columns) {
        out += "<th scope=\"col\"";
        if (!c.figure) {
            out += " class=\"t\"";
        }
        if (c.lowerIsBetter) {
            out += " data-sort=\"low\"";
        }
        if (!c.title.empty()) {
            out += " title=\"";
            appendEscaped(out, c.title);
            out += "\"";
        }
        out += '>';
        appendEscaped(out, c.heading);
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    appendRows(out, table.rows);
    out += "</tbody>\n";
    if (!table.footer.empty()) {
        out += "<tfoot>\n";
        appendRows(out, table.footer);
        out += "</tfoot>\n";
    }
    out += "</table>\n</div>\n";
}

} // namespace il::site
