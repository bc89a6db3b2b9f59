#pragma once

#include <array>
#include <cstdint>

#include "domain/roster/PlayerFieldRules.h"
#include "domain/roster/PlayerFields.h"

namespace il {

// Where the player data form shows each of a player's 72 fields, how it is edited and how
// Up and Down move between them.

enum class FormFieldKind : std::uint8_t { Choice, Numeric, Text };

struct FormField {
    int row = 0;
    int first = 0; // first and last screen column
    int last = 0;
    int group = 0; // 1 to 7: Up and Down move between groups
    FormFieldKind kind = FormFieldKind::Numeric;

    constexpr int width() const { return last - first + 1; }
};

// The first field of each group 1 to 7 (element 0 is not used).
inline constexpr std::array<int, 8> GroupFirstField = {0, 1, 4, 7, 13, 28, 43, 58};
inline constexpr int FirstGroup = 1;
inline constexpr int LastGroup = 7;

namespace detail {

constexpr std::array<FormField, domain::FieldCount + 1> buildFieldTable() {
    using K = FormFieldKind;
    std::array<FormField, domain::FieldCount + 1> t{};
    t[1] = {2, 32, 32, 1, K::Choice};
    t[2] = {2, 50, 50, 1, K::Choice};
    t[3] = {2, 66, 67, 1, K::Numeric};
    t[4] = {4, 11, 22, 2, K::Text};
    t[5] = {4, 30, 46, 2, K::Text};
    t[6] = {4, 56, 62, 2, K::Text};
    t[7] = {6, 10, 10, 3, K::Choice};
    t[8] = {6, 21, 21, 3, K::Choice};
    t[9] = {6, 38, 38, 3, K::Numeric};
    t[10] = {6, 44, 47, 3, K::Numeric};
    t[11] = {6, 53, 56, 3, K::Numeric};
    t[12] = {6, 63, 66, 3, K::Numeric};
    // The three batting lines: rows 10, 14 and 18, fifteen columns 5 apart from column 3.
    for (int line = 0; line < 3; ++line) {
        for (int i = 0; i < 15; ++i) {
            int first = 3 + 5 * i;
            t[13 + static_cast<std::size_t>(15 * line + i)] = {10 + 4 * line, first, first + 3,
                                                               4 + line, K::Numeric};
        }
    }
    constexpr int pitchingColumns[15][2] = {{1, 4},   {6, 9},   {11, 14}, {17, 20}, {22, 25},
                                            {27, 30}, {32, 35}, {37, 40}, {42, 46}, {48, 51},
                                            {53, 56}, {58, 61}, {63, 66}, {68, 71}, {74, 76}};
    for (int i = 0; i < 15; ++i) {
        t[58 + static_cast<std::size_t>(i)] = {22, pitchingColumns[i][0], pitchingColumns[i][1], 7,
                                               K::Numeric};
    }
    return t;
}

} // namespace detail

// Row, columns, group and kind of every field (element 0 is not used).
inline constexpr std::array<FormField, domain::FieldCount + 1> FieldTable =
    detail::buildFieldTable();

constexpr const FormField& fieldSpec(int number) {
    return FieldTable[static_cast<std::size_t>(number)];
}

// The form's fields are as wide as the player's fields' rules let them be.
static_assert(fieldSpec(domain::field::Last).width() == domain::LastNameWidth &&
              fieldSpec(domain::field::First).width() == domain::FirstNameWidth &&
              fieldSpec(domain::field::Middle).width() == domain::MiddleNameWidth);
static_assert(fieldSpec(domain::field::Number).width() == 2 &&
                  fieldSpec(domain::field::Position).width() == 1,
              "two digits hold every uniform number and one every position code");

} // namespace il
