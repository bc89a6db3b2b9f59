/*
 * Puts the shared HTML frame around a page's main part. pageText writes the head, the navigation,
 * the heading and the main part in document order, and asks linkFrom for each address in the frame
 * so that it fits the page's depth in the site.
 */
#include "site/PageFrame.h"

#include <algorithm>

#include "site/HtmlText.h"

namespace il::site {

std::string linkFrom(const std::string& from, const std::string& to) {
    // Each slash in the page's path is one folder to climb out of: from "teams/a.html" to
    // "style.css" gives "../style.css", and from "index.html" the target stands unchanged.
    const std::size_t fromDepth =
        static_cast<std::size_t>(std::count(from.begin(), from.end(), '/'));
    const std::size_t fromSlash = from.rfind('/');
    const std::size_t toSlash = to.rfind('/');
    // Pages of one folder link by name alone.
    if (fromDepth == 1 && toSlash != std::string::npos &&
        from.compare(0, fromSlash, to, 0, toSlash) == 0 && fromSlash == toSlash) {
        return to.substr(toSlash + 1);
    }
    std::string up;
    for (std::size_t i = 0; i < fromDepth; ++i) {
        up += "../";
    }
    return up + to;
}

std::string pageText(const std::string& path, const std::string& title, const std::string& main,
                     bool sortable) {
    std::string out;
    out.reserve(main.size() + 1024);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    appendEscaped(out, title);
    out += "</title>\n<link rel=\"stylesheet\" href=\"";
    appendEscaped(out, linkFrom(path, "style.css"));
    out += "\">\n";
    if (sortable) {
        out += "<script src=\"";
        appendEscaped(out, linkFrom(path, "sort.js"));
        out += "\" defer></script>\n";
    }
    out += "</head>\n<body>\n<header><nav><a href=\"";
    appendEscaped(out, linkFrom(path, "index.html"));
    out += "\">League</a></nav></header>\n<main>\n<h1>";
    appendEscaped(out, title);
    out += "</h1>\n";
    // Goes in unescaped because it is markup already; whoever builds it must have escaped its
    // texts.
    out += main;
    out += "</main>\n</body>\n</html>\n";
    return out;
}

} // namespace il::site
