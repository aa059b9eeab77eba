// What a case of these tests leaves in the temporary directory: nothing, passed or failed.
// CTest runs it three times in one process in an empty temporary directory
// (leaves_nothing.sh), once as it is and once told to fail (CORVANTA_FAIL_THE_CASE). The
// first run's folders hold what the library keeps for the process and stay until the exit.
#include "tests/e2e/app/screens/wallet_e2e_rig.h"

#include <QFileInfo>

using namespace corvanta::test;

namespace {

TEST(CaseFolders, TheProgramsFoldersGoWhenItsCaseEnds)
{
    static int runs = 0;
    static QString earlier;
    if (++runs > 2) {
        EXPECT_FALSE(QFileInfo::exists(earlier)) << "the earlier case's folder is still there";
    }
    (void)FlavorConfig::set(FlavorValues{});
    // As the cases make it: the library's worker posts to it until the process ends.
    Program& program = *new Program;
    earlier = program.dir.path();
    ASSERT_TRUE(program.wallet.startClient());
    // The worker writes there: its data folder, the settings.
    const QDir work{program.dir.filePath(QStringLiteral("work"))};
    ASSERT_TRUE(waitFor([&] { return !work.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(); }));
    if (qEnvironmentVariableIsSet("CORVANTA_FAIL_THE_CASE")) ADD_FAILURE() << "failed as asked";
}

}  // namespace
