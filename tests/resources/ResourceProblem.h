#pragma once

#include "tests/resources/SResourceRow.h"

#include <string>

// Checks one row against the application's resource file (the current one
// when the application was made) through the readers the program uses.
// Answers what is wrong, starting with the row's type and id, or an empty
// text when the resource holds what the row asks for:
// - a text: present and not empty;
// - a menu script: present, with a title and at least one item;
// - an alert script: present, with a known kind (stop, note or caution), a
//   text and one to three buttons;
// - a dialog: its template and item list read, exactly the row's items with
//   their kinds, each inside the dialog's content and not empty, and the
//   default and cancel items push buttons.
// Needs an application object and the string manager.
std::string ResourceProblem(const SResourceRow& row);
