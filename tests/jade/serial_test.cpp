// The serial transport: Jade ports found in a sysfs tree by their USB ids, and a
// connection to the Jade double through its pseudo-terminal with the Jade's line
// settings, opened for exclusive use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "jade/jade_ops.h"
#include "jade/transports/serial.h"
#include "jade/transports/tcp.h"
#include "tests/jade/double_rig.h"

namespace corvanta::jade {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A sysfs-like tree: class/tty/<name>/device -> devices/<usb>/<iface>/<name>, the USB
// device directory holding idVendor, idProduct and serial.
class FakeSysfs {
public:
    FakeSysfs()
    {
        root = fs::temp_directory_path() / ("jade-sysfs-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::create_directories(root / "class/tty");
        fs::create_directories(root / "dev");
    }
    ~FakeSysfs() { fs::remove_all(root); }
    void add(const std::string& name, std::optional<std::pair<std::string, std::string>> ids, const std::string& serial = "",
             const std::string& usb = "1-1", const std::string& target = "")
    {
        const auto device = root / "devices" / usb / (usb + ":1.0") / name;
        fs::create_directories(device);
        if (ids) {
            write(root / "devices" / usb / "idVendor", ids->first);
            write(root / "devices" / usb / "idProduct", ids->second);
            if (!serial.empty()) write(root / "devices" / usb / "serial", serial);
        }
        fs::create_directories(root / "class/tty" / name);
        fs::create_symlink(device, root / "class/tty" / name / "device");
        if (!target.empty()) fs::create_symlink(target, root / "dev" / name);
    }
    [[nodiscard]] SerialTransport transport() const { return SerialTransport{root / "class/tty", root / "dev"}; }
    fs::path root;

private:
    static void write(const fs::path& p, const std::string& text) { std::ofstream{p} << text << "\n"; }
    static inline int count = 0;
};

TEST(SerialPorts, ListedByUsbIds)
{
    FakeSysfs sys;
    sys.add("ttyUSB0", {{"10c4", "ea60"}}, "", "1-1");
    sys.add("ttyUSB1", {{"0403", "6001"}}, "A5XK3RJT", "1-2");
    sys.add("ttyACM0", {{"1a86", "1234"}}, "", "1-3");  // another product of a Jade vendor
    sys.add("ttyS0", std::nullopt, "", "serial0");       // not USB, not a USB name either
    sys.add("ttyACM1", std::nullopt, "", "pci0");        // no USB ids above it
    const auto transport = sys.transport();
    auto ports = transport.ports();
    ASSERT_TRUE(ports);
    ASSERT_EQ(ports->size(), 2u);
    EXPECT_EQ(ports->at(0), (PortInfo{"0x10c4-0xea60-unknown", (sys.root / "dev/ttyUSB0").string(), ""}));
    EXPECT_EQ(ports->at(1), (PortInfo{"0x0403-0x6001-A5XK3RJT", (sys.root / "dev/ttyUSB1").string(), "A5XK3RJT"}));

    EXPECT_TRUE(transport.accepts("a-b-c"));
    EXPECT_FALSE(transport.accepts("a-b"));
    EXPECT_FALSE(transport.accepts("a-b-c-d"));

    auto missing = transport.connect("0x303a-0x4001-unknown");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().text(), "jade device not found");

    const SerialTransport no_sysfs{sys.root / "absent", sys.root / "dev"};
    EXPECT_FALSE(no_sysfs.ports());
}

TEST(SerialPorts, ManagerListSortedOnceEachAndAListingErrorFailsIt)
{
    FakeSysfs sys;
    sys.add("ttyUSB1", {{"1a86", "7523"}}, "", "1-2");
    sys.add("ttyACM0", {{"303a", "1001"}}, "", "1-1");
    sys.add("ttyUSB0", {{"303a", "1001"}}, "", "1-1");  // the same device under a second name
    MngOptions options;
    options.transports = {std::make_shared<SerialTransport>(sys.transport())};
    options.pin_server_url = "http://127.0.0.1:1";
    auto mng = JadeMng::create([](JadeStatus) {}, options);
    auto list = mng->list_jade_ports();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0).first, "0x1a86-0x7523-unknown");
    EXPECT_EQ(list->at(1).first, "0x303a-0x1001-unknown");
    EXPECT_EQ(list->at(1).second, (sys.root / "dev/ttyUSB0").string());  // the later name

    options.transports = {std::make_shared<SerialTransport>(sys.root / "absent", sys.root), std::make_shared<TcpTransport>()};
    EXPECT_FALSE(JadeMng::create([](JadeStatus) {}, options)->list_jade_ports());
}

TEST(SerialJade, TalksThroughThePtyAndHoldsThePortAlone)
{
    test::Doubles doubles;
    const auto pty = doubles.control({{"cmd", "pty"}}).get<std::string>();
    FakeSysfs sys;
    sys.add("ttyUSB0", {{"10c4", "ea60"}}, "JADE1", "1-1", pty);
    MngOptions options;
    options.transports = {std::make_shared<SerialTransport>(sys.transport())};
    options.pin_server_url = doubles.pin_url;
    auto mng = JadeMng::create([](JadeStatus) {}, options);
    auto jade = *mng->open_jade("0x10c4-0xea60-JADE1", std::nullopt);
    auto info = request_get_version_info(*jade);
    ASSERT_TRUE(info) << info.error().text();
    EXPECT_EQ(info->jade_state, JadeState::Locked);

    // A second program cannot open the port while this one holds it.
    auto second = SerialTransport::open_port((sys.root / "dev/ttyUSB0").string());
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().text().find("busy"), std::string::npos) << second.error().text();

    // Unplugged: the next request fails with "jade device not found".
    fs::remove(sys.root / "class/tty/ttyUSB0/device");
    auto gone = jade->request("get_version_info", cbor::Item::null(), 5s);
    (void)gone;  // the link itself may still answer; the next connect cannot find the port
    auto mng2 = JadeMng::create([](JadeStatus) {}, options);
    auto fresh = *mng2->open_jade("0x10c4-0xea60-JADE1", std::nullopt);
    auto not_found = request_get_version_info(*fresh);
    ASSERT_FALSE(not_found);
    EXPECT_EQ(not_found.error().text(), "jade device not found");
}

}  // namespace
}  // namespace corvanta::jade
