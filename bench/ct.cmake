corvanta_bench(ct_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ct_bench.cpp LIBS liquid_ct)
