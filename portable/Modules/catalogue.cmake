# The module catalogue's tables are generated at build time from the data files
# in portable/Modules/data by tools/catalogue-gen. Include this file after the
# q5_editor library is defined.
if(TARGET q5_editor)
  set(q5_catalogue_data ${PROJECT_SOURCE_DIR}/portable/Modules/data)
  set(q5_catalogue_out ${PROJECT_BINARY_DIR}/generated)
  set(q5_catalogue_files categories types params editorders resources leds connectors)
  list(TRANSFORM q5_catalogue_files PREPEND ${q5_catalogue_data}/)
  list(TRANSFORM q5_catalogue_files APPEND .csv)
  add_custom_command(
    OUTPUT ${q5_catalogue_out}/portable/Modules/CatalogueTables.cpp
           ${q5_catalogue_out}/portable/Modules/ModuleInfoRecords.h
    COMMAND catalogue-gen ${q5_catalogue_data} ${q5_catalogue_out}
    DEPENDS catalogue-gen ${q5_catalogue_files}
    COMMENT "Generating the module catalogue tables"
    VERBATIM)
  target_sources(q5_editor PRIVATE
    ${q5_catalogue_out}/portable/Modules/CatalogueTables.cpp
    ${q5_catalogue_out}/portable/Modules/ModuleInfoRecords.h)
  target_include_directories(q5_editor PUBLIC ${q5_catalogue_out})
endif()
