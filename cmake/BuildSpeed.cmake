# How a fresh build stays small enough for a two-core machine without a compiler cache (CI):
# unity builds and precompiled headers. Neither changes what is built, only how fast.

# Unity builds: each target's files are compiled in batches, one compiler run per batch, so
# the headers and the templates they share are read and instantiated once per batch. Names in
# anonymous namespaces must therefore be unique within a library (a clash fails the build,
# with or without a compiler cache, so it shows on every machine). The test programs group
# their files themselves, only files whose names cannot clash
# (tests/unity/TestUnityGroups.cmake).
option(ORBALT_UNITY_BUILD "Compile each target's source files in batches" ON)
set(ORBALT_UNITY_BATCH_SIZE 12 CACHE STRING "Source files per unity batch")
set(CMAKE_UNITY_BUILD ${ORBALT_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORBALT_UNITY_BATCH_SIZE})

# The precompiled headers of the application layer (QtCore, never QtGui) and of the
# widget layer: the Qt headers most of their files read, on top of the engine's.
set(ORBALT_APP_PRECOMPILED_HEADERS ${ORBALT_ENGINE_PRECOMPILED_HEADERS}
  <QObject> <QString> <QList> <QVariant> <QPointer>)
set(ORBALT_WIDGET_PRECOMPILED_HEADERS ${ORBALT_APP_PRECOMPILED_HEADERS}
  <QWidget> <QLabel> <QLineEdit> <QPushButton> <QMenu> <QPainter> <QBoxLayout> <QGridLayout>
  <QHeaderView> <QTableView>)

# Whether a target links, directly or through the project's own targets, to a library.
function(orbalt_links_to target library result)
  set(found FALSE)
  set(pending ${target})
  set(seen "")
  while(pending AND NOT found)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    if(library IN_LIST links)
      set(found TRUE)
    endif()
    list(APPEND pending ${links})
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# The build-system targets of a folder and its subfolders.
function(orbalt_targets_below folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    orbalt_targets_below(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# The library of each layer whose precompiled headers the layer's other libraries reuse:
# the lowest one, which the others link to, so that they are built after it. A layer's
# libraries are compiled with the same definitions, so that one precompiled header serves
# them all instead of one per library; a library that does not link to it, or that
# precompiles more (the engine's events), makes its own.
set(ORBALT_ENGINE_PRECOMPILED_OWNER orbalt_base)
set(ORBALT_APP_PRECOMPILED_OWNER orbalt_services)
set(ORBALT_WIDGET_PRECOMPILED_OWNER orbalt_controls)

# Gives the target the layer's precompiled headers: the owner's own, anyone else's reused
# from the owner where it links to it.
function(orbalt_layer_precompiled_headers target owner)
  orbalt_links_to(${target} ${owner} below)
  if(target STREQUAL owner OR NOT below OR NOT TARGET ${owner})
    target_precompile_headers(${target} PRIVATE ${ARGN})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# Gives every library of the engine that asked for them, and every library of the
# application and the widget layer that has none, the precompiled headers of its layer
# (the test programs choose their own). Called once all targets exist, so that no folder's
# file list needs to know.
function(orbalt_precompile_layer_headers)
  if(NOT ORBALT_PRECOMPILE_HEADERS)
    return()
  endif()
  get_property(engine GLOBAL PROPERTY ORBALT_ENGINE_PRECOMPILING)
  foreach(target ${engine})
    get_target_property(headers ${target} PRECOMPILE_HEADERS)
    if(headers)
      # It precompiles more than the engine's headers: its own, with them.
      target_precompile_headers(${target} PRIVATE ${ORBALT_ENGINE_PRECOMPILED_HEADERS})
    else()
      orbalt_layer_precompiled_headers(${target} ${ORBALT_ENGINE_PRECOMPILED_OWNER}
                                       ${ORBALT_ENGINE_PRECOMPILED_HEADERS})
    endif()
  endforeach()
  orbalt_targets_below(${PROJECT_SOURCE_DIR}/src targets)
  orbalt_targets_below(${PROJECT_SOURCE_DIR}/tests support_targets)
  list(APPEND targets ${support_targets})
  # The owners first, so that the others can reuse what they precompile.
  list(REMOVE_ITEM targets ${ORBALT_APP_PRECOMPILED_OWNER} ${ORBALT_WIDGET_PRECOMPILED_OWNER})
  list(PREPEND targets ${ORBALT_APP_PRECOMPILED_OWNER} ${ORBALT_WIDGET_PRECOMPILED_OWNER})
  foreach(target ${targets})
    if(NOT TARGET ${target} OR target IN_LIST engine)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    get_target_property(headers ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" OR headers OR reused)
      continue()
    endif()
    orbalt_links_to(${target} Qt6::Widgets widgets)
    orbalt_links_to(${target} Qt6::Core core)
    if(widgets)
      orbalt_layer_precompiled_headers(${target} ${ORBALT_WIDGET_PRECOMPILED_OWNER} ${ORBALT_WIDGET_PRECOMPILED_HEADERS})
    elseif(core)
      orbalt_layer_precompiled_headers(${target} ${ORBALT_APP_PRECOMPILED_OWNER} ${ORBALT_APP_PRECOMPILED_HEADERS})
    endif()
  endforeach()
endfunction()
