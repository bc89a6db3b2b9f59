/*
 * Applies a list of field specs to record strings, leaving the handling of the bytes to each
 * FieldSpec. The constructors refuse negative offsets and widths, and the accessors look fields up
 * through field(), which throws std::out_of_range for a bad index.
 */
#include <stdexcept>

#include "services/RecordFile.h"

namespace il {

namespace {

// Changes a copy, so a put with a forced alignment leaves the view's own spec as it was.
FieldSpec aligned(const FieldSpec& field, Align align) {
    FieldSpec copy = field;
    copy.align = align;
    return copy;
}

} // namespace

RecordView::RecordView(const std::vector<int>& widths) {
    int offset = 0;
    for (int w : widths) {
        if (w < 0) {
            throw std::invalid_argument("a field width cannot be negative");
        }
        // Widths 2, 5 and 3 give offsets 0, 2 and 7. A zero width is accepted and shares its
        // offset with the next field.
        fields_.push_back({offset, w, Align::Left, FieldKind::Text});
        offset += w;
    }
}

RecordView::RecordView(std::vector<FieldSpec> fields) : fields_(std::move(fields)) {
    // Reads the member, since the parameter has been moved from. Gaps and overlaps between fields
    // are accepted.
    for (const FieldSpec& f : fields_) {
        if (f.offset < 0 || f.width < 0) {
            throw std::invalid_argument("a field cannot lie before the record or be negative");
        }
    }
}

std::string RecordView::get(std::string_view record, int f) const {
    return field(f).get(record);
}

void RecordView::putLeft(std::string& record, int f, std::string_view text) const {
    aligned(field(f), Align::Left).put(record, text);
}

void RecordView::putRight(std::string& record, int f, std::string_view text) const {
    aligned(field(f), Align::Right).put(record, text);
}

int RecordView::count(std::string_view record, int f) const {
    return field(f).count(record);
}

double RecordView::decimal(std::string_view record, int f) const {
    return field(f).decimal(record);
}

void RecordView::putCount(std::string& record, int f, long value) const {
    field(f).putCount(record, value);
}

void RecordView::putDecimal(std::string& record, int f, double value) const {
    field(f).putDecimal(record, value);
}

} // namespace il
