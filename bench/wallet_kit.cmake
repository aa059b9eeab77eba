corvanta_bench(wallet_kit_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/wallet_kit_bench.cpp LIBS wallet_kit test_support)
