#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace quorlen::test {

/// A server of the test desktop, in a temporary folder of its own. Its script in scripts/desktop
/// takes that folder first, prints a line once the server answers, and runs as the server's process.
class PrivateServer {
public:
    explicit PrivateServer(QString script);
    ~PrivateServer();
    Q_DISABLE_COPY_MOVE(PrivateServer)

    /// Returns once the server answers; throws when it does not come up.
    void start(const QStringList& arguments = {});
    void kill();
    void freeze();
    void thaw();

    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QString m_script;
    QTemporaryDir m_folder;
    QProcess m_process;
};

/// Runs a program to its end and returns what it printed; throws when it fails.
QByteArray outputOf(const QString& program, const QStringList& arguments);

} // namespace quorlen::test
