corvanta_fuzz_target(api_response SOURCE ${CMAKE_CURRENT_LIST_DIR}/api_response_fuzz.cpp LIBS api)
