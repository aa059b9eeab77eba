# The wallet rules of the UI program: history updates, the address join, CSV export.
if(TARGET app_wallet_rules)
  corvanta_bench(app_wallet_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/wallet_bench.cpp
    LIBS app_wallet_rules)
endif()
