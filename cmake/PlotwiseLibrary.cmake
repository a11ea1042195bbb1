# plotwise_library(<name> SOURCES ... [DEPENDS ...])
# One static library per subsystem folder, include root at the project top
# so headers are included as "folder/Header.h".
#
# The layers run one way, bottom up, in the order of PLOTWISE_LAYERS: a
# library may link only libraries that come before it. A link upwards is a
# configuration error, so no cycle can ever form among our libraries.

set(PLOTWISE_LAYERS
  plotwise_platform
  plotwise_platform_qt
  plotwise_platform_gsf
  plotwise_platform_testing
  plotwise_resources
  plotwise_support
  plotwise_model
  plotwise_expression
  plotwise_formula
  plotwise_formula_qt
  plotwise_figures
  plotwise_graphs
  plotwise_views
  plotwise_controllers
  plotwise_palettes
  plotwise_document
  plotwise_app
  plotwise_ui
)

function(plotwise_check_layers name)
  list(FIND PLOTWISE_LAYERS ${name} own)
  if(own EQUAL -1)
    message(FATAL_ERROR "${name} is not a layer of PLOTWISE_LAYERS")
  endif()
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^plotwise_")
      list(FIND PLOTWISE_LAYERS ${dep} theirs)
      if(theirs EQUAL -1 OR NOT theirs LESS own)
        message(FATAL_ERROR "${name} may not link ${dep}: the layers run one way")
      endif()
    endif()
  endforeach()
endfunction()

function(plotwise_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  plotwise_check_layers(${name} ${ARG_DEPENDS})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

# plotwise_placeholder(<name> DEPENDS ...): a layer whose first unit has not
# landed yet.
function(plotwise_placeholder name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  plotwise_check_layers(${name} ${ARG_DEPENDS})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
endfunction()
