# The trading state at market sizes: a 5,000-order book with a burst of events, 500
# ticking own orders, 10,000 history entries merged in pages of 20.
if(TARGET app_state)
  find_package(Qt6 REQUIRED COMPONENTS Core Qml)
  find_package(Protobuf REQUIRED)
  corvanta_bench(app_trading_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/trading_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/app/qt_core_main.cpp
    LIBS app_state)
endif()
