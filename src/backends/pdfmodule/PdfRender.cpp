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

// Sizes in points (72 an inch).
constexpr double PageWidth = 8.5 * 72;
constexpr double PageHeight = 11 * 72;
constexpr double LineHeight = 72.0 / 6;
constexpr double LeftMargin = 0.25 * 72;
constexpr double PrintableWidth = 8 * 72;
constexpr double NormalAdvance = 72.0 / 10;
constexpr double CondensedAdvance = 72.0 / 17.1;
// Where the text sits in its line, and its underline, as parts of the line's height.
constexpr double Baseline = 0.76 * LineHeight;
constexpr double UnderlineDrop = 0.13 * LineHeight;
constexpr double UnderlineThickness = 0.05 * LineHeight;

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

// Where cairo's output goes, and the first write error met on the way.
struct Output {
    int fd = -1;
    int error = 0;
};

cairo_status_t writeOut(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Output*>(closure);
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = ::write(out->fd, data + done, length - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            out->error = errno;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        done += static_cast<std::size_t>(n);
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

// One stretch of cells of the same face, from `first` up to `last`, drawn with every glyph on
// its cell.
void drawRun(cairo_t* cr, const Fonts& fonts, const PrintedLine& line,
             const std::vector<double>& edges, std::size_t first, std::size_t last,
             double baseline) {
    cairo_scaled_font_t* font = fonts.select(cr, line.cells[first]);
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
        font, LeftMargin + edges[first], baseline, text.data(), static_cast<int>(text.size()),
        &rawGlyphs, &glyphCount, &rawClusters, &clusterCount, &flags);
    Glyphs glyphs(rawGlyphs);
    Clusters clusters(rawClusters);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairoFailed(status);
    }
    // One glyph a character: put each on its cell, whatever the font's own advance.
    if (static_cast<std::size_t>(glyphCount) == last - first) {
        for (int g = 0; g < glyphCount; ++g) {
            rawGlyphs[g].x = LeftMargin + edges[first + static_cast<std::size_t>(g)];
        }
    }
    cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), rawGlyphs, glyphCount,
                           rawClusters, clusterCount, flags);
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
        cairo_rectangle(cr, LeftMargin + edges[i], baseline + UnderlineDrop, edges[end] - edges[i],
                        UnderlineThickness);
        i = end;
    }
    cairo_fill(cr);
}

void drawPage(cairo_t* cr, const Fonts& fonts, const PrintedPage& page) {
    cairo_save(cr);
    double widest = widestLine(page);
    if (widest > PrintableWidth) {
        double scale = PrintableWidth / widest;
        cairo_translate(cr, LeftMargin, 0);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -LeftMargin, 0);
    }
    for (std::size_t row = 0; row < page.lines.size(); ++row) {
        const PrintedLine& line = page.lines[row];
        std::size_t count = inkedLength(line);
        if (count == 0) {
            continue;
        }
        double baseline = static_cast<double>(row) * LineHeight + Baseline;
        std::vector<double> edges = cellEdges(line, count);
        // Words of one face each; blanks are left as room, so that text readers see the
        // columns from the places of the words.
        std::size_t first = 0;
        while (first < count) {
            if (line.cells[first].glyph == U' ') {
                ++first;
                continue;
            }
            std::size_t last = first + 1;
            while (last < count && line.cells[last].glyph != U' ' &&
                   line.cells[last].bold == line.cells[first].bold &&
                   line.cells[last].pitch == line.cells[first].pitch) {
                ++last;
            }
            drawRun(cr, fonts, line, edges, first, last, baseline);
            first = last;
        }
        drawUnderlines(cr, line, edges, count, baseline);
    }
    cairo_restore(cr);
    cairo_show_page(cr);
}

void render(const std::vector<PrintedPage>& pages, int fd) {
    Output out{fd, 0};
    Surface surface(cairo_pdf_surface_create_for_stream(writeOut, &out, PageWidth, PageHeight));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Inningledger");
    {
        Context cr(cairo_create(surface.get()));
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        Fonts fonts;
        fonts.useOn(cr.get());
        for (const PrintedPage& page : pages) {
            drawPage(cr.get(), fonts, page);
        }
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS && out.error == 0) {
            cairoFailed(cairo_status(cr.get()));
        }
    }
    cairo_surface_finish(surface.get());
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

extern "C" int inningledgerRenderPdf(const void* pages, int fd, char* message,
                                     std::size_t messageSize) {
    try {
        il::render(*static_cast<const std::vector<il::PrintedPage>*>(pages), fd);
        return il::PdfRenderOk;
    } catch (const il::RenderFailed& f) {
        std::snprintf(message, messageSize, "%s", f.message.c_str());
        return f.writeError != 0 ? f.writeError : il::PdfRenderCairoFailed;
    } catch (const std::exception& e) {
        std::snprintf(message, messageSize, "cannot make the PDF: %s", e.what());
        return il::PdfRenderCairoFailed;
    }
}
