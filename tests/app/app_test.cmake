# What the App's QtTest binaries share (tests/app/ and tests/e2e/app/): the Qt packages,
# found here once so every test folder below sees them, and corvanta_app_test. None of
# them opens a window (offscreen platform).
if(NOT TARGET app_core)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Gui Quick QuickControls2 Charts Test LinguistTools WebSockets)

# The checks that need every language translated (tests/app/i18n: app_i18n_complete;
# tests/app/quick: the *_languages_complete screen tests). On by default; configure with
# -DCORVANTA_TRANSLATIONS_COMPLETE=OFF to register them disabled while the translations
# are being written.
option(CORVANTA_TRANSLATIONS_COMPLETE "Require every language's translations to be finished" ON)

# The fake library's control, which most of these binaries list: compiled once, linked in its
# place.
add_library(app_test_fake_control STATIC ${PROJECT_SOURCE_DIR}/tests/app/fake_control.cpp)
corvanta_shared_test_source(${PROJECT_SOURCE_DIR}/tests/app/fake_control.cpp app_test_fake_control)
target_link_libraries(app_test_fake_control PUBLIC app_core)
# (Its header's default path; the binaries name their own.)
target_compile_definitions(app_test_fake_control PRIVATE CORVANTA_FAKE_CLIENT="$<TARGET_FILE:corvanta_fake_client>")
corvanta_warnings(app_test_fake_control)

function(corvanta_app_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  corvanta_link_shared_test_sources(T_SOURCES T_LIBS)
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE app_core Qt6::Test test_quiet_peers ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    CORVANTA_FAKE_CLIENT="$<TARGET_FILE:corvanta_fake_client>"
    CORVANTA_FAKE_CLIENT_PARTIAL="$<TARGET_FILE:corvanta_fake_client_partial>"
    CORVANTA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_dependencies(${name} corvanta_fake_client corvanta_fake_client_partial)
  corvanta_warnings(${name})
  if(CORVANTA_PCH)
    target_precompile_headers(${name} REUSE_FROM app_pch)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "unit;app" TIMEOUT 300
                                          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CORVANTA_LOCAL_REGISTRY_PORT=0")
endfunction()
