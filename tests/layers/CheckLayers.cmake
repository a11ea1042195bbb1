# Checks that the sources respect the layers: a folder includes headers only
# from its own layer or below; only ui/ and the toolkit implementations in
# platform/qt/ and formula/qt/ include toolkit headers; only the application
# layers (app/, ui/) reach into platform/qt/ and formula/qt/ to install
# those implementations (formula/qt/ builds on platform/qt/).
# Run as: cmake -DSOURCE_DIR=<project> -P CheckLayers.cmake

set(layers platform resources support model expression formula figures graphs
           views controllers palettes document app ui)
set(installers app ui)

set(failures "")
foreach(folder IN LISTS layers)
  list(FIND layers ${folder} own)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
        set(target ${CMAKE_MATCH_1})
        list(FIND layers ${target} theirs)
        if(theirs GREATER own)
          list(APPEND failures "${relative}: ${line} (from a higher layer)")
        endif()
        if(line MATCHES "\"(platform|formula)/qt/" AND NOT relative MATCHES "^(platform|formula)/qt/")
          list(FIND installers ${folder} installer)
          if(installer EQUAL -1)
            list(APPEND failures "${relative}: ${line} (toolkit implementation below the application)")
          endif()
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<Q")
        if(NOT relative MATCHES "^(platform/qt|formula/qt|ui)/")
          list(APPEND failures "${relative}: ${line} (toolkit header outside ui/, platform/qt/ and formula/qt/)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Layer violations:\n${text}")
endif()
message(STATUS "Every include runs down the layers.")
