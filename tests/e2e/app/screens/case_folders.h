#pragma once
// Where the cases keep what they hand to the library's worker: one folder of each case under
// one folder of the process in the temporary directory. A case's folders go when the case
// ends, passed or failed, once its worker has stopped, but for the first case that starts the
// library: what the library keeps for the whole process is in them. The process's folder goes
// at its exit, after the library has stopped the last worker.

#include <QDir>
#include <QString>

namespace corvanta::test {

/// A new empty folder that lasts until the running case ends. UI thread only.
[[nodiscard]] QString caseFolder();

/// A folder of the running case (caseFolder), read as a QTemporaryDir is.
class CaseFolder {
public:
    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] QString filePath(const QString& name) const { return QDir{m_path}.filePath(name); }

private:
    QString m_path = caseFolder();
};

/// Makes every case end so; the program's main calls it once after GoogleTest's set-up.
void removeCaseFoldersWhenCasesEnd();

}  // namespace corvanta::test
