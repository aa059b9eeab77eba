find_package(nlohmann_json 3 REQUIRED)
corvanta_bench(ct_speed_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ct_speed_bench.cpp
               LIBS liquid_ct PkgConfig::SECP256K1 nlohmann_json::nlohmann_json)
