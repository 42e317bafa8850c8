# The physics-of-failure simulations: the stress-strength model (and the electromigration of
# thin-film wiring), added to the simulation libraries with tests of their own.

target_sources(zavi_simulation_core PRIVATE core/stress_strength.cpp core/electromigration.cpp)
# The electromigration simulation saves its lifetimes as a data file of the workbench.
target_link_libraries(zavi_simulation_core PUBLIC zavi_workbench_core)

if(ZAVI_BUILD_TESTS)
  zavi_test(simulation_physics_core_tests
    SOURCES tests/stress_strength_test.cpp tests/electromigration_test.cpp
    LIBS zavi_simulation_core)
endif()

if(ZAVI_BUILD_UI)
  target_sources(zavi_simulation_ui PRIVATE ui/stress_strength_windows.cpp
    ui/electromigration_windows.cpp)
  if(ZAVI_BUILD_TESTS)
    zavi_test(simulation_physics_ui_tests
      SOURCES tests/stress_strength_windows_test.cpp tests/electromigration_windows_test.cpp
      LIBS zavi_simulation_ui zavi_qt_test_main)
  endif()
endif()
