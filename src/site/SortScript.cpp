/*
 * Holds the browser script as a string literal, which makeSite hands out as "sort.js".
 */
#include "site/SortScript.h"

namespace il::site {

std::string_view sortScript() {
    // The heading's content moves into a button, so that sorting also works from the keyboard. The
    // first press sorts descending, the next ascending, with the direction kept in aria-sort,
    // which the style sheet reads for its arrows. Headings of class "t" compare lower-cased text;
    // others compare numbers, where a cell without a number counts as -Infinity and so ends last
    // when descending. Only the first table body is reordered.
    return R"('use strict';
document.querySelectorAll('table.sortable').forEach(function (table) {
  var heads = table.tHead.rows[0].cells;
  Array.prototype.forEach.call(heads, function (th, column) {
    var button = document.createElement('button');
    button.type = 'button';
    while (th.firstChild) { button.appendChild(th.firstChild); }
    th.appendChild(button);
    button.addEventListener('click', function () {
      var descending = th.getAttribute('aria-sort') !== 'descending';
      Array.prototype.forEach.call(heads, function (h) { h.removeAttribute('aria-sort'); });
      th.setAttribute('aria-sort', descending ? 'descending' : 'ascending');
      var figure = !th.classList.contains('t');
      var body = table.tBodies[0];
      var rows = Array.prototype.slice.call(body.rows);
      var key = function (row) {
        var t = row.cells[column].textContent.trim();
        if (!figure) { return t.toLowerCase(); }
        var v = parseFloat(t);
        return isNaN(v) ? -Infinity : v;
      };
      rows.sort(function (a, b) {
        var x = key(a), y = key(b);
        var order = x < y ? -1 : x > y ? 1 : 0;
        return descending ? -order : order;
      });
      rows.forEach(function (row) { body.appendChild(row); });
    });
  });
});
)";
}

} // namespace il::site
