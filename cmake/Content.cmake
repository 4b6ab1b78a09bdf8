# data/ becomes what the game loads: see docs/content.md. The tool itself knows what is up to date.

set(RAVELIN_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/ravelin)
configure_file(data/settings.ini ${RAVELIN_CONTENT_DIR}/settings.ini COPYONLY)  # the lowest tests need no other content

if(TARGET ravelin-content)
  add_custom_target(content ALL
    COMMAND ravelin-content --data data --out ${RAVELIN_CONTENT_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Building the content")
else()
  add_custom_target(content)
endif()

if(TARGET ravelin-content-check)
  add_custom_target(content_check ALL
    COMMAND ravelin-content-check data
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the content")
  add_dependencies(content_check content)
endif()
