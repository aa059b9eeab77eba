corvanta_bench(crypto_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/crypto_bench.cpp LIBS liquid_descriptor)
