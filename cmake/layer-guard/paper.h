// A layer above the backends reached for the paper library: the PDF printer's sheet is the
// printer backend's business (src/backends/printer); only src/backends uses it.
#error "paper.h belongs to src/backends only: use the services (src/services)"
