#pragma once

#include <algorithm>

namespace il::entry {

// The statistics grid shows the roster 16 players to a page, on at most five pages.
inline constexpr int RowsPerPage = 16;
inline constexpr int MaxPages = 5;
inline constexpr int MaxRosterRows = RowsPerPage * MaxPages;
// Page row r stands on screen row r + 5.
inline constexpr int FirstRowOffset = 5;

constexpr int pageCount(int rosterCount) {
    return std::clamp((rosterCount + RowsPerPage - 1) / RowsPerPage, 1, MaxPages);
}

constexpr int firstPlayerOfPage(int page) {
    return RowsPerPage * page - (RowsPerPage - 1);
}

// 16 on every page before the last; the rest of the roster on the last (none for an empty
// roster).
constexpr int rowsOnPage(int page, int rosterCount) {
    if (page < pageCount(rosterCount)) {
        return RowsPerPage;
    }
    return std::clamp(rosterCount - RowsPerPage * page + RowsPerPage, 0, RowsPerPage);
}

constexpr int screenRowOf(int pageRow) {
    return pageRow + FirstRowOffset;
}

} // namespace il::entry
