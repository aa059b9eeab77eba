corvanta_bench(ct_rangeproof_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ct_rangeproof_bench.cpp LIBS liquid_ct)
