#include "site/HtmlTable.h"

#include <array>
#include <charconv>
#include <string_view>

#include "site/HtmlText.h"

namespace il::site {

namespace {

using namespace std::string_view_literals;

// A cell of a row: a heading (the row's first) or a data cell, a figure set right or a text,
// with its sort key and link when it has them.
void appendCell(std::string& out, std::string_view text, std::string_view link, bool figure,
                std::string_view sortKey, bool heading) {
    // Figures are most cells and set right by the style sheet as they are; texts are marked.
    // The tags are appended as views, so that their lengths are not counted each time.
    if (heading) {
        out += "<th scope=\"row\""sv;
    } else {
        out += figure ? "<td"sv : "<td class=\"t\""sv;
    }
    if (!sortKey.empty()) {
        out += " data-key=\""sv;
        appendEscaped(out, sortKey);
        out += '"';
    }
    out += '>';
    if (!link.empty()) {
        out += "<a href=\""sv;
        appendEscaped(out, link);
        out += "\">"sv;
        appendEscaped(out, text);
        out += "</a>"sv;
    } else {
        appendEscaped(out, text);
    }
    out += heading ? "</th>"sv : "</td>"sv;
}

void appendRows(std::string& out, const std::vector<std::vector<Cell>>& rows) {
    for (const auto& row : rows) {
        out += "<tr>"sv;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Cell& c = row[i];
            appendCell(out, c.text, c.link, c.figure, c.sortKey, i == 0);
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

namespace {

// The table's box, caption and column headings, up to the start of its rows.
void appendHead(std::string& out, const Table& table) {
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
}

// A table's head as it was last written, with what it was made from: the pages write tables
// of a few kinds again and again (every player page the same ten), whose heads are the same.
struct WrittenHead {
    std::string id;
    std::string caption;
    bool sortable = false;
    std::vector<Column> columns;
    std::string text;
    bool of(const Table& t) const {
        return !text.empty() && id == t.id && caption == t.caption && sortable == t.sortable &&
               columns == t.columns;
    }
};

} // namespace

TableWriter::TableWriter(std::string& out, const Table& table) : out_(out) {
    thread_local std::array<WrittenHead, 16> written;
    thread_local std::size_t next = 0;
    for (const WrittenHead& head : written) {
        if (head.of(table)) {
            out += head.text;
            return;
        }
    }
    WrittenHead& head = written[next];
    next = (next + 1) % written.size();
    head = {table.id, table.caption, table.sortable, table.columns, {}};
    appendHead(head.text, table);
    out += head.text;
}

void TableWriter::startRow() {
    out_ += "<tr>"sv;
}

void TableWriter::heading(std::string_view text, std::string_view link) {
    appendCell(out_, text, link, false, {}, true);
}

void TableWriter::text(std::string_view text, std::string_view link) {
    appendCell(out_, text, link, false, {}, false);
}

void TableWriter::figure(std::string_view text) {
    appendCell(out_, text, {}, true, {}, false);
}

void TableWriter::figure(long number) {
    // The cell made whole first and appended at once: most cells of the long tables are these.
    constexpr std::string_view Start = "<td>";
    constexpr std::string_view End = "</td>";
    std::array<char, Start.size() + 24 + End.size()> cell{};
    Start.copy(cell.data(), Start.size());
    char* const digits = cell.data() + Start.size();
    char* const last = std::to_chars(digits, digits + 24, number).ptr;
    End.copy(last, End.size());
    out_.append(cell.data(), static_cast<std::size_t>(last + End.size() - cell.data()));
}

void TableWriter::endRow() {
    out_ += "</tr>\n"sv;
}

void TableWriter::startFooter() {
    out_ += "</tbody>\n<tfoot>\n"sv;
    footer_ = true;
}

void TableWriter::finish() {
    out_ += footer_ ? "</tfoot>\n"sv : "</tbody>\n"sv;
    out_ += "</table>\n</div>\n"sv;
}

void appendTable(std::string& out, const Table& table) {
    TableWriter writer(out, table);
    appendRows(out, table.rows);
    if (!table.footer.empty()) {
        writer.startFooter();
        appendRows(out, table.footer);
    }
    writer.finish();
}

} // namespace il::site
