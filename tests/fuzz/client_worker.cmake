# Push-notification payloads reach the worker from outside (the host's push service).
corvanta_fuzz_target(push_message SOURCE ${CMAKE_CURRENT_LIST_DIR}/push_message_fuzz.cpp LIBS client_worker_push)
