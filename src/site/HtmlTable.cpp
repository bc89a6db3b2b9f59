#include "site/HtmlTable.h"

#include "site/HtmlText.h"

namespace il::site {

namespace {

void appendCell(std::string& out, const Cell& cell, bool heading) {
    // Figures are most cells and set right by the style sheet as they are; texts are marked.
    out += heading ? "<th scope=\"row\"" : "<td";
    if (!cell.figure && !heading) {
        out += " class=\"t\"";
    }
    if (!cell.sortKey.empty()) {
        out += " data-key=\"";
        appendEscaped(out, cell.sortKey);
        out += "\"";
    }
    out += '>';
    if (!cell.link.empty()) {
        out += "<a href=\"";
        appendEscaped(out, cell.link);
        out += "\">";
        appendEscaped(out, cell.text);
        out += "</a>";
    } else {
        appendEscaped(out, cell.text);
    }
    out += heading ? "</th>" : "</td>";
}

void appendRows(std::string& out, const std::vector<std::vector<Cell>>& rows) {
    for (const auto& row : rows) {
        out += "<tr>";
        for (std::size_t i = 0; i < row.size(); ++i) {
            appendCell(out, row[i], i == 0);
        }
        out += "</tr>\n";
    }
}

} // namespace

Cell figure(std::string text) {
    return Cell{std::move(text), {}, true};
}

Cell text(std::string text, std::string link) {
    return Cell{std::move(text), std::move(link), false};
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
