find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SWE REQUIRED IMPORTED_TARGET swe)
find_package(date CONFIG REQUIRED)

# The application layer: QtCore only (and Concurrent) and QCoro's coroutines over Qt. The
# widget layer adds QtGui and QtWidgets. Every stored file is read and written by base/Json.
find_package(Qt6 REQUIRED COMPONENTS Core Concurrent Gui Widgets Test)
find_package(QCoro6 REQUIRED COMPONENTS Core)
qt_standard_project_setup()
