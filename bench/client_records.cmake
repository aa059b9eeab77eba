corvanta_bench(client_records_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/client_records_bench.cpp LIBS client_records)
