# A Jade's replies come from a device over USB, TCP or Bluetooth.
corvanta_fuzz_target(jade_reply SOURCE ${CMAKE_CURRENT_LIST_DIR}/jade_reply_fuzz.cpp LIBS jade common_log)
