corvanta_fuzz_target(protocol SOURCE ${CMAKE_CURRENT_LIST_DIR}/protocol_fuzz.cpp LIBS client_protocol)
