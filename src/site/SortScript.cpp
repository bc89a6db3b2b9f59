/*
 * Holds the browser script that makes tables sortable, as one string literal compiled into the
 * program. The script puts a button into each heading, and a click reads the column's keys, sorts
 * the rows and appends them again in the new order. The direction lives in the heading's aria-sort
 * attribute, which the style sheet also uses to draw the arrow.
 */
#include "site/SortScript.h"

namespace il::site {

std::string_view sortScript() {
    // The raw literal ends at the first closing parenthesis followed by a double quote, so the
    // script must not contain that pair. A count column without aria-sort starts descending, and
    // the next click finds "descending" and turns to ascending.
    return R"('use strict';
document.querySelectorAll('table.sortable').forEach(function (table) {
  var heads = table.tHead.rows[0].cells;
  Array.prototype.forEach.call(heads, function (th, column) {
    var button = document.createElement('button');
    button.type = 'button';
    while (th.firstChild) { button.appendChild(th.firstChild); }
    th.appendChild(button);
    button.addEventListener('click', function () {
      var figure = !th.classList.contains('t');
      // The first click puts the best first: the most of a count, the least of an ERA, a
      // text from A; the next click turns the order round.
      var lowFirst = !figure || th.getAttribute('data-sort') === 'low';
      var current = th.getAttribute('aria-sort');
      var descending = current ? current === 'ascending' : !lowFirst;
      Array.prototype.forEach.call(heads, function (h) { h.removeAttribute('aria-sort'); });
      th.setAttribute('aria-sort', descending ? 'descending' : 'ascending');
      var body = table.tBodies[0];
      var rows = Array.prototype.slice.call(body.rows);
      var key = function (row) {
        var cell = row.cells[column];
        var t = cell.hasAttribute('data-key') ? cell.getAttribute('data-key') : cell.textContent.trim();
        return figure ? parseFloat(t) : t;
      };
      rows.sort(function (a, b) {
        var x = key(a), y = key(b);
        // A cell without a figure ("-") comes last either way.
        if (figure && (isNaN(x) || isNaN(y))) { return isNaN(x) - isNaN(y); }
        // Texts by their numbers where they hold them: "2-5" before "19-9", No. 7 before 12.
        var order = figure ? (x < y ? -1 : x > y ? 1 : 0)
          : x.localeCompare(y, 'en', { numeric: true, sensitivity: 'base' });
        return descending ? -order : order;
      });
      rows.forEach(function (row) { body.appendChild(row); });
    });
  });
});
)";
}

} // namespace il::site
