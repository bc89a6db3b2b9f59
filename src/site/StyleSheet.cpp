#include "site/StyleSheet.h"

namespace il::site {

std::string_view styleSheet() {
    return R"(*,*::before,*::after{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;font:16px/1.4 system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif;color:#1b1f23;background:#fafaf7}
header{background:#123a5e;padding:.5rem 1rem}
header a{color:#fff;font-weight:600;text-decoration:none}
main{max-width:72rem;margin:0 auto;padding:0 1rem 2rem}
h1{font-size:1.6rem;margin:1rem 0 .5rem}
h2{font-size:1.25rem;margin:1.5rem 0 .5rem}
a{color:#0b5cad}
p.note{background:#fff6d6;border-left:4px solid #d8a800;padding:.4rem .6rem}
.scroll{max-width:100%;overflow-x:auto;margin:0 0 1rem}
.scroll:focus{outline:2px solid #0b5cad}
table{border-collapse:collapse;font-variant-numeric:tabular-nums;background:#fff}
caption{text-align:left;font-weight:600;padding:.3rem 0}
th,td{padding:.25rem .5rem;border-bottom:1px solid #d9dde3;white-space:nowrap}
thead th{background:#e8edf3;border-bottom:2px solid #9aa7b6}
tfoot th,tfoot td{font-weight:600;border-top:2px solid #9aa7b6}
td,th[scope=col]{text-align:right}
th[scope=row],td.t,th.t{text-align:left}
th[scope=row]{font-weight:400}
th button{font:inherit;font-weight:600;background:none;border:0;padding:0;cursor:pointer;color:inherit}
th[aria-sort=ascending] button::after{content:" \25B2"}
th[aria-sort=descending] button::after{content:" \25BC"}
ul.teams{padding-left:1.2rem}
.leaders{display:flex;flex-wrap:wrap;gap:0 1.5rem}
dl.facts{display:grid;grid-template-columns:max-content 1fr;gap:.2rem 1rem}
dl.facts dt{font-weight:600}
dl.facts dd{margin:0}
@media print{
header{display:none}
body{background:#fff;font-size:10pt}
a{color:inherit;text-decoration:none}
.scroll{overflow:visible}
table{page-break-inside:auto}
tr{page-break-inside:avoid}
thead{display:table-header-group}
}
)";
}

} // namespace il::site
