# cmake -DSOURCE=<repository> -DBOOK=<folder> -P MakeQ5EditHelp.cmake
# Writes the editor's help book into BOOK: the pages of editor/Q5Edit.help
# copied, and one page per module type of portable/Modules/data/types.csv.
# Run by the q5edit_help target (cmake/Q5EditHelp.cmake).
if(NOT SOURCE OR NOT BOOK)
  message(FATAL_ERROR "MakeQ5EditHelp.cmake needs SOURCE and BOOK")
endif()
file(REMOVE_RECURSE ${BOOK})
file(MAKE_DIRECTORY ${BOOK})
file(GLOB pages ${SOURCE}/editor/Q5Edit.help/*)
file(COPY ${pages} DESTINATION ${BOOK})

set(data ${SOURCE}/portable/Modules/data)
# Category index -> name.
file(STRINGS ${data}/categories.csv category_lines REGEX "^[0-9]")
foreach(line ${category_lines})
  string(REPLACE "," ";" fields "${line}")
  list(GET fields 0 index)
  list(GET fields 1 name)
  set(category_${index} "${name}")
endforeach()

# types.csv: type,record,category,toolbar_index,layout,...,toolbar_name (15th).
file(STRINGS ${data}/types.csv type_lines REGEX "^[0-9]")
set(index_rows "")
foreach(line ${type_lines})
  string(REPLACE "," ";" fields "${line}")
  list(GET fields 0 type)
  list(GET fields 1 record)
  list(GET fields 2 category)
  list(GET fields 4 layout)
  list(GET fields 14 toolbar_name)
  if(record STREQUAL "-")
    # The name bar's builder names itself.
    set(name "Name")
  elseif(layout STREQUAL "-")
    set(name "${toolbar_name}")
  else()
    file(STRINGS ${SOURCE}/resources/editor/panl/${layout}.panl name_lines
         REGEX "^  Name:\"[^\"]*\"" LIMIT_COUNT 1)
    if(NOT name_lines)
      message(FATAL_ERROR "panel layout ${layout} of module type ${type} has no name")
    endif()
    string(REGEX REPLACE "^  Name:\"([^\"]*)\".*" "\\1" name "${name_lines}")
  endif()
  if(NOT name MATCHES "^[A-Za-z0-9_]+$")
    message(FATAL_ERROR "module type ${type}: '${name}' cannot name a help page")
  endif()
  if(category STREQUAL "-")
    set(where "It belongs to the patch settings and has no place on the module toolbar.")
  else()
    set(where "You find it on the module toolbar under the tab ${category_${category}}.")
  endif()
  set(page "zvq5_ref_-_${name}.htm")
  file(WRITE ${BOOK}/${page}
"<!DOCTYPE html>
<html lang=\"en\">
<head><meta charset=\"utf-8\"><title>${name}</title>
<link rel=\"stylesheet\" href=\"q5edit.css\"></head>
<body>
<h1>${name}</h1>
<p>Module type ${type}. ${where}</p>
<p>Right-click a control of the panel to reset it, assign it to a morph group,
a knob or a MIDI controller. Drag from a jack to another jack to patch a
cable; drag the panel by its name bar to move it.</p>
<p><a href=\"index.htm\">Contents</a> &middot;
<a href=\"zvq5_ref_-_keyboard_shortcuts.htm\">Keyboard shortcuts</a></p>
</body>
</html>
")
  string(APPEND index_rows "<li><a href=\"${page}\">${name}</a></li>\n")
endforeach()

file(READ ${SOURCE}/editor/Q5Edit.help/index.htm index)
string(REPLACE "<!-- modules -->" "${index_rows}" index "${index}")
file(WRITE ${BOOK}/index.htm "${index}")
file(WRITE ${BOOK}/.made "")
