/*
 * Holds the site's style sheet as one string literal compiled into the program. Colours are named
 * once as custom properties on :root, and the dark and print blocks change the look mostly by
 * giving those names other values. The order of the rules matters, since several later ones
 * override earlier ones of equal weight.
 */
#include "site/StyleSheet.h"

namespace il::site {

// The view refers to a literal, which lives as long as the program, so callers may keep it.
std::string_view styleSheet() {
    // The print block must stay last: its :root overrides the dark colours, so a page printed from
    // a dark screen still has black text on white. The th.t rule must likewise follow
    // th[scope=col], which has the same weight. Borders are separate, not collapsed, because
    // collapsed ones do not travel with the sticky first column. That column needs a background of
    // its own, or the cells scrolling under it would show through. The raw literal passes \25B2
    // and \25BC unchanged to the browser, which draws the arrows from the aria-sort that the sort
    // script sets.
    return R"(:root{--text:#1b1f23;--page:#fafaf7;--card:#fff;--head:#e8edf3;--line:#d9dde3;--rule:#9aa7b6;--link:#0b5cad;--bar:#123a5e;--note:#fff6d6;--mark:#d8a800}
@media (prefers-color-scheme:dark){:root{--text:#e4e7eb;--page:#121518;--card:#1b1f24;--head:#262d35;--line:#343c45;--rule:#5b6673;--link:#8cbcff;--bar:#0b2238;--note:#3a321c;--mark:#b38b00}}
*,*::before,*::after{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;font:16px/1.4 system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif;color:var(--text);background:var(--page)}
header{background:var(--bar);padding:.5rem 1rem}
header nav{display:flex;flex-wrap:wrap;gap:0 1rem}
header a{color:#fff;text-decoration:none}
header a.home{font-weight:600;margin-right:auto}
main{max-width:76rem;margin:0 auto;padding:0 1rem 2rem}
h1{font-size:1.6rem;margin:1rem 0 .5rem;overflow-wrap:anywhere}
h2{font-size:1.25rem;margin:1.5rem 0 .5rem}
p,dd,li{overflow-wrap:anywhere}
a{color:var(--link)}
p.note{background:var(--note);border-left:4px solid var(--mark);padding:.4rem .6rem}
.scroll{max-width:100%;overflow-x:auto;margin:0 0 1rem}
.scroll:focus{outline:2px solid var(--link)}
table{border-collapse:separate;border-spacing:0;font-variant-numeric:tabular-nums;background:var(--card)}
caption{text-align:left;font-weight:600;padding:.3rem 0}
th,td{padding:.25rem .4rem;border-bottom:1px solid var(--line);white-space:nowrap}
thead th{background:var(--head);border-bottom:2px solid var(--rule)}
tfoot th,tfoot td{font-weight:600;border-top:2px solid var(--rule)}
td,th[scope=col]{text-align:right}
th[scope=row],td.t,th.t{text-align:left}
th[scope=row]{font-weight:400}
.scroll tr>:first-child{position:sticky;left:0;z-index:1;background:var(--card);border-right:1px solid var(--line)}
.scroll thead tr>:first-child{background:var(--head)}
th button{font:inherit;font-weight:600;background:none;border:0;padding:0;cursor:pointer;color:inherit}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
ul.teams{padding-left:1.2rem}
.leaders,.glance{display:flex;flex-wrap:wrap;gap:0 1.5rem}
.leaders>.scroll,.glance>.scroll{max-width:100%}
label.search{display:block;margin:.5rem 0}
label.search input{font:inherit;max-width:100%;color:var(--text);background:var(--card);border:1px solid var(--rule);padding:.2rem .4rem}
dl.facts{display:grid;grid-template-columns:max-content 1fr;gap:.2rem 1rem}
dl.facts dt{font-weight:600}
dl.facts dd{margin:0}
.decision{white-space:nowrap}
@media (max-width:30rem){table{font-size:.875rem}th,td{padding:.25rem .3rem}}
@media print{
:root{--text:#000;--page:#fff;--card:#fff;--head:#eee;--line:#ccc;--rule:#888;--link:#000;--note:#fff}
header,label.search{display:none}
body{font-size:10pt}
a{color:inherit;text-decoration:none}
.scroll{overflow:visible}
.scroll tr>:first-child{position:static}
table{page-break-inside:auto}
tr{page-break-inside:avoid}
thead{display:table-header-group}
}
)";
}

} // namespace il::site
