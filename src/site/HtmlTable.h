#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace il::site {

// A cell of a table: its text, a link when it names a page, and whether it is a figure (set
// right and sorted as a number, as every cell is but those marked as texts).
struct Cell {
    std::string text;
    std::string link; // relative to the page; none when empty
    bool figure = false;
    // What the sort takes in place of the text, when the text is a sign: the leader's games
    // behind "-" sorts as 0.
    std::string sortKey{};
};

struct Column {
    std::string heading; // the short name the table shows ("AB")
    std::string title;   // what it stands for, shown on hover and read aloud; may be empty
    bool figure = true;
    // Sorted lowest first at the first click (an ERA, games behind): the best first.
    bool lowerIsBetter = false;
    friend bool operator==(const Column&, const Column&) = default;
};

// A table as the pages write it: a caption, headings with scope, the first cell of each row a
// row heading, in a box of its own that scrolls sideways on a narrow screen. A sortable table
// gets buttons in its headings from the page's script; without the script it reads as is.
struct Table {
    std::string id; // the element's id and its class for the tests ("batting")
    std::string caption;
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
    std::vector<std::vector<Cell>> footer; // totals, kept below when the rows are sorted
    bool sortable = false;
};

void appendTable(std::string& out, const Table& table);

// Writes a table as appendTable does, a cell at a time, for the long tables of figures of
// the player and game pages: their cells are written as they are worked out, never held.
// `table` gives the id, the caption, the columns and whether it sorts; its rows are not read.
// A row is startRow, its cells (the first a heading), endRow; startFooter before the rows
// kept below; finish after the last.
class TableWriter {
  public:
    TableWriter(std::string& out, const Table& table);
    void startRow();
    void heading(std::string_view text, std::string_view link = {});
    void text(std::string_view text, std::string_view link = {});
    void figure(std::string_view text);
    void figure(long number);
    void endRow();
    void startFooter();
    void finish();

  private:
    std::string& out_;
    bool footer_ = false;
};

// A figure cell and a text cell.
Cell figure(std::string text);
Cell text(std::string text, std::string link = {});

// A figure cell and a text cell added to the end of `row`, each made in its place there.
void addFigure(std::vector<Cell>& row, std::string text);
void addText(std::vector<Cell>& row, std::string text, std::string link = {});

// A row of the cells given, each moved into it (a braced list would copy each one).
template <typename... Cells> std::vector<Cell> rowOf(Cells&&... cells) {
    std::vector<Cell> row;
    row.reserve(sizeof...(cells));
    (row.push_back(std::forward<Cells>(cells)), ...);
    return row;
}

} // namespace il::site
