/*
 * Runs a helper script as a child process and controls it through signals. The folder belongs to
 * the object and not to the run, so a server started again after a kill finds the same paths.
 */
#include "support/PrivateServer.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <utility>

namespace quorlen::test {

namespace {

[[noreturn]] void fail(QProcess& process)
{
    throw std::runtime_error(
        QString("%1 failed: %2").arg(process.program(), process.readAllStandardError()).toStdString());
}

} // namespace

PrivateServer::PrivateServer(QString script) : m_script(std::move(script))
{
    // A test that crashes must not leave its server behind.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

PrivateServer::~PrivateServer()
{
    kill();
}

void PrivateServer::start(const QStringList& arguments)
{
    m_process.start(QString(DESKTOP_SCRIPTS) + "/" + m_script, QStringList{m_folder.path()} + arguments);
    // Waits for the script's first line. An early exit or a timeout also ends the wait, and then
    // the script's error output becomes the exception's text.
    if (!m_process.waitForReadyRead())
        fail(m_process);
    m_process.readAllStandardOutput();
}

void PrivateServer::kill()
{
    m_process.kill();
    // Waiting reaps the child, so that start can be called again.
    m_process.waitForFinished();
}

// The stopped process keeps its sockets open, so clients meet silence and not a refused
// connection.
void PrivateServer::freeze()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP);
}

void PrivateServer::thaw()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
}

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout, a crash and a nonzero exit code all count as failure.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(process);
    return process.readAllStandardOutput();
}

} // namespace quorlen::test
