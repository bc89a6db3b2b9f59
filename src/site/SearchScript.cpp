/*
 * Holds the browser script that filters the tables of a page by a typed name.
 */
#include "site/SearchScript.h"

namespace il::site {

// The view points at a string literal and stays valid for the whole run. The script reads the
// first two cells of each row in a table's first body, so every table in `main` needs both.
// Splitting accents off by NFD makes "José" match "jose", and each row's plain text is kept after
// its first use.
std::string_view searchScript() {
    return R"('use strict';
(function () {
  var tables = document.querySelectorAll('main table');
  if (!tables.length) { return; }
  var plain = function (s) {
    return s.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
  };
  var label = document.createElement('label');
  label.className = 'search';
  label.appendChild(document.createTextNode('Find a player or team '));
  var box = document.createElement('input');
  box.type = 'search';
  box.id = 'search';
  box.autocomplete = 'off';
  label.appendChild(box);
  var first = tables[0].closest('.scroll') || tables[0];
  first.parentNode.insertBefore(label, first);
  var names = new Map();
  var search = function () {
    var wanted = plain(box.value.trim());
    Array.prototype.forEach.call(tables, function (table) {
      Array.prototype.forEach.call(table.tBodies[0].rows, function (row) {
        var name = names.get(row);
        if (name === undefined) {
          name = plain(row.cells[0].textContent + ' ' + row.cells[1].textContent);
          names.set(row, name);
        }
        row.hidden = wanted !== '' && name.indexOf(wanted) < 0;
      });
    });
  };
  box.addEventListener('input', search);
  search();
})();
)";
}

} // namespace il::site
