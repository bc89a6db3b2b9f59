// The PDF renderer, built as a module of its own (libinningledger-pdf.so) that the PDF
// printer loads when it first prints: cairo and the libraries it stands on (fontconfig,
// freetype, the X11 client libraries) are then loaded only by a run that makes a PDF, not by
// every start of the system. Nothing crosses the module's edge but its one C entry below;
// failures come back as numbers and a message, never as exceptions.
#include "backends/printer/PdfPages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "services/Utf8.h"

namespace il {

namespace {

// Sizes in points (72 an inch), on the page as the printer lays it out; the page is then
// fitted into the sheet's printable room.
constexpr double LineHeight = 72.0 / 6;
constexpr double PageLinesHeight = PrintedPage::LinesPerPage * LineHeight;
constexpr double NormalAdvance = 72.0 / 10;
constexpr double CondensedAdvance = 72.0 / 17.1;
// Where the text sits in its line, and its underline, as parts of the line's height.
constexpr double Baseline = 0.76 * LineHeight;
constexpr double UnderlineDrop = 0.13 * LineHeight;
constexpr double UnderlineThickness = 0.05 * LineHeight;
// cairo's output is written in pieces of this size, not in its own small ones.
constexpr std::size_t OutputPiece = 64 * 1024;

constexpr const char* FontFamily = "DejaVu Sans Mono";

double advanceOf(Pitch pitch) {
    return pitch == Pitch::Condensed ? CondensedAdvance : NormalAdvance;
}

template <typename T, void (*Free)(T*)> struct CairoFree {
    void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoFree<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, CairoFree<cairo_t, cairo_destroy>>;
using FontFace =
    std::unique_ptr<cairo_font_face_t, CairoFree<cairo_font_face_t, cairo_font_face_destroy>>;
using ScaledFont =
    std::unique_ptr<cairo_scaled_font_t, CairoFree<cairo_scaled_font_t, cairo_scaled_font_destroy>>;
using FontOptions = std::unique_ptr<cairo_font_options_t,
                                    CairoFree<cairo_font_options_t, cairo_font_options_destroy>>;
using Glyphs = std::unique_ptr<cairo_glyph_t, CairoFree<cairo_glyph_t, cairo_glyph_free>>;
using Clusters =
    std::unique_ptr<cairo_text_cluster_t, CairoFree<cairo_text_cluster_t, cairo_text_cluster_free>>;

// How a rendering ended: a cairo failure, or the first write error met on the way.
struct RenderFailed {
    int writeError; // errno, or 0 for a cairo failure
    std::string message;
};

[[noreturn]] void cairoFailed(cairo_status_t status) {
    throw RenderFailed{0, std::string("cannot make the PDF: ") + cairo_status_to_string(status)};
}

// The cells up to the last one that leaves ink (the module is built without the page reader).
std::size_t inkedLength(const PrintedLine& line) {
    auto last = std::find_if(line.cells.rbegin(), line.cells.rend(),
                             [](const PrintedCell& c) { return c.leavesInk(); });
    return static_cast<std::size_t>(line.cells.rend() - last);
}

// Where cairo's output goes, gathered into pieces, and the first write error met on the way.
struct Output {
    int fd = -1;
    int error = 0;
    std::string pending;

    bool flush() {
        std::size_t done = 0;
        while (done < pending.size() && error == 0) {
            ssize_t n = ::write(fd, pending.data() + done, pending.size() - done);
            if (n < 0) {
                if (errno != EINTR) {
                    error = errno;
                }
                continue;
            }
            done += static_cast<std::size_t>(n);
        }
        pending.clear();
        return error == 0;
    }
};

cairo_status_t writeOut(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Output*>(closure);
    out->pending.append(reinterpret_cast<const char*>(data), length);
    if (out->pending.size() >= OutputPiece && !out->flush()) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

// The faces a page uses, normal and bold, each sized to either pitch. The glyphs keep the
// height of normal pitch; condensed ones are narrower, as a printer squeezes them.
class Fonts {
  public:
    Fonts() : options_(cairo_font_options_create()) {
        // Outlines only: hinting would move glyphs off the character grid.
        cairo_font_options_set_hint_metrics(options_.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options_.get(), CAIRO_HINT_STYLE_NONE);
        for (bool bold : {false, true}) {
            Face& f = faces_[bold ? 1 : 0];
            f.face.reset(cairo_toy_font_face_create(FontFamily, CAIRO_FONT_SLANT_NORMAL,
                                                    bold ? CAIRO_FONT_WEIGHT_BOLD
                                                         : CAIRO_FONT_WEIGHT_NORMAL));
            if (cairo_font_face_status(f.face.get()) != CAIRO_STATUS_SUCCESS) {
                cairoFailed(cairo_font_face_status(f.face.get()));
            }
            f.unitAdvance = advanceAtUnitSize(f.face.get());
        }
    }

    void useOn(cairo_t* cr) const { cairo_set_font_options(cr, options_.get()); }

    // Makes `cr` draw with the face and size of `style`, and gives its font.
    cairo_scaled_font_t* select(cairo_t* cr, const PrintedCell& style) const {
        const Face& f = faces_[style.bold ? 1 : 0];
        cairo_matrix_t size;
        cairo_matrix_init_scale(&size, advanceOf(style.pitch) / f.unitAdvance,
                                NormalAdvance / f.unitAdvance);
        cairo_set_font_face(cr, f.face.get());
        cairo_set_font_matrix(cr, &size);
        return cairo_get_scaled_font(cr);
    }

  private:
    struct Face {
        FontFace face;
        double unitAdvance = 0.6;
    };

    // The advance of one character at size 1, so that whichever monospaced font the system
    // finds is sized to the printer's pitch.
    double advanceAtUnitSize(cairo_font_face_t* face) const {
        cairo_matrix_t unit;
        cairo_matrix_init_identity(&unit);
        ScaledFont font(cairo_scaled_font_create(face, &unit, &unit, options_.get()));
        cairo_text_extents_t extents{};
        cairo_scaled_font_text_extents(font.get(), "0", &extents);
        return extents.x_advance > 0 ? extents.x_advance : 0.6;
    }

    FontOptions options_;
    std::array<Face, 2> faces_;
};

// The left edge of every cell of a line, and of the cell after the last.
std::vector<double> cellEdges(const PrintedLine& line, std::size_t count) {
    std::vector<double> edges(count + 1, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        edges[i + 1] = edges[i] + advanceOf(line.cells[i].pitch);
    }
    return edges;
}

double widestLine(const PrintedPage& page) {
    double widest = 0;
    for (const PrintedLine& line : page.lines) {
        widest = std::max(widest, cellEdges(line, inkedLength(line)).back());
    }
    return widest;
}

// The first cell of a stretch that gives it its face: its first inked cell (blanks take the
// face of the text they stand with).
std::size_t faceCell(const PrintedLine& line, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        if (line.cells[i].glyph != U' ') {
            return i;
        }
    }
    return first;
}

bool sameFace(const PrintedCell& a, const PrintedCell& b) {
    return a.bold == b.bold && a.pitch == b.pitch;
}

// Where the next stretch of one face begins after `first`: at the first inked cell of
// another face.
std::size_t stretchEnd(const PrintedLine& line, std::size_t first, std::size_t count) {
    const PrintedCell& face = line.cells[faceCell(line, first, count)];
    std::size_t i = first;
    while (i < count && (line.cells[i].glyph == U' ' || sameFace(line.cells[i], face))) {
        ++i;
    }
    return i;
}

// One stretch of cells of the same face, blanks and all, from `first` up to `last`, each
// glyph on its cell. The stretch is one text cluster, so that its text (blanks included)
// is what a reader of the file gets, as one piece.
void drawStretch(cairo_t* cr, const Fonts& fonts, const PrintedLine& line,
                 const std::vector<double>& edges, std::size_t first, std::size_t last,
                 double baseline) {
    cairo_scaled_font_t* font = fonts.select(cr, line.cells[faceCell(line, first, last)]);
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
        appendUtf8(text, line.cells[i].glyph);
    }
    cairo_glyph_t* rawGlyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* rawClusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    cairo_status_t status = cairo_scaled_font_text_to_glyphs(
        font, edges[first], baseline, text.data(), static_cast<int>(text.size()), &rawGlyphs,
        &glyphCount, &rawClusters, &clusterCount, &flags);
    Glyphs glyphs(rawGlyphs);
    Clusters clusters(rawClusters);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairoFailed(status);
    }
    // One glyph a character: put each on its cell, whatever the font's own advance.
    if (static_cast<std::size_t>(glyphCount) == last - first) {
        for (int g = 0; g < glyphCount; ++g) {
            rawGlyphs[g].x = edges[first + static_cast<std::size_t>(g)];
        }
    }
    cairo_text_cluster_t whole{static_cast<int>(text.size()), glyphCount};
    cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), rawGlyphs, glyphCount,
                           &whole, 1, cairo_text_cluster_flags_t{});
}

void drawUnderlines(cairo_t* cr, const PrintedLine& line, const std::vector<double>& edges,
                    std::size_t count, double baseline) {
    std::size_t i = 0;
    while (i < count) {
        if (!line.cells[i].underline) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < count && line.cells[end].underline) {
            ++end;
        }
        cairo_rectangle(cr, edges[i], baseline + UnderlineDrop, edges[end] - edges[i],
                        UnderlineThickness);
        i = end;
    }
    cairo_fill(cr);
}

// How much smaller than printed the page is drawn, to fit the sheet's room.
double fittingScale(const PrintedPage& page, const PdfPageSetup& setup) {
    double roomWidth = setup.paper.width - 2 * setup.margin;
    double roomHeight = setup.paper.height - 2 * setup.margin;
    double scale = std::min(1.0, roomHeight / PageLinesHeight);
    double widest = widestLine(page);
    if (widest > 0) {
        scale = std::min(scale, roomWidth / widest);
    }
    return scale;
}

void drawPage(cairo_t* cr, const Fonts& fonts, const PrintedPage& page, const PdfPageSetup& setup) {
    cairo_save(cr);
    cairo_translate(cr, setup.margin, setup.margin);
    double scale = fittingScale(page, setup);
    cairo_scale(cr, scale, scale);
    for (std::size_t row = 0; row < page.lines.size(); ++row) {
        const PrintedLine& line = page.lines[row];
        std::size_t count = inkedLength(line);
        if (count == 0) {
            continue;
        }
        double baseline = static_cast<double>(row) * LineHeight + Baseline;
        std::vector<double> edges = cellEdges(line, count);
        for (std::size_t first = 0; first < count;) {
            std::size_t last = stretchEnd(line, first, count);
            drawStretch(cr, fonts, line, edges, first, last, baseline);
            first = last;
        }
        drawUnderlines(cr, line, edges, count, baseline);
    }
    cairo_restore(cr);
    cairo_show_page(cr);
}

void render(const PdfDocument& document, int fd) {
    const PdfPageSetup& setup = document.setup;
    Output out{fd, 0, {}};
    Surface surface(
        cairo_pdf_surface_create_for_stream(writeOut, &out, setup.paper.width, setup.paper.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Inningledger");
    if (!document.title.empty()) {
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       document.title.c_str());
    }
    {
        Context cr(cairo_create(surface.get()));
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        Fonts fonts;
        fonts.useOn(cr.get());
        for (const PrintedPage& page : *document.pages) {
            drawPage(cr.get(), fonts, page, setup);
        }
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS && out.error == 0) {
            cairoFailed(cairo_status(cr.get()));
        }
    }
    cairo_surface_finish(surface.get());
    out.flush();
    if (out.error != 0) {
        throw RenderFailed{out.error,
                           std::string("cannot write the PDF: ") + std::strerror(out.error)};
    }
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        cairoFailed(cairo_surface_status(surface.get()));
    }
}

} // namespace

} // namespace il

extern "C" int inningledgerRenderPdf(const void* document, int fd, char* message,
                                     std::size_t messageSize) {
    try {
        il::render(*static_cast<const il::PdfDocument*>(document), fd);
        return il::PdfRenderOk;
    } catch (const il::RenderFailed& f) {
        std::snprintf(message, messageSize, "%s", f.message.c_str());
        return f.writeError != 0 ? f.writeError : il::PdfRenderCairoFailed;
    } catch (const std::exception& e) {
        std::snprintf(message, messageSize, "cannot make the PDF: %s", e.what());
        return il::PdfRenderCairoFailed;
    }
}
