find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SWE REQUIRED IMPORTED_TARGET swe)
find_package(date CONFIG REQUIRED)

# The application layer: QtCore only (and Concurrent), the JSON readers and QCoro's
# coroutines over Qt. The widget layer adds QtGui, QtWidgets and QtSvg.
find_package(Qt6 REQUIRED COMPONENTS Core Concurrent Gui Widgets Svg Test)
find_package(QCoro6 REQUIRED COMPONENTS Core)
find_package(nlohmann_json REQUIRED)
find_package(simdjson REQUIRED)
qt_standard_project_setup()
