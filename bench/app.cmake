# The UI program's event path: library thread -> receive port -> decode -> dispatch
# -> holder signals, against the fake client library of the tests.
if(TARGET app_core AND TARGET corvanta_fake_client)
  # Imported targets are visible only where they were found.
  find_package(Qt6 REQUIRED COMPONENTS Core Gui Qml Svg)
  find_package(Protobuf REQUIRED)
  corvanta_bench(app_event_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/event_bench.cpp ${PROJECT_SOURCE_DIR}/tests/app/fake_control.cpp
    LIBS app_core)
  target_compile_definitions(app_event_bench PRIVATE
    CORVANTA_FAKE_CLIENT="$<TARGET_FILE:corvanta_fake_client>"
    CORVANTA_FAKE_CLIENT_PARTIAL="$<TARGET_FILE:corvanta_fake_client_partial>")
  add_dependencies(app_event_bench corvanta_fake_client)
endif()

# The UI program's core holding a synced 10,000-transaction wallet's list: resident memory.
if(TARGET app_core AND TARGET corvanta_fake_client)
  corvanta_bench(app_memory_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/memory_bench.cpp ${PROJECT_SOURCE_DIR}/tests/app/fake_control.cpp
    LIBS app_core)
  target_compile_definitions(app_memory_bench PRIVATE
    CORVANTA_FAKE_CLIENT="$<TARGET_FILE:corvanta_fake_client>"
    CORVANTA_FAKE_CLIENT_PARTIAL="$<TARGET_FILE:corvanta_fake_client_partial>")
  add_dependencies(app_memory_bench corvanta_fake_client)
endif()

# The wallet state families at large-wallet sizes: history events through the list model,
# an address page's answers through Payments, a wallet's assets arriving.
if(TARGET app_core)
  corvanta_bench(app_wallet_state_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/wallet_state_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/app/qt_core_main.cpp
    LIBS app_core)
endif()

# The desktop program's start: first frame, root view, main page.
if(TARGET app_desktop)
  find_package(Qt6 REQUIRED COMPONENTS Quick QuickControls2)
  corvanta_bench(app_start_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/start_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/app/quick_main.cpp
    LIBS app_desktop app_connect Qt6::Quick Qt6::QuickControls2)
endif()

# The desktop wallet screens at large-wallet sizes: the live rows of a 10,000-entry
# history while it scrolls, and the wallet-loaded status to a painted home page with
# 1,000 entries.
if(TARGET app_desktop)
  corvanta_bench(app_wallet_screens_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/wallet_screens_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/app/quick_main.cpp
    LIBS app_desktop app_connect Qt6::Quick Qt6::QuickControls2)
endif()

# The markets page's chart: 5,000 candles from the library's message into the series of
# a chart drawn in software, and one new candle on top of them.
if(TARGET app_desktop)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Quick Charts)
  corvanta_bench(app_chart_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/chart_bench.cpp
    LIBS app_desktop Qt6::Widgets Qt6::Quick Qt6::Charts)
endif()

# The phone layout's history at 1,000, 10,000 and 50,000 entries (model and first frame)
# and a memo keystroke over a 10,000-entry history.
if(TARGET app_mobile)
  corvanta_bench(app_phone_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/phone_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/app/quick_main.cpp
    LIBS app_mobile app_desktop app_connect Qt6::Quick Qt6::QuickControls2)
endif()

# The same wallet with the program's views loaded: each layout's window from its empty home
# page to the history page showing 10,000 entries, over the fake client library.
if(TARGET app_desktop AND TARGET app_mobile AND TARGET corvanta_fake_client)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Quick QuickControls2)
  corvanta_bench(app_views_memory_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/views_memory_bench.cpp ${PROJECT_SOURCE_DIR}/tests/app/fake_control.cpp
    LIBS app_mobile app_desktop app_connect Qt6::Widgets Qt6::Quick Qt6::QuickControls2)
  target_compile_definitions(app_views_memory_bench PRIVATE
    CORVANTA_FAKE_CLIENT="$<TARGET_FILE:corvanta_fake_client>"
    CORVANTA_FAKE_CLIENT_PARTIAL="$<TARGET_FILE:corvanta_fake_client_partial>")
  add_dependencies(app_views_memory_bench corvanta_fake_client)
endif()
