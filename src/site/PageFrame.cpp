/*
 * Wraps a page's body in the HTML that the site's pages share: metadata, style sheet, scripts,
 * navigation and heading. pageText appends it all to one string in document order, and linkFrom
 * turns paths given from the site's root into links relative to the page. Titles, descriptions and
 * addresses are escaped here, but the body goes in as it is, so its builder must have escaped it.
 */
#include "site/PageFrame.h"

#include <algorithm>

#include "site/HtmlText.h"
#include "site/LeagueTables.h"
#include "site/ResultsFeed.h"
#include "site/SiteSettings.h"

namespace il::site {

// Otherwise climbs to the root, one "../" for each slash in `from`: "teams/a.html" to "style.css"
// gives "../style.css", while a page at the root links to `to` unchanged.
std::string linkFrom(const std::string& from, const std::string& to) {
    const std::size_t fromSlash = from.rfind('/');
    const std::size_t toSlash = to.rfind('/');
    // Pages of one folder link by name alone.
    if (fromSlash != std::string::npos && fromSlash == toSlash && from.find('/') == fromSlash &&
        from.compare(0, fromSlash, to, 0, toSlash) == 0) {
        return to.substr(toSlash + 1);
    }
    const auto fromDepth = static_cast<std::size_t>(std::count(from.begin(), from.end(), '/'));
    std::string link;
    link.reserve(3 * fromDepth + to.size());
    for (std::size_t i = 0; i < fromDepth; ++i) {
        link += "../";
    }
    link += to;
    return link;
}

namespace {

// Only the content is escaped, so attribute and name must be fixed text. Open Graph entries are
// keyed by "property", the plain description by "name".
void appendMeta(std::string& out, const char* attribute, const char* name,
                const std::string& content) {
    out += "<meta ";
    out += attribute;
    out += "=\"";
    out += name;
    out += "\" content=\"";
    appendEscaped(out, content);
    out += "\">\n";
}

// With defer the script runs after the document is parsed, so it can stand in the head and still
// find the tables.
void appendScript(std::string& out, const std::string& path, const char* script) {
    out += "<script src=\"";
    appendEscaped(out, linkFrom(path, script));
    out += "\" defer></script>\n";
}

void appendNavLink(std::string& out, const std::string& path, const char* to, const char* text) {
    out += "<a href=\"";
    appendEscaped(out, linkFrom(path, to));
    out += "\">";
    out += text;
    out += "</a>";
}

} // namespace

std::string pageText(const SiteLeague& league, const PageHead& head, const std::string& main) {
    const std::string& path = head.path;
    const std::string site = leagueTitle(league.settings);
    std::string out;
    // The 2048 is room for the frame around the body; a longer frame costs only a reallocation.
    out.reserve(main.size() + 2048);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"color-scheme\" content=\"light dark\">\n<title>";
    appendEscaped(out, head.title);
    // A page titled with the league's own name does not show it twice.
    if (head.title != site) {
        out += " - ";
        appendEscaped(out, site);
    }
    out += "</title>\n";
    appendMeta(out, "name", "description", head.description);
    appendMeta(out, "property", "og:type", "website");
    appendMeta(out, "property", "og:site_name", site);
    appendMeta(out, "property", "og:title", head.title);
    appendMeta(out, "property", "og:description", head.description);
    // These two entries need an absolute address, so they are left out when no base is set. The
    // path is joined on directly, so the base must bring its own closing slash.
    if (!league.settings.baseUrl.empty()) {
        const std::string address = league.settings.baseUrl + path;
        appendMeta(out, "property", "og:url", address);
        out += "<link rel=\"canonical\" href=\"";
        appendEscaped(out, address);
        out += "\">\n";
    }
    out += "<link rel=\"stylesheet\" href=\"";
    appendEscaped(out, linkFrom(path, "style.css"));
    out += "\">\n<link rel=\"alternate\" type=\"application/atom+xml\" title=\"Results\" href=\"";
    appendEscaped(out, linkFrom(path, FeedPath));
    out += "\">\n";
    if (head.sortable) {
        appendScript(out, path, "sort.js");
    }
    if (head.searchable) {
        appendScript(out, path, "search.js");
    }
    out += "</head>\n<body>\n<header><nav>";
    out += "<a class=\"home\" href=\"";
    appendEscaped(out, linkFrom(path, "index.html"));
    out += "\">";
    appendEscaped(out, site);
    out += "</a> ";
    appendNavLink(out, path, EveryPlayerPath, "Players");
    out += " ";
    appendNavLink(out, path, FeedPath, "Feed");
    out += "</nav></header>\n<main>\n<h1>";
    appendEscaped(out, head.title);
    out += "</h1>\n";
    out += main;
    out += "</main>\n</body>\n</html>\n";
    return out;
}

} // namespace il::site
