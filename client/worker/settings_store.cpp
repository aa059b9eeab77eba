/*
 * Writes the worker's settings to its data directory and clears what belongs to one login. A
 * failed write is only logged: the caller gets no result and the settings in memory stay as they
 * are.
 */
#include "client/settings/files.h"
#include "client/worker/worker.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"

namespace corvanta::client::worker {

void save_settings(const WorkerState& state)
{
    if (auto saved = settings::save_settings(state.data_dir, state.settings); !saved) {
        CORVANTA_LOG(error, MODULE, "saving settings failed: {}", saved.error().text());
    }
}

void reset_login_settings(records::Settings& settings)
{
    // Starts from defaults, so a field added to the record is cleared here unless it is copied
    // too.
    records::Settings fresh;
    fresh.single_sig_registered = settings.single_sig_registered;
    fresh.single_sig_registered_native = settings.single_sig_registered_native;
    fresh.next_recv_address_index = settings.next_recv_address_index;
    settings = std::move(fresh);
}

}  // namespace corvanta::client::worker
