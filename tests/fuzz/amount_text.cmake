# The UI program's amount readers. The fuzz build configures no UI program, so the
# Qt-free money module is added on its own there.
if(NOT TARGET app_money)
  add_subdirectory(${PROJECT_SOURCE_DIR}/app/money ${CMAKE_BINARY_DIR}/app_money_standalone)
endif()
corvanta_fuzz_target(amount_text SOURCE ${CMAKE_CURRENT_LIST_DIR}/amount_text_fuzz.cpp LIBS app_money)
