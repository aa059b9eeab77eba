corvanta_fuzz_target(ct_rangeproof SOURCE ${CMAKE_CURRENT_LIST_DIR}/ct_rangeproof_fuzz.cpp LIBS liquid_ct)
