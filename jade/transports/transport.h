#pragma once
// One medium to a Jade (USB serial, TCP, Bluetooth LE) and an open byte link on it.
// Links carry raw bytes only; messages are found by decoding them (reader.h).
// Transports are stateless and may be used from any thread; a connection is used by
// one thread at a time (the Jade handle's lock).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::jade {

enum class TransportKind : std::uint8_t { Serial = 0, Ble = 1, Tcp = 2 };

struct PortInfo {
    std::string jade_id;
    std::string port_name;
    std::string serial_number;
    friend bool operator==(const PortInfo&, const PortInfo&) = default;
};

class Connection {
public:
    virtual ~Connection() = default;
    [[nodiscard]] virtual std::string describe() const = 0;
    /// Sends every byte before it returns.
    [[nodiscard]] virtual base::Result<void> write(base::ByteSpan bytes) = 0;
    /// One read of at most 1024 bytes; empty when nothing arrived within the link's short
    /// read time-out. A link the peer has closed is an error, not an empty read.
    [[nodiscard]] virtual base::Result<base::Bytes> read() = 0;
};

class Transport {
public:
    virtual ~Transport() = default;
    [[nodiscard]] virtual TransportKind kind() const = 0;
    [[nodiscard]] virtual base::Result<std::vector<PortInfo>> ports() const = 0;
    [[nodiscard]] virtual bool accepts(const std::string& jade_id) const = 0;
    [[nodiscard]] virtual base::Result<std::unique_ptr<Connection>> connect(const std::string& jade_id) const = 0;
};

inline constexpr std::size_t READ_CHUNK = 1024;

}  // namespace corvanta::jade
