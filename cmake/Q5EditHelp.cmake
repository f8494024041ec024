# The editor's help book and web page address. Include this file after the
# q5_editor library is defined.
#
# Q5_WEB_PAGE_URL: the address the Help menu's web page item opens ("http://"
# or "https://"). Empty, the item answers with its "Error opening webpage."
# alert. It reaches the code as gui/Q5WebPage.h in the generated folder.
#
# The help book Q5Edit.help is made at build time beside Q5Edit in the build
# folder (target q5edit_help): the hand-written pages of editor/Q5Edit.help
# and one page per module type of the catalogue, named as the panel menu's
# help item asks for it ("zvq5_ref_-_<type name>.htm"). The type names are the
# ones the module builders give: the name in the type's panel layout, or the
# toolbar name of a type without a layout.
set(Q5_WEB_PAGE_URL "" CACHE STRING
    "The web page the editor's Help menu opens (empty: the item shows an alert)")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/gui/Q5WebPage.h CONTENT
"#pragma once
// Made by cmake/Q5EditHelp.cmake from the build setting Q5_WEB_PAGE_URL.
inline constexpr char kQ5WebPageURL[] = \"@Q5_WEB_PAGE_URL@\";
" @ONLY)

set(Q5_HELP_BOOK_DIR ${PROJECT_BINARY_DIR}/Q5Edit.help)
file(GLOB q5_help_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/editor/Q5Edit.help/*)
file(GLOB q5_help_layouts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/editor/panl/*.panl)
add_custom_command(
  OUTPUT ${Q5_HELP_BOOK_DIR}/.made
  COMMAND ${CMAKE_COMMAND}
          -DSOURCE=${PROJECT_SOURCE_DIR}
          -DBOOK=${Q5_HELP_BOOK_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/MakeQ5EditHelp.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/MakeQ5EditHelp.cmake ${q5_help_pages} ${q5_help_layouts}
          ${PROJECT_SOURCE_DIR}/portable/Modules/data/types.csv
          ${PROJECT_SOURCE_DIR}/portable/Modules/data/categories.csv
  COMMENT "Making the editor's help book"
  VERBATIM)
add_custom_target(q5edit_help ALL DEPENDS ${Q5_HELP_BOOK_DIR}/.made)
