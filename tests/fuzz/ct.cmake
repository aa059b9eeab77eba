corvanta_fuzz_target(ct_surjection SOURCE ${CMAKE_CURRENT_LIST_DIR}/ct_surjection_fuzz.cpp LIBS liquid_ct)
corvanta_fuzz_target(ct_point_parse SOURCE ${CMAKE_CURRENT_LIST_DIR}/ct_point_parse_fuzz.cpp LIBS liquid_ct)
