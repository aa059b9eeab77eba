if(TARGET client_market)
  corvanta_bench(market_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/market_bench.cpp LIBS client_market)
endif()
