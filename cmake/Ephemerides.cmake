# The Swiss Ephemeris reads its data files from the "Ephemerides" folder beside the
# executable; in the build tree that folder is a link to the installed data files.
set(ORBALT_EPHE_DATA_DIR "/usr/share/libswe/ephe" CACHE PATH "Installed Swiss Ephemeris data files")
if(NOT EXISTS "${ORBALT_EPHE_DATA_DIR}/sepl_18.se1")
  message(FATAL_ERROR "Swiss Ephemeris data files not found in ${ORBALT_EPHE_DATA_DIR} (install swe-basic-data and swe-standard-data)")
endif()
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(CREATE_LINK "${ORBALT_EPHE_DATA_DIR}" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Ephemerides" SYMBOLIC)
