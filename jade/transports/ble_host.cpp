#include "jade/transports/ble_host.h"

#include <cstdlib>
#include <string>

namespace corvanta::jade::ble {
namespace {

class CTableApi final : public BleApi {
public:
    explicit CTableApi(const CorvantaBleApi& table) : m_table{table} {}

    BleResult<void> start_scan() override { return status(call(m_table.start_scan, "start_scan")); }
    BleResult<void> stop_scan() override { return status(call(m_table.stop_scan, "stop_scan")); }
    BleResult<std::vector<std::string>> device_names() override
    {
        if (m_table.device_names == nullptr) return std::unexpected(BleApiError{"device_names is not implemented"});
        char** names = nullptr;
        std::size_t count = 0;
        char* error = m_table.device_names(m_table.context, &names, &count);
        std::vector<std::string> out;
        for (std::size_t i = 0; names != nullptr && i < count; ++i) {
            if (names[i] != nullptr) out.emplace_back(names[i]);
            std::free(names[i]);
        }
        std::free(names);
        if (error != nullptr) return std::unexpected(take(error));
        return out;
    }
    BleResult<void> open(const std::string& name) override
    {
        if (m_table.open == nullptr) return std::unexpected(BleApiError{"open is not implemented"});
        return status(m_table.open(m_table.context, name.c_str()));
    }
    BleResult<void> write(const std::string& name, const base::Bytes& buf) override
    {
        if (m_table.write == nullptr) return std::unexpected(BleApiError{"write is not implemented"});
        return status(m_table.write(m_table.context, name.c_str(), buf.data(), buf.size()));
    }
    BleResult<base::Bytes> read(const std::string& name) override
    {
        if (m_table.read == nullptr) return std::unexpected(BleApiError{"read is not implemented"});
        std::uint8_t* buf = nullptr;
        std::size_t len = 0;
        char* error = m_table.read(m_table.context, name.c_str(), &buf, &len);
        base::Bytes out;
        if (buf != nullptr) out.assign(buf, buf + len);
        std::free(buf);
        if (error != nullptr) return std::unexpected(take(error));
        return out;
    }
    BleResult<void> close(const std::string& name) override
    {
        if (m_table.close == nullptr) return std::unexpected(BleApiError{"close is not implemented"});
        return status(m_table.close(m_table.context, name.c_str()));
    }

private:
    static BleApiError take(char* error)
    {
        BleApiError e{error};
        std::free(error);
        return e;
    }
    static BleResult<void> status(char* error)
    {
        if (error == nullptr) return {};
        return std::unexpected(take(error));
    }
    char* call(char* (*f)(void*), const char* name) const
    {
        if (f == nullptr) return strdup_text(std::string{name} + " is not implemented");
        return f(m_table.context);
    }
    static char* strdup_text(const std::string& text)
    {
        auto* out = static_cast<char*>(std::malloc(text.size() + 1));
        if (out != nullptr) std::copy(text.c_str(), text.c_str() + text.size() + 1, out);
        return out;
    }
    CorvantaBleApi m_table;
};

}  // namespace

std::shared_ptr<BleApi> from_c_table(const CorvantaBleApi& table) { return std::make_shared<CTableApi>(table); }

}  // namespace corvanta::jade::ble
