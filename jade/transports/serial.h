#pragma once
// Jades on USB serial ports: found under sysfs by their USB vendor and product ids
// among /dev/ttyUSB* and /dev/ttyACM*, opened for exclusive use at 115200 baud 8N1
// without flow control, read and written with a 100 ms time-out.

#include <array>
#include <filesystem>
#include <utility>

#include "jade/transports/transport.h"

namespace corvanta::jade {

/// The USB (vendor, product) pairs of Jade serial bridges.
inline constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 6> JADE_USB_IDS = {{
    {0x10c4, 0xea60},
    {0x1a86, 0x55d4},
    {0x0403, 0x6001},
    {0x1a86, 0x7523},
    {0x303a, 0x4001},
    {0x303a, 0x1001},
}};

/// "0x10c4-0xea60-<serial or unknown>".
[[nodiscard]] std::string serial_jade_id(std::uint16_t vendor, std::uint16_t product, const std::string& serial);

class SerialTransport final : public Transport {
public:
    /// `sysfs_tty`: the class directory of tty devices; `dev_dir`: where their nodes are.
    explicit SerialTransport(std::filesystem::path sysfs_tty = "/sys/class/tty", std::filesystem::path dev_dir = "/dev")
        : m_sysfs{std::move(sysfs_tty)}, m_dev{std::move(dev_dir)}
    {
    }
    [[nodiscard]] TransportKind kind() const override { return TransportKind::Serial; }
    /// Ports in name order. Errors: the tty class directory cannot be read.
    [[nodiscard]] base::Result<std::vector<PortInfo>> ports() const override;
    /// Exactly two "-" in the id.
    [[nodiscard]] bool accepts(const std::string& jade_id) const override;
    /// Errors: "jade device not found"; the system's error opening or setting up the port
    /// (a port taken for exclusive use by another program is busy).
    [[nodiscard]] base::Result<std::unique_ptr<Connection>> connect(const std::string& jade_id) const override;

    /// Opens a port by path with the Jade's line settings (tests open a pty this way).
    [[nodiscard]] static base::Result<std::unique_ptr<Connection>> open_port(const std::string& path);

private:
    std::filesystem::path m_sysfs;
    std::filesystem::path m_dev;
};

}  // namespace corvanta::jade
