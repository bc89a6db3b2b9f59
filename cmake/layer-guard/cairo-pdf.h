// A layer above the backends reached for the drawing library: printing goes through the
// printer service (services/Printer.h); only src/backends uses it.
#error "cairo-pdf.h belongs to src/backends only: use the services (src/services)"
