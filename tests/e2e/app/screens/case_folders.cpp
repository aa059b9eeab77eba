#include "tests/e2e/app/screens/case_folders.h"

#include "app/core/options.h"
#include "tests/support/closed_port.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace corvanta::test {

namespace {

QTemporaryDir* processFolder = nullptr;
QStringList openFolders;
int foldersMade = 0;

void removeTheProcessFolder() { delete std::exchange(processFolder, nullptr); }

// A case's worker runs until the process ends or the library starts another: a start stops
// the running worker and waits for its end. This one starts a worker without a wallet in a
// folder of the process, posting to no port, so the case's folders are no longer written.
// Whether the case had started the library.
bool stopTheCaseWorker()
{
    void* library = ::dlopen(CORVANTA_REAL_CLIENT, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return false;
    using Start = std::uint64_t (*)(std::int32_t, const char*, const char*, std::int64_t);
    if (auto start = reinterpret_cast<Start>(::dlsym(library, "corvanta_client_start")); start != nullptr) {
        // The case's doubles are gone and their ports free for another test's: the worker
        // without a wallet dials a port nobody answers on. (Each case names its own.)
        static const ClosedPort nobody;
        for (const char* variable :
             {"CORVANTA_LOCAL_LIQUID_PORT", "CORVANTA_LOCAL_TESTNET_PORT", "CORVANTA_LOCAL_REGTEST_PORT",
              "CORVANTA_LOCAL_ELECTRUM_PORT", "CORVANTA_LOCAL_RELAY_PORT", "CORVANTA_LOCAL_GREEN_PORT"}) {
            ::setenv(variable, nobody.text().c_str(), 1);
        }
        ::setenv("CORVANTA_PIN_SERVER_URL", nobody.url().c_str(), 1);
        const QByteArray idle = QDir{processFolder->path()}.filePath(QStringLiteral("idle")).toUtf8();
        constexpr std::int32_t localLiquid = 4;
        (void)start(localLiquid, idle.constData(), app::APP_VERSION_TEXT, 0);
    }
    ::dlclose(library);
    return true;
}

// The library keeps what it keeps for the whole process (its log, the asset registry's lists)
// where its first worker keeps its files: the folders of the first case that starts it stay
// until the exit, as every later worker writes there again.
bool libraryRooted = false;

class CaseEnd : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        if (openFolders.isEmpty()) return;
        const bool started = stopTheCaseWorker();
        // What it posted last goes to the case's program now, which frees the events: nothing
        // runs the event loop for it later.
        QCoreApplication::sendPostedEvents();
        const QStringList folders = std::exchange(openFolders, {});
        if (started && !std::exchange(libraryRooted, true)) return;
        for (const QString& folder : folders) QDir{folder}.removeRecursively();
    }
};

}  // namespace

QString caseFolder()
{
    if (processFolder == nullptr) {
        // Registered before the case starts the library, whose own exit handler stops the
        // worker: this one runs after it.
        processFolder = new QTemporaryDir;
        std::atexit(&removeTheProcessFolder);
    }
    const QString folder = QDir{processFolder->path()}.filePath(QStringLiteral("case-%1").arg(++foldersMade));
    QDir{}.mkpath(folder);
    openFolders.append(folder);
    return folder;
}

void removeCaseFoldersWhenCasesEnd() { testing::UnitTest::GetInstance()->listeners().Append(new CaseEnd); }

}  // namespace corvanta::test
