# Registry files and downloads (CBOR and JSON lists) and PIN data records come from
# disk, the network or the UI.
corvanta_fuzz_target(registry_cbor SOURCE ${CMAKE_CURRENT_LIST_DIR}/registry_cbor_fuzz.cpp LIBS registry)
corvanta_fuzz_target(registry_json SOURCE ${CMAKE_CURRENT_LIST_DIR}/registry_json_fuzz.cpp LIBS registry)
corvanta_fuzz_target(pin_data SOURCE ${CMAKE_CURRENT_LIST_DIR}/pin_data_fuzz.cpp LIBS pin_client)
