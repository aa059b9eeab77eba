corvanta_fuzz_target(pset_parse SOURCE ${CMAKE_CURRENT_LIST_DIR}/pset_parse_fuzz.cpp LIBS liquid_pset)
