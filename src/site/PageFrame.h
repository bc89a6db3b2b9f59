#pragma once

#include <string>

namespace il::site {

// A whole page around its main part: the document head (UTF-8, the phone's viewport, the one
// style sheet), a way back to the league's index, the heading and the part itself. `path` is
// the page's place in the site ("teams/bayport.html"): links to the style sheet and the
// index are made relative to it, so that the site opens from disk as from any host.
// `sortable` adds the script that sorts tables by a heading.
std::string pageText(const std::string& path, const std::string& title, const std::string& main,
                     bool sortable);

// The link from the page at `from` to the page at `to`, both relative to the site's top.
std::string linkFrom(const std::string& from, const std::string& to);

} // namespace il::site
